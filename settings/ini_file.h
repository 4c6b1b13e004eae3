#pragma once

#include "i18n/result.h"
#include "settings/ini_text.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <optional>

namespace vantrel {

// A small INI file, read once when constructed and written once by save(). Changes
// stay in memory until then; lines the program does not own are written back byte for
// byte, and a file that is already as it would be written is not touched.
class IniFile {
public:
    explicit IniFile(const QString& path);

    const QString& path() const { return path_; }
    // Why the file that is there could not be read when constructed ("… is not a
    // regular file", too large, …); nullptr when it was read or is missing.
    const Problem* readProblem() const { return readProblem_ ? &*readProblem_ : nullptr; }

    QString readString(const QString& section, const QString& key, const QString& fallback) const;
    // The value as a decimal integer; the fallback when missing or not a number.
    int readInteger(const QString& section, const QString& key, int fallback) const;

    // Changes the value in memory only; see IniText::set for where it goes.
    void setString(const QString& section, const QString& key, const QString& value);
    void setInteger(const QString& section, const QString& key, int value);

    // Writes the file in one go (a temporary file renamed over the old one). When the
    // file changed on disk since it was read, it is read again and the values set are
    // applied onto it, so a user's edits meanwhile survive. A file that is there but
    // could not be read is never replaced. Failures say "Unable to write to <path>".
    [[nodiscard]] Result<> save();

private:
    // What tells a changed file apart without reading it.
    struct Stamp {
        bool exists = false;
        qint64 size = 0;
        QDateTime modified;
        bool operator==(const Stamp& other) const {
            return exists == other.exists && size == other.size && modified == other.modified;
        }
        bool operator!=(const Stamp& other) const { return !(*this == other); }
    };
    struct Assignment {
        QString section;
        QString key;
        QString value;
    };

    static Stamp stampOf(const QString& path);
    // Reads the file; a missing one reads as empty, one that is there but cannot be
    // read is a problem, kept in readProblem_.
    Result<> load();
    bool reloadWithOurValues();
    bool write(const QByteArray& bytes) const;
    Problem writeError() const;

    QString path_;
    IniText text_;
    QByteArray onDisk_; // the bytes as read or last written
    Stamp stamp_;       // of the file when it was read or last written
    std::optional<Problem> readProblem_;
    QList<Assignment> assignments_; // in the order set, to apply onto a re-read file
};

} // namespace vantrel

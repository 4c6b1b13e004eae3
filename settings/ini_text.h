#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>
#include <optional>
#include <vector>

namespace vantrel {

// The bytes of an INI file held as its own lines (each with the line end it had), with
// an index so that a look-up or a change costs the same whatever the file holds.
// "[section]" and "key=value" lines are looked up without regard to case; the first
// section of a name and the first key of a name within it count. Lines it does not
// own (comments, junk, bytes that are not UTF-8) come out exactly as they went in; so
// does a UTF-8 byte order mark at the start.
class IniText {
public:
    explicit IniText(const QByteArray& bytes = QByteArray());

    // The value, trimmed; nothing when the section or key is missing.
    std::optional<QString> value(const QString& section, const QString& key) const;

    // An existing key's line becomes "key=value" with the key as written and the line's
    // own line end; a new key goes after its section's last non-blank line, a new
    // section at the end, both in the order first set and with the file's line end
    // (CR LF in a file that has none yet).
    void set(const QString& section, const QString& key, const QString& value);

    QByteArray bytes() const;

private:
    // A section header and the lines up to the next one; the first block holds the
    // lines before any header and has none.
    struct Block {
        QList<QByteArray> lines;
        int insertAt = 0; // where new keys go: after the last non-blank line
        QList<QByteArray> added;
    };
    struct LineRef {
        int block = 0;
        int line = 0;
        bool added = false;
    };

    void parse(const QByteArray& bytes);
    void closeBlock();
    void index(const QByteArray& line);
    int appendSection(const QString& section);
    const QByteArray& lineAt(const LineRef& ref) const;
    QByteArray& lineAt(const LineRef& ref);

    std::vector<Block> blocks_;
    QHash<QString, int> sections_; // folded name → block
    QHash<QString, LineRef> keys_; // folded section and key → line
    // While parsing: the folded name of the section being read, and whether it is the
    // first of that name (only its keys count).
    QString section_;
    bool indexing_ = false;
    QByteArray lineEnd_ = "\r\n";
    bool byteOrderMark_ = false; // the file began with UTF-8's byte order mark
};

} // namespace vantrel

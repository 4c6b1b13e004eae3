#include "settings/ini_file.h"

#include "i18n/regular_file.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

namespace vantrel {

IniFile::IniFile(const QString& path) : path_(path) {
    // Discarded here: the problem is kept in readProblem_, which the window shows.
    static_cast<void>(load());
}

IniFile::Stamp IniFile::stampOf(const QString& path) {
    const QFileInfo info(path);
    Stamp stamp;
    stamp.exists = info.exists();
    if (stamp.exists) {
        stamp.size = info.size();
        stamp.modified = info.lastModified();
    }
    return stamp;
}

Result<> IniFile::load() {
    // Stamped before reading: a change during the read shows as a change at save().
    stamp_ = stampOf(path_);
    // Bounded and only a regular file: a FIFO or a link to a device must not stall or
    // swamp the start.
    const Result<QByteArray> bytes = readRegularFile(path_);
    onDisk_ = bytes ? *bytes : QByteArray();
    text_ = IniText(onDisk_);
    if (bytes || !QFileInfo::exists(path_)) // a missing file is an empty one
        return Result<>();
    // Kept: once unreadable, at start or at a save, the file is never replaced.
    readProblem_ = bytes.problem();
    return bytes.problem();
}

QString IniFile::readString(const QString& section, const QString& key,
                            const QString& fallback) const {
    return text_.value(section, key).value_or(fallback);
}

int IniFile::readInteger(const QString& section, const QString& key, int fallback) const {
    bool ok = false;
    const int value = readString(section, key, QString()).toInt(&ok, 10);
    return ok ? value : fallback;
}

void IniFile::setString(const QString& section, const QString& key, const QString& value) {
    assignments_.append({section, key, value});
    text_.set(section, key, value);
}

void IniFile::setInteger(const QString& section, const QString& key, int value) {
    setString(section, key, QString::number(value));
}

bool IniFile::reloadWithOurValues() {
    if (!load())
        return false;
    for (const Assignment& assignment : assignments_)
        text_.set(assignment.section, assignment.key, assignment.value);
    return true;
}

Result<> IniFile::save() {
    // A file that cannot be read must not be replaced by our few keys.
    if (readProblem_ || (stampOf(path_) != stamp_ && !reloadWithOurValues()))
        return writeError();
    const QByteArray bytes = text_.bytes();
    if (bytes == onDisk_ && (stamp_.exists || bytes.isEmpty()))
        return Result<>();
    if (!write(bytes))
        return writeError();
    onDisk_ = bytes;
    stamp_ = stampOf(path_);
    return Result<>();
}

bool IniFile::write(const QByteArray& bytes) const {
    QSaveFile file(path_);
    return checkSaveTarget(path_) && QDir().mkpath(QFileInfo(path_).absolutePath()) &&
           file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
}

Problem IniFile::writeError() const {
    return Problem(ProgramText::UnableToWrite, {path_});
}

} // namespace vantrel

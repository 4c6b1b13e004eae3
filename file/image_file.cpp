/*
 * Finds and parses the radio image kept for a backup: an .img path is read as given, and any other
 * path reads the image beside it.
 */
#include "file/image_file.h"

#include "file/backup_store.h"
#include "i18n/regular_file.h"

#include <QDir>
#include <QFileInfo>

namespace vantrel {

Result<RadioImage> loadImageFile(const QString& backupPath) {
    const bool image = backupPath.endsWith(QStringLiteral(".img"));
    const QString path = image ? backupPath : BackupStore::imagePathOf(backupPath);
    // Only a derived path is checked here, so that the message names both the backup and its
    // image.
    if (!image && !QFileInfo::exists(path))
        return Problem(ProgramText::RestoreNoImage,
                       {QDir::toNativeSeparators(backupPath), QDir::toNativeSeparators(path)});
    const Result<QByteArray> bytes = readRegularFile(path);
    if (!bytes)
        return bytes.problem();
    return RadioImage::parse(*bytes, QDir::toNativeSeparators(path));
}

} // namespace vantrel

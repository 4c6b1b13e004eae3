/*
 * Builds the transfer problems that need no link.
 */
#include "radio/transfer_messages.h"

#include <QDir>

namespace vantrel {

Problem emptyPowerField() {
    return Problem(ProgramText::EmptyPowerField);
}

Problem writeStopped(const QString& backupPath) {
    // An empty path picks the plain text. Otherwise the backup is named, with native separators:
    // on Windows, forward slashes become backslashes.
    if (backupPath.isEmpty())
        return Problem(ProgramText::WriteStopped);
    return Problem(ProgramText::PartlyWrittenBackup, {QDir::toNativeSeparators(backupPath)});
}

Problem writeNotConfirmed(const QString& backupPath) {
    if (backupPath.isEmpty())
        return Problem(ProgramText::NotConfirmed);
    return Problem(ProgramText::NotConfirmedBackup, {QDir::toNativeSeparators(backupPath)});
}

} // namespace vantrel

#pragma once

#include "file/qcf_file.h"
#include "i18n/problem.h"
#include "i18n/result.h"

#include <QString>

namespace vantrel {

// Every text vantrel-cli shows, in one place: the problems it reports, and the texts
// it prints in the language applied.
namespace CliMessages {

// "cannot read PATH: REASON"; the reason alone when it names the file itself.
Problem cannotRead(const QString& path, const Problem& reason);
Problem cannotWrite(const QString& path, const Problem& reason);
Problem usage(const QString& command, const QString& arguments);
Problem unknownCommand(const QString& command);
Problem noCommand();
Problem radioUsage(const QString& command);
Problem calibrationValues(const QString& given);
Problem unknownOption(const QString& option);
Problem needsValues(const QString& option, int count);
Problem fileExists(const QString& path);
Problem badFormat(const QString& given);

// A failed exchange with the radio: the tool's own words, then the reason if any; a
// guarded write's outcome follows its cause.
QString linkFailed(const Problem& failure);
QString calibration(int highPower, int lowPower, int lowVoltage);
QString helpIntro();
QString helpFooter();
// The progress of the read, the backup taken before a write.
QString reading();
QString backupSaved(const QString& path);
// The one line of a read or a write that succeeded: what, where, how long (ms), and
// for a write the backup (empty: none) and whether the radio was read back to check.
QString readDone(const QString& device, qint64 elapsedMs, const QcfFile& file, const QString& path);
// The report of a restore: the backup, the device and the time taken.
QString restored(const QString& path, const QString& device, qint64 elapsedMs);
QString writeDone(const QString& path, const QString& device, qint64 elapsedMs, const QcfFile& file,
                  const QString& backupPath, bool checked);
// The line of one radio of a write to several: port, result, time and backup (empty:
// none), the reason last for a failure. A port that did not open says why as a single
// port does; the lines of a reason after its first are indented, so that every line
// that starts with a device is one radio's.
QString batchRadioDone(const QString& device, qint64 elapsedMs, const QString& backupPath,
                       const Result<>& result, bool opened);
// What each command does, for --help.
QString aboutExportCsv();
QString aboutImportCsv();
QString aboutRead();
QString aboutWrite();
QString aboutCalibration();
QString aboutDiff();
QString aboutShow();

} // namespace CliMessages

} // namespace vantrel

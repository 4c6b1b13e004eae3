#pragma once

#include "i18n/problem.h"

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

// A failed exchange with the radio: the tool's own words, then the reason if any; a
// guarded write's outcome follows its cause.
QString linkFailed(const Problem& failure);
QString calibration(int highPower, int lowPower, int lowVoltage);
QString helpIntro();
QString helpFooter();
// The progress of the read, the backup taken before a write.
QString reading();
QString backupSaved(const QString& path);
// What each command does, for --help.
QString aboutExportCsv();
QString aboutImportCsv();
QString aboutRead();
QString aboutWrite();
QString aboutCalibration();

} // namespace CliMessages

} // namespace vantrel

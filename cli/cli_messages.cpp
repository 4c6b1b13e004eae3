#include "cli/cli_messages.h"

#include "i18n/problem_text.h"
#include "i18n/program_texts.h"

namespace vantrel {

namespace CliMessages {

Problem cannotRead(const QString& path, const Problem& reason) {
    return Problem(ProgramText::CliCannotRead, {path, reason});
}

Problem cannotWrite(const QString& path, const Problem& reason) {
    return Problem(ProgramText::CliCannotWrite, {path, reason});
}

Problem usage(const QString& command, const QString& arguments) {
    return Problem(ProgramText::CliUsage, {command, arguments});
}

Problem unknownCommand(const QString& command) {
    return Problem(ProgramText::CliUnknownCommand, {command});
}

Problem noCommand() {
    return Problem(ProgramText::CliNoCommand);
}

Problem radioUsage(const QString& command) {
    return Problem(ProgramText::CliRadioUsage, {command});
}

Problem calibrationValues(const QString& given) {
    return Problem(ProgramText::CliCalibrationValues, {given});
}

Problem unknownOption(const QString& option) {
    return Problem(ProgramText::CliUnknownOption, {option});
}

Problem needsValues(const QString& option, int count) {
    return Problem(ProgramText::CliNeedsValues, {option, count});
}

QString linkFailed(const Problem& failure) {
    const QString failed = programText(ProgramText::CliLinkFailed);
    const Problem* reason = failure.reason();
    if (!reason)
        return failed;
    return QString(failed + QStringLiteral(": ") + describe(*reason));
}

QString blockDiffers(const QString& block, const QString& wrote, const QString& holds) {
    return programText(ProgramText::CliBlockDiffers).arg(block, wrote, holds);
}

QString calibration(int highPower, int lowPower, int lowVoltage) {
    return programText(ProgramText::CliCalibration).arg(highPower).arg(lowPower).arg(lowVoltage);
}

QString helpIntro() {
    return programText(ProgramText::CliHelpIntro);
}

QString helpFooter() {
    return programText(ProgramText::CliHelpFooter);
}

QString channelFrequencies(int channel) {
    return programText(ProgramText::CliChannelFrequencies).arg(channel);
}

QString channelTones(int channel) {
    return programText(ProgramText::CliChannelTones).arg(channel);
}

QString optionsBlock() {
    return programText(ProgramText::CliOptionsBlock);
}

QString bandBlock() {
    return programText(ProgramText::CliBandBlock);
}

QString reading() {
    return programText(ProgramText::CliReading);
}

QString verifying() {
    return programText(ProgramText::CliVerifying);
}

QString writing() {
    return programText(ProgramText::CliWriting);
}

QString aboutExportCsv() {
    return programText(ProgramText::CliAboutExportCsv);
}

QString aboutImportCsv() {
    return programText(ProgramText::CliAboutImportCsv);
}

QString aboutRead() {
    return programText(ProgramText::CliAboutRead);
}

QString aboutWrite() {
    return programText(ProgramText::CliAboutWrite);
}

QString aboutCalibration() {
    return programText(ProgramText::CliAboutCalibration);
}

} // namespace CliMessages

} // namespace vantrel

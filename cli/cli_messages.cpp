#include "cli/cli_messages.h"

#include "i18n/problem_text.h"
#include "i18n/program_texts.h"

#include <QDir>
#include <QFileInfo>

namespace vantrel {

namespace {

// Whether the reason's own words already name the file ("bad.qcf, line 4: …",
// "<path> is not a regular file"); then it is shown alone, not after the name again.
bool namesFile(const Problem& reason, const QString& path) {
    const QString name = QFileInfo(path).fileName();
    for (const ProblemArgument& argument : reason.arguments()) {
        const QString* text = std::get_if<QString>(&argument.value());
        if (text && (*text == path || *text == name))
            return true;
    }
    return false;
}

} // namespace

namespace CliMessages {

Problem cannotRead(const QString& path, const Problem& reason) {
    return namesFile(reason, path) ? reason : Problem(ProgramText::CliCannotRead, {path, reason});
}

Problem cannotWrite(const QString& path, const Problem& reason) {
    return namesFile(reason, path) ? reason : Problem(ProgramText::CliCannotWrite, {path, reason});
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
    const Problem* reason = failure.reason();
    if (failure.textId() == Problem::LinkFailedText || failure.textId() == 0 || !reason) {
        const QString failed = programText(ProgramText::CliLinkFailed);
        return reason ? QString(failed + QStringLiteral(": ") + describe(*reason)) : failed;
    }
    // What became of a guarded write (not backed up, stopped, not confirmed) follows its
    // cause, on the same line.
    QString cause =
        reason->textId() == Problem::LinkFailedText ? linkFailed(*reason) : describe(*reason);
    if (!cause.endsWith(QLatin1Char('.')))
        cause += QLatin1Char('.');
    const Problem outcome(ProgramText(failure.textId()), failure.arguments(), failure.place());
    return cause + QLatin1Char(' ') + describe(outcome);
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

QString backupSaved(const QString& path) {
    return programText(ProgramText::CliBackupSaved).arg(QDir::toNativeSeparators(path));
}

QString reading() {
    return programText(ProgramText::CliReading);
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

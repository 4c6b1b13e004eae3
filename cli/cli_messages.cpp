/*
 * Builds every problem and line that vantrel-cli reports, from program texts filled with paths,
 * devices, seconds and counts. The read and write problems drop the file's name from a reason that
 * already names it, and linkFailed joins a failure's cause and its outcome into one line. The
 * helpers in the anonymous namespace follow Chinese punctuation after Chinese text and Latin
 * punctuation otherwise, judging by the text's last character.
 */
#include "cli/cli_messages.h"

#include "i18n/problem_text.h"
#include "i18n/program_texts.h"
#include "i18n/system_reason.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>

namespace vantrel {

namespace {

// Whether the reason's own words already name the file ("bad.qcf, line 4: …",
// "<path> is not a regular file"); then it is shown alone, not after the name again.
bool namesFile(const Problem& reason, const QString& path) {
    // Both the full path and its bare file name count, so "bad.qcf" matches a reason given for
    // "/tmp/bad.qcf"; only text arguments are compared.
    const QString name = QFileInfo(path).fileName();
    for (const ProblemArgument& argument : reason.arguments()) {
        const QString* text = std::get_if<QString>(&argument.value());
        if (text && (*text == path || *text == name))
            return true;
    }
    return false;
}

const QChar kChineseFullStop(0x3002);

// Whether a text ends in Chinese (a CJK character or full-width punctuation), so that
// what is joined to it follows Chinese punctuation.
bool endsInChinese(const QString& text) {
    // Every last character from U+2E80 upward counts as Chinese; an empty text never does.
    return !text.isEmpty() && text.back().unicode() >= 0x2E80;
}

// Two sentences on one line, the first ended with its language's full stop: no space
// after a Chinese one, one after any other.
QString sentencesJoined(QString first, const QString& second) {
    const bool chinese = endsInChinese(first);
    const QChar fullStop = chinese ? kChineseFullStop : QLatin1Char('.');
    // A first sentence already ending in either stop keeps it as it is; for example, "Link failed"
    // and "No backup" give "Link failed. No backup", while Chinese sentences are joined with no
    // space.
    if (!first.endsWith(fullStop) && !first.endsWith(QLatin1Char('.')))
        first += fullStop;
    return chinese ? QString(first + second) : QString(first + QLatin1Char(' ') + second);
}

// A Chinese text that stands alone as a line ends in its full stop; others as they are.
QString sentenceEnded(const QString& text) {
    // Only Chinese text is given a stop; any other line is left as it is.
    return endsInChinese(text) && !text.endsWith(kChineseFullStop) ? text + kChineseFullStop : text;
}

// A text followed by a colon: full-width after Chinese, ": " after any other.
QString withColon(const QString& text) {
    return text + (endsInChinese(text) ? QStringLiteral("：") : QStringLiteral(": "));
}

} // namespace

namespace CliMessages {

// "cannot read FILE: reason" says the file's name already.
Problem cannotRead(const QString& path, const Problem& problem) {
    // withoutFileName is applied first; if an argument still names the file, the reason is shown
    // alone rather than after the cannot-read words.
    const Problem reason = withoutFileName(problem);
    return namesFile(reason, path) ? reason : Problem(ProgramText::CliCannotRead, {path, reason});
}

Problem cannotWrite(const QString& path, const Problem& problem) {
    const Problem reason = withoutFileName(problem);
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
    return Problem(ProgramText::CliNeedsValues, {option, Count{count}});
}

Problem fileExists(const QString& path) {
    return Problem(ProgramText::CliFileExists, {path});
}

Problem badFormat(const QString& given) {
    return Problem(ProgramText::CliBadFormat, {given});
}

QString linkFailed(const Problem& failure) {
    const Problem* reason = failure.reason();
    // A plain link failure, a problem with no text, or one without a reason is shown in the tool's
    // own failure words, followed by a colon and the reason when there is one, and otherwise ended
    // as a sentence.
    if (failure.textId() == Problem::LinkFailedText || failure.textId() == 0 || !reason) {
        const QString failed = programText(ProgramText::CliLinkFailed);
        return reason ? QString(withColon(failed) + describe(*reason)) : sentenceEnded(failed);
    }
    // What became of a guarded write (not backed up, stopped, not confirmed) follows its
    // cause, on the same line.
    QString cause =
        reason->textId() == Problem::LinkFailedText ? linkFailed(*reason) : describe(*reason);
    // The outcome is described from the failure's text id, arguments and place and is joined after
    // its cause; a cause that is itself a link failure is worded by this same function first.
    const Problem outcome(ProgramText(failure.textId()), failure.arguments(), failure.place());
    return sentencesJoined(cause, describe(outcome));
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

namespace {

QString seconds(qint64 elapsedMs) {
    // Milliseconds are shown as seconds with one decimal: 1234 gives "1.2".
    return QString::number(double(elapsedMs) / 1000.0, 'f', 1);
}

int channelCount(const QcfFile& file) {
    // Counts only the rows that exist, not every channel slot.
    return int(std::count_if(file.channels.begin(), file.channels.end(),
                             [](const ChannelRow& row) { return row.exists(); }));
}

} // namespace

QString readDone(const QString& device, qint64 elapsedMs, const QcfFile& file,
                 const QString& path) {
    // A path of "-" stands for standard output and is named by its program text instead.
    const QString target = path == QLatin1String("-") ? programText(ProgramText::CliStandardOutput)
                                                      : QDir::toNativeSeparators(path);
    return programText(ProgramText::CliReadDone)
        .arg(device, seconds(elapsedMs), file.band, QString::number(channelCount(file)), target);
}

QString restored(const QString& path, const QString& device, qint64 elapsedMs) {
    return programText(ProgramText::CliRestored)
        .arg(QDir::toNativeSeparators(path), device, seconds(elapsedMs));
}

QString writeDone(const QString& path, const QString& device, qint64 elapsedMs, const QcfFile& file,
                  const QString& backupPath, bool checked) {
    // An empty backup path is reported with the no-backup text, and paths are shown with the
    // platform's separators.
    const QString backup = backupPath.isEmpty() ? programText(ProgramText::CliNoBackup)
                                                : QDir::toNativeSeparators(backupPath);
    const QString check =
        programText(checked ? ProgramText::CliCheckPassed : ProgramText::CliCheckSkipped);
    return programText(ProgramText::CliWriteDone)
        .arg(QDir::toNativeSeparators(path), device, seconds(elapsedMs), file.band,
             QString::number(channelCount(file)), backup, check);
}

QString batchRadioDone(const QString& device, qint64 elapsedMs, const QString& backupPath,
                       const Result<>& result, bool opened) {
    const QString backup = backupPath.isEmpty() ? programText(ProgramText::BatchNoBackup)
                                                : QDir::toNativeSeparators(backupPath);
    // A success line gives the port, seconds and backup; a failure adds its reason, worded as a
    // link failure only when the port had opened.
    if (result)
        return programText(ProgramText::CliBatchSucceeded).arg(device, seconds(elapsedMs), backup);
    // The reason follows a full stop here, not "vantrel-cli: ".
    QString reason = opened ? linkFailed(result.problem()) : describe(result.problem());
    // The reason is capitalised, empty lines are dropped and each line after the first is indented
    // by two spaces: "x\n\ny" becomes "X\n  y".
    if (!reason.isEmpty())
        reason[0] = reason.at(0).toUpper();
    QStringList lines = reason.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    reason = lines.join(QStringLiteral("\n  "));
    return programText(ProgramText::CliBatchFailed).arg(device, seconds(elapsedMs), backup, reason);
}

QString reading() {
    return programText(ProgramText::CliReading);
}

QString aboutExportCsv() {
    // The about texts join several program texts with newlines, so one --help entry can span
    // several lines.
    return programText(ProgramText::CliAboutExportCsv) + QLatin1Char('\n') +
           programText(ProgramText::CliAboutCsvFormat);
}

QString aboutImportCsv() {
    return programText(ProgramText::CliAboutImportCsv) + QLatin1Char('\n') +
           programText(ProgramText::CliAboutImportGeneric);
}

QString aboutRead() {
    return programText(ProgramText::CliAboutRead) + QLatin1Char('\n') +
           programText(ProgramText::CliAboutReadOutput) + QLatin1Char('\n') +
           programText(ProgramText::CliAboutReport);
}

QString aboutWrite() {
    return programText(ProgramText::CliAboutWrite) + QLatin1Char('\n') +
           programText(ProgramText::CliAboutReport);
}

QString aboutDiff() {
    return programText(ProgramText::CliAboutDiff);
}

QString aboutShow() {
    return programText(ProgramText::CliAboutShow);
}

QString aboutCalibration() {
    return programText(ProgramText::CliAboutCalibration);
}

} // namespace CliMessages

} // namespace vantrel

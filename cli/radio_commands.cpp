/*
 * Implements the read, write, restore and calibration commands. Each checks its words through
 * commandArguments, builds a radio job, runs it with runOnRadio, and maps the outcome to an exit
 * status: usage error, file error before or after the link, link failure, or interrupt through
 * reportRadioFailure. read checks its target before the radio is touched, so a refused file costs
 * no transfer. write loads and encodes the whole file before sending, warns of channels outside
 * the band, then either hands over to the batch path or runs one guarded write with backup and
 * verify as the options ask.
 */
#include "cli/radio_commands.h"

#include "cli/band_warning.h"
#include "cli/batch_write_command.h"
#include "cli/cli_language.h"
#include "cli/cli_messages.h"
#include "cli/progress_bar.h"
#include "cli/radio_arguments.h"
#include "cli/radio_run.h"
#include "codeplug/codeplug.h"
#include "codeplug/frequency_text.h"
#include "file/image_file.h"
#include "i18n/problem_text.h"
#include "i18n/regular_file.h"
#include "i18n/system_reason.h"
#include "radio/radio_content.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTextStream>
#include <cerrno>
#include <cstdio>

namespace vantrel {

namespace {

// The option lists of a language, as a read saves their texts.
FunctionOptions::Lists optionListsOf(Language language) {
    // A fresh FunctionOptions filled with the language's entries yields the option lists a read
    // saves; nothing else of it is used.
    FunctionOptions options;
    setOptionEntries(options, language);
    return options.lists();
}

// `-o -` asks for the file on standard output.
const QString kStandardOutput = QStringLiteral("-");

// A path is left to QcfFile::save. For "-" the file is encoded, written to standard output and
// flushed at once, so a short write becomes this command's file error carrying errno's reason.
Result<> saveReadFile(const QcfFile& file, const QString& path) {
    if (path != kStandardOutput)
        return file.save(path);
    const Result<QByteArray> bytes = file.encode();
    if (!bytes)
        return bytes.problem();
    if (std::fwrite(bytes->constData(), 1, size_t(bytes->size()), stdout) !=
            size_t(bytes->size()) ||
        std::fflush(stdout) != 0)
        return systemReason(errno);
    return Result<>();
}

} // namespace

// Reads the whole radio into the codeplug file a read saves; reports a failure.
std::optional<QcfFile> readRadioFile(const RadioArguments& arguments, int failedStatus,
                                     int* status) {
    // One language gives both the vocabulary of the read and the option lists stored in the file,
    // so the saved words all match.
    const Language language = languageNamed(arguments.language);
    const ReadOutcome outcome = runOnRadio<ReadOutcome>(
        arguments.device(), readJob({vocabularyOf(language), userDecimalSeparator()}),
        progressBar(CliMessages::reading(), arguments.quiet));
    // *status is set on both paths: reportRadioFailure's CliInterrupted or failedStatus here,
    // CliSuccess below.
    if (!outcome.result) {
        *status = reportRadioFailure(outcome, failedStatus);
        return std::nullopt;
    }
    *status = CliSuccess;
    return qcfOfRead(outcome.content, optionListsOf(language));
}

namespace {

// Refused before the radio is read: a device or a FIFO is never written to, an
// existing file only when asked.
Result<> checkReadTarget(const RadioArguments& arguments) {
    const QString& path = arguments.output;
    // Standard output has no file to replace, so neither the target check nor --force applies.
    if (path == kStandardOutput)
        return Result<>();
    if (const Result<> target = checkSaveTarget(path); !target)
        return target;
    // checkSaveTarget is asked first, so --force waives only the existing-file refusal, never what
    // checkSaveTarget refuses.
    if (QFileInfo::exists(path) && !arguments.force)
        return CliMessages::fileExists(path);
    return Result<>();
}

int readCommand(const QStringList& words) {
    const std::optional<RadioArguments> arguments =
        commandArguments(words, QStringLiteral("read"), true, 0);
    if (!arguments)
        return CliUsageError;
    const QString& path = arguments->output;
    // commandArguments does not check -o, so its absence is caught here with read's usage text.
    if (path.isEmpty()) {
        reportError(CliMessages::radioUsage(QStringLiteral("read")));
        return CliUsageError;
    }
    // A refused target is a file error reported before the radio is opened.
    if (const Result<> target = checkReadTarget(*arguments); !target) {
        reportError(CliMessages::cannotWrite(path, target.problem()));
        return CliFileError;
    }
    // The clock spans both reading and saving, since elapsed is taken after the save.
    QElapsedTimer clock;
    clock.start();
    int status = CliSuccess;
    const std::optional<QcfFile> file = readRadioFile(*arguments, CliLinkFailure, &status);
    if (!file)
        return status;
    // Save failures are file errors, distinct from link failures; the radio was already read in
    // full.
    const Result<> saved = saveReadFile(*file, path);
    if (!saved) {
        reportError(CliMessages::cannotWrite(path, saved.problem()));
        return CliFileError;
    }
    if (!arguments->quiet) {
        // With the file on standard output, the report goes beside the errors.
        QTextStream(path == kStandardOutput ? stderr : stdout)
            << CliMessages::readDone(arguments->device(), clock.elapsed(), *file, path) << '\n';
    }
    return CliSuccess;
}

// The blocks of a loaded codeplug file, checked in full before anything is sent.
std::optional<WriteBlocks> blocksOfFile(const QString& path, const QcfFile& file) {
    // The file's channels, option indexes and band become the write blocks; an encode failure is
    // reported as unreadable input, because the file's content is at fault.
    ChannelTable table;
    setRows(table, file.channels);
    const auto blocks = encodeWrite(table, file.optionIndexes, file.band);
    if (!blocks) {
        reportError(CliMessages::cannotRead(path, blocks.problem()));
        return std::nullopt;
    }
    return *blocks;
}

// Where the backup goes and how it reads: the cells in the words of the command's
// language, as a read would save them.
WriteGuard writeGuardOf(const RadioArguments& arguments) {
    std::optional<QString> folder;
    // --no-backup leaves the folder empty, so the guard takes no backup; --backup-dir replaces the
    // default folder.
    if (arguments.backup)
        folder = arguments.backupDir.isEmpty() ? BackupStore::defaultFolder() : arguments.backupDir;
    const Language language = languageNamed(arguments.language);
    return writeGuard(folder, vocabularyOf(language), optionListsOf(language), arguments.verify);
}

// The backup was read but could not be saved: a file error, naming the folder and the
// options that choose another or none.
int backupNotSaved(const WriteOutcome& outcome, const WriteGuard& guard) {
    Problem problem(
        ProgramText::BackupNotSaved,
        {QDir::toNativeSeparators(guard.backups ? guard.backups->folder() : QString())});
    // The outcome's own reason, when present, is attached, so the message says why saving failed.
    if (const Problem* reason = outcome.result.problem().reason())
        problem = problem.withReason(*reason);
    reportError(problem);
    return CliFileError;
}

int writeCommand(const QStringList& words) {
    const std::optional<RadioArguments> arguments =
        commandArguments(words, QStringLiteral("write"), true, 1);
    if (!arguments)
        return CliUsageError;
    const QString& path = arguments->files.first();
    const std::optional<QcfFile> file = loadedQcf(path);
    if (!file)
        return CliFileError;
    const std::optional<WriteBlocks> blocks = blocksOfFile(path, *file);
    if (!blocks)
        return CliFileError;
    // Only a warning: the write goes on.
    warnChannelsOutsideBand(*file);
    const WriteGuard guard = writeGuardOf(*arguments);
    // The batch path gets the same blocks and guard, and its status is returned unchanged.
    if (isBatchWrite(*arguments))
        return batchWriteCommand(*arguments, *blocks, guard);
    const WriteOutcome outcome = runOnRadio<WriteOutcome>(
        arguments->device(), writeJob(*blocks, guard), {}, phaseBars(arguments->quiet));
    // This line alone does not end the command; the checks below decide the status.
    if (outcome.write.imageOnly)
        reportError(Problem(ProgramText::UndecodableBackedUp,
                            {QDir::toNativeSeparators(outcome.write.backupPath)}));
    // Checked before the result, so a backup that could not be saved gives CliFileError rather
    // than a link failure.
    if (outcome.write.backupNotSaved)
        return backupNotSaved(outcome, guard);
    // reportWriteFailure first prints the backup path on standard output when one was saved.
    if (!outcome.result)
        return reportWriteFailure(outcome, CliLinkFailure);
    if (!arguments->quiet)
        QTextStream(stdout) << CliMessages::writeDone(path, arguments->device(), outcome.elapsedMs,
                                                      *file, outcome.write.backupPath,
                                                      arguments->verify)
                            << '\n';
    return CliSuccess;
}

// restore --port DEVICE BACKUP: the backup's exact image back into the radio, checked.
int restoreCommand(const QStringList& words) {
    const std::optional<RadioArguments> arguments =
        commandArguments(words, QStringLiteral("restore"), true, 1);
    if (!arguments)
        return CliUsageError;
    const QString& path = arguments->files.first();
    // Loading fails before any link, so an unreadable backup is a file error and the radio is
    // never opened.
    const Result<RadioImage> image = loadImageFile(path);
    if (!image) {
        reportError(CliMessages::cannotRead(path, image.problem()));
        return CliFileError;
    }
    const RadioOutcome outcome =
        runOnRadio(arguments->device(), restoreJob(*image), {}, phaseBars(arguments->quiet));
    if (!outcome.result)
        return reportRadioFailure(outcome, CliLinkFailure);
    if (!arguments->quiet)
        QTextStream(stdout) << CliMessages::restored(path, arguments->device(), outcome.elapsedMs)
                            << '\n';
    return CliSuccess;
}

// Each of the three values must parse as a whole int ("12a" or an empty word fails), and the
// triple must encode; "--set 10 x 3" gives nullopt. --set always stores three values, so at(i) is
// in range.
std::optional<Calibration> calibrationOf(const QStringList& values) {
    std::array<int, 3> numbers{};
    for (int i = 0; i < 3; ++i) {
        bool ok = false;
        numbers[i] = values.at(i).toInt(&ok);
        if (!ok)
            return std::nullopt;
    }
    const Calibration calibration{numbers[0], numbers[1], numbers[2]};
    if (!encodeCalibration(calibration))
        return std::nullopt;
    return calibration;
}

int calibrationCommand(const QStringList& words) {
    const std::optional<RadioArguments> arguments =
        commandArguments(words, QStringLiteral("calibration"), true, 0);
    if (!arguments)
        return CliUsageError;
    const QStringList& set = arguments->set;
    // Without --set the check below passes and the read job is chosen; with it, values that fail
    // to parse or encode are a usage error naming them.
    const std::optional<Calibration> values = set.isEmpty() ? Calibration{} : calibrationOf(set);
    if (!values) {
        reportError(CliMessages::calibrationValues(set.join(QLatin1Char(' '))));
        return CliUsageError;
    }
    const RadioJob job = set.isEmpty() ? calibrationReadJob()
                                       : calibrationWriteJob(encodeCalibration(*values).value());
    const CalibrationOutcome outcome = runOnRadio<CalibrationOutcome>(arguments->device(), job);
    if (!outcome.result)
        return reportRadioFailure(outcome, CliLinkFailure);
    const Calibration& read = outcome.exchange.values;
    // After a write nothing is printed; a read prints the three values it got.
    if (set.isEmpty())
        QTextStream(stdout) << CliMessages::calibration(read.highPower, read.lowPower,
                                                        read.lowVoltage);
    return CliSuccess;
}

} // namespace

// Every command has count -1, so main leaves the word checks to commandArguments.
QList<CliCommand> radioCommands() {
    return {
        {QStringLiteral("read"),
         QStringLiteral("--port DEVICE -o FILE.qcf|- [--force] [--quiet] [--lang chinese|english]"),
         CliMessages::aboutRead(), -1, readCommand},
        {QStringLiteral("write"),
         QStringLiteral("--port DEVICE|all [--port DEVICE …] FILE.qcf [--no-backup] "
                        "[--backup-dir DIR] [--no-verify] [--quiet]"),
         CliMessages::aboutWrite(), -1, writeCommand},
        {QStringLiteral("restore"), QStringLiteral("--port DEVICE BACKUP.img|BACKUP.qcf [--quiet]"),
         programText(ProgramText::CliAboutRestore), -1, restoreCommand},
        {QStringLiteral("calibration"), QStringLiteral("--port DEVICE [--set HIGH LOW LEVEL]"),
         CliMessages::aboutCalibration(), -1, calibrationCommand},
    };
}

} // namespace vantrel

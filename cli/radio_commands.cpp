#include "cli/radio_commands.h"

#include "cli/band_warning.h"
#include "cli/batch_write_command.h"
#include "cli/cli_language.h"
#include "cli/cli_messages.h"
#include "cli/progress_bar.h"
#include "cli/radio_arguments.h"
#include "codeplug/codeplug.h"
#include "codeplug/frequency_text.h"
#include "file/codeplug_file.h"
#include "i18n/regular_file.h"
#include "i18n/system_reason.h"
#include "radio/guarded_write.h"
#include "radio/radio_content.h"
#include "radio/serial_link.h"
#include "radio/transfer_sequences.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QTextStream>
#include <cerrno>
#include <cstdio>

namespace vantrel {

namespace {

// Parses the arguments and opens the port; reports and gives the exit status on failure.
struct Session {
    RadioArguments arguments;
    SerialLink link;
};

int openSession(const QStringList& words, const QString& command, int fileCount, Session& session) {
    const std::optional<RadioArguments> parsed = commandArguments(words, command, true, fileCount);
    if (!parsed)
        return CliUsageError;
    session.arguments = *parsed;
    return CliSuccess;
}

bool openPort(Session& session) {
    const Result<> opened = session.link.open(session.arguments.device());
    if (!opened)
        reportError(opened.problem());
    return opened.ok();
}

int linkFailure(const Result<>& outcome) {
    reportError(CliMessages::linkFailed(outcome.problem()));
    return CliLinkFailure;
}

// `-o -` asks for the file on standard output.
const QString kStandardOutput = QStringLiteral("-");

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

// Reads the whole radio into the codeplug file a read saves; reports a failure.
std::optional<QcfFile> readIntoFile(Session& session) {
    if (!openPort(session))
        return std::nullopt;
    const Language language = languageNamed(session.arguments.language);
    RadioContent content;
    const Result<> outcome =
        readRadio(session.link, {vocabularyOf(language), userDecimalSeparator()}, &content,
                  progressBar(CliMessages::reading(), session.arguments.quiet));
    if (!outcome) {
        linkFailure(outcome);
        return std::nullopt;
    }
    Codeplug codeplug;
    setOptionEntries(codeplug.options, language);
    applyRadioContent(content, codeplug);
    return qcfFromCodeplug(codeplug);
}

// Refused before the radio is read: a device or a FIFO is never written to, an
// existing file only when asked.
Result<> checkReadTarget(const RadioArguments& arguments) {
    const QString& path = arguments.output;
    if (path == kStandardOutput)
        return Result<>();
    if (const Result<> target = checkSaveTarget(path); !target)
        return target;
    if (QFileInfo::exists(path) && !arguments.force)
        return CliMessages::fileExists(path);
    return Result<>();
}

int readCommand(const QStringList& words) {
    Session session;
    if (const int status = openSession(words, QStringLiteral("read"), 0, session))
        return status;
    const QString& path = session.arguments.output;
    if (path.isEmpty()) {
        reportError(CliMessages::radioUsage(QStringLiteral("read")));
        return CliUsageError;
    }
    if (const Result<> target = checkReadTarget(session.arguments); !target) {
        reportError(CliMessages::cannotWrite(path, target.problem()));
        return CliFileError;
    }
    QElapsedTimer clock;
    clock.start();
    const std::optional<QcfFile> file = readIntoFile(session);
    if (!file)
        return CliLinkFailure;
    const Result<> saved = saveReadFile(*file, path);
    if (!saved) {
        reportError(CliMessages::cannotWrite(path, saved.problem()));
        return CliFileError;
    }
    if (!session.arguments.quiet) {
        // With the file on standard output, the report goes beside the errors.
        QTextStream(path == kStandardOutput ? stderr : stdout)
            << CliMessages::readDone(session.arguments.device(), clock.elapsed(), *file, path)
            << '\n';
    }
    return CliSuccess;
}

// The blocks of a loaded codeplug file, checked in full before anything is sent.
std::optional<WriteBlocks> blocksOfFile(const QString& path, const QcfFile& file) {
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
WriteGuard writeGuard(const RadioArguments& arguments) {
    WriteGuard guard;
    if (arguments.backup)
        guard.backups = BackupStore(arguments.backupDir.isEmpty() ? BackupStore::defaultFolder()
                                                                  : arguments.backupDir);
    guard.device = arguments.device();
    const Language language = languageNamed(arguments.language);
    guard.backupStyle = {vocabularyOf(language), QLatin1Char('.')};
    FunctionOptions options;
    setOptionEntries(options, language);
    for (int field = 0; field < FunctionOptions::FieldCount; ++field)
        guard.optionEntries[field] = options.entries(field);
    guard.verify = arguments.verify;
    return guard;
}

int writeCommand(const QStringList& words) {
    Session session;
    if (const int status = openSession(words, QStringLiteral("write"), 1, session))
        return status;
    const QString& path = session.arguments.files.first();
    const std::optional<QcfFile> file = loadedQcf(path);
    if (!file)
        return CliFileError;
    const std::optional<WriteBlocks> blocks = blocksOfFile(path, *file);
    if (!blocks)
        return CliFileError;
    warnChannelsOutsideBand(*file);
    if (isBatchWrite(session.arguments))
        return batchWriteCommand(session.arguments, *blocks, writeGuard(session.arguments));
    if (!openPort(session))
        return CliLinkFailure;
    QElapsedTimer clock;
    clock.start();
    const GuardedWriteOutcome outcome = guardedWrite(
        session.link, *blocks, writeGuard(session.arguments), phaseBars(session.arguments.quiet));
    if (!outcome.result) {
        if (!outcome.backupPath.isEmpty())
            QTextStream(stdout) << CliMessages::backupSaved(outcome.backupPath) << '\n';
        return linkFailure(outcome.result);
    }
    if (!session.arguments.quiet)
        QTextStream(stdout) << CliMessages::writeDone(path, session.arguments.device(),
                                                      clock.elapsed(), *file, outcome.backupPath,
                                                      session.arguments.verify)
                            << '\n';
    return CliSuccess;
}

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
    Session session;
    if (const int status = openSession(words, QStringLiteral("calibration"), 0, session))
        return status;
    const QStringList& set = session.arguments.set;
    const std::optional<Calibration> values = set.isEmpty() ? Calibration{} : calibrationOf(set);
    if (!values) {
        reportError(CliMessages::calibrationValues(set.join(QLatin1Char(' '))));
        return CliUsageError;
    }
    if (!openPort(session))
        return CliLinkFailure;
    if (!set.isEmpty()) {
        const PowerOutcome written =
            writeCalibration(session.link, encodeCalibration(*values).value());
        return written.result ? CliSuccess : linkFailure(written.result);
    }
    const PowerOutcome read = readCalibration(session.link);
    if (!read.result)
        return linkFailure(read.result);
    QTextStream(stdout) << CliMessages::calibration(read.values.highPower, read.values.lowPower,
                                                    read.values.lowVoltage);
    return CliSuccess;
}

} // namespace

std::optional<QcfFile> readRadioFile(const RadioArguments& arguments) {
    Session session;
    session.arguments = arguments;
    return readIntoFile(session);
}

QList<CliCommand> radioCommands() {
    return {
        {QStringLiteral("read"),
         QStringLiteral("--port DEVICE -o FILE.qcf|- [--force] [--quiet] [--lang chinese|english]"),
         CliMessages::aboutRead(), -1, readCommand},
        {QStringLiteral("write"),
         QStringLiteral("--port DEVICE|all [--port DEVICE …] FILE.qcf [--no-backup] "
                        "[--backup-dir DIR] [--no-verify] [--quiet]"),
         CliMessages::aboutWrite(), -1, writeCommand},
        {QStringLiteral("calibration"), QStringLiteral("--port DEVICE [--set HIGH LOW LEVEL]"),
         CliMessages::aboutCalibration(), -1, calibrationCommand},
    };
}

} // namespace vantrel

#include "cli/radio_commands.h"

#include "cli/band_warning.h"
#include "cli/batch_write_command.h"
#include "cli/cli_messages.h"
#include "cli/radio_arguments.h"
#include "codeplug/codeplug.h"
#include "codeplug/frequency_text.h"
#include "codeplug/option_entries.h"
#include "file/codeplug_file.h"
#include "i18n/language_library.h"
#include "i18n/problem_text.h"
#include "i18n/regular_file.h"
#include "i18n/system_reason.h"
#include "radio/guarded_write.h"
#include "radio/radio_content.h"
#include "radio/serial_link.h"
#include "radio/transfer_sequences.h"

#include <QTextStream>
#include <cerrno>
#include <cstdio>
#include <unistd.h>

namespace vantrel {

namespace {

Language languageNamed(const QString& name) {
    return name == QLatin1String("english") ? Language::English : Language::Chinese;
}

// Shows the progress on a terminal; scripts that read stderr get only the errors.
ProgressReport terminalProgress(const QString& what) {
    if (!::isatty(STDERR_FILENO))
        return {};
    return [what](int percent) {
        QTextStream(stderr) << '\r' << what << ' ' << percent << '%'
                            << (percent >= 100 ? "\n" : "");
    };
}

// The option lists in the words of a language, as the windows show them; the longer
// entries come from the language file when it is at hand.
void setOptionEntries(FunctionOptions& options, Language language) {
    const std::optional<LanguageLibrary> library = LanguageLibrary::open(
        language == Language::English ? QStringLiteral("english") : QStringLiteral("chinese"),
        LanguageLibrary::defaultFolders());
    for (int field = FunctionOptions::BatSave; field < FunctionOptions::FieldCount; ++field) {
        const bool numberedTexts =
            field == FunctionOptions::TimeOut || field == FunctionOptions::Voice;
        if (numberedTexts && !library)
            continue; // keep the design texts
        options.setEntries(field, optionEntries(field, vocabularyOf(language),
                                                [&library](int id) { return library->text(id); }));
    }
}

// Parses the arguments and opens the port; reports and gives the exit status on failure.
struct Session {
    RadioArguments arguments;
    SerialLink link;
};

int openSession(const QStringList& words, const QString& command, int fileCount, Session& session) {
    const Result<RadioArguments> parsed = parseRadioArguments(words);
    if (!parsed || parsed->device.isEmpty() || parsed->files.size() != fileCount) {
        reportError(parsed ? CliMessages::radioUsage(command) : parsed.problem());
        return CliUsageError;
    }
    session.arguments = *parsed;
    return CliSuccess;
}

bool openPort(Session& session) {
    const Result<> opened = session.link.open(session.arguments.device);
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

int readCommand(const QStringList& words) {
    Session session;
    if (const int status = openSession(words, QStringLiteral("read"), 0, session))
        return status;
    if (session.arguments.output.isEmpty()) {
        reportError(CliMessages::radioUsage(QStringLiteral("read")));
        return CliUsageError;
    }
    // Refused before the radio is read: a device or a FIFO is never written to.
    const QString& path = session.arguments.output;
    if (const Result<> target = path == kStandardOutput ? Result<>() : checkSaveTarget(path);
        !target) {
        reportError(CliMessages::cannotWrite(path, target.problem()));
        return CliFileError;
    }
    if (!openPort(session))
        return CliLinkFailure;
    const Language language = languageNamed(session.arguments.language);
    RadioContent content;
    const Result<> outcome =
        readRadio(session.link, {vocabularyOf(language), userDecimalSeparator()}, &content,
                  terminalProgress(CliMessages::reading()));
    if (!outcome)
        return linkFailure(outcome);
    Codeplug codeplug;
    setOptionEntries(codeplug.options, language);
    applyRadioContent(content, codeplug);
    const Result<> saved = saveReadFile(qcfFromCodeplug(codeplug), path);
    if (!saved) {
        reportError(CliMessages::cannotWrite(path, saved.problem()));
        return CliFileError;
    }
    return CliSuccess;
}

// The blocks of a codeplug file, checked in full before anything is sent.
std::optional<WriteBlocks> blocksOfFile(const QString& path) {
    QcfFile file;
    const Result<> loaded = file.load(path);
    if (!loaded) {
        reportError(CliMessages::cannotRead(path, loaded.problem()));
        return std::nullopt;
    }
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
    guard.device = arguments.device;
    const Language language = languageNamed(arguments.language);
    guard.backupStyle = {vocabularyOf(language), QLatin1Char('.')};
    FunctionOptions options;
    setOptionEntries(options, language);
    for (int field = 0; field < FunctionOptions::FieldCount; ++field)
        guard.optionEntries[field] = options.entries(field);
    guard.verify = arguments.verify;
    return guard;
}

// Names the phase on a terminal as the progress goes.
PhaseReport terminalPhases() {
    if (!::isatty(STDERR_FILENO))
        return {};
    constexpr ProgramText kNames[] = {ProgramText::PhaseBackup, ProgramText::PhaseWrite,
                                      ProgramText::PhaseVerify};
    return [names =
                QStringList{programText(kNames[0]), programText(kNames[1]), programText(kNames[2])},
            last = -1](WritePhase phase, int percent) mutable {
        QTextStream out(stderr);
        if (last >= 0 && last != int(phase))
            out << '\n';
        last = int(phase);
        out << '\r' << names.at(last) << ' ' << percent << '%' << (percent >= 100 ? "\n" : "");
    };
}

int writeCommand(const QStringList& words) {
    Session session;
    if (const int status = openSession(words, QStringLiteral("write"), 1, session))
        return status;
    const std::optional<WriteBlocks> blocks = blocksOfFile(session.arguments.files.first());
    if (!blocks)
        return CliFileError;
    warnChannelsOutsideBand(session.arguments.files.first());
    if (isBatchWrite(session.arguments))
        return batchWriteCommand(session.arguments, *blocks, writeGuard(session.arguments));
    if (!openPort(session))
        return CliLinkFailure;
    const GuardedWriteOutcome outcome =
        guardedWrite(session.link, *blocks, writeGuard(session.arguments), terminalPhases());
    if (!outcome.backupPath.isEmpty())
        QTextStream(stdout) << CliMessages::backupSaved(outcome.backupPath) << '\n';
    return outcome.result ? CliSuccess : linkFailure(outcome.result);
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

QList<CliCommand> radioCommands() {
    return {
        {QStringLiteral("read"),
         QStringLiteral("--port DEVICE -o FILE.qcf|- [--lang chinese|english]"),
         CliMessages::aboutRead(), -1, readCommand},
        {QStringLiteral("write"),
         QStringLiteral(
             "--port DEVICE|all [--port DEVICE …] FILE.qcf [--no-backup] [--backup-dir DIR] "
             "[--no-verify]"),
         CliMessages::aboutWrite(), -1, writeCommand},
        {QStringLiteral("calibration"), QStringLiteral("--port DEVICE [--set HIGH LOW LEVEL]"),
         CliMessages::aboutCalibration(), -1, calibrationCommand},
    };
}

} // namespace vantrel

#include "cli/batch_write_command.h"

#include "cli/cli_command.h"
#include "cli/cli_messages.h"
#include "cli/radio_run.h"
#include "i18n/problem_text.h"
#include "i18n/program_texts.h"
#include "i18n/text_joins.h"
#include "ports/port_list.h"
#include "radio/radio_jobs.h"
#include "radio/radio_runner.h"

#include <QDir>
#include <QTextStream>

namespace vantrel {

namespace {

const QString kAllPorts = QStringLiteral("all");

// The devices named, "all" standing for every port present; a radio named twice is
// written once (the threads keep one path per device).
QStringList devicesOf(const RadioArguments& arguments) {
    QStringList devices;
    for (const QString& device : arguments.devices)
        devices << (device == kAllPorts ? presentPorts() : QStringList{device});
    return devices;
}

QString joined(const QStringList& devices) {
    return devices.isEmpty() ? programText(ProgramText::BatchNoBackup) : listed(devices);
}

// Runs the run until each radio has ended, their outcomes in the order of the run's
// devices; Ctrl+C stops them all.
QList<WriteOutcome> runUntilEnded(RadioRun& run) {
    QList<WriteOutcome> outcomes;
    for (const QString& device : run.devices()) {
        WriteOutcome pending;
        pending.device = device;
        outcomes << pending;
    }
    QObject::connect(
        &run, &RadioRun::writeFinished,
        [&outcomes](int radio, const WriteOutcome& outcome) { outcomes[radio] = outcome; });
    runUntilEndedOrCtrlC(run);
    return outcomes;
}

} // namespace

bool isBatchWrite(const RadioArguments& arguments) {
    return arguments.devices.size() > 1 || arguments.devices.contains(kAllPorts);
}

int batchWriteCommand(const RadioArguments& arguments, const WriteBlocks& blocks,
                      const WriteGuard& guard) {
    const QStringList devices = devicesOf(arguments);
    if (devices.isEmpty()) {
        reportError(Problem(ProgramText::CliNoPortsPresent));
        return CliLinkFailure;
    }
    const Result<BatchLog> log = batchLogBeside(guard);
    if (!log) {
        reportError(log.problem());
        return CliFileError;
    }
    RadioRunner runner;
    runner.setDevices(devices);
    RadioRun* run = runner.start(writeJob(blocks, guard, *log));
    const QList<WriteOutcome> outcomes = runUntilEnded(*run);
    QStringList finished;
    QStringList failed;
    QTextStream out(stdout);
    for (const WriteOutcome& outcome : outcomes) {
        (outcome.result ? finished : failed) << outcome.device;
        if (outcome.logIssue)
            reportError(*outcome.logIssue);
        if (arguments.quiet && outcome.result)
            continue; // quiet: only the radios that need a look
        out << CliMessages::batchRadioDone(outcome.device, outcome.elapsedMs,
                                           outcome.write.backupPath, outcome.result, outcome.opened)
            << '\n';
    }
    if (!arguments.quiet)
        out << programText(ProgramText::CliBatchLog).arg(QDir::toNativeSeparators(log->path()))
            << '\n';
    out.flush();
    if (run->stopped())
        reportError(programText(ProgramText::CliBatchStopped).arg(joined(finished)));
    if (!failed.isEmpty())
        reportError(programText(ProgramText::CliBatchFailedPorts).arg(joined(failed)));
    // Ctrl+C ends with its own status, as with one radio, even when none had failed.
    if (run->stopped())
        return CliInterrupted;
    return failed.isEmpty() ? CliSuccess : CliLinkFailure;
}

} // namespace vantrel

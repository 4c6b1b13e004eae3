#include "cli/batch_write_command.h"

#include "cli/cli_command.h"
#include "cli/cli_messages.h"
#include "i18n/problem_text.h"
#include "i18n/program_texts.h"
#include "radio/batch_write.h"
#include "radio/port_list.h"

#include <QTextStream>
#include <csignal>

namespace vantrel {

namespace {

const QString kAllPorts = QStringLiteral("all");

volatile std::sig_atomic_t interrupted = 0;

void onInterrupt(int) {
    interrupted = 1;
}

// The devices named, "all" standing for every port present; a radio named twice is
// written once (the threads keep one path per device).
QStringList devicesOf(const RadioArguments& arguments) {
    QStringList devices;
    for (const QString& device : arguments.devices)
        devices << (device == kAllPorts ? presentPorts() : QStringList{device});
    return devices;
}

QString joined(const QStringList& devices) {
    return devices.isEmpty() ? programText(ProgramText::BatchNoBackup)
                             : devices.join(QStringLiteral(", "));
}

// Runs the batch until every radio has ended; Ctrl+C stops them all.
QList<BatchRadioOutcome> runUntilEnded(BatchWrite& batch) {
    interrupted = 0;
    const auto previous = std::signal(SIGINT, onInterrupt);
    batch.start();
    constexpr int kLookMs = 50;
    while (!batch.ended(kLookMs))
        if (interrupted && !batch.stopped())
            batch.stop();
    std::signal(SIGINT, previous);
    return batch.wait();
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
    BatchWrite batch(devices, {blocks, guard, {}});
    const QList<BatchRadioOutcome> outcomes = runUntilEnded(batch);
    QStringList finished;
    QStringList failed;
    QTextStream out(stdout);
    for (const BatchRadioOutcome& outcome : outcomes) {
        (outcome.result ? finished : failed) << outcome.device;
        if (arguments.quiet && outcome.result)
            continue; // quiet: only the radios that need a look
        out << CliMessages::batchRadioDone(outcome.device, outcome.elapsedMs, outcome.backupPath,
                                           outcome.result)
            << '\n';
    }
    out.flush();
    if (batch.stopped())
        reportError(programText(ProgramText::CliBatchStopped).arg(joined(finished)));
    if (failed.isEmpty())
        return CliSuccess;
    reportError(programText(ProgramText::CliBatchFailedPorts).arg(joined(failed)));
    return CliLinkFailure;
}

} // namespace vantrel

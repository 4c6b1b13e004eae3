/*
 * Runs one radio job on one device with a RadioRunner, passes its progress and phase signals to
 * the optional callbacks, and blocks until the run ends or Ctrl+C is pressed. Failures become
 * messages and exit statuses through reportRadioFailure, which tells an interrupt from a failure
 * opening the port or one after it.
 */
#include "cli/radio_run.h"

#include "cli/cli_command.h"
#include "cli/cli_messages.h"
#include "i18n/problem_text.h"
#include "i18n/program_texts.h"
#include "radio/radio_runner.h"

#include <QTextStream>
#include <csignal>

namespace vantrel {

namespace {

// Set by the handler, read by the run's polls: all a signal handler may touch.
volatile std::sig_atomic_t ctrlCPressed = 0;

void onCtrlC(int) {
    ctrlCPressed = 1;
}

} // namespace

bool runUntilEndedOrCtrlC(RadioRun& run) {
    // Reset before the handler goes in, so a Ctrl+C from an earlier run cannot stop this one.
    ctrlCPressed = 0;
    const auto previous = std::signal(SIGINT, onCtrlC);
    run.runToEnd([] { return ctrlCPressed != 0; });
    // The previous handler comes back, so Ctrl+C after the run behaves as before it; the result
    // says whether it was pressed.
    std::signal(SIGINT, previous);
    return ctrlCPressed != 0;
}

void runOnRadio(const QString& device, const RadioJob& job,
                const std::function<void(RadioRun&)>& follow, const ProgressReport& progress,
                const PhaseReport& phases) {
    RadioRunner runner;
    runner.setDevices({device});
    RadioRun* run = runner.start(job);
    // When start gives no run, nothing is connected and the function returns at once.
    if (!run)
        return;
    // follow sees the run before it is driven, so it can connect to the run's signals itself.
    follow(*run);
    WritePhase phase = WritePhase::Write;
    // phase starts at Write, so progress that arrives before any phaseChanged is drawn under the
    // write phase. The locals are captured by reference; the run is driven to its end before this
    // function returns.
    QObject::connect(run, &RadioRun::phaseChanged, [&phase](int, WritePhase now) { phase = now; });
    QObject::connect(run, &RadioRun::progress, [&](int, int percent) {
        if (progress)
            progress(percent);
        if (phases)
            phases(phase, percent);
    });
    runUntilEndedOrCtrlC(*run);
}

int reportWriteFailure(const WriteOutcome& outcome, int failedStatus) {
    if (!outcome.write.backupPath.isEmpty())
        QTextStream(stdout) << CliMessages::backupSaved(outcome.write.backupPath) << '\n';
    return reportRadioFailure(outcome, failedStatus);
}

int reportRadioFailure(const RadioOutcome& outcome, int failedStatus) {
    // An interrupt wins over any problem, and its message names the device.
    if (outcome.stopped) {
        reportError(programText(ProgramText::CliInterrupted).arg(outcome.device));
        return CliInterrupted;
    }
    // A failure after the port opened gets the link-failure wording; a failure to open prints the
    // problem as it is.
    reportError(outcome.opened ? CliMessages::linkFailed(outcome.result.problem())
                               : describe(outcome.result.problem()));
    return failedStatus;
}

} // namespace vantrel

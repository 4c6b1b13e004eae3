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

bool runUntilEndedOrCtrlC(RadioRunner& runner, const RadioJob& job) {
    ctrlCPressed = 0;
    const auto previous = std::signal(SIGINT, onCtrlC);
    if (runner.start(job))
        runner.runToEnd([] { return ctrlCPressed != 0; });
    std::signal(SIGINT, previous);
    return ctrlCPressed != 0;
}

RadioOutcome runOnRadio(const QString& device, const RadioJob& job, const ProgressReport& progress,
                        const PhaseReport& phases) {
    RadioRunner runner;
    runner.setDevices({device});
    RadioOutcome outcome;
    outcome.device = device;
    QObject::connect(&runner, &RadioRunner::finished,
                     [&outcome](int, const RadioOutcome& told) { outcome = told; });
    WritePhase phase = WritePhase::Write;
    QObject::connect(&runner, &RadioRunner::phaseChanged,
                     [&phase](int, WritePhase now) { phase = now; });
    QObject::connect(&runner, &RadioRunner::progress, [&](int, int percent) {
        if (progress)
            progress(percent);
        if (phases)
            phases(phase, percent);
    });
    runUntilEndedOrCtrlC(runner, job);
    return outcome;
}

int reportRadioFailure(const RadioOutcome& outcome, int failedStatus) {
    if (!outcome.backupPath.isEmpty())
        QTextStream(stdout) << CliMessages::backupSaved(outcome.backupPath) << '\n';
    if (outcome.stopped) {
        reportError(programText(ProgramText::CliInterrupted).arg(outcome.device));
        return CliInterrupted;
    }
    reportError(outcome.opened ? CliMessages::linkFailed(outcome.result.problem())
                               : describe(outcome.result.problem()));
    return failedStatus;
}

} // namespace vantrel

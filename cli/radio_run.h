#pragma once

#include "radio/radio_jobs.h"

namespace vantrel {

// Runs the event loop until the run has ended. Meanwhile Ctrl+C (SIGINT) does not end
// the program: it trips the run's stop switch, so every radio stops at its next wait,
// sends nothing more (no end command after the failure) and has its port closed; the
// outcomes then carry `stopped`. The handler in place before is restored on return.
// True when Ctrl+C was pressed.
bool runUntilEndedOrCtrlC(RadioRun& run);

// One radio's job run to its end by a radio runner of its own, its progress drawn as
// the command asks: a read's bar, or a bar for each phase of a write. follow connects
// to the run's outcome before it starts telling. Ctrl+C stops it as above.
void runOnRadio(const QString& device, const RadioJob& job,
                const std::function<void(RadioRun&)>& follow, const ProgressReport& progress,
                const PhaseReport& phases);

// The same, returning the job's outcome, of the kind the job tells.
template <typename Outcome = RadioOutcome>
Outcome runOnRadio(const QString& device, const RadioJob& job, const ProgressReport& progress = {},
                   const PhaseReport& phases = {}) {
    Outcome outcome;
    outcome.device = device;
    const auto follow = [&outcome](RadioRun& run) {
        QObject::connect(&run, OutcomeSignal<Outcome>::of,
                         [&outcome](int, const Outcome& told) { outcome = told; });
    };
    runOnRadio(device, job, follow, progress, phases);
    return outcome;
}

// Reports a job on one radio that did not succeed, as every radio command does: on
// standard error a job stopped by Ctrl+C as interrupted, a port that did not open with
// its diagnosis, a failed exchange with its reason. The exit status: CliInterrupted
// after Ctrl+C, else failedStatus.
int reportRadioFailure(const RadioOutcome& outcome, int failedStatus);
// A write that did not succeed: the backup taken before it (if any) on standard output
// first, then as above.
int reportWriteFailure(const WriteOutcome& outcome, int failedStatus);

} // namespace vantrel

#pragma once

#include "radio/radio_jobs.h"

namespace vantrel {

class RadioRunner;

// Starts the job on the runner's radios and runs the event loop until the run has
// ended. Meanwhile Ctrl+C (SIGINT) does not end the program: it trips the run's stop
// switch, so every radio stops at its next wait, sends nothing more (no end command
// after the failure) and has its port closed; the outcomes then carry `stopped`. The
// handler in place before is restored on return. True when Ctrl+C was pressed.
bool runUntilEndedOrCtrlC(RadioRunner& runner, const RadioJob& job);

// One radio's job run to its end by a radio runner, its progress drawn as the command
// asks: a read's bar, or a bar for each phase of a write. Ctrl+C stops it as above.
// The outcome of the job.
RadioOutcome runOnRadio(const QString& device, const RadioJob& job,
                        const ProgressReport& progress = {}, const PhaseReport& phases = {});

// Reports a job on one radio that did not succeed, as every radio command does: the
// backup taken before it (if any) on standard output; on standard error a job stopped
// by Ctrl+C as interrupted, a port that did not open with its diagnosis, a failed
// exchange with its reason. The exit status: CliInterrupted after Ctrl+C, else
// failedStatus.
int reportRadioFailure(const RadioOutcome& outcome, int failedStatus);

} // namespace vantrel

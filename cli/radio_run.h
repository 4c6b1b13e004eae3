#pragma once

#include "radio/radio_jobs.h"

namespace vantrel {

// One radio's job run to its end by a radio runner, its progress drawn as the command
// asks: a read's bar, or a bar for each phase of a write. The outcome of the job.
RadioOutcome runOnRadio(const QString& device, const RadioJob& job,
                        const ProgressReport& progress = {}, const PhaseReport& phases = {});

} // namespace vantrel

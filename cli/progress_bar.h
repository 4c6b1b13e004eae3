#pragma once

#include "radio/guarded_write.h"
#include "radio/transfer_sequences.h"

#include <QString>

namespace vantrel {

// A transfer's progress drawn as a bar on standard error, only when it is a terminal
// and the command is not quiet: scripts that read standard error get only the errors.

// One bar for a read ("reading [##########..........]  50%").
ProgressReport progressBar(const QString& what, bool quiet);
// A bar for each phase of a guarded write, named as the write dialog names it.
PhaseReport phaseBars(bool quiet);

// The text of the bar, without the carriage return that redraws it.
QString barText(const QString& what, int percent);

} // namespace vantrel

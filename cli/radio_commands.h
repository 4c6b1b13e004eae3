#pragma once

#include "cli/cli_command.h"

namespace vantrel {

// The commands that talk to the radio: read, write, calibration.
QList<CliCommand> radioCommands();

} // namespace vantrel

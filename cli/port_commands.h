#pragma once

#include "cli/cli_command.h"

namespace vantrel {

// The commands about the cable's port: list-ports and probe.
QList<CliCommand> portCommands();

} // namespace vantrel

#pragma once

#include "cli/cli_command.h"

namespace vantrel {

// The commands that show codeplugs: diff (two files, or the radio and a file) and
// show.
QList<CliCommand> compareCommands();

} // namespace vantrel

#pragma once

#include "cli/cli_command.h"
#include "file/qcf_file.h"

#include <optional>

namespace vantrel {

// The commands that talk to the radio: read, write, calibration.
QList<CliCommand> radioCommands();

struct RadioArguments;

// Reads the whole radio on the arguments' device into the codeplug file `read` would
// save, its words in the arguments' language; nothing is written to the radio. A
// failure of the port or the link is reported on standard error, with its reason, as
// reportRadioFailure does; *status is then the exit status: failedStatus, or
// CliInterrupted after Ctrl+C.
std::optional<QcfFile> readRadioFile(const RadioArguments& arguments, int failedStatus,
                                     int* status);

} // namespace vantrel

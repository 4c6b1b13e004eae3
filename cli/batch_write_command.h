#pragma once

#include "cli/radio_arguments.h"
#include "radio/guarded_write.h"

namespace vantrel {

// Whether `write` goes to several radios: more than one --port, or --port all.
bool isBatchWrite(const RadioArguments& arguments);

// Writes the blocks to every radio named at once, each with its own backup, write and
// check; prints one line per radio once all have ended. Ctrl+C stops every radio
// cleanly and names the finished ones. Success only when every radio succeeded;
// otherwise the failed ports are named.
int batchWriteCommand(const RadioArguments& arguments, const WriteBlocks& blocks,
                      const WriteGuard& guard);

} // namespace vantrel

#pragma once

namespace vantrel {

struct QcfFile;

// Before a write: names on standard error, in one line, the channels of a codeplug
// file whose frequencies lie outside its band. The write goes on: they are a warning.
void warnChannelsOutsideBand(const QcfFile& file);

} // namespace vantrel

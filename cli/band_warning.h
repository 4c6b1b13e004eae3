#pragma once

#include <QString>

namespace vantrel {

// Before a write: names on standard error, in one line, the channels of a codeplug
// file whose frequencies lie outside its band. The write goes on: they are a warning.
void warnChannelsOutsideBand(const QString& path);

} // namespace vantrel

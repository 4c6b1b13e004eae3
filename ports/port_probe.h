#pragma once

#include "i18n/result.h"

#include <QString>

namespace vantrel {

// Tests that a serial device exists and is free by opening it for exclusive
// read-write access and closing it again at once; the problem says why it is not.
Result<> probePort(const QString& device);

} // namespace vantrel

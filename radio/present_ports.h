#pragma once

#include <QStringList>

namespace vantrel {

// The device paths of the serial ports present on this machine, sorted.
QStringList presentPorts();

} // namespace vantrel

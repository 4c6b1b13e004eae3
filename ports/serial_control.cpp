/*
 * Turns a port argument into a device path, sending every port to the demo device while a
 * demonstration runs.
 */
#include "ports/serial_control.h"

namespace vantrel {

QString SerialControl::deviceNamed(const QString& port) const {
    bool number = false;
    // Text like "/dev/ttyUSB0" fails toInt, and "7" is outside 1..4; both pass through unchanged
    // as paths.
    const int n = port.toInt(&number);
    return number && PortMap::isPortNumber(n) ? deviceOfPort(n) : port;
}

QString SerialControl::deviceOfPort(int port) const {
    return demoDevice_.isEmpty() ? ports_.device(port) : demoDevice_;
}

} // namespace vantrel

/*
 * Fills every port with its platform's default device name, and marks a port as bound only when
 * setDevice gets a number in 1..4 and a non-empty device.
 */
#include "settings/port_map.h"

namespace vantrel {

PortMap::PortMap() {
    for (int port = 1; port <= PortCount; ++port)
        devices_[port - 1] = defaultDevice(port);
}

QString PortMap::defaultDevice(int port) {
#ifdef Q_OS_WIN
    return QStringLiteral("COM%1").arg(port);
#else
    // Port 1 is the first cable, ttyUSB0, so the number is shifted down by one.
    return QStringLiteral("/dev/ttyUSB%1").arg(port - 1);
#endif
}

QString PortMap::device(int port) const {
    return devices_[isPortNumber(port) ? port - 1 : 0];
}

void PortMap::setDevice(int port, const QString& device) {
    if (!isPortNumber(port) || device.isEmpty())
        return;
    devices_[port - 1] = device;
    bound_[port - 1] = true;
}

} // namespace vantrel

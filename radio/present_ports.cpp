/*
 * Lists the system locations of the serial ports Qt reports, sorted so the order does not follow
 * enumeration.
 */
#include "radio/present_ports.h"

#include <QSerialPortInfo>

namespace vantrel {

QStringList presentPorts() {
    QStringList devices;
    for (const QSerialPortInfo& port : QSerialPortInfo::availablePorts())
        devices << port.systemLocation();
    devices.sort();
    return devices;
}

} // namespace vantrel

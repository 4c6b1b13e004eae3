/*
 * Opens the device read-write and closes it again; a failed open yields a message built from the
 * port's error.
 */
#include "radio/port_probe.h"

#include "radio/serial_errors.h"

#include <QSerialPort>

namespace vantrel {

PortProbeResult probePort(const QString& device) {
    QSerialPort port;
    port.setPortName(device);
    if (!port.open(QIODevice::ReadWrite))
        return {false, describeOpenError(device, port.error(), port.errorString())};
    port.close();
    return {true, {}};
}

} // namespace vantrel

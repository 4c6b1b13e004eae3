/*
 * Opens the device read-write and closes it at once, returning the diagnosed problem when it
 * cannot be opened.
 */
#include "ports/port_probe.h"

#include "ports/serial_errors.h"

#include <QSerialPort>

namespace vantrel {

Result<> probePort(const QString& device) {
    QSerialPort port;
    port.setPortName(device);
    if (!port.open(QIODevice::ReadWrite))
        return openError(device, port.error(), port.errorString());
    port.close();
    return Result<>();
}

} // namespace vantrel

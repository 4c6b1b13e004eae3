/*
 * Opens a serial port with the settings the radio needs and readies it for a fresh exchange; a
 * failed open can be explained through the port diagnosis or left as the port's bare error.
 */
#include "ports/port_open.h"

#include "ports/serial_errors.h"

namespace vantrel {

Result<> openRadioPort(QSerialPort& port, const QString& device) {
    if (!openRadioPortQuietly(port, device))
        return openError(device, port.error(), port.errorString());
    return Result<>();
}

bool openRadioPortQuietly(QSerialPort& port, const QString& device) {
    port.setPortName(device);
    port.setBaudRate(QSerialPort::Baud9600);
    port.setDataBits(QSerialPort::Data8);
    port.setParity(QSerialPort::NoParity);
    port.setStopBits(QSerialPort::OneStop);
    port.setFlowControl(QSerialPort::NoFlowControl);
    if (!port.open(QIODevice::ReadWrite))
        return false;
    // Pseudo-terminals refuse the modem lines; the radio does not need them.
    port.setDataTerminalReady(true);
    port.setRequestToSend(true);
    // A refused modem line can leave an error on the port; clearing it keeps a usable port from
    // looking failed to callers.
    port.clearError();
    port.clear(QSerialPort::AllDirections);
    // Clearing the driver buffers and then reading drops stale input from both the driver and Qt's
    // own buffer.
    port.readAll();
    return true;
}

bool isPortLost(QSerialPort::SerialPortError error) {
    return error == QSerialPort::ResourceError || error == QSerialPort::ReadError ||
           error == QSerialPort::WriteError;
}

} // namespace vantrel

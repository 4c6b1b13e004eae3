#pragma once

#include "i18n/result.h"

#include <QSerialPort>
#include <QString>

namespace vantrel {

// Opening and watching a serial port the way the radio needs it, for the link over
// the serial port.

// Opens the device at 9600 baud, 8 data bits, no parity, 1 stop bit, no flow control,
// for exclusive use, and throws away whatever input was waiting. Modem lines the
// device refuses to set (pseudo-terminals do) are no fault. The problem says why it
// cannot be opened.
Result<> openRadioPort(QSerialPort& port, const QString& device);
// The same without finding out why an open failed (port.error() says only what kind
// of failure it was): for a port asked again and again while it waits for a radio.
bool openRadioPortQuietly(QSerialPort& port, const QString& device);

// An error after which the port is of no further use: the device went away or reading
// from it failed. The port must be closed at once, or it keeps raising errors.
bool isPortLost(QSerialPort::SerialPortError error);

} // namespace vantrel

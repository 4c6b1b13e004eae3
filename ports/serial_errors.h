#pragma once

#include "i18n/problem.h"

#include <QSerialPort>
#include <QString>

namespace vantrel {

// Every problem the serial link reports, in one place.

// A failure to open a serial device, as a problem that names the fix: the ports
// present when it is missing, the group to join or the new login when access is
// refused, the program holding it when it is busy.
Problem openError(const QString& device, QSerialPort::SerialPortError error,
                  const QString& systemText);

// The device went away during a transfer (cable pulled, adapter reset).
Problem deviceLost(const QString& device);
// Sending to the radio failed although the port was open.
Problem sendFailed(const QString& device, const QString& systemText);
// A transfer was asked to stop (the dialog was closed).
Problem transferCancelled();
// A send or wait on a port that is not open.
Problem portNotOpen();

} // namespace vantrel

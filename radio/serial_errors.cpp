/*
 * Builds the Problems the serial code reports. Each one is made from a program-text key, with the
 * device and, where there is one, the system's reason as arguments.
 */
#include "radio/serial_errors.h"

#include "i18n/system_reason.h"

#include <QFile>
#include <QFileInfo>
#ifndef Q_OS_WIN
#include <unistd.h>
#endif

namespace vantrel {

namespace {
// Tells whether this process may both read and write the device. Windows uses the file's
// permissions, and other systems ask access().
bool accessible(const QString& device) {
#ifdef Q_OS_WIN
    const QFileInfo info(device);
    return info.isReadable() && info.isWritable();
#else
    // encodeName gives the path in the local 8-bit encoding that access() expects.
    return ::access(QFile::encodeName(device).constData(), R_OK | W_OK) == 0;
#endif
}
} // namespace

Problem openError(const QString& device, QSerialPort::SerialPortError error,
                  const QString& systemText, bool accessibleToUs) {
    switch (error) {
    case QSerialPort::DeviceNotFoundError:
        return Problem(ProgramText::DeviceMissing, {device});
    case QSerialPort::PermissionError:
        // Access is granted, yet the open was refused, so another program holds the port. Without
        // access it is a permission problem.
        return Problem(accessibleToUs ? ProgramText::DeviceBusy : ProgramText::DevicePermission,
                       {device});
    default:
        // Any other error passes the system's own text on through systemReason.
        return Problem(ProgramText::DeviceOpenFailed, {device, systemReason(systemText)});
    }
}

Problem openError(const QString& device, QSerialPort::SerialPortError error,
                  const QString& systemText) {
    // Only this overload probes the device; the other takes the answer from its caller.
    return openError(device, error, systemText, accessible(device));
}

Problem deviceLost(const QString& device) {
    return Problem(ProgramText::DeviceLost, {device});
}

Problem sendFailed(const QString& device, const QString& systemText) {
    return Problem(ProgramText::SendFailed, {device, systemReason(systemText)});
}

Problem transferCancelled() {
    return Problem(ProgramText::TransferStopped);
}

Problem portNotOpen() {
    return Problem(ProgramText::PortNotOpen);
}

} // namespace vantrel

/*
 * Builds each problem the serial link reports. An open failure first gathers facts from the
 * system, using the default sources, and then describes them.
 */
#include "ports/serial_errors.h"

#include "i18n/system_reason.h"
#include "ports/port_diagnosis.h"

namespace vantrel {

Problem openError(const QString& device, QSerialPort::SerialPortError error,
                  const QString& systemText) {
    return describeOpenFailure(openFailureFacts(device, error, systemText));
}

Problem deviceLost(const QString& device) {
    return Problem(ProgramText::DeviceLost, {device});
}

Problem sendFailed(const QString& device, const QString& systemText) {
    // The system's text passes through systemReason before it is put into the message beside the
    // device.
    return Problem(ProgramText::SendFailed, {device, systemReason(systemText)});
}

Problem transferCancelled() {
    return Problem(ProgramText::TransferStopped);
}

Problem portNotOpen() {
    return Problem(ProgramText::PortNotOpen);
}

} // namespace vantrel

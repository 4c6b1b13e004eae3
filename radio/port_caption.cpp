/*
 * Builds the caption and title of a COM port number from the device its SerialControl maps it to.
 * The caption marks a missing device or a demo radio; the title always brackets the resolved
 * device.
 */
#include "radio/port_caption.h"

#include "i18n/program_texts.h"
#include "radio/port_list.h"
#include "radio/serial_control.h"

#include <QFileInfo>

namespace vantrel {

namespace {

QString inBrackets(const QString& text) {
    return QStringLiteral(" (") + text + QLatin1Char(')');
}

QString deviceCaption(const QString& path) {
    if (!QFileInfo::exists(path))
        return path + inBrackets(programText(ProgramText::PortNotPresent));
    const QString device = resolvedDevice(path);
    // A path that resolves to itself is shown bare; otherwise only its file name is kept, with the
    // resolved device bracketed after it.
    if (device == path)
        return path;
    return QFileInfo(path).fileName() + inBrackets(device);
}

} // namespace

QString portCaption(const SerialControl& control, int port) {
    const QString name = QStringLiteral("COM%1: ").arg(port);
    const QString device = control.deviceOfPort(port);
    if (control.demoRunning())
        return name + programText(ProgramText::DemoRadioDevice) + inBrackets(device);
    return name + deviceCaption(device);
}

QString portTitle(const SerialControl& control, int port) {
    return QStringLiteral("COM%1").arg(port) +
           inBrackets(resolvedDevice(control.deviceOfPort(port)));
}

} // namespace vantrel

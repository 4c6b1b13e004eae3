/*
 * Builds the texts that name the device behind a port number. portCaption notes the demo radio's
 * device while the demo runs, and otherwise names the device by deviceCaption. portTitle always
 * adds the resolved device node after the port's name.
 */
#include "ports/port_caption.h"

#include "i18n/program_texts.h"
#include "i18n/text_joins.h"
#include "ports/port_list.h"
#include "ports/serial_control.h"

#include <QFileInfo>

namespace vantrel {

namespace {

QString deviceCaption(const QString& path) {
    if (!QFileInfo::exists(path))
        return withNote(path, programText(ProgramText::PortNotPresent));
    const QString device = resolvedDevice(path);
    // A path that resolves to itself is shown bare; a link is shown by its own file name, with the
    // device node it leads to as the note.
    if (device == path)
        return path;
    return withNote(QFileInfo(path).fileName(), device);
}

} // namespace

QString portCaption(const SerialControl& control, int port) {
    const QString device = control.deviceOfPort(port);
    const QString caption = control.demoRunning()
                                ? withNote(programText(ProgramText::DemoRadioDevice), device)
                                : deviceCaption(device);
    return programText(ProgramText::PortWithDevice).arg(port).arg(caption);
}

QString portTitle(const SerialControl& control, int port) {
    return withNote(QStringLiteral("COM%1").arg(port), resolvedDevice(control.deviceOfPort(port)));
}

} // namespace vantrel

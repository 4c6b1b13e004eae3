/*
 * Lists the serial ports present, below the fixed items of the port menu and in a menu of its own
 * on each COM button, rebuilding a list each time its menu is about to show. Picking an entry
 * binds its binding path to that menu's port number through the serial control, and a pick from a
 * button's menu also emits portBound. A timer, each fill and each bind refresh the port items'
 * tooltips and the status-bar device label from portCaption.
 */
#include "app/port_menu.h"

#include "i18n/program_texts.h"
#include "ports/port_caption.h"
#include "ports/serial_control.h"

#include <QAction>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QTimer>
#include <QToolButton>

namespace vantrel {

namespace {

// The watch period in milliseconds: tooltips and the device label are redrawn every two seconds,
// even when no menu opens.
constexpr int kDeviceWatchMs = 2000;

// "usb-Maker_Cable-if00-port0 — /dev/ttyUSB0 — USB Serial — 0403:6001"
QString entryText(const SerialPortEntry& port) {
    // Empty parts are left out, so a port with only the device "/dev/ttyS0" shows just
    // "/dev/ttyS0"; the device is always included.
    QStringList parts;
    if (!port.byIdPath.isEmpty())
        parts << QFileInfo(port.byIdPath).fileName();
    parts << port.device;
    if (!port.description.isEmpty())
        parts << port.description;
    if (!port.usbIds.isEmpty())
        parts << port.usbIds;
    return parts.join(QStringLiteral(" — "));
}

// Heading and notice items only label the list; being disabled, they cannot be triggered and bind
// nothing.
QAction* addInert(QMenu* menu, const QString& text) {
    QAction* item = menu->addAction(text);
    item->setEnabled(false);
    return item;
}

} // namespace

PortMenu::PortMenu(SerialControl& control, QMenu* portMenu,
                   const std::array<QAction*, PortMap::PortCount>& portItems, QLabel* deviceLabel,
                   QObject* parent)
    : QObject(parent), control_(control), portMenu_(portMenu), portItems_(portItems),
      deviceLabel_(deviceLabel), lister_([] { return listSerialPorts(); }) {
    portMenu_->setToolTipsVisible(true);
    // Counts the actions present before any list is added, which are the fixed port items; each
    // fill of the port menu keeps these and replaces only what follows them.
    const int fixed = int(portMenu_->actions().size());
    // A cable plugged in or pulled shows in the status bar and tooltips soon after.
    auto* watch = new QTimer(this);
    connect(watch, &QTimer::timeout, this, &PortMenu::showDevices);
    watch->start(kDeviceWatchMs);
    // The port menu's list is for the port chosen at the moment the menu opens, read from the
    // serial control.
    connect(portMenu_, &QMenu::aboutToShow, this,
            [this, fixed] { fill(portMenu_, control_.CommPort(), fixed); });
}

void PortMenu::attachButton(QToolButton* button, int port) {
    auto* menu = new QMenu(button);
    menu->setObjectName(QStringLiteral("PortList%1").arg(port));
    menu->setToolTipsVisible(true);
    // A button's menu holds only the list, so fill keeps nothing (keep 0), and the list is always
    // for that button's port.
    connect(menu, &QMenu::aboutToShow, this, [this, menu, port] { fill(menu, port, 0); });
    button->setMenu(menu);
    // With DelayedPopup a click still triggers the button, while press and hold opens the list;
    // the right button pops up the same menu at the click point mapped to the screen.
    button->setPopupMode(QToolButton::DelayedPopup);
    button->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(button, &QWidget::customContextMenuRequested, button,
            [button, menu](const QPoint& at) { menu->popup(button->mapToGlobal(at)); });
}

void PortMenu::fill(QMenu* menu, int port, int keep) {
    const QList<QAction*> items = menu->actions();
    // Old entries are taken out of the menu at once, but the event loop deletes them later through
    // deleteLater.
    for (int i = keep; i < items.size(); ++i) {
        menu->removeAction(items.at(i));
        items.at(i)->deleteLater();
    }
    // Only the port menu gets a separator under its fixed items; a button's menu starts straight
    // with its heading.
    if (keep > 0)
        menu->addSeparator();
    addInert(menu, programText(ProgramText::PortMenuHeading).arg(port));
    const QList<SerialPortEntry> ports = lister_();
    if (ports.isEmpty())
        addInert(menu, programText(ProgramText::NoPortsPresent));
    // The device the port number is bound to now; an entry is ticked when isReachedBy says it
    // reaches that device.
    const QString bound = control_.portMap().device(port);
    // Only picks from a button's menu emit portBound; the port menu's list binds a port that is
    // already chosen.
    const bool fromButton = menu != portMenu_;
    for (const SerialPortEntry& entry : ports) {
        QAction* item = menu->addAction(entryText(entry));
        item->setCheckable(true);
        item->setChecked(entry.isReachedBy(bound));
        item->setToolTip(entry.bindingPath());
        // The lambda copies the path, port and flag, so the item still binds correctly after fill
        // returns.
        const QString path = entry.bindingPath();
        connect(item, &QAction::triggered, this,
                [this, port, path, fromButton] { bind(port, path, fromButton); });
    }
    showDevices();
}

void PortMenu::bind(int port, const QString& path, bool fromButton) {
    control_.bindPort(port, path);
    if (fromButton)
        emit portBound(port);
    showDevices();
}

void PortMenu::showDevices() {
    // Port numbers run from 1 to PortCount but the array is 0-based, so port 1 uses portItems_[0].
    for (int port = 1; port <= PortMap::PortCount; ++port)
        portItems_[port - 1]->setToolTip(portCaption(control_, port));
    deviceLabel_->setText(portCaption(control_, control_.CommPort()));
}

} // namespace vantrel

#pragma once

#include "ports/port_list.h"
#include "settings/port_map.h"

#include <QObject>
#include <array>
#include <functional>

class QAction;
class QLabel;
class QMenu;
class QToolButton;

namespace vantrel {

class SerialControl;

// The port menu's list of the serial ports present, and the same list on each COM
// button (right button, or press and hold), read afresh each time a menu opens.
// Choosing a port binds it, by its stable name when it has one, to the port number
// the menu is for. Keeps the COM buttons' tooltips and the status bar's device label
// naming the device each port leads to.
class PortMenu : public QObject {
    Q_OBJECT
public:
    using Lister = std::function<QList<SerialPortEntry>()>;

    // The menu holds the four port items already; the list goes below them.
    PortMenu(SerialControl& control, QMenu* portMenu,
             const std::array<QAction*, PortMap::PortCount>& portItems, QLabel* deviceLabel,
             QObject* parent);

    // Gives a COM button the list for its port number.
    void attachButton(QToolButton* button, int port);
    // Where the list comes from; tests hand in their own.
    void setLister(Lister lister) { lister_ = std::move(lister); }

    // Shows the devices again: tooltips and the status bar, in the language applied.
    void showDevices();

signals:
    // The user bound a port number to a device from a button's menu: that port is to
    // be chosen as well.
    void portBound(int port);

private:
    // Replaces what follows the fixed items with the ports present, for the port.
    void fill(QMenu* menu, int port, int keep);
    void bind(int port, const QString& path, bool fromButton);

    SerialControl& control_;
    QMenu* portMenu_;
    std::array<QAction*, PortMap::PortCount> portItems_;
    QLabel* deviceLabel_;
    Lister lister_;
};

} // namespace vantrel

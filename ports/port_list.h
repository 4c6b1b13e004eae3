#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace vantrel {

// One serial port present on this machine, as the port menu and `vantrel-cli
// list-ports` show it.
struct SerialPortEntry {
    QString device;      // the device node, e.g. /dev/ttyUSB0
    QString byIdPath;    // its stable name under /dev/serial/by-id; empty when none
    QString description; // what the driver calls it; may be empty
    QString usbIds;      // "vvvv:pppp" in hex for a USB adapter; empty otherwise

    // The path a port number is bound to: the stable name when there is one, so the
    // binding survives re-plugging the cable into another socket.
    QString bindingPath() const { return byIdPath.isEmpty() ? device : byIdPath; }
    // Whether a bound path (either name) leads to this port.
    bool isReachedBy(const QString& path) const;
};

// The folder of the stable names the system gives USB serial adapters.
QString defaultByIdFolder();

// The serial ports the system reports, each with its stable name from the by-id
// folder when a link there resolves to it. A link whose device the system did not
// report still lists that device: the link proves it is there. Sorted by device.
QList<SerialPortEntry> listSerialPorts(const QString& byIdFolder = defaultByIdFolder());

// The device paths of listSerialPorts, sorted: what `--port all` and the list of
// several radios write to.
QStringList presentPorts(const QString& byIdFolder = defaultByIdFolder());

// The same merge over a given list of ports, for tests and for listSerialPorts.
QList<SerialPortEntry> withStableNames(QList<SerialPortEntry> ports, const QString& byIdFolder);

// The device a path leads to: a stable name resolved to its device node; any other
// path as it stands.
QString resolvedDevice(const QString& path);

// The paths with each device once: a later path that leads to a device an earlier one
// leads to (its stable name and its node, say) is left out.
QStringList distinctDevices(const QStringList& paths);

} // namespace vantrel

/*
 * Lists the serial ports the system reports, adds each port's stable name from the by-id folder,
 * and sorts the result numerically by device. The same code adds devices that only a by-id link
 * reveals. Every comparison between paths goes through resolvedDevice, so a link and the node it
 * points at count as one device. The same comparison serves distinctDevices and
 * SerialPortEntry::isReachedBy.
 */
#include "ports/port_list.h"

#include <QCollator>
#include <QDir>
#include <QFileInfo>
#include <QSerialPortInfo>
#include <algorithm>

namespace vantrel {

namespace {

// Each id becomes four lowercase hex digits, e.g. vendor 0x403 and product 0x6001 give
// "0403:6001"; the result is empty unless both ids are known.
QString usbIdsOf(const QSerialPortInfo& info) {
    if (!info.hasVendorIdentifier() || !info.hasProductIdentifier())
        return QString();
    return QStringLiteral("%1:%2")
        .arg(info.vendorIdentifier(), 4, 16, QLatin1Char('0'))
        .arg(info.productIdentifier(), 4, 16, QLatin1Char('0'));
}

QList<SerialPortEntry> systemPorts() {
    QList<SerialPortEntry> ports;
    for (const QSerialPortInfo& info : QSerialPortInfo::availablePorts())
        ports.append({info.systemLocation(), QString(), info.description(), usbIdsOf(info)});
    return ports;
}

} // namespace

bool SerialPortEntry::isReachedBy(const QString& path) const {
    // An empty path never matches, even an entry whose stable name is empty. Comparing resolved
    // paths lets a by-id link other than the recorded one still reach the port.
    return !path.isEmpty() &&
           (path == device || path == byIdPath || resolvedDevice(path) == resolvedDevice(device));
}

QString defaultByIdFolder() {
    return QStringLiteral("/dev/serial/by-id");
}

// Only a symlink is resolved. A dangling link has no canonical path, so it comes back unchanged
// rather than empty.
QString resolvedDevice(const QString& path) {
    const QFileInfo info(path);
    if (!info.isSymLink())
        return path;
    const QString target = info.canonicalFilePath();
    return target.isEmpty() ? path : target;
}

// The first path for each device is kept, in input order: [a by-id link to ttyUSB0, /dev/ttyUSB0,
// /dev/ttyUSB1] keeps the first and the third.
QStringList distinctDevices(const QStringList& paths) {
    QStringList distinct;
    QStringList reached;
    for (const QString& path : paths) {
        const QString device = resolvedDevice(path);
        if (reached.contains(device))
            continue;
        reached << device;
        distinct << path;
    }
    return distinct;
}

QList<SerialPortEntry> withStableNames(QList<SerialPortEntry> ports, const QString& byIdFolder) {
    const QDir folder(byIdFolder);
    // QDir::System lets the listing include links to device nodes, which are not regular files.
    // Name order decides which link wins when two links lead to one device.
    const QFileInfoList links = folder.entryInfoList(QDir::System | QDir::Files, QDir::Name);
    for (const QFileInfo& link : links) {
        if (!link.isSymLink())
            continue;
        const QString device = link.canonicalFilePath();
        if (device.isEmpty())
            continue; // a link left behind by a cable that is gone
        auto port = std::find_if(ports.begin(), ports.end(), [&](const SerialPortEntry& entry) {
            return resolvedDevice(entry.device) == device;
        });
        // A device found only through its link gets empty description and USB ids. For a listed
        // port, only the first link in name order becomes byIdPath.
        if (port == ports.end())
            ports.append({device, link.absoluteFilePath(), QString(), QString()});
        else if (port->byIdPath.isEmpty())
            port->byIdPath = link.absoluteFilePath();
    }
    QCollator numbers;
    // Numeric mode sorts ttyUSB2 before ttyUSB10, where plain text order would not.
    numbers.setNumericMode(true);
    std::sort(ports.begin(), ports.end(), [&](const SerialPortEntry& a, const SerialPortEntry& b) {
        return numbers.compare(a.device, b.device) < 0;
    });
    return ports;
}

QList<SerialPortEntry> listSerialPorts(const QString& byIdFolder) {
    return withStableNames(systemPorts(), byIdFolder);
}

QStringList presentPorts(const QString& byIdFolder) {
    QStringList devices;
    for (const SerialPortEntry& port : listSerialPorts(byIdFolder))
        devices << port.device;
    return devices;
}

} // namespace vantrel

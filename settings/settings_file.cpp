/*
 * Maps the program's settings onto myini.ini: it decides where the file lives, reads the port
 * number, port devices and band list, and writes them back. loadSettings only reads through
 * IniFile and fills a StoredSettings and the given BandList. saveSettings sets every value in
 * memory first, then saves once and returns that save's result. The keys live in the sections
 * "open", "list1" and "ports".
 */
#include "settings/settings_file.h"

#include "codeplug/band_list.h"
#include "settings/ini_file.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <algorithm>

namespace vantrel {

namespace {

const QString kOpen = QStringLiteral("open");
const QString kList = QStringLiteral("list1");
const QString kPorts = QStringLiteral("ports");
const QString kFileName = QStringLiteral("myini.ini");
// A damaged "listcount" must not make the start-up hang on millions of entries.
constexpr int kMostBands = 1000;

QString portKey(int port) {
    return QStringLiteral("com%1").arg(port);
}

QString comboKey(int index) {
    return QStringLiteral("combo%1").arg(index);
}

} // namespace

QString settingsPath(const QString& configDir) {
    if (!configDir.isEmpty())
        return QDir(configDir).filePath(kFileName);
    // A copy beside the executable is used only if it already exists; otherwise the per-user path
    // under "vantrel/" is returned even when no file is there yet.
    const QString portable = QDir(QCoreApplication::applicationDirPath()).filePath(kFileName);
    if (QFileInfo::exists(portable))
        return portable;
    const QString userConfig =
        QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    return QDir(userConfig).filePath(QStringLiteral("vantrel/") + kFileName);
}

StoredSettings loadSettings(const IniFile& ini, BandList& bands) {
    StoredSettings settings;
    settings.portNumber = ini.readInteger(kOpen, QStringLiteral("com"), 1);
    // setDevice ignores an empty string, so a missing com key leaves the default device and keeps
    // the port unbound.
    for (int n = 1; n <= PortMap::PortCount; ++n)
        settings.ports.setDevice(n, ini.readString(kPorts, portKey(n), QString()));

    // "listcount" holds the index of the last entry, not the number of entries.
    const int last =
        std::min(ini.readInteger(kList, QStringLiteral("listcount"), 0), kMostBands - 1);
    // Example: listcount=2 reads combo0..combo2, three entries, and a missing entry gets the
    // default band. With no listcount, combo0 alone is read. A value of 5000 is cut to 999, which
    // reads 1000 entries.
    for (int i = 0; i <= last; ++i)
        bands.append(ini.readString(kList, comboKey(i), QLatin1String(BandList::DefaultBand)));
    bands.select(ini.readInteger(kList, QStringLiteral("listnow"), 0));
    return settings;
}

Result<> saveSettings(IniFile& ini, int portNumber, const BandList& bands, const PortMap& ports) {
    const int count = bands.entries().size();
    ini.setInteger(kOpen, QStringLiteral("com"), portNumber);
    ini.setInteger(kList, QStringLiteral("listnow"), bands.selectedIndex());
    // An empty list writes -1, which loadSettings reads back as no entries.
    ini.setInteger(kList, QStringLiteral("listcount"), count - 1);
    for (int i = 0; i < count; ++i)
        ini.setString(kList, comboKey(i), bands.entries().at(i));
    // Only ports bound by the file or the user: the others keep following the usual
    // device names.
    for (int n = 1; n <= PortMap::PortCount; ++n)
        if (ports.isBound(n))
            ini.setString(kPorts, portKey(n), ports.device(n));
    return ini.save();
}

} // namespace vantrel

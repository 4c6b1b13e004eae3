#pragma once

#include "i18n/result.h"
#include "settings/port_map.h"

#include <QString>
#include <QStringList>

namespace vantrel {

class BandList;
class IniFile;

// Where myini.ini lives: in the folder given by --config; else beside the executable
// when one is there (portable use); else in the user's configuration folder.
QString settingsPath(const QString& configDir);

// What the settings file remembers between runs.
struct StoredSettings {
    int portNumber = 1; // as written; the serial control takes one outside 1..4 as 1
    PortMap ports;
};

// Reads the port number, the devices of the ports, and the band list with its
// selection.
StoredSettings loadSettings(const IniFile& ini, BandList& bands);

// Sets the port number, the band selection, the band list and the devices of the
// bound ports, then writes the file once; the problem when the file system refuses.
Result<> saveSettings(IniFile& ini, int portNumber, const BandList& bands,
                      const PortMap& ports = PortMap());

} // namespace vantrel

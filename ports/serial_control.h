#pragma once

#include "i18n/result.h"
#include "settings/port_map.h"

#include <QString>

namespace vantrel {

// MSComm1, the serial control: the port the user chose (CommPort, 1..4) and the device
// it leads to. The port numbers lead where the [ports] section of the settings says
// (else to the usual USB cable names); during a demonstration every port leads to the
// simulated radio. The main window, the radio dialogs and the command line all ask it
// for the device; the transfers then open that device with a SerialLink.
class SerialControl {
public:
    int CommPort() const { return commPort_; }
    // A number outside 1..4 chooses port 1.
    void setCommPort(int port) { commPort_ = PortMap::isPortNumber(port) ? port : 1; }

    // Where the port numbers lead; the settings file may name other devices.
    void setPortMap(const PortMap& ports) { ports_ = ports; }
    const PortMap& portMap() const { return ports_; }
    // Binds a port number to a device (the user's choice from the port menu).
    void bindPort(int port, const QString& device) { ports_.setDevice(port, device); }
    // While a demonstration runs, every port leads to its simulated radio.
    void useDemoRadio(const QString& device) { demoDevice_ = device; }
    bool demoRunning() const { return !demoDevice_.isEmpty(); }

    // The device of the chosen port.
    QString device() const { return deviceOfPort(commPort_); }
    // The device a port 1..4 leads to.
    QString deviceOfPort(int port) const;
    // The device a port argument names: "1".."4" that port's device, any other text a
    // device path as it stands.
    QString deviceNamed(const QString& port) const;

private:
    PortMap ports_;
    QString demoDevice_;
    int commPort_ = 1;
};

} // namespace vantrel

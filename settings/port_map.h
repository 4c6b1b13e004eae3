#pragma once

#include <QString>
#include <array>

namespace vantrel {

// Which device each of the four ports 1..4 stands for. By default the USB
// programming cables' names (/dev/ttyUSB0..3; COM1..4 on Windows); the settings file
// may name other devices.
class PortMap {
public:
    static constexpr int PortCount = 4;

    PortMap();

    static bool isPortNumber(int port) { return port >= 1 && port <= PortCount; }
    static QString defaultDevice(int port);

    // The device of port 1..4 (port 1's for a number outside the range).
    QString device(int port) const;
    // Binds a port to a device (an empty one keeps the port as it was).
    void setDevice(int port, const QString& device);
    // Whether the port was bound to a device, by the settings file or by the user;
    // only bound ports are written back to the settings.
    bool isBound(int port) const { return isPortNumber(port) && bound_[port - 1]; }

private:
    std::array<QString, PortCount> devices_;
    std::array<bool, PortCount> bound_{};
};

} // namespace vantrel

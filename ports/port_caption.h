#pragma once

#include <QString>

namespace vantrel {

class SerialControl;

// How the windows name the device a port number leads to, for the status bar, the
// port buttons' tooltips and the connection test:
//   "COM1: /dev/ttyUSB0"
//   "COM2: usb-Maker_Cable-if00-port0 (/dev/ttyUSB1)"   a stable name and its device
//   "COM3: /dev/ttyUSB2 (not plugged in)"
//   "COM1: demo radio (/dev/pts/3)"
// In the language applied.
QString portCaption(const SerialControl& control, int port);

// The short form for the narrow radio dialogs' titles: the port and the device node
// it leads to, "COM2 (/dev/ttyUSB1)".
QString portTitle(const SerialControl& control, int port);

} // namespace vantrel

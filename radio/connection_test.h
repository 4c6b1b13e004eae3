#pragma once

#include "i18n/result.h"
#include "radio/transfer_sequences.h"

#include <QString>

namespace vantrel {

class Link;

// The connection test of the Options menu and `vantrel-cli probe`: the handshake that
// starts every read and write, then the end command so the radio leaves programming
// mode at once. Nothing is read or written.

// Over a link that is open. Succeeds when the radio answered; fails naming what did
// not work. portName is how the sentences name the port.
Result<> probeRadio(Link& link, const QString& portName, LinkWaits waits = {});

// Opens the device and runs the test; an open that fails says why, with the fix.
// Blocks for up to the handshake's six waits: run it off the windows' thread.
Result<> testConnection(const QString& device, const QString& portName, LinkWaits waits = {});

// The sentence of a test that succeeded: "the radio answered".
Problem connectionWorks(const QString& portName);

} // namespace vantrel

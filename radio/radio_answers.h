#pragma once

#include "i18n/result.h"

#include <QString>

namespace vantrel {

class Link;

// Whether a radio answers on an open link, asked as a read opens: up to `attempts`
// handshake requests, each with a wait of waitMs that ends early on data, then the
// acknowledge byte and the wait for the radio's 0x06. Once it has acknowledged, the
// end command follows at once, so the radio leaves programming mode; after a failure
// nothing more is sent. Nothing is read or written. The problem says what did not
// work; portName is how the sentences name the port. The connection test asks as
// often as a read does; the production line once a second, with one request.
Result<> radioAnswers(Link& link, const QString& portName, int attempts, int waitMs);

// The sentence of a test that succeeded: "the radio answered".
Problem connectionWorks(const QString& portName);

} // namespace vantrel

#pragma once

#include "radio/radio_runner.h"

#include <QObject>

namespace vantrel {

// Options -> Test connection, without its window: the handshake and the end command on
// one port, run by a radio runner of its own so the windows stay live during the
// handshake's waits. The outcome comes in words of the language applied: "the radio
// answered", or what failed with the fix.
class ConnectionCheck : public QObject {
    Q_OBJECT
public:
    explicit ConnectionCheck(QObject* parent = nullptr);

    // Starts the test of the device; false while one runs.
    bool start(const QString& device);
    // Stops a running test at its next wait and returns once the port is closed; its
    // outcome is never told.
    void stop();
    bool running() const { return runner_.running(); }

signals:
    // The test ended: whether the radio answered, and what to tell the user.
    void ended(bool works, const QString& said);

private:
    RadioRunner runner_; // its end stops a running test and closes the port
};

} // namespace vantrel

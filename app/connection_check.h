#pragma once

#include "radio/radio_runner.h"

#include <QObject>

class QWidget;

namespace vantrel {

// Options -> Test connection: the handshake and the end command on the chosen port,
// run by a radio runner so the windows stay live during the handshake's waits; the
// outcome is shown in a message box ("the radio answered", or what failed with the
// fix).
class ConnectionCheck : public QObject {
    Q_OBJECT
public:
    explicit ConnectionCheck(QWidget* parent);

    // Starts the test of the device; false while one runs. caption heads the box.
    bool start(const QString& device, const QString& caption);
    bool running() const { return runner_.running(); }

signals:
    void finished();

private:
    QWidget* parent_;
    QString caption_;
    RadioRunner runner_; // its end stops a running test and closes the port
};

} // namespace vantrel

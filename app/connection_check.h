#pragma once

#include <QObject>

class QThread;
class QWidget;

namespace vantrel {

// Options -> Test connection: the handshake and the end command on the chosen port,
// on a thread of its own so the windows stay live during the handshake's waits; the
// outcome is shown in a message box ("the radio answered", or what failed with the
// fix).
class ConnectionCheck : public QObject {
    Q_OBJECT
public:
    explicit ConnectionCheck(QWidget* parent);
    // Waits for a running test: the port is closed before the window goes.
    ~ConnectionCheck() override;

    // Starts the test of the device; false while one runs. caption heads the box.
    bool start(const QString& device, const QString& caption);
    bool running() const { return thread_ != nullptr; }

signals:
    void finished();

private:
    QWidget* parent_;
    QThread* thread_ = nullptr;
};

} // namespace vantrel

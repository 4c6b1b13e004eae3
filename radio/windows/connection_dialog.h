#pragma once

#include "radio/windows/connection_check.h"
#include "ui/stay_on_top_dialog.h"

class QLabel;
class QProgressBar;
class QPushButton;

namespace vantrel {

// Options -> Test connection: a small dialog, like Read and Write, that keeps the
// main window waiting while it tests the port it names. Cancel (or Escape, or the
// close box) stops the test at once and closes the port; the outcome stays in the
// dialog until it is closed.
class ConnectionDialog : public StayOnTopDialog {
    Q_OBJECT
public:
    explicit ConnectionDialog(QWidget* parent = nullptr);

    // Shows the dialog, locks the windows and tests the device; portCaption names the
    // port in the title and the text. False, with nothing shown, while a test runs.
    bool test(const QString& device, const QString& portCaption);

    bool running() const { return check_.running(); }
    // What the dialog says: that it is testing, or the outcome.
    QString statusText() const;

protected:
    // Stops a running test and waits until the port is closed.
    void FormClose() override;

private:
    void showOutcome(bool works, const QString& said);

    QLabel* StatusLabel;
    QProgressBar* BusyBar;
    QPushButton* CloseButton;
    ConnectionCheck check_;
};

} // namespace vantrel

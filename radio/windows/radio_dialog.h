#pragma once

#include "radio/radio_task.h"
#include "ui/stay_on_top_dialog.h"

namespace vantrel {

class RadioRunner;
class SerialControl;

// A dialog that talks to the radio through the shared runner: the port opens when the
// dialog is shown and closes (stopping any exchange) when the dialog closes.
class RadioDialog : public StayOnTopDialog {
    Q_OBJECT
public:
    using StayOnTopDialog::StayOnTopDialog;

    // The shared runner of radio work and the serial control naming its device. The
    // dialog listens to the runs it starts, never to the runner.
    void attachRadio(RadioRunner* runner, SerialControl* control);

protected:
    void showEvent(QShowEvent* event) override;
    // A port that does not open now is opened again by the exchange, which says why.
    void FormShow();
    void FormClose() override;
    // Starts the job on the dialog's port: the run's handle, whose news are the
    // dialog's; none while a run is going.
    RadioRun* startJob(const RadioJob& job);

    RadioRunner* runner_ = nullptr;

private:
    // The title names the port and its device, as the port was when the dialog opened.
    void showPortInTitle();

    SerialControl* control_ = nullptr;
    QString portSuffix_; // what showPortInTitle added to the title
};

} // namespace vantrel

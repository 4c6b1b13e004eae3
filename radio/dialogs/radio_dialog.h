#pragma once

#include "radio/radio_job.h"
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

    // The shared runner of radio work and the serial control naming its device. A
    // dialog that follows the runner's news connects to them in its override.
    virtual void attachRadio(RadioRunner* runner, SerialControl* control);

protected:
    void showEvent(QShowEvent* event) override;
    // A port that does not open now is opened again by the exchange, which says why.
    void FormShow();
    void FormClose() override;
    // Starts the job on the dialog's port; false while one runs.
    bool startJob(const RadioJob& job);

    RadioRunner* runner_ = nullptr;

private:
    // The title names the port and its device, as the port was when the dialog opened.
    void showPortInTitle();

    SerialControl* control_ = nullptr;
    QString portSuffix_; // what showPortInTitle added to the title
};

} // namespace vantrel

#pragma once

#include "i18n/window_texts.h"
#include "radio/windows/success_count.h"
#include "radio/transfer_sequences.h"
#include "radio/windows/radio_dialog.h"

class QLabel;
class QProgressBar;
class QPushButton;

namespace vantrel {

// The layout and the run of the read and the write dialog: one start button, a
// progress bar, and a status bar with the product line and the count of successful
// transfers. The transfer runs on the radio runner's thread; the dialog stays live
// and closing it stops the transfer.
class TransferDialog : public RadioDialog {
    Q_OBJECT
public:
    TransferDialog(const QString& caption, QSize clientSize, const QString& buttonCaption,
                   QRect buttonGeometry, int progressWidth, QWidget* parent = nullptr);

    // The count of successes shared with the other transfer dialog; until one is
    // handed over the dialog keeps a count of its own.
    void setSuccessCount(SuccessCount* count) { successes_ = count; }

    // Whether a transfer of this dialog is running.
    bool running() const { return running_; }

    // The start button.
    virtual void Button1Click() = 0;

    // How the user's cells read: the words of the language applied, the user's decimal
    // separator.
    static ReadStyle userReadStyle();

protected:
    void FormClose() override;
    // The title, the product line (68), the start button and the count's label (77).
    void applyTransferTexts(const WindowTexts& texts, int titleId, int buttonId);

    // Starts a transfer with the button disabled, its progress shown: the run's handle,
    // to which the dialog adds what else it follows; none when the runner is busy.
    RadioRun* begin(const RadioJob& job);
    // Shows the run's progress: begin() does, and a run that carries a transfer on.
    void followProgress(RadioRun* run);
    // Ends it: counts a success, or shows the failure message with its reason.
    void finish(const Result<>& outcome);
    // Ends it without a word: the user chose not to go on.
    void abandon();
    // Told once when closing the dialog stopped a running transfer.
    virtual void transferStopped() {}

private:
    // Second status panel: the count's label followed by the count.
    void showSuccessCount(const QString& label, int count);

    QPushButton* Button1;
    QProgressBar* ProgressBar1;
    QLabel* StatusPanel1; // product line
    QLabel* StatusPanel2; // successful transfers
    bool running_ = false;
    SuccessCount ownCount_;
    SuccessCount* successes_ = &ownCount_;
};

} // namespace vantrel

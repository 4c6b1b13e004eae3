#pragma once

#include "i18n/window_texts.h"
#include "radio/transfer_sequences.h"
#include "radio/windows/radio_dialog.h"

class QComboBox;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QPushButton;

namespace vantrel {

// Form7, the power adjustment dialog (a dealers' service): the radio's transmit-power
// and low-voltage calibration values. One exchange at a time: both buttons are
// disabled while one runs.
class TForm7 : public RadioDialog, public WindowTextsView {
    Q_OBJECT
public:
    explicit TForm7(QWidget* parent = nullptr);

    // Texts 21 and 72..76: the title, the fields' labels and the buttons.
    void applyTexts(const WindowTexts& texts) override;

    void DsFancyButton1Click();
    void DsFancyButton2Click();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void FormClose() override;

private:
    QLabel* Label1; // high power
    QLabel* Label2; // low voltage
    QLabel* Label3; // low power
    QLineEdit* Edit1;
    QLineEdit* Edit2;
    QComboBox* ComboBox1;
    QLabel* Image1;
    QPushButton* DsFancyButton1; // read
    QPushButton* DsFancyButton2; // write

    // The labels take the size of their words, measured when shown (or given new
    // words while shown): never at start, where it would load a font for nothing.
    void fitLabels();

    // Typed characters other than the digits are kept from the value fields;
    // editing, navigation and shortcut keys pass.
    bool Edit1KeyPress(const QKeyEvent& key) const;
    // After a key is let go, a value above 255 becomes 255.
    void EditKeyUp(QLineEdit* edit);
    // Starts the exchange's job with both buttons disabled, and follows its end.
    void startExchange(const RadioJob& job);
    void powerFinished(const CalibrationOutcome& outcome);

    bool running_ = false;
    bool writing_ = false;
    bool writeOffered_ = false;
};

} // namespace vantrel

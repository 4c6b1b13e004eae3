#include "radio/windows/power_dialog.h"

#include "i18n/problem_text.h"
#include "memory_map/calibration_codec.h"
#include "ports/serial_control.h"
#include "radio/radio_jobs.h"
#include "radio/radio_runner.h"
#include "radio/transfer_messages.h"
#include "ui/accessibility.h"
#include "ui/pictures.h"
#include "ui/prompter.h"

#include <QKeyEvent>

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QValidator>
#include <optional>

namespace vantrel {

namespace {

QLabel* makeLabel(QWidget* parent, const char* name, const QString& text, QPoint place) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    QFont small = label->font();
    small.setPixelSize(13);
    label->setFont(small);
    label->move(place);
    return label;
}

// Only the ASCII digits: the key filter sees typed keys, this guard also what comes
// by paste, drag and drop or an input method. Values above 255 are let in and cut
// to 255 when the key is let go.
bool isDigits(const QString& text) {
    for (QChar c : text) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    }
    return true;
}

class DigitsValidator : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString& input, int&) const override {
        return isDigits(input) ? Acceptable : Invalid;
    }
};

// The value of a field, when it holds a number from 0 to 255.
std::optional<int> powerValue(const QLineEdit* edit) {
    bool ok = false;
    const int value = edit->text().toInt(&ok);
    if (!ok || value < 0 || value > 255)
        return std::nullopt;
    return value;
}

QLineEdit* makeValueEdit(QWidget* parent, const char* name, QPoint place) {
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(QLatin1String(name));
    edit->setValidator(new DigitsValidator(edit));
    edit->setMaxLength(3);
    edit->setGeometry(QRect(place, QSize(65, 21)));
    return edit;
}

QPushButton* makeButton(QWidget* parent, const char* name, const QString& text, QPoint place) {
    auto* button = new QPushButton(text, parent);
    button->setObjectName(QLatin1String(name));
    button->setGeometry(QRect(place, QSize(65, 25)));
    return button;
}

} // namespace

TForm7::TForm7(QWidget* parent) : RadioDialog(QStringLiteral("功率调整"), QSize(312, 160), parent) {
    setObjectName(QStringLiteral("Form7"));
    auto* panel = new QFrame(this);
    panel->setGeometry(8, 8, 297, 113);
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    panel->setLineWidth(3);
    Label1 = makeLabel(panel, "Label1", QStringLiteral("高功率："), {32, 11});
    Edit1 = makeValueEdit(panel, "Edit1", {128, 8});
    Label3 = makeLabel(panel, "Label3", QStringLiteral("低功率："), {32, 44});
    Edit2 = makeValueEdit(panel, "Edit2", {128, 40});
    Label2 = makeLabel(panel, "Label2", QStringLiteral("低电压："), {32, 75});
    ComboBox1 = new QComboBox(panel);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    ComboBox1->setGeometry(128, 80, 65, 21);
    ComboBox1->addItems({QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2")});
    ComboBox1->setCurrentIndex(1);
    Image1 = new QLabel(panel);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(224, 40, 57, 57);
    Image1->setPixmap(pictureIcon(QStringLiteral("toolbar_power")).pixmap(48, 48));
    DsFancyButton1 = makeButton(this, "DsFancyButton1", QStringLiteral("读出"), {64, 128});
    DsFancyButton2 = makeButton(this, "DsFancyButton2", QStringLiteral("写入"), {176, 128});
    DsFancyButton2->setEnabled(false);
    for (QLineEdit* edit : {Edit1, Edit2})
        edit->installEventFilter(this);
    connect(DsFancyButton1, &QPushButton::clicked, this, &TForm7::DsFancyButton1Click);
    connect(DsFancyButton2, &QPushButton::clicked, this, &TForm7::DsFancyButton2Click);
}

void TForm7::applyTexts(const WindowTexts& texts) {
    setWindowTitle(texts.title(21));
    Label1->setText(texts.text(72));
    Label2->setText(texts.text(73));
    Label3->setText(texts.text(74));
    if (isVisible())
        fitLabels();
    const std::pair<QLabel*, QWidget*> named[] = {
        {Label1, Edit1}, {Label3, Edit2}, {Label2, ComboBox1}};
    for (const auto& [label, field] : named)
        nameByLabel(label, field);
    DsFancyButton1->setText(texts.text(75));
    DsFancyButton2->setText(texts.text(76));
}

void TForm7::fitLabels() {
    for (QLabel* label : {Label1, Label2, Label3})
        label->adjustSize();
}

void TForm7::showEvent(QShowEvent* event) {
    fitLabels();
    RadioDialog::showEvent(event);
}

bool TForm7::eventFilter(QObject* watched, QEvent* event) {
    auto* edit = qobject_cast<QLineEdit*>(watched);
    if (edit && event->type() == QEvent::KeyPress)
        return !Edit1KeyPress(*static_cast<QKeyEvent*>(event));
    if (edit && event->type() == QEvent::KeyRelease)
        EditKeyUp(edit);
    return StayOnTopDialog::eventFilter(watched, event);
}

bool TForm7::Edit1KeyPress(const QKeyEvent& key) const {
    // Shortcuts (select all, copy, paste, undo) and keys that type no character
    // (Tab, Enter, Escape, Backspace, Delete, arrows) are no typed text.
    constexpr auto shortcut = Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;
    if (key.modifiers() & shortcut)
        return true;
    const QString text = key.text();
    if (text.isEmpty() || !text.at(0).isPrint())
        return true;
    return isDigits(text);
}

void TForm7::EditKeyUp(QLineEdit* edit) {
    if (!edit->text().isEmpty() && edit->text().toInt() > 255)
        edit->setText(QStringLiteral("255"));
}

// The fields and the write button stay as they are for the next showing.
void TForm7::FormClose() {
    RadioDialog::FormClose();
    running_ = false;
    DsFancyButton1->setEnabled(true);
    DsFancyButton2->setEnabled(writeOffered_);
}

void TForm7::startExchange(const RadioJob& job) {
    RadioRun* run = startJob(job);
    if (!run)
        return;
    connect(run, &RadioRun::calibrationFinished, this,
            [this](int, const CalibrationOutcome& outcome) { powerFinished(outcome); });
    running_ = true;
    DsFancyButton1->setEnabled(false);
    DsFancyButton2->setEnabled(false);
}

void TForm7::DsFancyButton1Click() {
    if (running_)
        return;
    writing_ = false;
    startExchange(calibrationReadJob());
}

// Nothing is written while a field does not hold a number from 0 to 255.
void TForm7::DsFancyButton2Click() {
    if (running_)
        return;
    const auto high = powerValue(Edit1);
    const auto low = powerValue(Edit2);
    if (!high || !low) {
        prompter().information(this, windowTitle(), describe(emptyPowerField()));
        return;
    }
    const auto block = encodeCalibration({*high, *low, ComboBox1->currentIndex()});
    if (!block) {
        prompter().information(this, windowTitle(), describe(block.problem()));
        return;
    }
    writing_ = true;
    startExchange(calibrationWriteJob(*block));
}

// A radio that does not answer the handshake is not reported; a block the radio did
// not answer, a reply that cannot be read, a write it did not acknowledge with 0x06 or
// a lost port is: each comes with its reason.
void TForm7::powerFinished(const CalibrationOutcome& outcome) {
    running_ = false;
    if (!writing_ && outcome.result) {
        const Calibration& values = outcome.exchange.values;
        Edit1->setText(QString::number(values.highPower));
        Edit2->setText(QString::number(values.lowPower));
        ComboBox1->setCurrentIndex(values.lowVoltage);
    }
    // A read that found the radio offers the write; a write that got in withdraws it.
    if (outcome.exchange.handshakeOk)
        writeOffered_ = !writing_;
    DsFancyButton1->setEnabled(true);
    DsFancyButton2->setEnabled(writeOffered_);
    const Result<> result = outcome.exchangeResult();
    if (const Problem* reason = result ? nullptr : result.problem().reason())
        prompter().information(this, windowTitle(), describe(*reason));
}

} // namespace vantrel

/*
 * Holds the body shared by the read and write dialogs: one button, a progress bar and a status bar
 * with two panels. begin starts a job through RadioDialog, marks the transfer as running, disables
 * the button and follows the job's progress. The subclass ends a run with finish, which counts a
 * success in the shared SuccessCount or prompts the problem, or with abandon, which only resets
 * the widgets. FormClose resets the widgets and the count, closes the runner, and calls
 * transferStopped only when a transfer was still running.
 */
#include "radio/windows/transfer_dialog.h"

#include "codeplug/frequency_text.h"
#include "i18n/problem_text.h"
#include "i18n/stored_texts.h"
#include "ui/accessibility.h"
#include "ui/prompter.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QShowEvent>
#include <QStatusBar>

namespace vantrel {

namespace {

constexpr int kStatusBarHeight = 25;
constexpr int kPanel1Width = 195;
constexpr int kPanel2Width = 80;

QLabel* makePanel(QStatusBar* bar, const char* name, int width, const QString& text) {
    auto* panel = new QLabel(bar);
    panel->setObjectName(QLatin1String(name));
    panel->setFixedWidth(width);
    panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    bar->addWidget(panel);
    // Given after the bar took it, which measures what it holds: a start in another
    // language then never loads this text's font.
    panel->setText(text);
    return panel;
}

// The stored words are empty until a language has been applied; the windows' own
// language names the cells then, so no cell is read as an empty word.
VocabularyWords readWords() {
    const VocabularyWords words = currentVocabulary(storedTexts());
    // If any one of the four words is empty, the whole Chinese vocabulary is used, not a mix of
    // the two.
    for (const QString* word : {&words.OffWord, &words.HighWord, &words.LowWord, &words.OnWord})
        if (word->isEmpty())
            return vocabularyOf(Language::Chinese);
    return words;
}

} // namespace

ReadStyle TransferDialog::userReadStyle() {
    return {readWords(), userDecimalSeparator()};
}

TransferDialog::TransferDialog(const QString& caption, QSize clientSize,
                               const QString& buttonCaption, QRect buttonGeometry,
                               int progressWidth, QWidget* parent)
    : RadioDialog(caption, clientSize, parent), Button1(new QPushButton(buttonCaption, this)),
      ProgressBar1(new QProgressBar(this)) {
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setGeometry(buttonGeometry);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->setGeometry(24, 56, progressWidth, 25);
    ProgressBar1->setRange(0, 100);
    ProgressBar1->setValue(0);
    auto* bar = new QStatusBar(this);
    bar->setObjectName(QStringLiteral("StatusBar1"));
    bar->setSizeGripEnabled(false);
    // The bar lies along the bottom edge. For a client size of 356×128 it sits at y 103, 356 wide
    // and 25 high.
    bar->setGeometry(0, clientSize.height() - kStatusBarHeight, clientSize.width(),
                     kStatusBarHeight);
    StatusPanel1 = makePanel(bar, "StatusPanel1", kPanel1Width, QString());
    StatusPanel2 = makePanel(bar, "StatusPanel2", kPanel2Width, QStringLiteral("成功次数:0"));
    connect(Button1, &QPushButton::clicked, this, &TransferDialog::Button1Click);
}

void TransferDialog::applyTransferTexts(const WindowTexts& texts, int titleId, int buttonId) {
    setWindowTitle(texts.title(titleId));
    StatusPanel1->setText(texts.text(68));
    Button1->setText(texts.text(buttonId));
    // New texts always show a count of 0, whatever the shared count holds.
    showSuccessCount(texts.text(77), 0);
}

void TransferDialog::showSuccessCount(const QString& label, int count) {
    StatusPanel2->setText(label + QString::number(count));
}

void TransferDialog::FormClose() {
    // running_ is read before it is cleared. transferStopped comes last, after the runner has
    // closed the port.
    const bool stopped = running_;
    running_ = false;
    Button1->setEnabled(true);
    ProgressBar1->setValue(0);
    showSuccessCount(storedTexts().SuccessCountLabel, 0);
    RadioDialog::FormClose();
    // The shared count is reset too, so the other dialog also starts again from 0.
    successes_->reset();
    if (stopped)
        transferStopped();
}

RadioRun* TransferDialog::begin(const RadioJob& job) {
    RadioRun* run = startJob(job);
    if (!run)
        return nullptr;
    running_ = true;
    Button1->setEnabled(false);
    ProgressBar1->setValue(0);
    followProgress(run);
    return run;
}

void TransferDialog::followProgress(RadioRun* run) {
    // ProgressBar1 is the connection's context, so the update ends with the bar even if the run
    // lives on.
    connect(run, &RadioRun::progress, ProgressBar1,
            [this](int, int percent) { ProgressBar1->setValue(percent); });
}

void TransferDialog::abandon() {
    running_ = false;
    ProgressBar1->setValue(0);
    Button1->setEnabled(true);
}

void TransferDialog::finish(const Result<>& outcome) {
    running_ = false;
    if (outcome) {
        // add gives the new total: a third success shows the label followed by 3, and the panel is
        // read out.
        showSuccessCount(storedTexts().SuccessCountLabel, successes_->add());
        announce(StatusPanel2);
    } else {
        // A failure leaves the count as it was and says why in a message box.
        prompter().information(this, windowTitle(), describe(outcome.problem()));
    }
    Button1->setEnabled(true);
}

} // namespace vantrel

/*
 * Reads the radio through TransferDialog: Button1Click starts the read job with begin and passes
 * its end to readFinished. When the read is complete, readFinished either hands it to the compare
 * target after closing the dialog, or applies it to the codeplug. In both cases the success is
 * counted through finish.
 */
#include "radio/windows/read_dialog.h"

#include "codeplug/edit_history.h"
#include "radio/radio_content.h"
#include "radio/radio_jobs.h"

namespace vantrel {

TForm6::TForm6(QWidget* parent)
    : TransferDialog(QStringLiteral("读频"), QSize(356, 128), QStringLiteral("读频(&R)"),
                     QRect(128, 16, 65, 25), 313, parent) {
    setObjectName(QStringLiteral("Form6"));
}

void TForm6::setReadTarget(Codeplug* codeplug, std::function<void()> titleRule) {
    codeplug_ = codeplug;
    titleRule_ = std::move(titleRule);
}

void TForm6::applyTexts(const WindowTexts& texts) {
    applyTransferTexts(texts, 17, 75);
}

void TForm6::Button1Click() {
    if (RadioRun* run = begin(readJob(userReadStyle())))
        connect(run, &RadioRun::readFinished, this, [this](int, const ReadOutcome& outcome) {
            readFinished(outcome.exchangeResult(), outcome.content);
        });
}

void TForm6::readFinished(const Result<>& outcome, const RadioContent& content) {
    if (outcome && compare_) {
        // finish runs before close so the success is counted and running_ is cleared, which keeps
        // FormClose from treating the read as stopped.
        finish(outcome);
        // The target and the read are copied first, so compare runs on its own copies whatever
        // closing does to the dialog.
        const auto compare = compare_;
        const RadioContent read = content;
        close(); // the comparison is shown in the unlocked windows
        compare(read);
        return;
    }
    if (outcome && codeplug_) {
        const auto apply = [this, &content] { applyRadioContent(content, *codeplug_); };
        // With a history, applying the read becomes one step that can be undone.
        if (history_)
            history_->record(ProgramText::StepRead, {}, apply);
        else
            apply();
        if (titleRule_)
            titleRule_();
    }
    finish(outcome);
}

} // namespace vantrel

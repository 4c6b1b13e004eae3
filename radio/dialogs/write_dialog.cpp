#include "radio/dialogs/write_dialog.h"

#include "codeplug/codeplug.h"
#include "i18n/problem_text.h"
#include "radio/dialogs/band_question.h"
#include "radio/radio_session.h"
#include "radio/transfer_messages.h"
#include "ui/prompter.h"

namespace vantrel {

TForm3::TForm3(QWidget* parent)
    : TransferDialog(QStringLiteral("写频"), QSize(355, 124), QStringLiteral("写频(&W)"),
                     QRect(136, 8, 65, 25), 305, parent) {
    setObjectName(QStringLiteral("Form3"));
}

void TForm3::setWriteSource(const Codeplug* codeplug) {
    codeplug_ = codeplug;
    connect(session_, &RadioSession::writeFinished, this, [this](const Result<>& outcome) {
        if (running())
            finish(outcome);
    });
}

void TForm3::applyTexts(const WindowTexts& texts) {
    applyTransferTexts(texts, 18, 76);
}

// Everything is encoded before the radio is called: a cell that cannot be written
// stops the write with nothing sent.
void TForm3::Button1Click() {
    if (!codeplug_ || (commitEdit && !commitEdit()))
        return;
    const auto blocks = encodeWrite(codeplug_->channels, codeplug_->options.indexes(),
                                    codeplug_->bands.selectedText());
    if (!blocks) {
        prompter().information(this, windowTitle(), describe(blocks.problem()));
        return;
    }
    if (!confirmChannelsOutsideBand(this, windowTitle(), *codeplug_))
        return;
    begin(session_->startWrite(*blocks));
}

void TForm3::transferStopped() {
    prompter().information(this, windowTitle(), describe(writeStopped()));
}

} // namespace vantrel

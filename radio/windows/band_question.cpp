/*
 * Before a write, finds the channels that lie outside the codeplug's selected band. When there are
 * none it returns true at once; otherwise it lists them in a question through the prompter and
 * returns the user's answer.
 */
#include "radio/windows/band_question.h"

#include "codeplug/band_check.h"
#include "codeplug/codeplug.h"
#include "i18n/program_texts.h"
#include "ui/prompter.h"

namespace vantrel {

bool confirmChannelsOutsideBand(QWidget* parent, const QString& caption, const Codeplug& codeplug) {
    const QString band = codeplug.bands.selectedText();
    const QList<ChannelOutsideBand> outside = channelsOutsideBand(rowsOf(codeplug.channels), band);
    if (outside.isEmpty())
        return true;
    const QString question = programText(ProgramText::ChannelsOutsideBandQuestion)
                                 .arg(band, listChannelsOutsideBand(outside));
    return prompter().confirm(parent, caption, question);
}

} // namespace vantrel

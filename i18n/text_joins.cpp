/*
 * Both joins fetch their punctuation from the program texts on each call, so they follow the
 * language applied at that moment.
 */
#include "i18n/text_joins.h"

#include "i18n/program_texts.h"

namespace vantrel {

QString listed(const QStringList& items) {
    return items.join(programText(ProgramText::ListSeparator));
}

QString withNote(const QString& text, const QString& note) {
    return programText(ProgramText::TextWithNote).arg(text, note);
}

} // namespace vantrel

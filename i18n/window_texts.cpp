#include "i18n/window_texts.h"

#include "i18n/language_library.h"

namespace vantrel {

WindowTexts::WindowTexts(const LanguageLibrary& library) {
    for (int id = 1; id <= LastId; ++id)
        texts_[id] = library.text(id);
}

QString WindowTexts::title(int id) const {
    return withoutAccelerator(text(id));
}

QString withoutAccelerator(QString text) {
    return withoutBracketedAccelerator(text).remove(QLatin1Char('&'));
}

// By hand rather than by a regular expression: this runs for every caption at start,
// and the expression engine is a library's worth of memory and time to get going.
QString withoutBracketedAccelerator(const QString& text) {
    const auto opens = [](QChar c) { return c == QLatin1Char('(') || c == QChar(0xFF08); };
    const auto closes = [](QChar c) { return c == QLatin1Char(')') || c == QChar(0xFF09); };
    // One pass over the text as given: a mark that a removal brings together stays.
    QString kept;
    kept.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (i + 3 < text.size() && opens(text[i]) && text[i + 1] == QLatin1Char('&') &&
            closes(text[i + 3]))
            i += 3;
        else
            kept += text[i];
    }
    return kept;
}

} // namespace vantrel

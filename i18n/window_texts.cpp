#include "i18n/window_texts.h"

#include "i18n/language_library.h"

#include <QRegularExpression>

namespace vantrel {

WindowTexts::WindowTexts(const LanguageLibrary& library) {
    for (int id = 1; id <= LastId; ++id)
        texts_[id] = library.text(id);
}

QString WindowTexts::title(int id) const {
    return withoutAccelerator(text(id));
}

QString withoutAccelerator(QString text) {
    text.remove(QRegularExpression(QStringLiteral("[(（]&.[)）]")));
    return text.remove(QLatin1Char('&'));
}

} // namespace vantrel

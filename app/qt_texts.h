#pragma once

#include <QString>

namespace vantrel {

// Qt's own texts (standard buttons, file dialogs, editors' context menus) in the
// applied language: Chinese loads Qt's Chinese translations from where Qt keeps them;
// English, or translations that are not installed, leaves Qt's English.
void applyQtTexts(const QString& language);

} // namespace vantrel

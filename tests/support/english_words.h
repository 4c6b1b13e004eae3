#pragma once

#include "i18n/stored_texts.h"

namespace vantrel {

// The cell words (Off, On, High, Low) as the English language file gives them, for
// tests that build the editor without loading a language.
inline StoredTexts& useEnglishWords() {
    StoredTexts& words = storedTexts();
    words = StoredTexts{};
    words.OffWord = QStringLiteral("Off");
    words.OnWord = QStringLiteral("On");
    words.HighWord = QStringLiteral("High");
    words.LowWord = QStringLiteral("Low");
    return words;
}

} // namespace vantrel

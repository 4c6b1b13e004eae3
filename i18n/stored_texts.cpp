/*
 * A function-local static holds the single StoredTexts, built on first call.
 */
#include "i18n/stored_texts.h"

namespace vantrel {

StoredTexts& storedTexts() {
    static StoredTexts texts;
    return texts;
}

} // namespace vantrel

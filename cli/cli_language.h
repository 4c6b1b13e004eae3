#pragma once

#include "codeplug/function_options.h"
#include "file/codeplug_diff.h"
#include "i18n/vocabulary.h"

#include <QString>

namespace vantrel {

// The language a command speaks its words in ("english", else Chinese).
Language languageNamed(const QString& name);

// The option lists in the words of a language, as the windows show them; the longer
// entries come from the language file when it is at hand, else the design's.
void setOptionEntries(FunctionOptions& options, Language language);

// How a comparison or a table shows values in that language.
DiffStyle shownIn(Language language);

} // namespace vantrel

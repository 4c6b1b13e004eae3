#pragma once

#include "codeplug/function_options.h"
#include "file/codeplug_diff.h"
#include "i18n/result.h"
#include "i18n/vocabulary.h"

#include <QString>
#include <QStringList>

namespace vantrel {

// Takes every "--lang NAME" out of a command line, wherever it stands and whatever the
// command: the language asked for last, else the one of the system's locale. A --lang
// without a name, or with a name other than chinese or english, is refused.
Result<QString> takeLanguageOption(QStringList& words, const QString& localeName);

// The language the command line speaks ("chinese" or "english"), which commands use
// for their words; set once, before any command runs.
QString cliLanguage();
void setCliLanguage(const QString& name);

// The language a command speaks its words in ("english", else Chinese).
Language languageNamed(const QString& name);

// The option lists in the words of a language, as the windows show them; the longer
// entries come from the language file when it is at hand, else the design's.
void setOptionEntries(FunctionOptions& options, Language language);

// How a comparison or a table shows values in that language.
DiffStyle shownIn(Language language);

} // namespace vantrel

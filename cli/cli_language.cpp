/*
 * Holds the command line's language and builds the words the commands show in it. The language
 * comes from --lang or from the locale and is kept in one function-local static. The option lists
 * and comparison styles come from the language file when it opens, and from built-in words
 * otherwise.
 */
#include "cli/cli_language.h"

#include "cli/cli_messages.h"
#include "i18n/startup_language.h"

#include "codeplug/frequency_text.h"
#include "codeplug/option_entries.h"
#include "i18n/language_library.h"
#include "i18n/window_texts.h"

#include <optional>

namespace vantrel {

namespace {

const QString kLanguageOption = QStringLiteral("--lang");

// Being a function-local static, the default "english" is in place before any setCliLanguage call,
// whatever the order of initialisation.
QString& appliedLanguage() {
    static QString language = QStringLiteral("english");
    return language;
}

// Any language other than English opens the chinese file; the result is none when the file cannot
// be opened from the default folders.
std::optional<LanguageLibrary> libraryOf(Language language) {
    return LanguageLibrary::open(language == Language::English ? QStringLiteral("english")
                                                               : QStringLiteral("chinese"),
                                 LanguageLibrary::defaultFolders());
}

void setEntriesFrom(FunctionOptions& options, Language language,
                    const std::optional<LanguageLibrary>& library) {
    for (int field = FunctionOptions::BatSave; field < FunctionOptions::FieldCount; ++field) {
        // Only TimeOut and Voice take numbered texts from the library; without the library those
        // two keep whatever entries the options already hold.
        const bool numberedTexts =
            field == FunctionOptions::TimeOut || field == FunctionOptions::Voice;
        if (numberedTexts && !library)
            continue; // keep the design texts
        options.setEntries(field, optionEntries(field, vocabularyOf(language),
                                                [&library](int id) { return library->text(id); }));
    }
}

} // namespace

Result<QString> takeLanguageOption(QStringList& words, const QString& localeName) {
    QString language = languageOfLocale(localeName);
    // Each --lang found is removed with its value, and the search resumes at the same index, so a
    // later one overrides an earlier one: "a --lang chinese b --lang english" leaves "a b" and
    // english.
    for (qsizetype at = words.indexOf(kLanguageOption); at >= 0;
         at = words.indexOf(kLanguageOption, at)) {
        if (at + 1 >= words.size())
            return CliMessages::needsValues(kLanguageOption, 1);
        language = words.at(at + 1);
        if (!isLanguageName(language))
            return badLanguage(language);
        words.remove(at, 2);
    }
    return language;
}

QString cliLanguage() {
    return appliedLanguage();
}

void setCliLanguage(const QString& name) {
    appliedLanguage() = name;
}

Language languageNamed(const QString& name) {
    return name == QLatin1String("english") ? Language::English : Language::Chinese;
}

void setOptionEntries(FunctionOptions& options, Language language) {
    setEntriesFrom(options, language, libraryOf(language));
}

DiffStyle shownIn(Language language) {
    DiffStyle style;
    const std::optional<LanguageLibrary> library = libraryOf(language);
    if (library) {
        for (int column = 0; column < ChannelTable::ColumnCount; ++column)
            style.columnNames[column] = library->text(WindowTexts::FirstHeading + column);
        for (int field = 0; field < FunctionOptions::FieldCount; ++field)
            style.optionNames[field] = library->text(WindowTexts::FirstOptionLabel + field);
    }
    style.words = vocabularyOf(language);
    style.separator = userDecimalSeparator();
    FunctionOptions options;
    setEntriesFrom(options, language, library); // the file opened once
    for (int field = 0; field < FunctionOptions::FieldCount; ++field)
        style.optionEntries[field] = options.entries(field);
    return style;
}

} // namespace vantrel

/*
 * Turns the program's arguments into StartOptions with Qt's command-line parser: --config and
 * --lang take a value, --service and --demo are bare flags. An unknown option or a missing value
 * returns the parser's own error text as is, and languageFolders is left empty.
 */
#include "app/settings/start_options.h"

#include "i18n/startup_language.h"

#include <QCommandLineParser>

namespace vantrel {

Result<StartOptions> parseStartOptions(const QStringList& arguments) {
    QCommandLineParser parser;
    const QCommandLineOption config(QStringLiteral("config"),
                                    QStringLiteral("Keep the settings file in DIR."),
                                    QStringLiteral("DIR"));
    const QCommandLineOption lang(QStringLiteral("lang"),
                                  QStringLiteral("Start in this language: chinese or english."),
                                  QStringLiteral("LANGUAGE"));
    const QCommandLineOption service(QStringLiteral("service"),
                                     QStringLiteral("Enable the power adjustment (dealers)."));
    const QCommandLineOption demo(QStringLiteral("demo"),
                                  QStringLiteral("Use a simulated radio instead of a cable."));
    parser.addOptions({config, lang, service, demo});
    if (!parser.parse(arguments))
        return Problem::verbatim(parser.errorText());
    StartOptions options;
    options.configDir = parser.value(config);
    options.language = parser.value(lang);
    options.service = parser.isSet(service);
    options.demo = parser.isSet(demo);
    // An absent --lang leaves the language empty and skips the check; any other value that
    // isLanguageName rejects ends parsing with the problem from badLanguage.
    if (!options.language.isEmpty() && !isLanguageName(options.language))
        return badLanguage(options.language);
    return options;
}

} // namespace vantrel

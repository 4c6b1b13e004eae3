/*
 * Describes the command-line options once, in a table that both the parser and the --help text
 * walk. parseStartOptions gives every row to a QCommandLineParser, allows at most one positional
 * file and checks the language name. startOptionsHelp prints each row with its translated
 * description. startLanguage picks --lang first, then the installer's log beside the settings
 * file, then the system locale.
 */
#include "settings/start_options.h"

#include "i18n/program_texts.h"
#include "i18n/startup_language.h"
#include "settings/settings_file.h"

#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>
#include <QLocale>

namespace vantrel {

namespace {

struct OptionLine {
    QStringList names;
    const char* valueName; // nullptr: a switch
    ProgramText description;
};

// The order here is the order of the --help lines; a row with a valueName takes a value, and the
// others are switches.
const OptionLine kOptions[] = {
    {{QStringLiteral("config")}, "DIR", ProgramText::StartOptionConfig},
    {{QStringLiteral("lang")}, "LANGUAGE", ProgramText::StartOptionLang},
    {{QStringLiteral("demo")}, nullptr, ProgramText::StartOptionDemo},
    {{QStringLiteral("service")}, nullptr, ProgramText::StartOptionService},
    {{QStringLiteral("h"), QStringLiteral("help")}, nullptr, ProgramText::StartOptionHelp},
    {{QStringLiteral("v"), QStringLiteral("version")}, nullptr, ProgramText::StartOptionVersion},
};

// The parser prints no help of its own: the options need only their names.
QCommandLineOption optionOf(const OptionLine& line) {
    if (!line.valueName)
        return QCommandLineOption(line.names);
    return QCommandLineOption(line.names, QString(), QString::fromUtf8(line.valueName));
}

QString optionColumn(const OptionLine& line) {
    QStringList names;
    for (const QString& name : line.names)
        names << (name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + name;
    QString column = names.join(QStringLiteral(", "));
    if (line.valueName)
        column += QLatin1Char(' ') + QString::fromUtf8(line.valueName);
    return column;
}

} // namespace

Result<StartOptions> parseStartOptions(const QStringList& arguments) {
    QCommandLineParser parser;
    for (const OptionLine& line : kOptions)
        parser.addOption(optionOf(line));
    // Unknown options, and a value-taking option given without its value, fail here with the
    // parser's own message.
    if (!parser.parse(arguments))
        return Problem::verbatim(parser.errorText());
    const QStringList files = parser.positionalArguments();
    if (files.size() > 1)
        return Problem::verbatim(QStringLiteral("Only one file can be opened: %1")
                                     .arg(files.join(QStringLiteral(", "))));
    StartOptions options;
    // value() is empty when the option was not given, so configDir and language default to empty.
    options.configDir = parser.value(QStringLiteral("config"));
    options.language = parser.value(QStringLiteral("lang"));
    options.service = parser.isSet(QStringLiteral("service"));
    options.demo = parser.isSet(QStringLiteral("demo"));
    options.help = parser.isSet(QStringLiteral("help"));
    options.version = parser.isSet(QStringLiteral("version"));
    options.file = files.value(0);
    // An empty language counts as not given, so only a non-empty --lang is checked against the
    // known names.
    if (!options.language.isEmpty() && !isLanguageName(options.language))
        return badLanguage(options.language);
    return options;
}

QString startOptionsHelp() {
    QString help = programText(ProgramText::StartHelpIntro);
    for (const OptionLine& line : kOptions)
        help += QStringLiteral("  %1%2\n")
                    .arg(optionColumn(line), -22)
                    .arg(programText(line.description));
    return help;
}

QString startLanguage(const StartOptions& options) {
    // The installer's log sits beside the settings file.
    const QString installLog =
        QFileInfo(settingsPath(options.configDir)).dir().filePath(QStringLiteral("install.Log"));
    return chooseStartupLanguage(options.language, installLog, QLocale::system().name());
}

} // namespace vantrel

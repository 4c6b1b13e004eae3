#include "settings/start_options.h"

#include "i18n/startup_language.h"

#include <QCommandLineParser>

namespace vantrel {

namespace {

struct OptionLine {
    QStringList names;
    const char* valueName; // nullptr: a switch
    const char* description;
};

const OptionLine kOptions[] = {
    {{QStringLiteral("config")}, "DIR", "Keep the settings file (myini.ini) in DIR."},
    {{QStringLiteral("lang")}, "LANGUAGE", "Start in this language: chinese or english."},
    {{QStringLiteral("demo")}, nullptr, "Use a simulated radio instead of a cable."},
    {{QStringLiteral("service")}, nullptr, "Enable the power adjustment (dealers)."},
    {{QStringLiteral("h"), QStringLiteral("help")}, nullptr, "Show this help and end."},
    {{QStringLiteral("v"), QStringLiteral("version")}, nullptr, "Show the version and end."},
};

QCommandLineOption optionOf(const OptionLine& line) {
    const QString description = QString::fromUtf8(line.description);
    if (!line.valueName)
        return QCommandLineOption(line.names, description);
    return QCommandLineOption(line.names, description, QString::fromUtf8(line.valueName));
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
    if (!parser.parse(arguments))
        return Problem::verbatim(parser.errorText());
    const QStringList files = parser.positionalArguments();
    if (files.size() > 1)
        return Problem::verbatim(QStringLiteral("Only one file can be opened: %1")
                                     .arg(files.join(QStringLiteral(", "))));
    StartOptions options;
    options.configDir = parser.value(QStringLiteral("config"));
    options.language = parser.value(QStringLiteral("lang"));
    options.service = parser.isSet(QStringLiteral("service"));
    options.demo = parser.isSet(QStringLiteral("demo"));
    options.help = parser.isSet(QStringLiteral("help"));
    options.version = parser.isSet(QStringLiteral("version"));
    options.file = files.value(0);
    if (!options.language.isEmpty() && !isLanguageName(options.language))
        return badLanguage(options.language);
    return options;
}

QString startOptionsHelp() {
    QString help = QStringLiteral("Usage: vantrel [options] [FILE.qcf]\n"
                                  "Programs the radio over its cable; FILE.qcf is opened at "
                                  "start.\n\nOptions:\n");
    for (const OptionLine& line : kOptions)
        help += QStringLiteral("  %1%2\n")
                    .arg(optionColumn(line), -22)
                    .arg(QString::fromUtf8(line.description));
    return help;
}

} // namespace vantrel

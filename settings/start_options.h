#pragma once

#include "i18n/result.h"

#include <QString>
#include <QStringList>

namespace vantrel {

// What the command line of the program asks for.
struct StartOptions {
    QString configDir;    // --config DIR: where myini.ini (and install.Log) live
    QString language;     // --lang chinese|english: decides before install.Log
    bool service = false; // --service: the power adjustment command is usable
    bool demo = false;    // --demo: a simulated radio stands in for the cable
    bool help = false;    // --help / -h: print the options and end
    bool version = false; // --version / -v: print the version and end
    QString file;         // a codeplug file to open once the window is up
    // Where the language files are looked for; empty for the usual places.
    QStringList languageFolders;
};

// Parses the arguments (the program name first); the problem says what is wrong.
// Needs no application object, so --help works where no window can be shown.
Result<StartOptions> parseStartOptions(const QStringList& arguments);

// The text --help prints: the usage line and every option, in the language applied.
QString startOptionsHelp();

// The language the window starts in: --lang; else the one the installer's log beside
// the settings file names; else the system's.
QString startLanguage(const StartOptions& options);

} // namespace vantrel

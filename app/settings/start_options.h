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
    // Where the language files are looked for; empty for the usual places.
    QStringList languageFolders;
};

// Parses the arguments (the program name first); the problem says what is wrong.
Result<StartOptions> parseStartOptions(const QStringList& arguments);

} // namespace vantrel

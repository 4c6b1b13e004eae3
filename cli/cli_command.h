#pragma once

#include "file/qcf_file.h"
#include "i18n/problem.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace vantrel {

// The exit statuses of vantrel-cli.
enum CliStatus { CliSuccess = 0, CliLinkFailure = 1, CliUsageError = 2, CliFileError = 3 };
// diff: 1 tells that the two differ, so a radio that did not answer has a status of its own.
constexpr int CliDifferent = 1;
constexpr int CliRadioFailure = 4;
// Ctrl+C stopped the work on the radio (128 + SIGINT, as a shell reports it).
constexpr int CliInterrupted = 130;

// One command of vantrel-cli. Commands are rows of a table: main() finds the row by
// name, checks the number of arguments and runs it; --help lists every row.
struct CliCommand {
    QString name;
    QString arguments;   // as shown in the usage line, e.g. "FILE.qcf OUT.csv"
    QString description; // one or more lines for --help
    int argumentCount;   // the exact number of arguments; -1: the command checks them
    int (*run)(const QStringList& arguments);
};

// Writes one error line on stderr, prefixed with the program's name.
void reportError(const QString& message);
// The same for a problem, in the language applied.
void reportError(const Problem& problem);
// A codeplug file loaded; none, with the failure reported, when it cannot be.
std::optional<QcfFile> loadedQcf(const QString& path);

} // namespace vantrel

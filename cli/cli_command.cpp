/*
 * Error reporting shared by the commands: each message goes to standard error after the program's
 * prefix, and a failed codeplug load is reported there before none is returned.
 */
#include "cli/cli_command.h"

#include "cli/cli_messages.h"
#include "i18n/problem_text.h"

#include <QTextStream>

namespace vantrel {

void reportError(const QString& message) {
    QTextStream(stderr) << "vantrel-cli: " << message << '\n';
}

void reportError(const Problem& problem) {
    reportError(describe(problem));
}

std::optional<QcfFile> loadedQcf(const QString& path) {
    QcfFile file;
    if (const Result<> loaded = file.load(path); !loaded) {
        reportError(CliMessages::cannotRead(path, loaded.problem()));
        return std::nullopt;
    }
    return file;
}

} // namespace vantrel

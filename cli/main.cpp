#include "cli/cli_command.h"
#include "cli/cli_language.h"
#include "cli/cli_messages.h"
#include "cli/compare_commands.h"
#include "cli/file_commands.h"
#include "cli/port_commands.h"
#include "cli/radio_commands.h"

#include "i18n/language_library.h"
#include "i18n/problem_text.h"
#include "i18n/program_texts.h"
#include "i18n/startup_language.h"
#include "i18n/system_reason.h"

#include <QCoreApplication>
#include <QLocale>
#include <QTextStream>
#include <cerrno>
#include <cstdio>

using namespace vantrel;

namespace {

// Every command vantrel-cli knows; further groups of commands join here.
QList<CliCommand> commandTable() {
    return fileCommands() + radioCommands() + compareCommands() + portCommands();
}

QString indented(const QString& text) {
    QString lines = text;
    lines.replace(QLatin1Char('\n'), QLatin1String("\n      "));
    return QLatin1String("      ") + lines;
}

void printHelp(const QList<CliCommand>& commands) {
    QString help = CliMessages::helpIntro();
    for (const CliCommand& command : commands)
        help += QStringLiteral("  %1 %2\n%3\n")
                    .arg(command.name, command.arguments, indented(command.description));
    help += CliMessages::helpFooter();
    QTextStream(stdout) << help;
}

// One command's synopsis and description: `vantrel-cli read --help`.
void printCommandHelp(const CliCommand& command) {
    QTextStream(stdout) << programText(ProgramText::CliCommandHelp)
                               .arg(command.name, command.arguments, command.description)
                        << '\n';
}

// Whether the words of a command ask for its help: -h or --help among them.
bool asksForHelp(const QStringList& words) {
    return words.contains(QLatin1String("--help")) || words.contains(QLatin1String("-h"));
}

const CliCommand* findCommand(const QList<CliCommand>& commands, const QString& name) {
    for (const CliCommand& command : commands)
        if (command.name == name)
            return &command;
    return nullptr;
}

void loadLanguage(const QString& language) {
    setCliLanguage(language);
    if (const std::optional<LanguageLibrary> library =
            LanguageLibrary::open(language, LanguageLibrary::defaultFolders()))
        loadProgramTexts(*library);
}

// What a command printed may sit in stdout's buffer until the end, and a full disk or
// a closed file shows only when it is written out: so the status is settled here, once
// for every command. Output that did not arrive is a failed command, not a success.
int withOutputWritten(int status) {
    // A write that failed earlier (the commands' text streams flush as they end) left
    // its error number: the commands make no failing calls after their output.
    const int earlier = errno;
    const bool failedEarlier = std::ferror(stdout) != 0;
    errno = 0;
    if (std::fflush(stdout) == 0 && !failedEarlier)
        return status;
    int error = errno != 0 ? errno : earlier;
    if (error == 0)
        error = EIO;
    reportError(Problem(ProgramText::CliStandardOutputFailed, {systemReason(error)}));
    return CliFileError;
}

int runCommandLine(const QStringList& arguments) {
    const QList<CliCommand> commands = commandTable();
    if (arguments.isEmpty()) {
        reportError(CliMessages::noCommand());
        return CliUsageError;
    }
    const QString& name = arguments.first();
    if (name == QLatin1String("--help") || name == QLatin1String("-h")) {
        // Help takes nothing more (its language is taken out already): "-h extra" is a
        // mistyped command line, not a request.
        if (arguments.size() > 1) {
            reportError(describe(CliMessages::usage(name, QString())).trimmed());
            return CliUsageError;
        }
        printHelp(commands);
        return CliSuccess;
    }
    const CliCommand* command = findCommand(commands, name);
    if (!command) {
        reportError(CliMessages::unknownCommand(name));
        return CliUsageError;
    }
    const QStringList commandArguments = arguments.mid(1);
    if (asksForHelp(commandArguments)) {
        printCommandHelp(*command);
        return CliSuccess;
    }
    if (command->argumentCount >= 0 && commandArguments.size() != command->argumentCount) {
        reportError(CliMessages::usage(command->name, command->arguments));
        return CliUsageError;
    }
    return command->run(commandArguments);
}

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    QStringList arguments = app.arguments().mid(1);
    // Messages and help speak the language asked for with --lang, else the system's;
    // a wrong --lang is refused in the system's language, whatever the command.
    const QString systemLocale = QLocale::system().name();
    const Result<QString> language = takeLanguageOption(arguments, systemLocale);
    loadLanguage(language ? *language : languageOfLocale(systemLocale));
    if (!language) {
        reportError(language.problem());
        return CliUsageError;
    }
    return withOutputWritten(runCommandLine(arguments));
}

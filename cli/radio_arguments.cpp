/*
 * Parses the words of the radio commands into RadioArguments through a table in which each option
 * has the number of values it consumes and a function that stores them. Words not starting with
 * '-' become files. After the loop, each device is mapped through SerialControl().deviceNamed, and
 * the language is copied from the command line's. commandArguments wraps the parse for one
 * command, reporting a parse problem or a wrong port or file count.
 */
#include "cli/radio_arguments.h"

#include "cli/cli_command.h"
#include "cli/cli_language.h"
#include "cli/cli_messages.h"

#include "ports/serial_control.h"

namespace vantrel {

namespace {

// An option and how many values follow it.
struct Option {
    const char* name;
    int values;
    // Receives exactly `values` words, the ones that follow the option.
    void (*take)(RadioArguments& arguments, const QStringList& values);
};

const Option kOptions[] = {
    {"--port", 1, [](RadioArguments& a, const QStringList& v) { a.devices << v.first(); }},
    {"-o", 1, [](RadioArguments& a, const QStringList& v) { a.output = v.first(); }},
    {"--verify", 0, [](RadioArguments& a, const QStringList&) { a.verify = true; }},
    {"--no-verify", 0, [](RadioArguments& a, const QStringList&) { a.verify = false; }},
    {"--no-backup", 0, [](RadioArguments& a, const QStringList&) { a.backup = false; }},
    {"--backup-dir", 1, [](RadioArguments& a, const QStringList& v) { a.backupDir = v.first(); }},
    {"--set", 3, [](RadioArguments& a, const QStringList& v) { a.set = v; }},
    {"--quiet", 0, [](RadioArguments& a, const QStringList&) { a.quiet = true; }},
    {"--force", 0, [](RadioArguments& a, const QStringList&) { a.force = true; }},
};

} // namespace

Result<RadioArguments> parseRadioArguments(const QStringList& arguments) {
    RadioArguments parsed;
    for (int i = 0; i < arguments.size(); ++i) {
        const QString& word = arguments.at(i);
        // A lone "-" starts with '-', so it is looked up as an option and refused as unknown; as
        // the value of -o it is consumed by -o and never reaches this test.
        if (!word.startsWith(QLatin1Char('-'))) {
            parsed.files << word;
            continue;
        }
        const Option* option = nullptr;
        // A repeated option overwrites its earlier value, except --port, which appends: "--verify
        // --no-verify" leaves verify false.
        for (const Option& candidate : kOptions)
            if (word == QLatin1String(candidate.name))
                option = &candidate;
        if (!option)
            return CliMessages::unknownOption(word);
        // Values are taken by position, even if they begin with '-'. For "--set 1 2" (size 3, i 0,
        // three values) 0+3 >= 3 refuses it; "--set 1 2 3" (size 4) passes.
        if (i + option->values >= arguments.size())
            return CliMessages::needsValues(word, option->values);
        option->take(parsed, arguments.mid(i + 1, option->values));
        i += option->values;
    }
    // The command line reads no settings: the ports lead to their usual devices ("all"
    // stays as it is).
    for (QString& device : parsed.devices)
        device = SerialControl().deviceNamed(device);
    // main() took --lang out of the command line, for every command alike.
    parsed.language = cliLanguage();
    return parsed;
}

std::optional<RadioArguments> commandArguments(const QStringList& words, const QString& command,
                                               bool withPort, int files) {
    const Result<RadioArguments> parsed = parseRadioArguments(words);
    if (!parsed) {
        reportError(parsed.problem());
        return std::nullopt;
    }
    // With withPort true an empty device is wrong; with it false any port is wrong. Only the last
    // --port counts here.
    if (parsed->device().isEmpty() == withPort || parsed->files.size() != files) {
        reportError(CliMessages::radioUsage(command));
        return std::nullopt;
    }
    return *parsed;
}

} // namespace vantrel

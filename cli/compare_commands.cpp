/*
 * Defines the diff and show commands. Each parses its words through commandArguments, loads
 * codeplug files with loadedQcf, and words its values through a style that shownIn builds for the
 * language given in the arguments. diff compares two files, or a radio's read against a file, and
 * prints one line per difference. show prints the band and options as one table, then the channel
 * grid.
 */
#include "cli/compare_commands.h"

#include "cli/cli_language.h"
#include "cli/cli_messages.h"
#include "cli/printable_text.h"
#include "cli/radio_arguments.h"
#include "cli/radio_commands.h"
#include "cli/text_table.h"
#include "file/codeplug_diff.h"

#include <QTextStream>
#include <optional>

namespace vantrel {

namespace {

int printDifferences(const QcfFile& left, const QcfFile& right, const RadioArguments& arguments) {
    const QList<CodeplugDifference> differences =
        codeplugDifferences(left, right, shownIn(languageNamed(arguments.language)));
    QTextStream out(stdout);
    // No difference exits with success, and any difference exits with CliDifferent, so the caller
    // can tell the two apart.
    if (differences.isEmpty()) {
        out << programText(ProgramText::DiffNone) << '\n';
        return CliSuccess;
    }
    for (const CodeplugDifference& difference : differences)
        out << printableText(difference.line()) << '\n';
    return CliDifferent;
}

// diff A.qcf B.qcf, or diff --port DEVICE FILE.qcf (from the radio to the file).
int diffCommand(const QStringList& words) {
    // With --port, one file is compared with what the radio reads; without it, two files are
    // needed.
    const bool withPort = words.contains(QStringLiteral("--port"));
    const std::optional<RadioArguments> arguments =
        commandArguments(words, QStringLiteral("diff"), withPort, withPort ? 1 : 2);
    if (!arguments)
        return CliUsageError;
    // The last file is always the right side, so the radio or the first file is compared against
    // it.
    const std::optional<QcfFile> right = loadedQcf(arguments->files.last());
    if (!right)
        return CliFileError;
    // A left side that cannot be loaded exits with CliFileError, unless readRadioFile sets another
    // status through this pointer.
    int status = CliFileError;
    const std::optional<QcfFile> left = withPort
                                            ? readRadioFile(*arguments, CliRadioFailure, &status)
                                            : loadedQcf(arguments->files.first());
    if (!left)
        return status;
    return printDifferences(*left, *right, *arguments);
}

// show FILE.qcf: the band, the options, then the channels as the grid shows them.
int showCommand(const QStringList& words) {
    const std::optional<RadioArguments> arguments =
        commandArguments(words, QStringLiteral("show"), false, 1);
    if (!arguments)
        return CliUsageError;
    const std::optional<QcfFile> file = loadedQcf(arguments->files.first());
    if (!file)
        return CliFileError;
    const DiffStyle style = shownIn(languageNamed(arguments->language));
    QList<QStringList> head{{programText(ProgramText::DiffBandPlace), file->band}};
    for (int field = 0; field < FunctionOptions::FieldCount; ++field)
        head << QStringList{style.optionNamed(field),
                            shownOption(field, file->optionIndexes[field], style)};
    const QString& numberHeading = style.columnNames[ChannelTable::Number];
    QList<QStringList> channels{
        {numberHeading.isEmpty() ? programText(ProgramText::ShowChannelHeading) : numberHeading}};
    for (int column = ChannelTable::Frequency1; column <= ChannelTable::SwitchB; ++column)
        channels.first() << style.columnNamed(column);
    for (int row = 0; row < ChannelTable::ChannelCount; ++row) {
        // Channel numbers are zero-padded to two digits, so row 0 shows "01".
        QStringList cells{QStringLiteral("%1").arg(row + 1, 2, 10, QLatin1Char('0'))};
        for (int column = ChannelTable::Frequency1; column <= ChannelTable::SwitchB; ++column)
            cells << shownCell(column, file->channels[row].cell(column), style);
        channels << cells;
    }
    QTextStream(stdout) << textTable(head) << '\n' << textTable(channels);
    return CliSuccess;
}

} // namespace

QList<CliCommand> compareCommands() {
    // Both rows give -1, so each command checks its own argument count.
    return {
        {QStringLiteral("diff"),
         QStringLiteral("A.qcf B.qcf | --port DEVICE FILE.qcf [--lang chinese|english]"),
         CliMessages::aboutDiff(), -1, diffCommand},
        {QStringLiteral("show"), QStringLiteral("FILE.qcf [--lang chinese|english]"),
         CliMessages::aboutShow(), -1, showCommand},
    };
}

} // namespace vantrel

#include "cli/file_commands.h"

#include "cli/band_warning.h"
#include "cli/cli_messages.h"
#include "codeplug/cell_words.h"
#include "codeplug/frequency_text.h"
#include "file/channel_csv.h"
#include "file/codeplug_file.h"
#include "file/csv_layouts.h"
#include "file/generic_csv.h"
#include "file/generic_import.h"
#include "i18n/regular_file.h"

#include <optional>

namespace vantrel {

namespace {

const QString kExportArguments = QStringLiteral("[--format own|generic] FILE.qcf OUT.csv");
const QString kImportArguments =
    QStringLiteral("[--locations LIST] IN.csv BASE.qcf OUT.qcf [--lang chinese|english]");

int reportWrite(const QString& path, const Result<>& result) {
    if (result)
        return CliSuccess;
    reportError(CliMessages::cannotWrite(path, result.problem()));
    return CliFileError;
}

// The layout --format names; none for a word it does not know.
std::optional<CsvLayout> layoutNamed(const QString& name) {
    if (name == QLatin1String("own"))
        return CsvLayout::Own;
    if (name == QLatin1String("generic"))
        return CsvLayout::Generic;
    return std::nullopt;
}

// The value of an option such as "--locations 1-5", taken out of the arguments; none
// when the option is not there with a value.
std::optional<QString> takenOption(QStringList& arguments, const QString& name) {
    const int option = arguments.indexOf(name);
    if (option < 0 || option + 1 >= arguments.size())
        return std::nullopt;
    const QString value = arguments.at(option + 1);
    arguments.remove(option, 2);
    return value;
}

int exportCsv(const QStringList& arguments) {
    QStringList paths = arguments;
    CsvLayout layout = CsvLayout::Own;
    const int format = paths.indexOf(QStringLiteral("--format"));
    if (format >= 0 && format + 1 < paths.size()) {
        const std::optional<CsvLayout> named = layoutNamed(paths.at(format + 1));
        if (!named) {
            reportError(CliMessages::badFormat(paths.at(format + 1)));
            return CliUsageError;
        }
        layout = *named;
        paths.remove(format, 2);
    }
    if (paths.size() != 2 || paths.contains(QStringLiteral("--format"))) {
        reportError(CliMessages::usage(QStringLiteral("export-csv"), kExportArguments));
        return CliUsageError;
    }
    const std::optional<QcfFile> file = loadedQcf(paths.at(0));
    if (!file)
        return CliFileError;
    return reportWrite(paths.at(1), exportChannelsCsv(paths.at(1), file->channels, layout));
}

// The channels a generic file gives: the rows LIST picks (in its order onto channels
// 1, 2, …) or the first 16 importable ones. Every row that cannot be imported and every
// note goes to standard error; none when LIST is bad (status 2) or no row came in (3).
std::optional<ChannelRows> genericChannels(const QString& csvPath, const QByteArray& bytes,
                                           const std::optional<QString>& list, int& status) {
    const Result<QList<GenericCsvRow>> rows = genericCsvRows(bytes, userDecimalSeparator());
    if (!rows) {
        reportError(CliMessages::cannotRead(csvPath, rows.problem()));
        status = CliFileError;
        return std::nullopt;
    }
    GenericImport imported;
    if (list) {
        const Result<QList<int>> chosen = rowsOfLocations(*rows, *list);
        if (!chosen) {
            reportError(chosen.problem());
            status = CliUsageError;
            return std::nullopt;
        }
        imported = importRows(*rows, *chosen, Placement::InOrder);
    } else {
        imported = importFirstRows(*rows);
    }
    for (const Problem& line : imported.skipped + imported.notes)
        reportError(line);
    if (imported.count == 0) {
        status = CliFileError;
        return std::nullopt;
    }
    return imported.channels;
}

// The channels of either layout; none, with the failure reported and `status` set, when
// the file gives none.
std::optional<ChannelRows> csvChannels(const QString& csvPath, const std::optional<QString>& list,
                                       int& status) {
    status = CliFileError;
    const Result<QByteArray> bytes = readRegularFile(csvPath);
    if (!bytes) {
        reportError(CliMessages::cannotRead(csvPath, bytes.problem()));
        return std::nullopt;
    }
    if (isGenericCsv(*bytes))
        return genericChannels(csvPath, *bytes, list, status);
    if (list) {
        reportError(CliMessages::usage(QStringLiteral("import-csv"), kImportArguments));
        status = CliUsageError;
        return std::nullopt;
    }
    ChannelRows rows;
    const Result<> read = channelsFromCsv(*bytes, userDecimalSeparator(), rows);
    if (!read) {
        reportError(CliMessages::cannotRead(csvPath, read.problem()));
        return std::nullopt;
    }
    return rows;
}

int importCsv(const QStringList& arguments) {
    QStringList paths = arguments;
    const std::optional<QString> list = takenOption(paths, QStringLiteral("--locations"));
    takenOption(paths, QStringLiteral("--lang")); // applied before the command runs
    if (paths.size() != 3 || paths.contains(QStringLiteral("--locations")) ||
        paths.contains(QStringLiteral("--lang"))) {
        reportError(CliMessages::usage(QStringLiteral("import-csv"), kImportArguments));
        return CliUsageError;
    }
    const QString& csvPath = paths.at(0);
    const QString& outPath = paths.at(2);
    std::optional<QcfFile> file = loadedQcf(paths.at(1));
    if (!file)
        return CliFileError;
    int status = CliSuccess;
    const std::optional<ChannelRows> rows = csvChannels(csvPath, list, status);
    if (!rows)
        return status;
    // The new channels speak the language the base file was saved in.
    file->channels = carryWords(*rows, vocabularyOf(wordLanguageOf(*file)));
    warnChannelsOutsideBand(*file);
    return reportWrite(outPath, file->save(outPath));
}

} // namespace

QList<CliCommand> fileCommands() {
    return {
        {QStringLiteral("export-csv"), kExportArguments, CliMessages::aboutExportCsv(), -1,
         exportCsv},
        {QStringLiteral("import-csv"), kImportArguments, CliMessages::aboutImportCsv(), -1,
         importCsv},
    };
}

} // namespace vantrel

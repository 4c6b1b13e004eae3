#include "cli/file_commands.h"

#include "cli/cli_messages.h"
#include "codeplug/cell_words.h"
#include "codeplug/frequency_text.h"
#include "file/codeplug_file.h"
#include "file/csv_layouts.h"

#include <optional>

namespace vantrel {

namespace {

const QString kExportArguments = QStringLiteral("[--format own|generic] FILE.qcf OUT.csv");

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

int importCsv(const QStringList& arguments) {
    const QString& csvPath = arguments.at(0);
    const QString& basePath = arguments.at(1);
    const QString& outPath = arguments.at(2);
    std::optional<QcfFile> file = loadedQcf(basePath);
    if (!file)
        return CliFileError;
    const Result<ImportedChannels> read =
        importChannelsCsvAnyLayout(csvPath, userDecimalSeparator());
    if (!read) {
        reportError(CliMessages::cannotRead(csvPath, read.problem()));
        return CliFileError;
    }
    // The new channels speak the language the base file was saved in.
    file->channels = carryWords(read->rows, vocabularyOf(wordLanguageOf(*file)));
    const int status = reportWrite(outPath, file->save(outPath));
    if (status == CliSuccess && read->note)
        reportError(*read->note); // channels left out: a note, the import stands
    return status;
}

} // namespace

QList<CliCommand> fileCommands() {
    return {
        {QStringLiteral("export-csv"), kExportArguments, CliMessages::aboutExportCsv(), -1,
         exportCsv},
        {QStringLiteral("import-csv"), QStringLiteral("IN.csv BASE.qcf OUT.qcf"),
         CliMessages::aboutImportCsv(), 3, importCsv},
    };
}

} // namespace vantrel

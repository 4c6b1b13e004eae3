/*
 * Connects the two channel CSV layouts to files. Import reads the file once and sends it to the
 * generic reader when its header looks generic, otherwise to the own-layout reader. Export encodes
 * the rows in the chosen layout and replaces the file in one step.
 */
#include "file/csv_layouts.h"

#include "file/channel_csv.h"
#include "file/file_io.h"
#include "file/file_messages.h"
#include "file/generic_csv.h"
#include "file/generic_import.h"
#include "i18n/regular_file.h"

namespace vantrel {

namespace {

// The number of problems listed before a count of the rest; noGenericRowImported adds one to make
// room for its leading line.
constexpr int kShownRows = 20;

} // namespace

Problem noGenericRowImported(const QList<Problem>& skipped) {
    return FileMessages::csvProblemLines(QList<Problem>{FileMessages::csvNoRowImported()} + skipped,
                                         kShownRows + 1);
}

Result<ImportedChannels> importChannelsCsvAnyLayout(const QString& path, QChar separator) {
    const Result<QByteArray> bytes = readRegularFile(path);
    if (!bytes)
        return bytes.problem();
    // Generic rows that fail are skipped and returned as notes together with the read notes, and
    // the file is refused only when no row came through.
    if (isGenericCsv(*bytes)) {
        const Result<QList<GenericCsvRow>> rows = genericCsvRows(*bytes, separator);
        if (!rows)
            return rows.problem();
        const GenericImport imported = importFirstRows(*rows);
        if (imported.count == 0)
            return noGenericRowImported(imported.skipped);
        return ImportedChannels{imported.channels, imported.skipped + imported.notes};
    }
    ImportedChannels own;
    const Result<> read = channelsFromCsv(*bytes, separator, own.rows);
    // own.notes stays empty because the own layout imports all rows or none.
    if (!read)
        return read.problem();
    return own;
}

Result<> exportChannelsCsv(const QString& path, const ChannelRows& rows, CsvLayout layout) {
    const Result<QByteArray> csv =
        layout == CsvLayout::Generic ? channelsToGenericCsv(rows) : channelsToCsv(rows);
    if (!csv)
        return csv.problem();
    return writeFileAtomically(path, *csv);
}

} // namespace vantrel

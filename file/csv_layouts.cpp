#include "file/csv_layouts.h"

#include "file/channel_csv.h"
#include "file/file_io.h"
#include "file/generic_csv.h"
#include "i18n/regular_file.h"

namespace vantrel {

Result<ImportedChannels> importChannelsCsvAnyLayout(const QString& path, QChar separator) {
    const Result<QByteArray> bytes = readRegularFile(path);
    if (!bytes)
        return bytes.problem();
    if (isGenericCsv(*bytes)) {
        const Result<GenericCsvChannels> generic = channelsFromGenericCsv(*bytes, separator);
        if (!generic)
            return generic.problem();
        return ImportedChannels{generic->rows, generic->leftOut};
    }
    ImportedChannels own;
    const Result<> read = channelsFromCsv(*bytes, separator, own.rows);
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

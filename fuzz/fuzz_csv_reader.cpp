// libFuzzer target for the channel CSV import, both layouts: any bytes must import or
// be refused without a crash or a sanitizer report, and whatever imports must export
// and import back the same, with either decimal separator.
#include "file/channel_csv.h"
#include "file/generic_csv.h"
#include "file/generic_import.h"

#include <cstdint>
#include <cstdlib>
#include <optional>

using namespace vantrel;

namespace {

void ownLayoutRoundTrip(const QByteArray& bytes, QChar separator) {
    ChannelRows rows;
    if (!channelsFromCsv(bytes, separator, rows).ok())
        return;
    const Result<QByteArray> exported = channelsToCsv(rows);
    if (!exported.ok())
        std::abort();
    ChannelRows again;
    if (!channelsFromCsv(*exported, separator, again).ok() || again != rows)
        std::abort();
}

// The generic layout holds more than our channels do, so only what it imported must
// come back: the channels, not the file.
std::optional<ChannelRows> genericChannels(const QByteArray& bytes, QChar separator) {
    const Result<QList<GenericCsvRow>> rows = genericCsvRows(bytes, separator);
    if (!rows.ok())
        return std::nullopt;
    const GenericImport imported = importFirstRows(*rows);
    if (imported.count == 0)
        return std::nullopt;
    return imported.channels;
}

void genericLayoutRoundTrip(const QByteArray& bytes, QChar separator) {
    const std::optional<ChannelRows> read = genericChannels(bytes, separator);
    if (!read)
        return;
    const Result<QByteArray> exported = channelsToGenericCsv(*read);
    if (!exported.ok())
        std::abort();
    const std::optional<ChannelRows> again = genericChannels(*exported, separator);
    if (!again || *again != *read)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<int>(size));
    for (const char separator : {'.', ','}) {
        ownLayoutRoundTrip(bytes, QLatin1Char(separator));
        genericLayoutRoundTrip(bytes, QLatin1Char(separator));
    }
    return 0;
}

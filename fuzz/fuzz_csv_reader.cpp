// libFuzzer target for the channel CSV import: any bytes must import or be refused
// without a crash or a sanitizer report, and whatever imports must export and import
// back the same, with either decimal separator.
#include "file/channel_csv.h"

#include <cstdint>
#include <cstdlib>

using namespace vantrel;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<int>(size));
    for (const char separator : {'.', ','}) {
        ChannelRows rows;
        if (!channelsFromCsv(bytes, QLatin1Char(separator), rows).ok())
            continue;
        const Result<QByteArray> exported = channelsToCsv(rows);
        if (!exported.ok())
            std::abort();
        ChannelRows again;
        if (!channelsFromCsv(*exported, QLatin1Char(separator), again).ok() || again != rows)
            std::abort();
    }
    return 0;
}

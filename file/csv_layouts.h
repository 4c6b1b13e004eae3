#pragma once

#include "codeplug/channel_row.h"
#include "i18n/result.h"

#include <QChar>
#include <QString>
#include <optional>

namespace vantrel {

// The two channel CSV layouts: our own (the default) and the generic one of amateur
// tools.
enum class CsvLayout { Own, Generic };

// The channels of a CSV file of either layout, told apart by the header row, and
// the note on channels left out (only the generic layout may hold more than 16).
struct ImportedChannels {
    ChannelRows rows;
    std::optional<Problem> note;
};

Result<ImportedChannels> importChannelsCsvAnyLayout(const QString& path, QChar separator);

// Writes the channels in the layout given; the file is replaced in one step.
Result<> exportChannelsCsv(const QString& path, const ChannelRows& rows,
                           CsvLayout layout = CsvLayout::Own);

} // namespace vantrel

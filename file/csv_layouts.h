#pragma once

#include "codeplug/channel_row.h"
#include "i18n/result.h"

#include <QChar>
#include <QList>
#include <QString>
#include <optional>

namespace vantrel {

// The two channel CSV layouts: our own (the default) and the generic one of amateur
// tools.
enum class CsvLayout { Own, Generic };

// The channels of a CSV file of either layout, told apart by the header row, and the
// lines to tell the user: for the generic layout, every row that cannot be imported
// with its reason, the rows read other than written, and the rows left out past 16.
struct ImportedChannels {
    ChannelRows rows;
    QList<Problem> notes;
};

// Our own layout is all or nothing: the first bad row refuses the file. The generic
// layout takes its first 16 importable rows and is refused only when none can be
// imported, the problem naming every row and its reason (up to 20).
Result<ImportedChannels> importChannelsCsvAnyLayout(const QString& path, QChar separator);

// Whether nothing can be imported from a generic file: the problem that says so and
// names the rows skipped.
Problem noGenericRowImported(const QList<Problem>& skipped);

// Writes the channels in the layout given; the file is replaced in one step.
Result<> exportChannelsCsv(const QString& path, const ChannelRows& rows,
                           CsvLayout layout = CsvLayout::Own);

} // namespace vantrel

/*
 * Builds the message for a cell that cannot be sent, naming it by its column's row-0 text or, when
 * that is empty, by the column's fallback name.
 */
#include "radio/channel_cell_error.h"

#include "radio/memory_map_messages.h"

namespace vantrel {

QString unsendableCellText(const ChannelTable& table, int column, int row) {
    QString name = table.cell(column, 0);
    if (name.isEmpty())
        name = columnFallbackName(column);
    return unsendableCellMessage(row, name, table.cell(column, row));
}

} // namespace vantrel

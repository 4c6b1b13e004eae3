/*
 * Copies channel values between the table and detached ChannelRow arrays, columns 1..7 for each
 * row 1..16, with rows[0] holding channel 1.
 */
#include "codeplug/channel_row.h"

namespace vantrel {

ChannelRow channelRowOf(const ChannelTable& table, int row) {
    ChannelRow cells;
    for (int column = ChannelTable::Frequency1; column < ChannelTable::ColumnCount; ++column)
        cells.setCell(column, table.cell(column, row));
    return cells;
}

void setChannelRow(ChannelTable& table, int row, const ChannelRow& cells) {
    // setCell emits cellChanged for each cell that differs, so replacing a row notifies column by
    // column.
    for (int column = ChannelTable::Frequency1; column < ChannelTable::ColumnCount; ++column)
        table.setCell(column, row, cells.cell(column));
}

ChannelRows rowsOf(const ChannelTable& table) {
    ChannelRows rows;
    for (int row = 1; row <= ChannelTable::ChannelCount; ++row)
        rows[row - 1] = channelRowOf(table, row);
    return rows;
}

void setRows(ChannelTable& table, const ChannelRows& rows) {
    for (int row = 1; row <= ChannelTable::ChannelCount; ++row)
        setChannelRow(table, row, rows[row - 1]);
}

} // namespace vantrel

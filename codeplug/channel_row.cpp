#include "codeplug/channel_row.h"

namespace vantrel {

namespace {

ChannelRow rowOf(const ChannelTable& table, int row) {
    ChannelRow cells;
    for (int column = ChannelTable::Frequency1; column < ChannelTable::ColumnCount; ++column)
        cells.setCell(column, table.cell(column, row));
    return cells;
}

} // namespace

ChannelRows rowsOf(const ChannelTable& table) {
    ChannelRows rows;
    for (int row = 1; row <= ChannelTable::ChannelCount; ++row)
        rows[row - 1] = rowOf(table, row);
    return rows;
}

void setRows(ChannelTable& table, const ChannelRows& rows) {
    for (int row = 1; row <= ChannelTable::ChannelCount; ++row)
        for (int column = ChannelTable::Frequency1; column < ChannelTable::ColumnCount; ++column)
            table.setCell(column, row, rows[row - 1].cell(column));
}

} // namespace vantrel

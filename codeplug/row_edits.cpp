/*
 * Edits whole channel rows through channelRowOf, setChannelRow and clearRow, with no checks on
 * single cells. Inserting and duplicating both open a gap with openRowAt, which shifts rows down
 * from the bottom, and they fill the opened row only once that has succeeded.
 */
#include "codeplug/row_edits.h"

#include "codeplug/channel_table.h"

namespace vantrel {

namespace {

// Rows `row`..15 move down by one; `row` keeps its cells until overwritten.
Result<> openRowAt(ChannelTable& table, int row) {
    // An occupied channel 16, or a row outside the channel rows, is refused before anything moves,
    // so nothing changes.
    if (table.channelExists(ChannelTable::ChannelCount) || !ChannelTable::isChannelRow(row))
        return Problem(ProgramText::RowsFull);
    // Copies run from the bottom up so that each row is read before it is overwritten. Example:
    // opening row 3 copies 15 to 16, then 14 to 15, down to 3 to 4.
    for (int moved = ChannelTable::ChannelCount; moved > row; --moved)
        setChannelRow(table, moved, channelRowOf(table, moved - 1));
    return Result<>();
}

} // namespace

QList<ChannelRow> channelRows(const ChannelTable& table, const QList<int>& rows) {
    QList<ChannelRow> cells;
    for (int row : rows)
        cells << channelRowOf(table, row);
    return cells;
}

void placeRows(ChannelTable& table, int firstRow, const QList<ChannelRow>& rows) {
    for (int index = 0; index < rows.size(); ++index)
        if (ChannelTable::isChannelRow(firstRow + index))
            setChannelRow(table, firstRow + index, rows.at(index));
}

void clearRows(ChannelTable& table, const QList<int>& rows) {
    for (int row : rows)
        table.clearRow(row);
}

Result<> insertEmptyRow(ChannelTable& table, int row) {
    const Result<> opened = openRowAt(table, row);
    if (opened)
        table.clearRow(row);
    return opened;
}

Result<> duplicateRow(ChannelTable& table, int row) {
    // Row 16 has no row below it to receive the copy.
    if (row >= ChannelTable::ChannelCount)
        return Problem(ProgramText::RowsFull);
    const Result<> opened = openRowAt(table, row + 1);
    // Row `row` is unchanged by the shift, so it still holds the channel being copied.
    if (opened)
        setChannelRow(table, row + 1, channelRowOf(table, row));
    return opened;
}

void swapRows(ChannelTable& table, int row, int other) {
    const ChannelRow moving = channelRowOf(table, row);
    setChannelRow(table, row, channelRowOf(table, other));
    setChannelRow(table, other, moving);
}

} // namespace vantrel

#pragma once

#include "codeplug/channel_row.h"
#include "i18n/result.h"

#include <QList>

namespace vantrel {

class ChannelTable;

// Changes of whole channel rows, as the grid's context menu makes them. Rows are
// channel rows 1..16; the channel numbers stay where they are.

// The channels of the given rows, in the order given.
QList<ChannelRow> channelRows(const ChannelTable& table, const QList<int>& rows);
// Puts the rows into the table from `firstRow` down (as many as fit).
void placeRows(ChannelTable& table, int firstRow, const QList<ChannelRow>& rows);
// Empties the given rows.
void clearRows(ChannelTable& table, const QList<int>& rows);

// Moves rows `row`..15 down by one and empties `row`. Refused, changing nothing, when
// channel 16 holds a channel, which would be pushed out.
Result<> insertEmptyRow(ChannelTable& table, int row);
// Inserts a copy of `row` below it, moving the rows below down by one. Refused, changing
// nothing, when channel 16 holds a channel (or is the row copied).
Result<> duplicateRow(ChannelTable& table, int row);
// Swaps the two rows.
void swapRows(ChannelTable& table, int row, int other);

} // namespace vantrel

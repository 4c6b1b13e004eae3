#pragma once

#include "codeplug/channel_table.h"

#include <QString>
#include <array>

namespace vantrel {

// One channel away from the table: the texts of its value columns, Frequency1 ..
// SwitchB. The read fills rows, the write, the file and CSV take them.
struct ChannelRow {
    static constexpr int ValueCount = ChannelTable::ColumnCount - 1;

    // By column - 1: values[0] is Frequency1, values[6] SwitchB.
    std::array<QString, ValueCount> values;

    // The text of a value column (ChannelTable::Frequency1 .. SwitchB).
    const QString& cell(int column) const { return values[column - 1]; }
    void setCell(int column, const QString& text) { values[column - 1] = text; }

    // A channel exists exactly when its first frequency is set.
    bool exists() const { return !cell(ChannelTable::Frequency1).isEmpty(); }

    bool operator==(const ChannelRow& other) const { return values == other.values; }
    bool operator!=(const ChannelRow& other) const { return values != other.values; }
};

// The sixteen channels: rows[0] is channel 1.
using ChannelRows = std::array<ChannelRow, ChannelTable::ChannelCount>;

// Columns 1..7 of one channel row (1..16) of the table, and their replacement.
ChannelRow channelRowOf(const ChannelTable& table, int row);
void setChannelRow(ChannelTable& table, int row, const ChannelRow& cells);

// Columns 1..7 of rows 1..16 of the table.
ChannelRows rowsOf(const ChannelTable& table);
// Replaces columns 1..7 of rows 1..16 of the table; headings and numbers stay.
void setRows(ChannelTable& table, const ChannelRows& rows);

} // namespace vantrel

/*
 * Stores the 17x8 grid of texts and fills the fixed channel numbers at construction. Every write
 * goes through setCell, which ignores anything outside the headings and value cells and emits
 * cellChanged only for an actual change.
 */
#include "codeplug/channel_table.h"

namespace vantrel {

ChannelTable::ChannelTable(QObject* parent) : QObject(parent) {
    for (int row = 1; row <= ChannelCount; ++row)
        cells_[row][Number] = QString::number(row).rightJustified(2, QLatin1Char('0'));
}

QString ChannelTable::cell(int column, int row) const {
    // Coordinates outside the grid give an empty text rather than an error.
    if (column < 0 || column >= ColumnCount || row < 0 || row >= RowCount)
        return QString();
    return cells_[row][column];
}

void ChannelTable::setCell(int column, int row, const QString& text) {
    const bool heading = row == 0 && column >= 0 && column < ColumnCount;
    const bool value = isChannelRow(row) && isValueColumn(column);
    if (!heading && !value)
        return;
    // Equal text emits nothing, so clearing an already empty row is silent.
    if (cells_[row][column] == text)
        return;
    cells_[row][column] = text;
    emit cellChanged(column, row);
}

void ChannelTable::clearChannels() {
    // Column by column, each from row 1 to row 16.
    for (int column = Frequency1; column < ColumnCount; ++column)
        for (int row = 1; row <= ChannelCount; ++row)
            setCell(column, row, QString());
}

void ChannelTable::clearRow(int row) {
    for (int column = Frequency1; column < ColumnCount; ++column)
        setCell(column, row, QString());
}

} // namespace vantrel

/*
 * Copies the sixteen channel rows between a ChannelTable and a ChannelCells value. It converts
 * between the table's 1-based columns and rows and the arrays' 0-based indexes, and it can carry
 * vocabulary words into another language on the copy.
 */
#include "file/channel_cells.h"

#include "codeplug/cell_words.h"
#include "codeplug/channel_table.h"
#include "i18n/vocabulary.h"

namespace vantrel {

ChannelCells cellsOf(const ChannelTable& table) {
    ChannelCells cells;
    for (int row = 1; row <= ChannelTable::ChannelCount; ++row)
        for (int column = 1; column <= ChannelCells::ValueCount; ++column)
            cells.rows[row - 1][column - 1] = table.cell(column, row);
    return cells;
}

// Takes the cells by value and returns the changed copy, so the caller's cells stay as they were.
ChannelCells carryWords(ChannelCells cells, const VocabularyWords& to) {
    for (ChannelCells::Row& row : cells.rows) {
        for (int column = 1; column <= ChannelCells::ValueCount; ++column)
            row[column - 1] = carryCellWord(column, row[column - 1], to);
    }
    return cells;
}

void applyCells(const ChannelCells& cells, ChannelTable& table) {
    table.clearChannels();
    for (int row = 1; row <= ChannelTable::ChannelCount; ++row)
        for (int column = 1; column <= ChannelCells::ValueCount; ++column)
            table.setCell(column, row, cells.rows[row - 1][column - 1]);
}

} // namespace vantrel

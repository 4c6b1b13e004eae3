/*
 * Carries the vocabulary words held in channel cells into another language's words, column by
 * column, through carryWord with the words each column may hold. carryWords does this on detached
 * rows over every value column, and the frequency columns pass through the default case unchanged.
 * translateCells does the same in place on the table's word columns.
 */
#include "codeplug/cell_words.h"

#include "codeplug/channel_table.h"
#include "i18n/vocabulary.h"

namespace vantrel {

namespace {

// The columns that hold vocabulary words; the frequency columns are left out.
constexpr int kWordColumns[] = {ChannelTable::Tone1, ChannelTable::Tone2, ChannelTable::Power,
                                ChannelTable::SwitchA, ChannelTable::SwitchB};

} // namespace

QString carryCellWord(int column, const QString& text, const VocabularyWords& to) {
    switch (column) {
    case ChannelTable::Tone1:
    case ChannelTable::Tone2:
        return carryWord(text, {&VocabularyWords::OffWord}, to);
    case ChannelTable::Power:
        return carryWord(text, {&VocabularyWords::HighWord, &VocabularyWords::LowWord}, to);
    case ChannelTable::SwitchA:
    case ChannelTable::SwitchB:
        return carryWord(text, {&VocabularyWords::OffWord, &VocabularyWords::OnWord}, to);
    default:
        return text;
    }
}

ChannelRows carryWords(ChannelRows rows, const VocabularyWords& to) {
    for (ChannelRow& row : rows)
        for (int column = ChannelTable::Frequency1; column < ChannelTable::ColumnCount; ++column)
            row.setCell(column, carryCellWord(column, row.cell(column), to));
    return rows;
}

void translateCells(ChannelTable& table, const VocabularyWords& to) {
    // The table's setCell emits cellChanged only for cells whose text differs, so untranslated
    // cells stay silent.
    for (int row = 1; row <= ChannelTable::ChannelCount; ++row)
        for (int column : kWordColumns)
            table.setCell(column, row, carryCellWord(column, table.cell(column, row), to));
}

} // namespace vantrel

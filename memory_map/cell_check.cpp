#include "memory_map/cell_check.h"

#include "codeplug/cell_words.h"
#include "codeplug/channel_row.h"
#include "codeplug/channel_table.h"
#include "codeplug/frequency_limits.h"
#include "codeplug/frequency_text.h"
#include "i18n/vocabulary.h"
#include "memory_map/channel_cell_error.h"
#include "memory_map/frequency_codec.h"
#include "memory_map/tone_codec.h"

namespace vantrel {

namespace {

// A switch cell must be empty or one of its column's two words.
bool isSwitchWord(int column, const QString& text, const VocabularyWords& words) {
    if (text.isEmpty())
        return true;
    if (column == ChannelTable::Power)
        return text == words.HighWord || text == words.LowWord;
    return text == words.OnWord || text == words.OffWord;
}

// A frequency the memory map can hold but the radio cannot tune (a file may hold
// 999.99999).
bool outsideRadio(const QString& cell) {
    const std::optional<std::int64_t> units = cellTenHertz(cell);
    return units && !isTunable(*units);
}

bool isFrequencyColumn(int column) {
    return column == ChannelTable::Frequency1 || column == ChannelTable::Frequency2;
}

// The sentence of a refused cell: it says why when that is more than its shape.
ProgramText sentenceOf(int column, const QString& text) {
    if (isFrequencyColumn(column) && outsideRadio(text))
        return ProgramText::CellFrequencyOutsideRadio;
    if (!isFrequencyColumn(column) && isNonOctalDcs(text.trimmed()))
        return ProgramText::CellDcsNotOctal;
    return ProgramText::UnsendableCell;
}

// Whether a cell of a row holding the English words can be written.
bool writableCell(const ChannelRow& cells, int column, const VocabularyWords& english) {
    switch (column) {
    case ChannelTable::Frequency1:
    case ChannelTable::Frequency2:
        return encodeFrequency(cells, column).has_value() && !outsideRadio(cells.cell(column));
    case ChannelTable::Tone1:
    case ChannelTable::Tone2:
        return encodeTone(cells, column, english.OffWord).has_value();
    default:
        return isSwitchWord(column, cells.cell(column), english);
    }
}

} // namespace

std::optional<Problem> cellWriteProblem(const ChannelTable& table, int column, int row) {
    const VocabularyWords& english = vocabularyOf(Language::English);
    ChannelRow cells;
    // Carrying changes only words their column takes, so a refused cell reads the same
    // in the table, which also holds the column's heading.
    cells.setCell(column, carryCellWord(column, table.cell(column, row), english));
    if (writableCell(cells, column, english))
        return std::nullopt;
    return unsendableCell(table, column, row, sentenceOf(column, cells.cell(column)));
}

} // namespace vantrel

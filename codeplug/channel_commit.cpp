/*
 * Commits an edited channel cell. Frequency texts are rewritten into canonical form by
 * canonicalFrequency. A row whose Frequency1 is set while Tone1 is still empty is treated as new
 * and filled with default words. A failed format returns the invalidFloat problem and leaves the
 * cell's text as typed.
 */
#include "codeplug/channel_commit.h"

#include "codeplug/channel_table.h"
#include "codeplug/frequency_text.h"
#include "i18n/stored_texts.h"

namespace vantrel {

Result<> sendcell(ChannelTable& table, int column, int row, QChar separator) {
    const QString text = table.cell(column, row);
    const std::optional<QString> canonical = canonicalFrequency(text, separator);
    if (!canonical)
        return invalidFloat(text);
    table.setCell(column, row, *canonical);
    return Result<>();
}

namespace {

bool isFrequencyColumn(int column) {
    return column == ChannelTable::Frequency1 || column == ChannelTable::Frequency2;
}

void fillNewChannelDefaults(ChannelTable& table, int row, const StoredTexts& words) {
    // Frequency2 is copied after Frequency1 was formatted, so both cells hold the canonical text.
    table.setCell(ChannelTable::Frequency2, row, table.cell(ChannelTable::Frequency1, row));
    table.setCell(ChannelTable::Tone1, row, words.OffWord);
    table.setCell(ChannelTable::Tone2, row, words.OffWord);
    table.setCell(ChannelTable::Power, row, words.HighWord);
    table.setCell(ChannelTable::SwitchA, row, words.OnWord);
    table.setCell(ChannelTable::SwitchB, row, words.OffWord);
}

} // namespace

Result<> sendallcell(ChannelTable& table, int column, int row, const StoredTexts& words,
                     QChar separator) {
    if (!ChannelTable::isChannelRow(row))
        return Result<>();
    // An empty Tone1 marks a new channel, since each channel committed through here gets its Tone1
    // word from fillNewChannelDefaults.
    if (table.channelExists(row) && table.cell(ChannelTable::Tone1, row).isEmpty()) {
        // A new channel. Its Frequency1 is what gets formatted, whichever cell of the
        // row was edited: formatting a tone or word cell could only fail, and would
        // leave the channel without its defaults.
        const Result<> formatted = sendcell(table, ChannelTable::Frequency1, row, separator);
        if (formatted)
            fillNewChannelDefaults(table, row, words);
        return formatted;
    }
    // An empty frequency cell is not formatted; an empty Frequency1 then falls through to the
    // clear below.
    if (!table.cell(column, row).isEmpty() && isFrequencyColumn(column))
        return sendcell(table, column, row, separator);
    // Editing any cell of a row without Frequency1 wipes the whole row, so no partial channel is
    // left behind.
    if (!table.channelExists(row))
        table.clearRow(row);
    return Result<>();
}

} // namespace vantrel

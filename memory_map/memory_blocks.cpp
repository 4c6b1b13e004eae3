/*
 * Turns the two read replies of a channel into table cells, and turns the whole channel table, the
 * options and the band into the blocks a write sends. decodeChannel reads the first frequency
 * before anything else and returns an empty row when it is erased. Otherwise it reads the second
 * frequency and both tones, returns the first that fails, and then fills the flags from one digit
 * of the tone reply. encodeWrite checks every cell of a row before building that row's two blocks,
 * then encodes the options and lastly the band, so the problem reported is the first one met in
 * that order.
 */
#include "memory_map/memory_blocks.h"

#include "codeplug/cell_words.h"
#include "codeplug/channel_table.h"
#include "memory_map/band_codec.h"
#include "memory_map/cell_check.h"
#include "memory_map/channel_flags_codec.h"
#include "memory_map/frequency_codec.h"
#include "memory_map/hex_text.h"
#include "memory_map/memory_map_messages.h"
#include "memory_map/options_codec.h"
#include "memory_map/tone_codec.h"

#include <optional>

namespace vantrel {

Result<ChannelRow> decodeChannel(const QString& frequencyReply, const QString& toneReply,
                                 const ReadStyle& style) {
    const auto frequency1 =
        decodeFrequency(frequencyReply, Frequency1ReplyPosition, style.separator);
    if (!frequency1)
        return frequency1.problem();
    ChannelRow cells;
    // An erased first frequency returns a row with no cells set, so damage in the rest of an empty
    // channel's blocks is never reported.
    if (frequency1->isEmpty())
        return cells;
    const auto frequency2 =
        decodeFrequency(frequencyReply, Frequency2ReplyPosition, style.separator);
    // mid counts from 0 and skips the eight header digits, so tone 1 is data bytes 0-1 and tone 2
    // is data bytes 2-3, each still in stored order.
    const auto tone1 = decodeTone(toneReply.mid(8, 4), style.words.OffWord);
    const auto tone2 = decodeTone(toneReply.mid(12, 4), style.words.OffWord);
    // The failures are checked in the order second frequency, tone 1, tone 2, and the first one
    // found is returned.
    for (const auto* result : {&frequency2, &tone1, &tone2}) {
        if (!*result)
            return result->problem();
    }
    cells.setCell(ChannelTable::Frequency1, *frequency1);
    cells.setCell(ChannelTable::Frequency2, *frequency2);
    cells.setCell(ChannelTable::Tone1, *tone1);
    cells.setCell(ChannelTable::Tone2, *tone2);
    // charAt counts from 1: header digits are 1-8 and data byte n is digits 9+2n and 10+2n, so 18
    // is the low digit of data byte 4, the byte right after the two tones.
    decodeChannelFlags(charAt(toneReply, 18), cells, style.words);
    return cells;
}

namespace {

// The cells in the order the two blocks of a row hold them.
constexpr int kBlockOrder[] = {
    ChannelTable::Frequency1, ChannelTable::Tone1,   ChannelTable::Frequency2, ChannelTable::Tone2,
    ChannelTable::Power,      ChannelTable::SwitchA, ChannelTable::SwitchB};

// The frequency block of a row whose cells are all writable: both frequencies.
QString frequencyBlock(const ChannelRow& cells) {
    // The dereferences rely on encodeWrite having checked every column of kBlockOrder with
    // cellWriteProblem before it calls this or toneBlock.
    return *encodeFrequency(cells, ChannelTable::Frequency1) +
           *encodeFrequency(cells, ChannelTable::Frequency2);
}

// The tone block of a row whose cells are all writable: both tones, the flags, "FFFFFF".
QString toneBlock(const ChannelRow& cells, const VocabularyWords& words) {
    return *encodeTone(cells, ChannelTable::Tone1, words.OffWord) +
           *encodeTone(cells, ChannelTable::Tone2, words.OffWord) +
           encodeChannelFlags(cells, words) + QLatin1String("FFFFFF");
}

} // namespace

Result<WriteBlocks> encodeWrite(const ChannelTable& channels,
                                const FunctionOptions::Indexes& options, const QString& band) {
    const VocabularyWords& words = vocabularyOf(Language::English);
    // The encoders compare with the English words only.
    const ChannelRows rows = carryWords(rowsOf(channels), words);
    WriteBlocks blocks;
    for (int row = 1; row <= ChannelTable::ChannelCount; ++row) {
        const ChannelRow& cells = rows[row - 1];
        for (int column : kBlockOrder) {
            // All seven cells of a row are checked before its blocks are built, and rows are
            // checked in order, so the error names the lowest refused row and, within it, the
            // first column in block order.
            if (const std::optional<Problem> refused = cellWriteProblem(channels, column, row))
                return *refused;
        }
        blocks.frequency[row - 1] = frequencyBlock(cells);
        blocks.tone[row - 1] = toneBlock(cells, words);
    }
    const auto optionsBlock = encodeOptions(options);
    if (!optionsBlock)
        return optionsBlock.problem();
    blocks.options = *optionsBlock;
    // The band is checked only after the options encode, and an empty band gets its own problem
    // instead of being passed to encodeBand.
    if (band.isEmpty())
        return noBandSelected();
    const auto bandBlock = encodeBand(band);
    if (!bandBlock)
        return bandBlock.problem();
    blocks.band = *bandBlock;
    return blocks;
}

} // namespace vantrel

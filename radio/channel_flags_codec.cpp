/*
 * Converts between a channel's power, switch A and switch B cells and a hex flag byte. The three
 * states give an index 0..7 into kFlagBytes. flagIndex reads that index back from the byte's low
 * digit, sendCan turns it into cell words, and writecan and encodeChannelFlags go the other way.
 */
#include "radio/channel_flags_codec.h"

#include <array>

namespace vantrel {

namespace {
// Index 4 x high power + 2 x switch A on + switch B off, and the flag byte it gives.
constexpr std::array<const char*, 8> kFlagBytes = {"F4", "F5", "F6", "F7", "FC", "FD", "FE", "FF"};
// Each digit is the last digit of the kFlagBytes entry at the same index, so flagIndex undoes the
// encoding.
constexpr char kLowDigits[] = "4567CDEF";

int flagIndex(QChar lowDigit) {
    for (int index = 0; index < 8; ++index) {
        if (lowDigit == QLatin1Char(kLowDigits[index]))
            return index;
    }
    // An unknown digit gives index 0: low power, switch A off, switch B on.
    return 0;
}
} // namespace

ChannelFlagTexts sendCan(QChar lowDigit, const VocabularyWords& words) {
    const int index = flagIndex(lowDigit);
    // Bit 1 set means switch B off, the reverse of the other two bits.
    return {index & 4 ? words.HighWord : words.LowWord, index & 2 ? words.OnWord : words.OffWord,
            index & 1 ? words.OffWord : words.OnWord};
}

void sendCan(QChar lowDigit, int row, ChannelTable& table, const VocabularyWords& words) {
    const ChannelFlagTexts texts = sendCan(lowDigit, words);
    table.setCell(ChannelTable::Power, row, texts.Power);
    table.setCell(ChannelTable::SwitchA, row, texts.SwitchA);
    table.setCell(ChannelTable::SwitchB, row, texts.SwitchB);
}

QString encodeChannelFlags(const ChannelFlagTexts& cells, const VocabularyWords& words) {
    // A channel with all three cells empty gets "FF".
    if (QString(cells.Power + cells.SwitchA + cells.SwitchB).isEmpty())
        return QStringLiteral("FF");
    // Any text other than the matching word counts as the opposite state: Power High, SwitchA Off,
    // SwitchB Off give 4+0+1=5, which is "FD".
    const int index = 4 * (cells.Power == words.HighWord) + 2 * (cells.SwitchA == words.OnWord) +
                      (cells.SwitchB == words.OffWord);
    return QLatin1String(kFlagBytes[index]);
}

QString writecan(const ChannelTable& table, int row, const VocabularyWords& words) {
    return encodeChannelFlags({table.cell(ChannelTable::Power, row),
                               table.cell(ChannelTable::SwitchA, row),
                               table.cell(ChannelTable::SwitchB, row)},
                              words);
}

} // namespace vantrel

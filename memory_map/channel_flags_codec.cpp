/*
 * Maps the Power, SwitchA and SwitchB cells to and from the flag byte through one three-bit index
 * shared by kFlagBytes for writing and kLowDigits for reading.
 */
#include "memory_map/channel_flags_codec.h"

#include <array>

namespace vantrel {

namespace {
// Index 4 x high power + 2 x switch A on + switch B off, and the flag byte it gives.
constexpr std::array<const char*, 8> kFlagBytes = {"F4", "F5", "F6", "F7", "FC", "FD", "FE", "FF"};
// Entry i is the low digit of kFlagBytes[i], so a digit's place here is its index.
constexpr char kLowDigits[] = "4567CDEF";

int flagIndex(QChar lowDigit) {
    for (int index = 0; index < 8; ++index) {
        if (lowDigit == QLatin1Char(kLowDigits[index]))
            return index;
    }
    // An unknown digit reads as index 0: Low, switch A OFF, switch B ON.
    return 0;
}
} // namespace

void decodeChannelFlags(QChar lowDigit, ChannelRow& row, const VocabularyWords& words) {
    const int index = flagIndex(lowDigit);
    row.setCell(ChannelTable::Power, index & 4 ? words.HighWord : words.LowWord);
    row.setCell(ChannelTable::SwitchA, index & 2 ? words.OnWord : words.OffWord);
    row.setCell(ChannelTable::SwitchB, index & 1 ? words.OffWord : words.OnWord);
}

QString encodeChannelFlags(const ChannelRow& row, const VocabularyWords& words) {
    const QString& power = row.cell(ChannelTable::Power);
    const QString& switchA = row.cell(ChannelTable::SwitchA);
    const QString& switchB = row.cell(ChannelTable::SwitchB);
    // Reading "FF" back gives index 7, High with A ON and B OFF, not three empty cells.
    if (power.isEmpty() && switchA.isEmpty() && switchB.isEmpty())
        return QStringLiteral("FF");
    // Each term counts only when the cell equals its word exactly. For example, High, A OFF, B OFF
    // gives 4 + 0 + 1 = 5, which is "FD".
    const int index =
        4 * (power == words.HighWord) + 2 * (switchA == words.OnWord) + (switchB == words.OffWord);
    return QLatin1String(kFlagBytes[index]);
}

} // namespace vantrel

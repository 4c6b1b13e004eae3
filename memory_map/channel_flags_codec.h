#pragma once

#include "codeplug/channel_row.h"
#include "i18n/vocabulary.h"

#include <QChar>

namespace vantrel {

// The channel flag byte (byte 4 of a channel's tone block): bit 3 high power, bit 1
// switch A on, bit 0 switch B off; bits 7..4 and 2 always set.

// Sets the Power, SwitchA and SwitchB cells of the row from the low hex digit of the
// flag byte; a digit outside 4..7, C..F reads like 4. Once called sendCan.
void decodeChannelFlags(QChar lowDigit, ChannelRow& row, const VocabularyWords& words);

// The two stored digits of the row's Power, SwitchA and SwitchB cells: "FF" when all
// three are empty; else each cell counts as set exactly when it equals its word
// (HighWord, OnWord, OffWord). Once called writecan.
QString encodeChannelFlags(const ChannelRow& row, const VocabularyWords& words);

} // namespace vantrel

#pragma once

#include "codeplug/channel_row.h"
#include "i18n/result.h"

#include <QChar>
#include <optional>

namespace vantrel {

// Frequencies in the radio: eight decimal digits in units of 10 Hz, packed two to a
// byte, least significant byte first (145.00000 MHz is 00 00 50 14). All FF is erased.

// Position of the first digit of byte 3 of each frequency field in a read reply.
constexpr int Frequency1ReplyPosition = 15;
constexpr int Frequency2ReplyPosition = 23;

// The cell text of the frequency field whose byte 3 starts at the given position of a
// read reply: nine characters with the given decimal separator, or the empty text for
// an erased field. A short reply or a non-decimal digit is an error. Once called
// sendfre.
Result<QString> decodeFrequency(const QString& reply, int position, QChar separator);

// The eight stored digits of a frequency cell of the row ("FFFFFFFF" for an empty
// cell); nothing for a text that is not three digits, a separator and five digits.
// Once called WriteFre.
std::optional<QString> encodeFrequency(const ChannelRow& row, int column);

} // namespace vantrel

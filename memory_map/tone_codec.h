#pragma once

#include "codeplug/channel_row.h"
#include "i18n/result.h"

#include <optional>

namespace vantrel {

// Squelch tones in the radio: a 16-bit value stored low byte first. CTCSS tones are
// four BCD digits of the tone in 0.1 Hz ("131.8" is 0x1318), DCS codes are 0x8000
// (normal) or 0xC000 (inverted) plus the three octal digits, and 0xFFFF is no tone.

// The cell text of a tone field given as its four hex digits in stored order (low byte
// first). A value whose first digit is none of 0, 1, 2, 8, C, F reads like a tone
// below 100 Hz. A DCS code with a digit 8 or 9 reads as it is stored ("D800N"): such a
// cell is shown flagged and Write refuses it. A field of other than four digits, or a
// letter where the tone or code has a digit, is an error. Once called sendCTC.
Result<QString> decodeTone(const QString& storedDigits, const QString& offWord);

// The four stored digits of a tone cell of the row: "FFFF" for an empty cell or the
// off word; nothing for a text that is no tone ("67.0", "131.8", "D023N", "D754I"),
// among them a code with a digit 8 or 9. Once called writeCTC.
std::optional<QString> encodeTone(const ChannelRow& row, int column, const QString& offWord);

// Whether a text is shaped like a DCS code but has a digit 8 or 9 ("D890I"), as a read
// of a radio holding such a value gives it.
bool isNonOctalDcs(const QString& text);

} // namespace vantrel

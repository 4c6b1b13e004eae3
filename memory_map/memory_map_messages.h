#pragma once

#include "i18n/problem.h"

#include <QString>

namespace vantrel {

// Every problem the memory map reports, in one place.

// What a block of the radio's memory holds, named for messages.
enum class MapField { Frequency, Tone, Options, Band, Calibration };

// A reply whose digits do not form a value of the field (too short, or a letter
// where a decimal digit belongs).
Problem unreadableReply(MapField field, const QString& replyHex);
// The radio did not answer a block read (nothing arrived, or only an acknowledge).
Problem noBlockReply(MapField field);
// The radio did not answer a block write with a fresh 0x06 (nothing, or another byte).
Problem writeNotAcknowledged(MapField field);
// A problem with one channel's blocks, led by the channel number.
Problem channelProblem(int row, const Problem& problem);
// A block of the write that is not sixteen hex digits.
Problem unsendableBlock(int address, const QString& blockDigits);
// A channel cell whose text has no encoding, named by its column heading (or, when
// the table has none, by its number). The sentence may add why: its placeholders are
// the channel, the column and the text.
Problem cellCannotBeWritten(int row, int column, const QString& heading, const QString& text,
                            ProgramText sentence = ProgramText::UnsendableCell);
// A function option whose index has no encoding; one its list lacks (as a read may
// give it) says to pick an entry.
Problem unsendableOption(int field, int index, bool listLacksIt = false);
// A band name not of the form "136-174MHz".
Problem unsendableBand(const QString& band);
// The write has no band to send.
Problem noBandSelected();
// Calibration values outside 0..255 or a low-voltage level outside 0..2.
Problem unsendableCalibration(int highPower, int lowPower, int lowVoltage);

} // namespace vantrel

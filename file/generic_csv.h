#pragma once

#include "codeplug/channel_row.h"
#include "i18n/result.h"

#include <QByteArray>
#include <QChar>
#include <QStringList>
#include <optional>

namespace vantrel {

// The generic channel CSV that amateur programming tools exchange:
// Location,Name,Frequency,Duplex,Offset,Tone,rToneFreq,cToneFreq,DtcsCode,... one line
// per channel, frequencies in MHz with six decimals. RX is Frequency with the
// receive tone, TX follows from Duplex and Offset; the tone columns name the squelch
// of both directions; Skip is the scan-add switch; busy lock has no column.

// Whether the header row of the bytes names the generic columns (Location and
// Frequency among them).
bool isGenericCsv(const QByteArray& bytes);

// Every column in the generic order, one CR LF line per existing channel. A cell the
// layout cannot express (a tone outside the tone list, a frequency that is no
// frequency) refuses the export, naming its channel and column.
Result<QByteArray> channelsToGenericCsv(const ChannelRows& rows);

// The channels of a generic CSV, with English words and frequencies written with the
// given separator, and the note on channels past the sixteenth when there are any.
struct GenericCsvChannels {
    ChannelRows rows;
    std::optional<Problem> leftOut;
};

// Checks every line first; the problem names each bad line (up to 20) with its line
// and column. Lines whose locations all lie within 1..16 go to those channels,
// otherwise the lines fill the channels in file order.
Result<GenericCsvChannels> channelsFromGenericCsv(const QByteArray& bytes, QChar separator);

} // namespace vantrel

#pragma once

#include "codeplug/channel_row.h"
#include "i18n/result.h"

#include <QByteArray>
#include <QChar>
#include <QList>
#include <QString>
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

// One data row of a generic CSV file as read: what the import list shows of it (the
// columns as written, the tone columns in brief), and its channel, with English words
// and frequencies written with the separator given, or the reason it cannot be one.
struct GenericCsvRow {
    int line = 0; // where the row starts in the file, from 1
    QString location;
    QString name;
    QString frequency;
    QString duplex;
    QString offset;
    QString tones;
    QString mode;
    std::optional<ChannelRow> channel; // none: the row cannot be imported
    std::optional<Problem> reason;     // why not
    std::optional<Problem> note;       // read other than written (a negative offset)

    bool importable() const { return channel.has_value(); }
};

// The data rows of a generic file, blank lines left out. A row can be imported when its
// mode is FM, NFM or empty, its frequencies lie within 100..550 MHz after duplex and
// offset, and its tones map to the tone list. Fails only for the file as a whole (bytes
// that are not UTF-8).
Result<QList<GenericCsvRow>> genericCsvRows(const QByteArray& bytes, QChar separator);

} // namespace vantrel

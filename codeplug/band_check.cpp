/*
 * Checks channel frequencies against a band whose range is parsed from its name. bandRange turns a
 * name like "136-174MHz" into inclusive limits in 10 Hz units. A cell that cellTenHertz cannot
 * read counts as inside, so only readable frequencies are ever reported. channelsOutsideBand
 * applies this to both frequency cells of each existing channel, and listChannelsOutsideBand joins
 * the result into message text.
 */
#include "codeplug/band_check.h"

#include "codeplug/frequency_limits.h"
#include "codeplug/frequency_text.h"
#include "i18n/text_joins.h"

namespace vantrel {

namespace {

// A cell with no reading, empty or not a frequency, counts as inside; both limits belong to the
// band.
bool inside(const QString& cell, const BandRange& range) {
    const std::optional<std::int64_t> units = cellTenHertz(cell);
    return !units || (*units >= range.low && *units <= range.high);
}

} // namespace

std::optional<BandRange> bandRange(const QString& band) {
    // "136-174MHz", read by hand: it is read at start, where a regular expression
    // would bring up its engine for this alone.
    const auto digits = [&band](int from) {
        // The indexing stays in range only because the size check of 10 runs first in the
        // condition below, and || stops early.
        for (int i = from; i < from + 3; ++i)
            if (band[i] < QLatin1Char('0') || band[i] > QLatin1Char('9'))
                return false;
        return true;
    };
    if (band.size() != 10 || !digits(0) || band[3] != QLatin1Char('-') || !digits(4) ||
        !band.endsWith(QLatin1String("MHz")))
        return std::nullopt;
    // e.g. "136-174MHz" gives low 136 * TenHertzPerMHz and high 174 * TenHertzPerMHz.
    return BandRange{band.left(3).toLongLong() * TenHertzPerMHz,
                     band.mid(4, 3).toLongLong() * TenHertzPerMHz};
}

bool frequencyOutsideBand(const QString& cell, const QString& band) {
    const std::optional<BandRange> range = bandRange(band);
    return range && !inside(cell, *range);
}

QList<ChannelOutsideBand> channelsOutsideBand(const ChannelRows& rows, const QString& band) {
    QList<ChannelOutsideBand> outside;
    const std::optional<BandRange> range = bandRange(band);
    if (!range)
        return outside;
    // Rows are counted from 0 here, so the reported channel number is row + 1.
    for (int row = 0; row < int(rows.size()); ++row) {
        if (!rows[row].exists())
            continue; // without a first frequency the radio has no channel there
        QStringList frequencies;
        for (int column : {ChannelTable::Frequency1, ChannelTable::Frequency2}) {
            const QString& cell = rows[row].cell(column);
            // When TX holds the same text as RX and both lie outside, it is listed once.
            if (!inside(cell, *range) && !frequencies.contains(cell))
                frequencies << cell;
        }
        if (!frequencies.isEmpty())
            outside.append({row + 1, frequencies});
    }
    return outside;
}

QString listChannelsOutsideBand(const QList<ChannelOutsideBand>& channels) {
    QStringList items;
    for (const ChannelOutsideBand& channel : channels) {
        // Each channel becomes its number with its outside frequencies as a note, e.g. "7
        // (400.00000, 480.00000)".
        items << withNote(QString::number(channel.channel), listed(channel.frequencies));
    }
    return listed(items);
}

} // namespace vantrel

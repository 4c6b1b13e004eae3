#include "codeplug/band_check.h"

#include "codeplug/frequency_limits.h"
#include "codeplug/frequency_text.h"

#include <QRegularExpression>

namespace vantrel {

namespace {

bool inside(const QString& cell, const BandRange& range) {
    const std::optional<std::int64_t> units = cellTenHertz(cell);
    return !units || (*units >= range.low && *units <= range.high);
}

} // namespace

std::optional<BandRange> bandRange(const QString& band) {
    static const QRegularExpression shape(QStringLiteral("^(\\d{3})-(\\d{3})MHz$"));
    const QRegularExpressionMatch match = shape.match(band);
    if (!match.hasMatch())
        return std::nullopt;
    return BandRange{match.captured(1).toLongLong() * TenHertzPerMHz,
                     match.captured(2).toLongLong() * TenHertzPerMHz};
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
    for (int row = 0; row < int(rows.size()); ++row) {
        if (!rows[row].exists())
            continue; // without a first frequency the radio has no channel there
        QStringList frequencies;
        for (int column : {ChannelTable::Frequency1, ChannelTable::Frequency2}) {
            const QString& cell = rows[row].cell(column);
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
        items << QStringLiteral("%1 (%2)")
                     .arg(channel.channel)
                     .arg(channel.frequencies.join(QLatin1String(", ")));
    }
    return items.join(QLatin1String(", "));
}

} // namespace vantrel

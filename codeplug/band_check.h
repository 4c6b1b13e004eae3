#pragma once

#include "codeplug/channel_row.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>

namespace vantrel {

// The limits of a band, both inside it, in units of 10 Hz.
struct BandRange {
    std::int64_t low;
    std::int64_t high;
};

// The range of a band name of the form "136-174MHz"; nothing for another name.
std::optional<BandRange> bandRange(const QString& band);

// Whether a frequency cell lies outside the band; false for a text that is no
// frequency and for a band name that gives no range.
bool frequencyOutsideBand(const QString& cell, const QString& band);

// A channel with a frequency outside the band: its number (1..16) and the frequency
// cells (RX, then TX when it differs) that lie outside, as the cells hold them.
struct ChannelOutsideBand {
    int channel;
    QStringList frequencies;

    bool operator==(const ChannelOutsideBand& other) const {
        return channel == other.channel && frequencies == other.frequencies;
    }
};

// The channels whose RX or TX frequency lies outside the band, in channel order.
// The radio may be unable to use them, yet they are the user's to keep: callers warn
// and go on. Channels without a first frequency (none in the radio), empty cells,
// texts that are no frequency (Write names those) and a band name that gives no range
// are passed over.
QList<ChannelOutsideBand> channelsOutsideBand(const ChannelRows& rows, const QString& band);

// The channels for a message: "3 (446.00625), 7 (400.00000, 480.00000)".
QString listChannelsOutsideBand(const QList<ChannelOutsideBand>& channels);

} // namespace vantrel

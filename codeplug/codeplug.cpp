/*
 * Resets the options and channels together, and counts the channels that exist.
 */
#include "codeplug/codeplug.h"

namespace vantrel {

void ClearCodeplug(FunctionOptions& options, ChannelTable& channels) {
    options.setIndexes(FunctionOptions::ClearedIndexes);
    channels.clearChannels();
}

int channelsInUse(const ChannelTable& channels) {
    int used = 0;
    // Only rows 1..16 are counted; row 0 holds headings.
    for (int row = 1; row <= ChannelTable::ChannelCount; ++row)
        used += channels.channelExists(row) ? 1 : 0;
    return used;
}

} // namespace vantrel

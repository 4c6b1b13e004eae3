#include "codeplug/codeplug.h"

namespace vantrel {

void ClearCodeplug(FunctionOptions& options, ChannelTable& channels) {
    options.setIndexes(FunctionOptions::ClearedIndexes);
    channels.clearChannels();
}

} // namespace vantrel

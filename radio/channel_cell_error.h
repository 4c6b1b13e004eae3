#pragma once

#include "codeplug/channel_table.h"
#include "i18n/problem.h"

namespace vantrel {

// The encode problem of a cell of the channel table, naming its channel and the
// column heading the user sees.
Problem unsendableCell(const ChannelTable& table, int column, int row);

} // namespace vantrel

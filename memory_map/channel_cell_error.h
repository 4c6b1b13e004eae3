#pragma once

#include "codeplug/channel_table.h"
#include "i18n/problem.h"

namespace vantrel {

// The encode problem of a cell of the channel table, naming its channel and the
// column heading the user sees, in the sentence given (see cellCannotBeWritten).
Problem unsendableCell(const ChannelTable& table, int column, int row,
                       ProgramText sentence = ProgramText::UnsendableCell);

} // namespace vantrel

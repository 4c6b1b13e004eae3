#pragma once

#include "i18n/program_texts.h"

namespace vantrel {

// The names messages and comparisons give the channel columns and the options, as
// the grid's headings and the options window name them.

// The name of a channel table column (ChannelTable::Frequency1 .. SwitchB).
ProgramText columnName(int column);
// The name of an option (FunctionOptions::Field).
ProgramText optionFieldName(int field);

} // namespace vantrel

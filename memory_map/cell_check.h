#pragma once

#include "i18n/problem.h"

#include <optional>

namespace vantrel {

class ChannelTable;

// A cell can be written when it holds a frequency of 100 to 550 MHz, a tone or an
// octal DCS code, or one of its switch's words (or is empty).

// Why a cell of the table (columns 1..7, rows 1..16) cannot be written: one sentence
// naming its channel, its column heading and its text, and why when that is more than
// the text's shape (a frequency outside the radio's range, a DCS code with an 8 or a
// 9). Nothing for a cell that can be written. Words of either language count as their
// meaning. Write refuses with this problem; the channel grid flags such a cell with it.
std::optional<Problem> cellWriteProblem(const ChannelTable& table, int column, int row);

} // namespace vantrel

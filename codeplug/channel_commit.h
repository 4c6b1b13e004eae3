#pragma once

#include "i18n/result.h"

#include <QChar>
#include <QString>

namespace vantrel {

class ChannelTable;
struct StoredTexts;

// Committing the cell the editor last opened. Each fails with the problem to show the
// user when the commit fails (the cell then keeps its text).

// Formats the frequency cell at (column, row) into canonical form.
Result<> sendcell(ChannelTable& table, int column, int row, QChar separator);

// Commits the edited cell at (column, row):
//  1. a new channel (Frequency1 set, Tone1 empty) gets its frequency formatted and
//     the defaults: Frequency2 = Frequency1, no tones, high power, SwitchA on, SwitchB off;
//  2. otherwise an edited frequency cell (column 1 or 3) is formatted;
//  3. otherwise a row without Frequency1 is emptied.
// No other row is touched.
Result<> sendallcell(ChannelTable& table, int column, int row, const StoredTexts& words,
                     QChar separator);

} // namespace vantrel

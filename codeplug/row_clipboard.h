#pragma once

#include "codeplug/channel_row.h"
#include "i18n/result.h"

#include <QChar>
#include <QList>
#include <QString>

namespace vantrel {

struct VocabularyWords;

// Channel rows as clipboard text: one line per row, the seven cells of a row in column
// order separated by tabs, as spreadsheets give and take them. The cells go as the
// table holds them, in the words of the language applied.
QString rowsToClipboardText(const QList<ChannelRow>& rows);

// Reads rows of such text (from our own copy or from a spreadsheet) to be pasted from
// channel `firstRow` down. Quotes around a cell are dropped, as a spreadsheet's own
// paste does. Each cell is checked as if typed: a frequency in any form the editor
// takes (brought into canonical form with `separator`), TX also as an offset from RX
// ("+0.6"), a tone as toneEntryFor reads it, a power or switch word of either
// language; an empty cell of a channel gets the value a new channel gets, an empty
// line is an empty row. Words come back in `words`. Fails, naming the channel, the
// line and the column, on the first bad cell, and when the rows do not fit above
// channel 16. An empty text gives no rows.
Result<QList<ChannelRow>> rowsFromClipboardText(const QString& text, int firstRow,
                                                const VocabularyWords& words, QChar separator);

} // namespace vantrel

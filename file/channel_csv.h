#pragma once

#include "codeplug/channel_row.h"
#include "i18n/result.h"

#include <QByteArray>
#include <QChar>
#include <QString>

namespace vantrel {

// The channel table as CSV for spreadsheets: UTF-8, a header row, then one row per
// existing channel with its number (1..16) and its seven values. Frequencies use "."
// and words are always English, so a file reads the same in either language. A cell a
// spreadsheet would run as a formula (it starts with =, +, -, @, TAB or CR and is no
// value of its column) is written after an apostrophe; a cell holding CR, LF or NUL
// refuses the export, naming its channel and column, as it would break its row.
Result<QByteArray> channelsToCsv(const ChannelRows& rows);

// Reads CSV into rows, checking every row first: the problem of the first error
// names its line and column (bytes that are not UTF-8 too) and `rows` is left unchanged.
// Frequencies get the decimal separator the table uses; words come back English.
Result<> channelsFromCsv(const QByteArray& bytes, QChar separator, ChannelRows& rows);

} // namespace vantrel

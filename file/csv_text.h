#pragma once

#include "i18n/result.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace vantrel {

// The text layer both channel CSV layouts share: lines, fields, quoting.

// CSV lines end so; spreadsheets on every system read it.
inline constexpr char CsvLineEnd[] = "\r\n";

// The fields of one CSV line; quoted fields may hold commas and doubled quotes.
struct CsvLine {
    QStringList fields;
    bool unclosedQuote = false;
};
CsvLine splitCsvLine(const QString& line);

// The lines of a UTF-8 file (a byte order mark is dropped, CR LF or LF end a line);
// the problem names the first line whose bytes are not UTF-8.
Result<QStringList> csvLines(const QByteArray& bytes);

// A field quoted when it holds a comma or a quote.
QString csvQuoted(const QString& field);

// Whether a spreadsheet would take the cell for a formula: its first character, after
// blanks, is one that starts one.
bool looksLikeFormula(const QString& cell);

// Whether a cell would break its row: a line end ends the row, a NUL ends it for
// many readers.
bool breaksCsvRow(const QString& cell);

} // namespace vantrel

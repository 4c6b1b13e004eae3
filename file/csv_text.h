#pragma once

#include "i18n/result.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

namespace vantrel {

// The text layer both channel CSV layouts share: lines, fields, quoting.

// CSV lines end so; spreadsheets on every system read it.
inline constexpr char CsvLineEnd[] = "\r\n";

// One record of a CSV file: its fields (blanks around them dropped) and the line of
// the file it starts on, numbered from 1.
struct CsvRecord {
    QStringList fields;
    int line = 0;
    bool unclosedQuote = false; // a quote opened and never closed: it ran to the end
    bool isBlank() const { return fields.size() == 1 && fields.first().isEmpty(); }
};

// The records of a UTF-8 file (a byte order mark is dropped) read as RFC 4180 reads
// them: CR LF, LF or a lone CR ends a record, and a quoted field may hold commas,
// doubled quotes and line breaks (kept as LF). The problem names the first line whose
// bytes are not UTF-8.
Result<QList<CsvRecord>> csvRecords(const QByteArray& bytes);

// The first record of the bytes (a header), read up to the first line end; none when
// its bytes are not UTF-8.
std::optional<CsvRecord> csvFirstRecord(const QByteArray& bytes);

// A field quoted when it holds a comma or a quote.
QString csvQuoted(const QString& field);

// Whether a spreadsheet would take the cell for a formula: its first character, after
// blanks, is one that starts one.
bool looksLikeFormula(const QString& cell);

// Whether a cell would break its row: a line end ends the row, a NUL ends it for
// many readers.
bool breaksCsvRow(const QString& cell);

} // namespace vantrel

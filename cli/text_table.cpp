/*
 * Lays rows of cells out as aligned plain text. Each cell is first made printable. Each column's
 * width is then the largest display width of its cells, with characters in the wide ranges counted
 * as two. Every cell except a row's last is padded to that width plus a two-space gap. Rows may
 * differ in length, and a column counts only the rows that reach it.
 */
#include "cli/text_table.h"

#include "cli/printable_text.h"

namespace vantrel {

namespace {

// Blanks between a column's widest cell and the next column.
constexpr int kGap = 2;

// Whether a terminal shows the character two columns wide (East Asian wide forms).
bool isWide(char32_t c) {
    return (c >= 0x1100 && c <= 0x115F) || (c >= 0x2E80 && c <= 0xA4CF) ||
           (c >= 0xAC00 && c <= 0xD7A3) || (c >= 0xF900 && c <= 0xFAFF) ||
           (c >= 0xFE30 && c <= 0xFE4F) || (c >= 0xFF00 && c <= 0xFF60) ||
           (c >= 0xFFE0 && c <= 0xFFE6);
}

// Counts per Unicode code point, so a surrogate pair is one character; e.g. two wide characters
// and one letter give 2 + 2 + 1 = 5.
int displayWidth(const QString& text) {
    int width = 0;
    for (const char32_t c : text.toUcs4())
        width += isWide(c) ? 2 : 1;
    return width;
}

} // namespace

QString textTable(const QList<QStringList>& cells) {
    // Cells are escaped before measuring, so widths count what is actually printed.
    QList<QStringList> rows = cells;
    for (QStringList& row : rows)
        for (QString& cell : row)
            cell = printableText(cell);
    QList<int> widths;
    for (const QStringList& row : rows)
        for (int column = 0; column < row.size(); ++column) {
            // A longer row grows the width list, so a column absent from earlier rows starts at 0.
            if (column >= widths.size())
                widths << 0;
            widths[column] = qMax(widths[column], displayWidth(row.at(column)));
        }
    QString table;
    for (const QStringList& row : rows) {
        QString line;
        for (int column = 0; column < row.size(); ++column) {
            const QString& cell = row.at(column);
            line += cell;
            if (column + 1 < row.size())
                line += QString(widths[column] - displayWidth(cell) + kGap, QLatin1Char(' '));
        }
        while (line.endsWith(QLatin1Char(' ')))
            line.chop(1); // an empty last cell leaves no blanks behind
        table += line + QLatin1Char('\n');
    }
    return table;
}

} // namespace vantrel

#include "codeplug/row_clipboard.h"

#include "codeplug/channel_table.h"
#include "codeplug/field_names.h"
#include "codeplug/frequency_text.h"
#include "codeplug/repeater_offset.h"
#include "codeplug/tone_list.h"
#include "i18n/vocabulary.h"

#include <QRegularExpression>
#include <QStringList>
#include <initializer_list>
#include <optional>

namespace vantrel {

namespace {

const QChar kCellSeparator = QLatin1Char('\t');

// The word of one of the meanings in either language (English in any letter case),
// given back as that meaning's word in `to`.
std::optional<QString> wordOf(const QString& text, std::initializer_list<WordMeaning> meanings,
                              const VocabularyWords& to) {
    for (Language language : {Language::English, Language::Chinese}) {
        const VocabularyWords& from = vocabularyOf(language);
        for (WordMeaning meaning : meanings)
            if (text.compare(from.*meaning, Qt::CaseInsensitive) == 0)
                return to.*meaning;
    }
    return std::nullopt;
}

// A frequency as the editor commits it; "." and the user's separator both mark the
// decimals, as a spreadsheet in another number format may give either.
Result<QString> checkFrequency(const QString& text, QChar separator) {
    if (std::optional<QString> canonical = canonicalFrequency(text, separator))
        return *canonical;
    return Problem(ProgramText::PasteBadFrequency, {text});
}

// TX as typed: a frequency, or an offset from RX ("+0.6", "-5").
Result<QString> checkTransmit(const QString& text, const QString& rx, QChar separator) {
    if (text.isEmpty())
        return rx;
    if (!isRepeaterOffset(text))
        return checkFrequency(text, separator);
    const Result<QString> transmit = offsetFrequency(rx, text, separator);
    if (!transmit)
        return transmit.problem();
    return checkFrequency(*transmit, separator);
}

// A DCS code in the full form a cell shows ("D023N"), also with digits outside the
// list as a read may give them: the grid flags such a cell and Write names it.
bool isDcsCell(const QString& text) {
    static const QRegularExpression shape(QStringLiteral("^D\\d{3}[NI]$"));
    return shape.match(text).hasMatch();
}

Result<QString> checkTone(const QString& text, const VocabularyWords& words) {
    if (text.isEmpty())
        return words.OffWord;
    if (const auto off = wordOf(text, {&VocabularyWords::OffWord}, words))
        return *off;
    // The entries the tone selector offers, so that a text means what typed there does.
    static const QStringList tones = ToneList::tones();
    const QStringList entries = QStringList{words.OffWord} + tones;
    if (const int entry = toneEntryFor(text, entries); entry >= 0)
        return entries.at(entry);
    if (isDcsCell(text))
        return text;
    return Problem(ProgramText::PasteBadTone, {text});
}

Result<QString> checkWord(const QString& text, const QString& empty, WordMeaning first,
                          WordMeaning second, const VocabularyWords& words) {
    if (text.isEmpty())
        return empty;
    if (const auto word = wordOf(text, {first, second}, words))
        return *word;
    return Problem(ProgramText::PasteBadWord, {text, words.*first, words.*second});
}

// The checked text of one cell of a channel whose RX frequency is `rx` (checked).
Result<QString> checkCell(int column, const QString& text, const QString& rx,
                          const VocabularyWords& words, QChar separator) {
    switch (column) {
    case ChannelTable::Frequency1:
        return checkFrequency(text, separator);
    case ChannelTable::Frequency2:
        return checkTransmit(text, rx, separator);
    case ChannelTable::Tone1:
    case ChannelTable::Tone2:
        return checkTone(text, words);
    case ChannelTable::Power:
        return checkWord(text, words.HighWord, &VocabularyWords::HighWord,
                         &VocabularyWords::LowWord, words);
    case ChannelTable::SwitchA:
        return checkWord(text, words.OnWord, &VocabularyWords::OnWord, &VocabularyWords::OffWord,
                         words);
    default:
        return checkWord(text, words.OffWord, &VocabularyWords::OnWord, &VocabularyWords::OffWord,
                         words);
    }
}

// A cell without the quotes a spreadsheet may put around it ("146.52"), a doubled
// quote inside standing for one, as the spreadsheet's own paste reads it.
QString unquoted(const QString& cell) {
    const QChar quote = QLatin1Char('"');
    if (cell.size() < 2 || !cell.startsWith(quote) || !cell.endsWith(quote))
        return cell;
    return cell.mid(1, cell.size() - 2).replace(QStringLiteral("\"\""), QString(quote)).trimmed();
}

// The cells of one line; empty cells a spreadsheet adds at the end do not count.
QStringList cellsOf(const QString& line) {
    QStringList cells = line.split(kCellSeparator);
    for (QString& cell : cells)
        cell = unquoted(cell.trimmed());
    while (cells.size() > ChannelRow::ValueCount && cells.last().isEmpty())
        cells.removeLast();
    return cells;
}

Problem cellProblem(int channel, int line, int column, const Problem& reason) {
    return Problem(ProgramText::PasteCellRefused, {channel, line, columnName(column), reason},
                   {channel, column, line});
}

Result<ChannelRow> readRow(const QStringList& cells, int channel, int line,
                           const VocabularyWords& words, QChar separator) {
    if (cells.size() > ChannelRow::ValueCount)
        return cellProblem(channel, line, ChannelTable::SwitchB,
                           Problem(ProgramText::PasteTooManyCells, {int(cells.size())}));
    ChannelRow row;
    const QString rxText = cells.value(0);
    if (rxText.isEmpty()) {
        // An empty row stays empty; anything else in it would be a channel without
        // its RX frequency.
        for (int i = 1; i < cells.size(); ++i)
            if (!cells.at(i).isEmpty())
                return cellProblem(channel, line, ChannelTable::Frequency1,
                                   Problem(ProgramText::PasteNoRxFrequency));
        return row;
    }
    for (int column = ChannelTable::Frequency1; column < ChannelTable::ColumnCount; ++column) {
        const Result<QString> cell = checkCell(
            column, cells.value(column - 1), row.cell(ChannelTable::Frequency1), words, separator);
        if (!cell)
            return cellProblem(channel, line, column, cell.problem());
        row.setCell(column, *cell);
    }
    return row;
}

QStringList linesOf(const QString& text) {
    QString plain = text;
    plain.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    QStringList lines = plain.split(QLatin1Char('\n'));
    if (lines.last().isEmpty())
        lines.removeLast(); // the line end after the last row
    return lines;
}

} // namespace

QString rowsToClipboardText(const QList<ChannelRow>& rows) {
    QString text;
    for (const ChannelRow& row : rows) {
        QStringList cells;
        for (const QString& cell : row.values)
            cells << cell;
        text += cells.join(kCellSeparator) + QLatin1Char('\n');
    }
    return text;
}

Result<QList<ChannelRow>> rowsFromClipboardText(const QString& text, int firstRow,
                                                const VocabularyWords& words, QChar separator) {
    // A copied empty row is its six tabs; only a text without cells is nothing.
    if (text.trimmed().isEmpty() && !text.contains(kCellSeparator))
        return QList<ChannelRow>();
    const QStringList lines = linesOf(text);
    const int rowsLeft = ChannelTable::ChannelCount - firstRow + 1;
    if (lines.size() > rowsLeft)
        return Problem(ProgramText::PasteTooLong, {int(lines.size()), firstRow, Count{rowsLeft}});
    QList<ChannelRow> rows;
    for (int index = 0; index < lines.size(); ++index) {
        const Result<ChannelRow> row =
            readRow(cellsOf(lines.at(index)), firstRow + index, index + 1, words, separator);
        if (!row)
            return row.problem();
        rows << *row;
    }
    return rows;
}

} // namespace vantrel

#include "file/channel_csv.h"

#include "codeplug/cell_words.h"
#include "codeplug/channel_table.h"
#include "codeplug/frequency_limits.h"
#include "codeplug/tone_list.h"
#include "file/csv_text.h"
#include "file/file_messages.h"
#include "i18n/vocabulary.h"

#include <QRegularExpression>
#include <QStringList>
#include <optional>

namespace vantrel {

namespace {

const QStringList kHeader = {"Channel", "Frequency1", "Tone1",   "Frequency2",
                             "Tone2",   "Power",      "SwitchA", "SwitchB"};
constexpr int kFieldCount = 8;
constexpr int kSeparatorPosition = 3; // in "145.00000"

// A check of one field: the cell text to store, or the problem to report.
using Checker = Result<QString> (*)(const QString& text, QChar separator);

// A word in any letter case, given back in its English spelling.
std::optional<QString> englishWord(const QString& text,
                                   std::initializer_list<QString VocabularyWords::*> meanings) {
    const VocabularyWords& english = vocabularyOf(Language::English);
    for (auto meaning : meanings)
        if (text.compare(english.*meaning, Qt::CaseInsensitive) == 0)
            return english.*meaning;
    return std::nullopt;
}

Result<QString> checkFrequency(const QString& text, QChar separator) {
    // Spreadsheets drop trailing zeros, so fewer than five decimals are padded.
    static const QRegularExpression shape(QStringLiteral("^(\\d{3})(?:\\.(\\d{0,5}))?$"));
    const QRegularExpressionMatch match = shape.match(text);
    if (!match.hasMatch())
        return FileMessages::csvBadFrequency(text);
    const QString whole = match.captured(1);
    const QString fraction = match.captured(2).leftJustified(5, QLatin1Char('0'));
    // Eight digits: the frequency in units of 10 Hz.
    const std::int64_t tenHertz = QString(whole + fraction).toLongLong();
    if (!isTunable(tenHertz))
        return FileMessages::csvBadFrequency(text);
    return QString(whole + separator + fraction);
}

Result<QString> checkRequiredFrequency(const QString& text, QChar separator) {
    if (text.isEmpty())
        return FileMessages::csvMissingFrequency1();
    return checkFrequency(text, separator);
}

Result<QString> checkOptionalFrequency(const QString& text, QChar separator) {
    if (text.isEmpty())
        return QString();
    return checkFrequency(text, separator);
}

Result<QString> checkTone(const QString& text, QChar) {
    if (std::optional<QString> off = englishWord(text, {&VocabularyWords::OffWord}))
        return *off;
    static const QStringList tones = ToneList::tones();
    const int index = toneEntryFor(text, tones);
    if (index < 0)
        return FileMessages::csvBadTone(text);
    return tones.at(index);
}

Result<QString> checkPower(const QString& text, QChar) {
    if (const auto word =
            englishWord(text, {&VocabularyWords::HighWord, &VocabularyWords::LowWord}))
        return *word;
    return FileMessages::csvBadPower(text);
}

Result<QString> checkSwitch(const QString& text, QChar) {
    if (const auto word = englishWord(text, {&VocabularyWords::OnWord, &VocabularyWords::OffWord}))
        return *word;
    return FileMessages::csvBadSwitch(text);
}

// The checks of the seven values, for table columns 1..7 (CSV columns 2..8).
constexpr Checker kValueChecks[ChannelRow::ValueCount] = {
    checkRequiredFrequency,
    checkTone,
    checkOptionalFrequency,
    checkTone,
    checkPower,
    checkSwitch,
    checkSwitch,
};

// A cell as a CSV field: a formula-like text that is no value of its column gets a
// leading apostrophe, so that a spreadsheet shows it as text instead of running it.
QString exportedField(const QString& cell, int column) {
    if (looksLikeFormula(cell) && !kValueChecks[column - 1](cell.trimmed(), QLatin1Char('.')))
        return csvQuoted(QLatin1Char('\'') + cell);
    return csvQuoted(cell);
}

// A frequency cell with "." in place of the user's decimal separator.
QString csvFrequency(QString cell) {
    if (cell.size() > kSeparatorPosition && !cell.at(kSeparatorPosition).isDigit())
        cell[kSeparatorPosition] = QLatin1Char('.');
    return cell;
}

// One channel line: its channel number and its seven values.
struct CsvRow {
    int channel = 0;
    ChannelRow row;
};

// Reads the channel line with the given number; the problem names its line and column.
Result<CsvRow> readRow(const QStringList& fields, int line, QChar separator,
                       const std::array<bool, 16>& seen) {
    const auto fail = [line](int column, const Problem& problem) {
        return FileMessages::csvError(line, column, problem);
    };
    if (fields.size() != kFieldCount)
        return fail(qMin(fields.size(), kFieldCount) + 1,
                    FileMessages::csvFieldCount(kFieldCount, fields.size()));
    static const QRegularExpression number(QStringLiteral("^\\d{1,2}$"));
    const int channel = fields.at(0).toInt();
    if (!number.match(fields.at(0)).hasMatch() || channel < 1 ||
        channel > ChannelTable::ChannelCount)
        return fail(1, FileMessages::csvBadChannelNumber(fields.at(0)));
    if (seen[channel - 1])
        return fail(1, FileMessages::csvRepeatedChannel(channel));
    CsvRow read{channel, {}};
    for (int value = 0; value < ChannelRow::ValueCount; ++value) {
        const Result<QString> cell = kValueChecks[value](fields.at(value + 1), separator);
        if (!cell)
            return fail(value + 2, cell.problem());
        read.row.values[value] = *cell;
    }
    return read;
}

} // namespace

Result<QByteArray> channelsToCsv(const ChannelRows& rows) {
    const VocabularyWords& english = vocabularyOf(Language::English);
    const ChannelRows neutral = carryWords(rows, english);
    QString text = kHeader.join(QLatin1Char(',')) + QLatin1String(CsvLineEnd);
    for (int row = 0; row < ChannelTable::ChannelCount; ++row) {
        const ChannelRow& values = neutral[row];
        if (!values.exists())
            continue; // not a channel
        QStringList fields{QString::number(row + 1)};
        for (int column = ChannelTable::Frequency1; column < ChannelTable::ColumnCount; ++column) {
            const QString& cell = values.cell(column);
            // No such cell is a value the import would take, so none is written.
            if (breaksCsvRow(cell))
                return FileMessages::csvCellBreaksRow(row + 1, kHeader.at(column));
            const bool frequency =
                column == ChannelTable::Frequency1 || column == ChannelTable::Frequency2;
            fields << exportedField(frequency ? csvFrequency(cell) : cell, column);
        }
        text += fields.join(QLatin1Char(',')) + QLatin1String(CsvLineEnd);
    }
    return text.toUtf8();
}

Result<> channelsFromCsv(const QByteArray& bytes, QChar separator, ChannelRows& rows) {
    const Result<QList<CsvRecord>> records = csvRecords(bytes);
    if (!records)
        return records.problem();

    const QStringList header = records->value(0).fields;
    for (int column = 0; column < kFieldCount; ++column)
        if (header.value(column).compare(kHeader.at(column), Qt::CaseInsensitive) != 0)
            return FileMessages::csvError(
                1, column + 1, FileMessages::csvHeaderExpected(kHeader.join(QLatin1Char(','))));
    if (header.size() != kFieldCount)
        return FileMessages::csvError(
            1, kFieldCount + 1, FileMessages::csvHeaderExpected(kHeader.join(QLatin1Char(','))));

    ChannelRows read;
    std::array<bool, ChannelTable::ChannelCount> seen{};
    for (int index = 1; index < records->size(); ++index) {
        const CsvRecord& record = records->at(index);
        if (record.isBlank())
            continue;
        if (record.unclosedQuote)
            return FileMessages::csvError(record.line, record.fields.size(),
                                          FileMessages::csvUnclosedQuote());
        const Result<CsvRow> row = readRow(record.fields, record.line, separator, seen);
        if (!row)
            return row.problem();
        seen[row->channel - 1] = true;
        read[row->channel - 1] = row->row;
    }
    rows = read;
    return Result<>();
}

} // namespace vantrel

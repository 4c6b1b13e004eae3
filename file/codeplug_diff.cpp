/*
 * Builds the list of differences between two codeplug files: the band, then each function option,
 * then each cell of every channel that exists on at least one side. Cells are compared only after
 * shownCell has rewritten them in the style's words and decimal separator, and options are
 * compared by list index before they are turned into entries. DiffStyle supplies column names,
 * option names and option entries, and CodeplugDifference turns each found entry into a translated
 * place and line.
 */
#include "file/codeplug_diff.h"

#include "codeplug/cell_words.h"
#include "codeplug/field_names.h"
#include "codeplug/frequency_text.h"
#include "i18n/problem_text.h"

namespace vantrel {

// A frequency column whose text cellTenHertz can read is rebuilt from its ten-hertz count with the
// style's separator. Any other column, or a frequency it cannot read, goes through carryCellWord
// into the style's words.
QString shownCell(int column, const QString& text, const DiffStyle& style) {
    const bool frequency = column == ChannelTable::Frequency1 || column == ChannelTable::Frequency2;
    if (const std::optional<std::int64_t> tenHertz = frequency ? cellTenHertz(text) : std::nullopt)
        return frequencyCell(*tenHertz, style.separator);
    return carryCellWord(column, text, style.words);
}

// An index the list lacks, such as -1 or one past a shorter list, shows as its number, for example
// "-1", so the difference is still reported.
QString shownOption(int field, int index, const DiffStyle& style) {
    const QStringList& entries = style.optionEntries[field];
    return index >= 0 && index < entries.size() ? entries.at(index) : QString::number(index);
}

QString DiffStyle::columnNamed(int column) const {
    return columnNames[column].isEmpty() ? programText(columnName(column)) : columnNames[column];
}

QString DiffStyle::optionNamed(int field) const {
    return optionNames[field].isEmpty() ? programText(optionFieldName(field)) : optionNames[field];
}

// Band carries no name, and Cell, the default case, places the channel number and the column name.
QString CodeplugDifference::place() const {
    switch (kind) {
    case Band:
        return programText(ProgramText::DiffBandPlace);
    case Option:
        return describe(Problem(ProgramText::DiffOptionPlace, {name}));
    default:
        return describe(Problem(ProgramText::DiffChannelPlace, {channel, name}));
    }
}

QString CodeplugDifference::shown(const QString& value) {
    return value.isEmpty() ? programText(ProgramText::EmptyValue) : value;
}

QString CodeplugDifference::line() const {
    return programText(ProgramText::DiffLine).arg(place(), shownLeft(), shownRight());
}

QList<CodeplugDifference> codeplugDifferences(const QcfFile& left, const QcfFile& right,
                                              const DiffStyle& style) {
    QList<CodeplugDifference> found;
    if (left.band != right.band)
        found << CodeplugDifference{
            CodeplugDifference::Band, 0, 0, QString(), left.band, right.band};
    // Options match by index, so lists whose entries changed language still compare equal; channel
    // stays 0 for an option.
    for (int field = 0; field < FunctionOptions::FieldCount; ++field) {
        const int a = left.optionIndexes[field];
        const int b = right.optionIndexes[field];
        if (a != b)
            found << CodeplugDifference{CodeplugDifference::Option,
                                        0,
                                        field,
                                        style.optionNamed(field),
                                        shownOption(field, a, style),
                                        shownOption(field, b, style)};
    }
    for (int row = 0; row < ChannelTable::ChannelCount; ++row) {
        // A row that is no channel on either side holds nothing the radio keeps.
        if (!left.channels[row].exists() && !right.channels[row].exists())
            continue;
        for (int column = ChannelTable::Frequency1; column <= ChannelTable::SwitchB; ++column) {
            const QString a = shownCell(column, left.channels[row].cell(column), style);
            const QString b = shownCell(column, right.channels[row].cell(column), style);
            // Only the shown forms are compared and stored, so left and right hold the grid's text
            // rather than the file's; row + 1 gives the channel numbers 1..16.
            if (a != b)
                found << CodeplugDifference{CodeplugDifference::Cell,  row + 1, column,
                                            style.columnNamed(column), a,       b};
        }
    }
    // The order is band, then options by field, then cells by row and column.
    return found;
}

} // namespace vantrel

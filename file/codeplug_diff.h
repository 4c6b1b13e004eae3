#pragma once

#include "codeplug/channel_table.h"
#include "codeplug/function_options.h"
#include "file/qcf_file.h"
#include "i18n/vocabulary.h"

#include <QChar>
#include <QList>
#include <QString>
#include <array>

namespace vantrel {

// How differences are shown: the words and the decimal separator of the grid, and
// the entries the option lists show, in the language the user reads.
struct DiffStyle {
    VocabularyWords words;
    QChar separator = QLatin1Char('.');
    std::array<QStringList, FunctionOptions::FieldCount> optionEntries;
    // The names the windows give the channel table's columns (the grid's headings, by
    // column) and the options (their lists' labels); an empty name falls back to the
    // program's own name of the column or option.
    std::array<QString, ChannelTable::ColumnCount> columnNames;
    std::array<QString, FunctionOptions::FieldCount> optionNames;

    QString columnNamed(int column) const;
    QString optionNamed(int field) const;
};

// A cell as the grid of the style shows it: its words in the style's language, a
// frequency with the style's separator.
QString shownCell(int column, const QString& text, const DiffStyle& style);
// An option as its list shows it; an index the list lacks as its number.
QString shownOption(int field, int index, const DiffStyle& style);

// One difference between two codeplugs, its values as the windows show them (an
// empty text for an empty cell).
struct CodeplugDifference {
    enum Kind { Band, Option, Cell };
    Kind kind = Band;
    int channel = 0; // 1..16, for a cell
    int field = 0;   // the table column of a cell, the FunctionOptions::Field of an option
    QString name;    // the name of that column or option, as the style gives it
    QString left;
    QString right;

    // Where it lies, in the language applied: "Band", "Option Squelch",
    // "Channel 3, RX tone".
    QString place() const;
    // Each side as shown: an empty value says so, in the language applied.
    QString shownLeft() const { return shown(left); }
    QString shownRight() const { return shown(right); }
    // "Channel 3, RX tone: 88.5 -> OFF".
    QString line() const;

private:
    static QString shown(const QString& value);
};

// Compares band, options and the cells of the sixteen channels, in that order. Cells
// that mean the same are equal whatever language their words are in and whichever
// decimal separator their frequencies use. A row that is no channel (no RX frequency)
// on either side is not compared.
QList<CodeplugDifference> codeplugDifferences(const QcfFile& left, const QcfFile& right,
                                              const DiffStyle& style);

} // namespace vantrel

/*
 * Adapts a ChannelTable to Qt's table model, keeping no copy of the cells: text, colours, tool
 * tips and accessible readings are worked out from the table, the write check and the selected
 * band each time a view asks. The table's cellChanged signal becomes dataChanged for that one
 * cell, and a change in the heading row also refreshes the headers and every cell's texts.
 * setWriteCheck and showBandOf store their source and report every cell's background and tip as
 * changed, so views repaint at once. The table is held by reference and must outlive the model.
 */
#include "codeplug/windows/channel_grid_model.h"

#include "codeplug/band_check.h"
#include "codeplug/band_list.h"
#include "codeplug/channel_table.h"
#include "i18n/problem_text.h"
#include "i18n/program_texts.h"

#include <QApplication>
#include <QBrush>
#include <QPalette>

namespace vantrel {

namespace {
// A cell Write would refuse: dark red text on light red, readable in either language.
const QColor kFlaggedText(160, 0, 0);
const QColor kFlaggedBackground(255, 222, 222);
// A frequency outside the band: a soft amber, apart from the red of a refused cell.
const QColor kOutsideBandBackground(255, 226, 160);
} // namespace

ChannelGridModel::ChannelGridModel(ChannelTable& table, QObject* parent)
    : QAbstractTableModel(parent), table_(table) {
    // The model is the connection's context, so the connection ends when the model is destroyed.
    connect(&table_, &ChannelTable::cellChanged, this, [this](int column, int row) {
        const QModelIndex changed = index(row, column);
        // The text, and with it whether the cell is flagged.
        emit dataChanged(changed, changed,
                         {Qt::DisplayRole, Qt::ForegroundRole, Qt::BackgroundRole, Qt::ToolTipRole,
                          Qt::AccessibleTextRole, Qt::AccessibleDescriptionRole});
        // Row 0 holds the captions, which appear in the column headers and in every channel cell's
        // reading. So a change to cell (3,0) reissues the header for column 3 and the texts of all
        // cells.
        if (row == 0) {
            emit headerDataChanged(Qt::Horizontal, column, column);
            textsChanged();
        }
    });
}

int ChannelGridModel::rowCount(const QModelIndex& parent) const {
    // A table model has no children: any valid parent gets zero rows, and the root gets every row
    // of the table.
    return parent.isValid() ? 0 : ChannelTable::RowCount;
}

int ChannelGridModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : ChannelTable::ColumnCount;
}

QVariant ChannelGridModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid())
        return {};
    switch (role) {
    case Qt::DisplayRole:
        return table_.cell(index.column(), index.row());
    case Qt::TextAlignmentRole:
        return int(Qt::AlignCenter);
    case Qt::BackgroundRole:
        // The order decides the colour. Fixed cells take the palette's button brush and are never
        // flagged or tinted. A refused cell's red wins over the amber band tint. An empty QVariant
        // leaves the view's default background.
        if (isFixed(index))
            return QApplication::palette().button();
        if (isFlagged(index))
            return QBrush(kFlaggedBackground);
        return bandOutside(index) ? QVariant(QBrush(kOutsideBandBackground)) : QVariant();
    case Qt::ForegroundRole:
        return isFlagged(index) ? QVariant(QBrush(kFlaggedText)) : QVariant();
    case Qt::ToolTipRole:
    case Qt::AccessibleDescriptionRole: {
        const QString tip = toolTip(index);
        // An empty tip becomes no value, so no blank tool tip or description is shown.
        return tip.isEmpty() ? QVariant() : QVariant(tip);
    }
    case Qt::AccessibleTextRole:
        return accessibleText(index);
    default:
        return {};
    }
}

QVariant ChannelGridModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole && role != Qt::AccessibleTextRole)
        return {};
    if (orientation == Qt::Horizontal)
        return section >= 0 && section < columnCount() ? table_.cell(section, 0) : QVariant();
    // Only channel rows have row headers; the heading row gets none.
    if (!ChannelTable::isChannelRow(section))
        return {};
    return programText(ProgramText::ChannelRowName).arg(section);
}

// The heading row reads as its captions, a channel number as "Channel N", a channel
// cell as "Channel N, caption: value".
QString ChannelGridModel::accessibleText(const QModelIndex& index) const {
    const int row = index.row();
    const int column = index.column();
    if (row == 0)
        return table_.cell(column, 0);
    if (column == ChannelTable::Number)
        return programText(ProgramText::ChannelRowName).arg(row);
    // Built in two steps: the row number and caption fill one text, then that and the cell's value
    // fill the next; trimmed strips leading and trailing whitespace.
    const QString cell =
        programText(ProgramText::ChannelColumnName).arg(row).arg(table_.cell(column, 0));
    return programText(ProgramText::CellValueText).arg(cell, table_.cell(column, row)).trimmed();
}

QString ChannelGridModel::toolTip(const QModelIndex& index) const {
    // The refusal's reason wins over the band note, matching the colour order in data.
    if (const std::optional<Problem> problem = writeProblem(index))
        return describe(*problem);
    if (const std::optional<QString> band = bandOutside(index))
        return describe(Problem(ProgramText::CellOutsideBand, {*band}));
    return {};
}

void ChannelGridModel::setWriteCheck(CellWriteCheck check) {
    writeCheck_ = std::move(check);
    allCellsChanged();
}

std::optional<Problem> ChannelGridModel::writeProblem(const QModelIndex& index) const {
    // With no check given, the root or a fixed cell, nothing is flagged, so the check only ever
    // sees channel cells.
    if (!writeCheck_ || !index.isValid() || isFixed(index))
        return std::nullopt;
    return writeCheck_(table_, index.column(), index.row());
}

void ChannelGridModel::showBandOf(const BandList& bands) {
    bands_ = &bands;
    // Both a new selected band and changed entries can change which frequencies lie outside, so
    // either one repaints every cell.
    connect(bands_, &BandList::selectionChanged, this, &ChannelGridModel::allCellsChanged);
    connect(bands_, &BandList::entriesChanged, this, &ChannelGridModel::allCellsChanged);
    allCellsChanged();
}

std::optional<QString> ChannelGridModel::bandOutside(const QModelIndex& index) const {
    // Only the two frequency columns are checked, against the text of the band selected in the
    // list.
    if (!bands_ || !index.isValid() ||
        (index.column() != ChannelTable::Frequency1 && index.column() != ChannelTable::Frequency2))
        return std::nullopt;
    const QString band = bands_->selectedText();
    if (isFixed(index) || !frequencyOutsideBand(table_.cell(index.column(), index.row()), band))
        return std::nullopt;
    return band;
}

// A heading is set when a language is applied, after the program's texts: the row
// names, each cell's reading ("Channel N, caption: value") and the tool tips speak it
// now.
void ChannelGridModel::textsChanged() {
    // Rows 1 to ChannelCount carry the "Channel N" headers, whose wording depends on the language
    // applied.
    emit headerDataChanged(Qt::Vertical, 1, ChannelTable::ChannelCount);
    emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1),
                     {Qt::ToolTipRole, Qt::AccessibleTextRole, Qt::AccessibleDescriptionRole});
}

void ChannelGridModel::allCellsChanged() {
    // Only the roles that depend on the write check or the band are reported; the displayed text
    // does not change.
    emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1),
                     {Qt::BackgroundRole, Qt::ToolTipRole, Qt::AccessibleDescriptionRole});
}

// The root is no cell: it has no flags.
Qt::ItemFlags ChannelGridModel::flags(const QModelIndex& index) const {
    if (!index.isValid())
        return Qt::NoItemFlags;
    // Fixed cells are enabled but not selectable, so no selection can land on them.
    if (isFixed(index))
        return Qt::ItemIsEnabled;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable;
}

} // namespace vantrel

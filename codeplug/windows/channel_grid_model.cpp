#include "codeplug/windows/channel_grid_model.h"

#include "codeplug/channel_table.h"
#include "i18n/problem_text.h"
#include "radio/cell_check.h"

#include <QApplication>
#include <QBrush>
#include <QPalette>

namespace vantrel {

namespace {
// A cell Write would refuse: dark red text on light red, readable in either language.
const QColor kFlaggedText(160, 0, 0);
const QColor kFlaggedBackground(255, 222, 222);
} // namespace

ChannelGridModel::ChannelGridModel(ChannelTable& table, QObject* parent)
    : QAbstractTableModel(parent), table_(table) {
    connect(&table_, &ChannelTable::cellChanged, this, [this](int column, int row) {
        const QModelIndex changed = index(row, column);
        // The text, and with it whether the cell is flagged.
        emit dataChanged(
            changed, changed,
            {Qt::DisplayRole, Qt::ForegroundRole, Qt::BackgroundRole, Qt::ToolTipRole});
    });
}

int ChannelGridModel::rowCount(const QModelIndex& parent) const {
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
        if (isFixed(index))
            return QApplication::palette().button();
        return isFlagged(index) ? QVariant(QBrush(kFlaggedBackground)) : QVariant();
    case Qt::ForegroundRole:
        return isFlagged(index) ? QVariant(QBrush(kFlaggedText)) : QVariant();
    case Qt::ToolTipRole:
        if (const std::optional<Problem> problem = writeProblem(index))
            return describe(*problem);
        return {};
    default:
        return {};
    }
}

std::optional<Problem> ChannelGridModel::writeProblem(const QModelIndex& index) const {
    if (!index.isValid() || isFixed(index))
        return std::nullopt;
    return cellWriteProblem(table_, index.column(), index.row());
}

Qt::ItemFlags ChannelGridModel::flags(const QModelIndex& index) const {
    if (!index.isValid() || isFixed(index))
        return Qt::ItemIsEnabled;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable;
}

} // namespace vantrel

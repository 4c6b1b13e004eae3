// The row picking and the context menu's openings of the channel grid.
#include "codeplug/channel_table.h"
#include "codeplug/windows/channel_grid.h"
#include "codeplug/windows/channel_grid_model.h"

#include <QContextMenuEvent>
#include <QItemSelection>
#include <QKeyEvent>
#include <algorithm>

namespace vantrel {

namespace {

QItemSelection rowCells(const QAbstractItemModel* model, int first, int last) {
    return QItemSelection(model->index(first, ChannelTable::Frequency1),
                          model->index(last, ChannelTable::SwitchB));
}

} // namespace

bool ChannelGrid::isRowPicked(int row) const {
    if (!ChannelTable::isChannelRow(row))
        return false;
    for (int column = ChannelTable::Frequency1; column < ChannelTable::ColumnCount; ++column)
        if (!selectionModel()->isSelected(model()->index(row, column)))
            return false;
    return true;
}

bool ChannelGrid::hasPickedRows() const {
    for (int row = 1; row <= ChannelTable::ChannelCount; ++row)
        if (isRowPicked(row))
            return true;
    return false;
}

QList<int> ChannelGrid::selectedRows() const {
    QList<int> rows;
    for (int row = 1; row <= ChannelTable::ChannelCount; ++row)
        if (isRowPicked(row))
            rows << row;
    if (rows.isEmpty())
        rows << row();
    return rows;
}

void ChannelGrid::selectRows(int first, int last) {
    first = std::clamp(first, 1, int(ChannelTable::ChannelCount));
    last = std::clamp(last, 1, int(ChannelTable::ChannelCount));
    selectionModel()->select(rowCells(model(), std::min(first, last), std::max(first, last)),
                             QItemSelectionModel::ClearAndSelect);
    rowAnchor_ = first;
}

// The press picks rows, and the current cell stays where it is: moving it would
// commit, open an editor or toggle a cell, none of which a selection should do.
bool ChannelGrid::pickRows(const QModelIndex& index, Qt::KeyboardModifiers modifiers) {
    if (!index.isValid() || !ChannelTable::isChannelRow(index.row()))
        return false;
    const int row = index.row();
    const bool number = index.column() == ChannelTable::Number;
    if (modifiers.testFlag(Qt::ShiftModifier)) {
        const int anchor = hasPickedRows() && rowAnchor_ ? rowAnchor_ : this->row();
        selectRows(anchor, row);
        rowAnchor_ = anchor;
    } else if (modifiers.testFlag(Qt::ControlModifier)) {
        if (!hasPickedRows())
            selectRows(this->row(), this->row());
        selectionModel()->select(rowCells(model(), row, row), QItemSelectionModel::Toggle);
        rowAnchor_ = row;
    } else if (number) {
        selectRows(row, row);
    } else {
        // A plain press on a cell ends the picking; the press goes on as usual.
        if (hasPickedRows())
            selectionModel()->select(currentIndex(), QItemSelectionModel::ClearAndSelect);
        return false;
    }
    viewport()->update();
    return true;
}

bool ChannelGrid::pickRowsByKey(const QKeyEvent* event) {
    if (event->matches(QKeySequence::SelectAll)) {
        const int anchor = row();
        selectRows(1, ChannelTable::ChannelCount);
        rowAnchor_ = anchor;
        viewport()->update();
        return true;
    }
    const int step = event->key() == Qt::Key_Up ? -1 : event->key() == Qt::Key_Down ? 1 : 0;
    if (step == 0 || event->modifiers() != Qt::KeyboardModifiers(Qt::ShiftModifier))
        return false;
    const int anchor = hasPickedRows() && rowAnchor_ ? rowAnchor_ : row();
    // The move drops the picked rows; they are picked again, one row further.
    if (moveCurrentTo(col(), row() + step)) {
        selectRows(anchor, row());
        rowAnchor_ = anchor;
        viewport()->update();
    }
    return true;
}

bool ChannelGrid::openContextMenuByKey(const QKeyEvent* event) {
    const bool shiftF10 = event->key() == Qt::Key_F10 &&
                          event->modifiers() == Qt::KeyboardModifiers(Qt::ShiftModifier);
    if (event->key() != Qt::Key_Menu && !shiftF10)
        return false;
    if (onContextMenu)
        onContextMenu(viewport()->mapToGlobal(visualRect(currentIndex()).center()));
    return true;
}

// A right click acts on the row under the pointer: picked first unless it is one of
// the rows picked already (then the menu acts on all of them).
void ChannelGrid::contextMenuEvent(QContextMenuEvent* event) {
    event->accept();
    if (!onContextMenu)
        return;
    if (event->reason() == QContextMenuEvent::Mouse) {
        const int pointed = indexAt(event->pos()).row();
        if (ChannelTable::isChannelRow(pointed) && !isRowPicked(pointed)) {
            selectRows(pointed, pointed);
            viewport()->update();
        }
    }
    // From the keyboard the menu opens over the current cell, not the grid's middle.
    const QPoint place = event->reason() == QContextMenuEvent::Mouse
                             ? event->globalPos()
                             : viewport()->mapToGlobal(visualRect(currentIndex()).center());
    onContextMenu(place);
}

} // namespace vantrel

#include "codeplug/windows/channel_grid.h"

#include "codeplug/channel_table.h"
#include "codeplug/edit_history.h"
#include "codeplug/windows/channel_grid_model.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QStyledItemDelegate>
#include <QWheelEvent>
#include <algorithm>
#include <cstdlib>

namespace vantrel {

namespace {

constexpr int kColumnWidths[ChannelTable::ColumnCount] = {35, 80, 90, 80, 91, 77, 60, 99};
constexpr int kRowHeight = 16;
constexpr int kWheelStep = 120; // one notch of an ordinary mouse wheel

constexpr int kFirstColumn = ChannelTable::Frequency1;
constexpr int kLastColumn = ChannelTable::SwitchB;
constexpr int kFirstRow = 1;
constexpr int kLastRow = ChannelTable::ChannelCount;

// The current cell drawn like any other cell but for the focus frame: on white, or
// red on light red when Write would refuse it. Only picked rows show as selected.
class PlainCurrentCell : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
        QStyledItemDelegate::initStyleOption(option, index);
        const auto* grid = qobject_cast<const ChannelGrid*>(option->widget);
        if (!grid || !grid->isRowPicked(index.row()))
            option->state &= ~QStyle::State_Selected;
    }
};

} // namespace

ChannelGrid::ChannelGrid(ChannelGridModel* model, QWidget* parent) : QTableView(parent) {
    setObjectName(QStringLiteral("StringGrid1"));
    // Hidden before the model comes: a visible header measures every caption then.
    horizontalHeader()->hide();
    verticalHeader()->hide();
    setModel(model);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    // Tab reaches keyPressEvent as a move within the grid.
    setTabKeyNavigation(true);
    verticalHeader()->setMinimumSectionSize(kRowHeight);
    verticalHeader()->setDefaultSectionSize(kRowHeight);
    for (int column = 0; column < ChannelTable::ColumnCount; ++column)
        setColumnWidth(column, kColumnWidths[column]);
    setItemDelegate(new PlainCurrentCell(this));
    // The first channel cell is current from the start, without any handling.
    selectionModel()->setCurrentIndex(model->index(kFirstRow, kFirstColumn),
                                      QItemSelectionModel::ClearAndSelect);
}

bool ChannelGrid::moveCurrentTo(int column, int row) {
    column = std::clamp(column, kFirstColumn, kLastColumn);
    row = std::clamp(row, kFirstRow, kLastRow);
    if (column == col() && row == this->row())
        return true;
    if (onSelectCell && !onSelectCell(column, row))
        return false;
    selectionModel()->setCurrentIndex(model()->index(row, column),
                                      QItemSelectionModel::ClearAndSelect);
    raiseClick();
    return true;
}

QRect ChannelGrid::cellRect(int column, int row) const {
    const QRect rect = visualRect(model()->index(row, column));
    return rect.translated(viewport()->pos());
}

void ChannelGrid::recordStep(ProgramText name, const QList<ProblemArgument>& arguments,
                             const std::function<void()>& change) {
    if (history_)
        history_->record(name, arguments, change);
    else
        change();
}

void ChannelGrid::raiseClick() {
    if (onClick)
        onClick();
}

void ChannelGrid::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton)
        return;
    // The grid takes the focus first, so an open tone selector writes its choice
    // before the current cell changes.
    setFocus(Qt::MouseFocusReason);
    const QModelIndex index = indexAt(event->position().toPoint());
    if (pickRows(index, event->modifiers()))
        return;
    if (!index.isValid() || ChannelGridModel::isFixed(index))
        return;
    if (index == currentIndex())
        raiseClick();
    else if (!moveCurrentTo(index.column(), index.row()))
        return;
    if (onActivate)
        onActivate();
}

// Each press of a double click counts as a click of its own.
void ChannelGrid::mouseDoubleClickEvent(QMouseEvent* event) {
    mousePressEvent(event);
}

// No dragging of the current cell: a cell becomes current only by a press.
void ChannelGrid::mouseMoveEvent(QMouseEvent* event) {
    event->accept();
}
void ChannelGrid::mouseReleaseEvent(QMouseEvent* event) {
    event->accept();
}

void ChannelGrid::keyPressEvent(QKeyEvent* event) {
    if (openContextMenuByKey(event) || pickRowsByKey(event))
        return;
    if (moveByKey(event))
        return;
    if (event->key() == Qt::Key_Delete) {
        if (onDelete)
            onDelete();
        return;
    }
    const QString text = event->text();
    if (!text.isEmpty() && text != QLatin1String("\t")) {
        // Typed characters never search or edit the cells; the window decides.
        if (onKeyPress)
            onKeyPress(text.at(0));
        return;
    }
    QWidget::keyPressEvent(event);
}

bool ChannelGrid::moveByKey(const QKeyEvent* event) {
    const bool control = event->modifiers() & Qt::ControlModifier;
    switch (event->key()) {
    case Qt::Key_Up:
        moveCurrentTo(col(), row() - 1);
        return true;
    case Qt::Key_Down:
        moveCurrentTo(col(), row() + 1);
        return true;
    case Qt::Key_Left:
        moveCurrentTo(col() - 1, row());
        return true;
    case Qt::Key_Right:
        moveCurrentTo(col() + 1, row());
        return true;
    case Qt::Key_PageUp:
        moveCurrentTo(col(), kFirstRow);
        return true;
    case Qt::Key_PageDown:
        moveCurrentTo(col(), kLastRow);
        return true;
    case Qt::Key_Home:
        moveCurrentTo(kFirstColumn, control ? kFirstRow : row());
        return true;
    case Qt::Key_End:
        moveCurrentTo(kLastColumn, control ? kLastRow : row());
        return true;
    case Qt::Key_Tab:
        moveAcross(+1);
        return true;
    case Qt::Key_Backtab:
        moveAcross(-1);
        return true;
    default:
        return false;
    }
}

// One cell on in reading order, from the end of a row to the start of the next; the
// first and last channel cells are the ends.
void ChannelGrid::moveAcross(int step) {
    constexpr int kColumns = kLastColumn - kFirstColumn + 1;
    const int place = (row() - kFirstRow) * kColumns + (col() - kFirstColumn) + step;
    if (place < 0 || place >= kColumns * (kLastRow - kFirstRow + 1))
        return;
    moveCurrentTo(kFirstColumn + place % kColumns, kFirstRow + place / kColumns);
}

void ChannelGrid::wheelEvent(QWheelEvent* event) {
    event->accept();
    wheelAngle_ += event->angleDelta().y();
    // Turning away from the viewer moves down, as the wheel scrolls text.
    // A refused move (or the edge) ends the turn, so one failed commit shows once.
    while (std::abs(wheelAngle_) >= kWheelStep) {
        const int step = wheelAngle_ > 0 ? -1 : 1;
        wheelAngle_ += step * kWheelStep;
        const int before = row();
        if (!moveCurrentTo(col(), before + step) || row() == before) {
            wheelAngle_ = 0;
            break;
        }
    }
}

void ChannelGrid::focusInEvent(QFocusEvent* event) {
    QTableView::focusInEvent(event);
    if (onEnter)
        onEnter();
}

} // namespace vantrel

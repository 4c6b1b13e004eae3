#pragma once

#include "i18n/problem.h"

#include <QList>
#include <QTableView>
#include <functional>

namespace vantrel {

class ChannelGridModel;
class EditHistory;

// StringGrid1: the channel grid. Every change of its current cell, by mouse, arrow
// keys, Tab, the wheel or the program, goes through one path that asks the select-cell
// handler first (which may refuse it) and raises the click handler afterwards; a
// click on the current cell raises the click handler too. Moving only moves: a press
// of the mouse on a cell raises the activate handler as well, which is what may
// change the cell. Typed characters (Space and Enter among them), Delete and the
// arrival of the focus are passed on as well. Tab and Shift+Tab move across the cells
// and on to the next or previous row, never out of the grid. The fixed heading row
// and number column never become current.
class ChannelGrid : public QTableView {
    Q_OBJECT
public:
    explicit ChannelGrid(ChannelGridModel* model, QWidget* parent = nullptr);

    // The handlers the window installs.
    std::function<bool(int column, int row)> onSelectCell; // false keeps the current cell
    std::function<void()> onClick;
    std::function<void()> onActivate; // a mouse press on a cell, after any move
    std::function<void()> onDelete;
    std::function<void(QChar typed)> onKeyPress;
    std::function<void()> onEnter;

    int col() const { return currentIndex().column(); }
    int row() const { return currentIndex().row(); }
    // Changes of the current cell made by the program; each raises both handlers.
    bool setCol(int column) { return moveCurrentTo(column, row()); }
    bool setRow(int row) { return moveCurrentTo(col(), row); }
    // Moves the current cell (clamped to the channel cells) unless the select-cell
    // handler refuses; false only when it refused.
    bool moveCurrentTo(int column, int row);

    // The cell's rectangle in the grid's own coordinates.
    QRect cellRect(int column, int row) const;

    // The history that keeps the changes made through the grid (none: not kept).
    void setEditHistory(EditHistory* history) { history_ = history; }
    EditHistory* editHistory() const { return history_; }
    // Runs a change of the channels as one step of the history, named by a program
    // text and its arguments; runs it directly when no history is set.
    void recordStep(ProgramText name, const QList<ProblemArgument>& arguments,
                    const std::function<void()>& change);

    // Rows picked as a whole (channel_grid_rows.cpp): a press on a channel number picks
    // its row, with Shift the rows from the row picked last, with Ctrl one row more or
    // less; Shift or Ctrl with a press on any channel cell does the same. A plain press
    // on a cell, or any move of the current cell, drops the picked rows. From the
    // keyboard, Shift+Up and Shift+Down move the current cell and pick the rows from the
    // row picked last (or the current row) to the new one; Ctrl+A picks every row.
    // The rows the row commands act on, ascending: the picked rows, else the current row.
    QList<int> selectedRows() const;
    bool hasPickedRows() const;
    bool isRowPicked(int row) const;
    // Picks rows first..last (clamped to the channel rows) in place of any others.
    void selectRows(int first, int last);
    // Raised by a right click, once the row under the pointer is picked (unless it is
    // one of the picked rows already), and by the Menu key (or Shift+F10) for the rows
    // picked or the current row; with the place to open the menu at, in global
    // coordinates.
    std::function<void(QPoint globalPos)> onContextMenu;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    bool pickRows(const QModelIndex& index, Qt::KeyboardModifiers modifiers);
    bool pickRowsByKey(const QKeyEvent* event);
    bool openContextMenuByKey(const QKeyEvent* event);
    int rowAnchor_ = 0; // the row picked last, where a Shift pick starts

    bool moveByKey(const QKeyEvent* event);
    void moveAcross(int step);
    void raiseClick();

    EditHistory* history_ = nullptr;
    int wheelAngle_ = 0; // wheel turn not yet used up, in eighths of a degree
};

} // namespace vantrel

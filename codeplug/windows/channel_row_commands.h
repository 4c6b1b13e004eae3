#pragma once

#include "i18n/problem.h"

#include <QObject>
#include <QPoint>
#include <functional>

class QWidget;

namespace vantrel {

class ChannelGrid;
class ChannelTable;
class GridContextMenu;

// The channel editor's row commands: cut, copy and paste rows, insert an empty row,
// duplicate, delete and move rows (the grid's context menu and keys, and the editor's
// buttons), and the context menu's undo and redo. Each acts on the grid's selected rows
// (the picked rows, else the current row), after committing the cell being edited, as
// one step; a refusal is shown and changes nothing.
class ChannelRowCommands : public QObject {
    Q_OBJECT
public:
    // What the commands need of the editor over the grid: its cell opened last (a move
    // takes the row along) and its editors.
    struct Editor {
        const int& column;
        int& row;
        // Commits the cell being edited; false, with the message shown, when it cannot.
        std::function<bool()> commitEdit;
        std::function<void()> hideFrequencyEditor;
        std::function<void()> hideToneSelector;
    };

    // `window` is where refusals are shown.
    ChannelRowCommands(ChannelGrid& grid, ChannelTable& table, Editor editor, QWidget* window);

    void copyRows();
    void cutRows();
    // Pastes the clipboard's rows from the first selected row down, or refuses the
    // whole paste naming the bad cell or the missing rows.
    void pasteRows();
    void insertEmptyRow();
    void duplicateRow();
    void deleteRows();
    // The selected rows one place up (step -1) or down (+1), as a block.
    void moveRows(int step);
    // The move buttons: the picked rows when there are, else the channel of the cell
    // opened last.
    void moveChannel(int step);
    // The delete button: the picked rows when there are, else the channel of the cell
    // opened last.
    void deleteChannel();
    // The context menu's Undo and Redo, when the main window gave it no actions of its own.
    void undoStep(bool back);
    GridContextMenu* contextMenu() const { return contextMenu_; }

private:
    void showContextMenu(QPoint globalPos);
    // Picked rows that can move: one block without gaps, holding a channel.
    bool movableRows(const QList<int>& rows) const;
    bool anyChannel(const QList<int>& rows) const;
    void moveOpenedChannel(int step);
    bool prepare();
    void refuse(const Problem& problem);

    ChannelGrid& grid_;
    ChannelTable& table_;
    Editor editor_;
    QWidget* window_;
    GridContextMenu* contextMenu_;
};

} // namespace vantrel

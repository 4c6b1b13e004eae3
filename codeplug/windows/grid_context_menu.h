#pragma once

#include <QObject>
#include <QPoint>

class QAction;
class QMenu;
class QWidget;

namespace vantrel {

// The channel grid's context menu: Cut, Copy, Paste, Insert empty row, Duplicate row,
// Delete, Move up, Move down, then Undo and Redo. Given the Edit menu's Undo and Redo
// (setUndoActions), the menu shows those, so both menus do the same and name the same
// step; until then its own entries stand in. Cut, Copy and Paste also answer
// Ctrl+X, Ctrl+C and Ctrl+V while the grid has the focus. The entries speak the
// language applied when the menu opens.
class GridContextMenu : public QObject {
    Q_OBJECT
public:
    // Which entries can apply now; the others show disabled.
    struct State {
        bool cut = false;
        bool copy = false;
        bool paste = false;
        bool insertRow = false;
        bool duplicateRow = false;
        bool deleteRows = false;
        bool moveUp = false;
        bool moveDown = false;
        // For the menu's own Undo and Redo entries.
        bool undo = false;
        bool redo = false;
        QString undoText;
        QString redoText;
    };

    explicit GridContextMenu(QWidget* grid);

    // Undo and Redo as the Edit menu has them, shown in place of the menu's own entries
    // (nullptr: the own entry again).
    void setUndoActions(QAction* undo, QAction* redo);

    // Opens the menu at the place (global coordinates) without waiting for it to close.
    void popup(QPoint globalPos, const State& state);
    QMenu* menu() const { return menu_; }

    QAction* const cut;
    QAction* const copy;
    QAction* const paste;
    QAction* const insertRow;
    QAction* const duplicateRow;
    QAction* const deleteRows;
    QAction* const moveUp;
    QAction* const moveDown;
    // The menu's own Undo and Redo entries.
    QAction* const undo;
    QAction* const redo;

private:
    void applyTexts();
    void enableAll();

    QMenu* menu_;
    QAction* shownUndo_ = nullptr;
    QAction* shownRedo_ = nullptr;
};

} // namespace vantrel

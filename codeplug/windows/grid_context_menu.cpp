/*
 * Builds the channel grid's context menu from ten actions, which ChannelRowCommands connects to
 * its commands. popup first applies the current texts, then enables each entry from a State filled
 * by the caller and opens the menu without blocking. When the menu hides, every entry is enabled
 * again. setUndoActions swaps the bottom Undo and Redo pair for actions handed in from elsewhere,
 * or back to the menu's own.
 */
#include "codeplug/windows/grid_context_menu.h"

#include "i18n/program_texts.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QWidget>
#include <utility>

namespace vantrel {

namespace {

// Each action is a child of the menu object and gets a fixed object name, unlike its text, which
// applyTexts sets from the language.
QAction* makeAction(QObject* parent, const char* name) {
    auto* action = new QAction(parent);
    action->setObjectName(QLatin1String(name));
    return action;
}

// A shortcut of the grid alone: in an open frequency editor the same keys edit its text.
void giveShortcut(QWidget* grid, QAction* action, QKeySequence::StandardKey key) {
    action->setShortcut(key);
    action->setShortcutContext(Qt::WidgetShortcut);
    grid->addAction(action);
}

} // namespace

// Both this object and the QMenu are children of the grid, so they live as long as the grid does.
GridContextMenu::GridContextMenu(QWidget* grid)
    : QObject(grid), cut(makeAction(this, "CutRowsItem")), copy(makeAction(this, "CopyRowsItem")),
      paste(makeAction(this, "PasteRowsItem")), insertRow(makeAction(this, "InsertRowItem")),
      duplicateRow(makeAction(this, "DuplicateRowItem")),
      deleteRows(makeAction(this, "DeleteRowsItem")), moveUp(makeAction(this, "MoveRowUpItem")),
      moveDown(makeAction(this, "MoveRowDownItem")), undo(makeAction(this, "GridUndoItem")),
      redo(makeAction(this, "GridRedoItem")), menu_(new QMenu(grid)) {
    menu_->setObjectName(QStringLiteral("GridContextMenu"));
    // Only these three entries get shortcuts; the others act through the menu alone.
    giveShortcut(grid, cut, QKeySequence::Cut);
    giveShortcut(grid, copy, QKeySequence::Copy);
    giveShortcut(grid, paste, QKeySequence::Paste);
    menu_->addActions({cut, copy, paste});
    menu_->addSeparator();
    menu_->addActions({insertRow, duplicateRow, deleteRows});
    menu_->addSeparator();
    menu_->addActions({moveUp, moveDown});
    menu_->addSeparator();
    // No Undo or Redo is shown yet, so this only appends the menu's own pair after the last
    // separator.
    setUndoActions(undo, redo);
    // Disabled entries are for the open menu only: the shortcuts keep working, and each
    // command checks for itself whether it applies.
    connect(menu_, &QMenu::aboutToHide, this, &GridContextMenu::enableAll);
}

void GridContextMenu::setUndoActions(QAction* undoAction, QAction* redoAction) {
    // Removing the pair shown before and appending the new one keeps Undo and Redo at the bottom
    // of the menu.
    if (shownUndo_)
        menu_->removeAction(shownUndo_);
    if (shownRedo_)
        menu_->removeAction(shownRedo_);
    // A null argument falls back to the menu's own entry.
    shownUndo_ = undoAction ? undoAction : undo;
    shownRedo_ = redoAction ? redoAction : redo;
    menu_->addActions({shownUndo_, shownRedo_});
}

void GridContextMenu::popup(QPoint globalPos, const State& state) {
    // Texts are set at every opening, so a language change since the last one shows at once.
    applyTexts();
    const std::pair<QAction*, bool> entries[] = {
        {cut, state.cut},
        {copy, state.copy},
        {paste, state.paste},
        {insertRow, state.insertRow},
        {duplicateRow, state.duplicateRow},
        {deleteRows, state.deleteRows},
        {moveUp, state.moveUp},
        {moveDown, state.moveDown},
    };
    for (const auto& [action, enabled] : entries)
        action->setEnabled(enabled);
    // These settings reach only the menu's own entries; actions handed over by setUndoActions keep
    // their own state and text.
    undo->setEnabled(state.undo);
    undo->setText(state.undoText);
    redo->setEnabled(state.redo);
    redo->setText(state.redoText);
    // QMenu::popup returns at once; the chosen action's triggered signal does the work later.
    menu_->popup(globalPos);
}

void GridContextMenu::applyTexts() {
    const std::pair<QAction*, ProgramText> texts[] = {
        {cut, ProgramText::MenuCut},
        {copy, ProgramText::MenuCopy},
        {paste, ProgramText::MenuPaste},
        {insertRow, ProgramText::MenuInsertRow},
        {duplicateRow, ProgramText::MenuDuplicateRow},
        {deleteRows, ProgramText::MenuDeleteRows},
        {moveUp, ProgramText::MenuMoveUp},
        {moveDown, ProgramText::MenuMoveDown},
    };
    for (const auto& [action, text] : texts)
        action->setText(programText(text));
}

void GridContextMenu::enableAll() {
    for (QAction* action :
         {cut, copy, paste, insertRow, duplicateRow, deleteRows, moveUp, moveDown, undo, redo})
        action->setEnabled(true);
}

} // namespace vantrel

// The channel editor's row commands: the clipboard and the grid's context menu.
#include "codeplug/channel_table.h"
#include "codeplug/edit_history.h"
#include "codeplug/frequency_text.h"
#include "codeplug/row_clipboard.h"
#include "codeplug/row_edits.h"
#include "codeplug/windows/channel_editor_window.h"
#include "codeplug/windows/grid_context_menu.h"
#include "codeplug/windows/tone_selector.h"
#include "i18n/problem_text.h"
#include "i18n/stored_texts.h"
#include "i18n/vocabulary.h"
#include "ui/prompter.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <algorithm>

namespace vantrel {

namespace {

// Reads the application-wide clipboard each time, so menu state and paste see its current text.
QString clipboardText() {
    return QGuiApplication::clipboard()->text();
}

// Empty rows and an empty list give false; a single row holding a channel is enough for true.
bool anyChannel(const ChannelTable& table, const QList<int>& rows) {
    return std::any_of(rows.begin(), rows.end(),
                       [&table](int row) { return table.channelExists(row); });
}

} // namespace

// The menu belongs to the grid, and the grid's context-menu hook opens it at the given place. Move
// and undo share one handler each, told apart by the step or direction the lambda passes.
void TForm2::buildContextMenu() {
    contextMenu_ = new GridContextMenu(StringGrid1);
    StringGrid1->onContextMenu = [this](QPoint place) { showContextMenu(place); };
    connect(contextMenu_->cut, &QAction::triggered, this, &TForm2::cutRows);
    connect(contextMenu_->copy, &QAction::triggered, this, &TForm2::copyRows);
    connect(contextMenu_->paste, &QAction::triggered, this, &TForm2::pasteRows);
    connect(contextMenu_->insertRow, &QAction::triggered, this, &TForm2::insertEmptyRow);
    connect(contextMenu_->duplicateRow, &QAction::triggered, this, &TForm2::duplicateRow);
    connect(contextMenu_->deleteRows, &QAction::triggered, this, &TForm2::deleteRows);
    connect(contextMenu_->moveUp, &QAction::triggered, this, [this] { moveRow(-1); });
    connect(contextMenu_->moveDown, &QAction::triggered, this, [this] { moveRow(+1); });
    connect(contextMenu_->undo, &QAction::triggered, this, [this] { undoStep(true); });
    connect(contextMenu_->redo, &QAction::triggered, this, [this] { undoStep(false); });
}

void TForm2::showContextMenu(QPoint globalPos) {
    // The menu's state is worked out afresh at each popup. It assumes the selection holds at least
    // one row, since its first row is read unguarded.
    const QList<int> rows = StringGrid1->selectedRows();
    const bool one = rows.size() == 1;
    const int row = rows.first();
    const bool channel = table_.channelExists(row);
    GridContextMenu::State state;
    state.undoText = programText(ProgramText::UndoItem);
    state.redoText = programText(ProgramText::RedoItem);
    state.copy = true;
    // Cut and delete need a channel to take away; copy is always offered.
    state.cut = state.deleteRows = anyChannel(table_, rows);
    // Paste is offered for any non-blank clipboard text; whether it parses is found only when
    // pasting.
    state.paste = !clipboardText().trimmed().isEmpty();
    state.insertRow = one;
    state.duplicateRow = one && channel;
    // Row 0 is the heading row, so a block starting at row 1 cannot go up, and one ending at
    // ChannelCount cannot go down.
    state.moveUp = movableRows(rows) && rows.first() > 1;
    state.moveDown = movableRows(rows) && rows.last() < ChannelTable::ChannelCount;
    // Without a history, undo and redo stay disabled and keep the generic texts set above.
    if (const EditHistory* history = StringGrid1->editHistory()) {
        state.undo = history->canUndo();
        state.redo = history->canRedo();
        state.undoText = history->undoText();
        state.redoText = history->redoText();
    }
    contextMenu_->popup(globalPos, state);
}

// The cell being edited is committed first, and the editors close: the rows under
// them are about to change.
bool TForm2::prepareRowCommand() {
    // When the commit is refused, commitEdit has already shown its error, and the command stops
    // without touching any rows.
    if (!commitEdit())
        return false;
    bsSkinEdit1->hide();
    hideToneSelector();
    return true;
}

void TForm2::refuseRowCommand(const Problem& problem) {
    prompter().error(this, describe(problem));
}

void TForm2::recordRowStep(ProgramText name, const QList<ProblemArgument>& arguments,
                           const std::function<void()>& change) {
    // The change runs as a named step of the grid's edit history; the arguments fill in the step's
    // name, such as a row or a count.
    StringGrid1->recordStep(name, arguments, change);
}

void TForm2::copyRows() {
    if (!prepareRowCommand())
        return;
    const QList<int> rows = StringGrid1->selectedRows();
    // Copying changes no rows, so it needs no channel among them and records no step.
    QGuiApplication::clipboard()->setText(rowsToClipboardText(channelRows(table_, rows)));
}

void TForm2::cutRows() {
    // The selection is read before the commit, which can show a message and move the focus.
    const QList<int> rows = StringGrid1->selectedRows();
    if (!prepareRowCommand() || !anyChannel(table_, rows))
        return;
    // The clipboard is written outside the recorded change, so undoing the cut restores the rows
    // but not the clipboard text.
    QGuiApplication::clipboard()->setText(rowsToClipboardText(channelRows(table_, rows)));
    recordRowStep(ProgramText::StepCutRows, {Count{int(rows.size())}},
                  [this, rows] { clearRows(table_, rows); });
}

void TForm2::pasteRows() {
    if (!prepareRowCommand())
        return;
    // Pasted rows start at the first selected row, whatever the rest of the selection is.
    const int first = StringGrid1->selectedRows().first();
    const Result<QList<ChannelRow>> rows = rowsFromClipboardText(
        clipboardText(), first, currentVocabulary(storedTexts()), userDecimalSeparator());
    // A clipboard that does not parse leaves the table untouched and shows why.
    if (!rows) {
        refuseRowCommand(rows.problem());
        return;
    }
    if (rows->isEmpty())
        return;
    recordRowStep(ProgramText::StepPasteRows, {Count{int(rows->size())}},
                  [this, first, pasted = *rows] { placeRows(table_, first, pasted); });
    // The pasted block stays selected. For example, three rows pasted at row 10 select rows 10 to
    // 12.
    StringGrid1->selectRows(first, first + int(rows->size()) - 1);
}

void TForm2::insertEmptyRow() {
    if (!prepareRowCommand())
        return;
    const int row = StringGrid1->selectedRows().first();
    Result<> inserted;
    recordRowStep(ProgramText::StepInsertRow, {row},
                  [this, row, &inserted] { inserted = vantrel::insertEmptyRow(table_, row); });
    if (!inserted)
        refuseRowCommand(inserted.problem());
}

void TForm2::duplicateRow() {
    // Read before the commit, as in cutRows; only a row holding a channel can be duplicated.
    const int row = StringGrid1->selectedRows().first();
    if (!prepareRowCommand() || !table_.channelExists(row))
        return;
    Result<> duplicated;
    recordRowStep(ProgramText::StepDuplicateRow, {row},
                  [this, row, &duplicated] { duplicated = vantrel::duplicateRow(table_, row); });
    if (!duplicated)
        refuseRowCommand(duplicated.problem());
    else
        StringGrid1->selectRows(row + 1, row + 1);
}

void TForm2::deleteRows() {
    const QList<int> rows = StringGrid1->selectedRows();
    if (!prepareRowCommand() || !anyChannel(table_, rows))
        return;
    // One row is named as the delete button names it.
    const bool one = rows.size() == 1;
    recordRowStep(one ? ProgramText::StepDelete : ProgramText::StepDeleteRows,
                  {one ? ProblemArgument(rows.first()) : ProblemArgument(Count{int(rows.size())})},
                  [this, rows] { clearRows(table_, rows); });
}

// The selected rows move as a block past their neighbour, which takes the place the
// block left; they stay selected, so the next move takes them further. Rows with gaps
// between them do not move.
void TForm2::moveRow(int step) {
    const QList<int> rows = StringGrid1->selectedRows();
    const int first = rows.first();
    const int last = rows.last();
    const int neighbour = step < 0 ? first - 1 : last + 1;
    // The commit runs last, so a move that cannot happen leaves the open editor alone.
    // isChannelRow refuses the heading row above and anything past the last channel below.
    if (!movableRows(rows) || !ChannelTable::isChannelRow(neighbour) || !prepareRowCommand())
        return;
    recordRowStep(step < 0 ? ProgramText::StepMoveUp : ProgramText::StepMoveDown, {first},
                  [this, rows, step] {
                      // The neighbour swaps its way through the block to its other end.
                      QList<int> order = rows;
                      // Moving up the block {5, 6, 7} swaps 5 with 4, 6 with 5, then 7 with 6,
                      // carrying row 4 to 7. Moving down needs the reverse order, 7 with 8, 6 with
                      // 7, then 5 with 6, or the block itself would be shuffled.
                      if (step > 0)
                          std::reverse(order.begin(), order.end());
                      for (int row : order)
                          swapRows(table_, row, row + step);
                  });
    // The open cell's row moves with its channel, so later commits write to the right row.
    if (EditRow >= first && EditRow <= last)
        EditRow += step;
    StringGrid1->selectRows(first + step, last + step);
}

bool TForm2::movableRows(const QList<int>& rows) const {
    // With the rows in ascending order, the span equals the count only when there is no gap. For
    // example, {3, 4, 5} spans 3 rows for 3 entries, while {3, 5} spans 3 for 2. At least one row
    // must hold a channel.
    return rows.last() - rows.first() + 1 == rows.size() && anyChannel(table_, rows);
}

void TForm2::undoStep(bool back) {
    EditHistory* history = StringGrid1->editHistory();
    // The open edit is committed first, so it becomes its own step before undo or redo acts; when
    // there is no history, nothing happens.
    if (!history || !prepareRowCommand())
        return;
    if (back)
        history->undo();
    else
        history->redo();
}

} // namespace vantrel

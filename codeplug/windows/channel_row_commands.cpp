/*
 * Carries out the channel grid's row commands and drives its context menu. The constructor routes
 * the grid's context-menu request and each menu action to a command, and showContextMenu works out
 * from the selection and the edit history which entries apply. Each command reads the selected
 * rows and calls prepare to commit and close the cell editors. It then hands its table change to
 * grid_.recordStep as one named step, and reselects rows or shifts editor_.row so the selection
 * and the opened cell follow the moved data. Refusals go through refuse to an error prompt over
 * window_.
 */
#include "codeplug/windows/channel_row_commands.h"

#include "codeplug/channel_table.h"
#include "codeplug/edit_history.h"
#include "codeplug/frequency_text.h"
#include "codeplug/row_clipboard.h"
#include "codeplug/row_edits.h"
#include "codeplug/windows/channel_grid.h"
#include "codeplug/windows/grid_context_menu.h"
#include "i18n/problem_text.h"
#include "i18n/stored_texts.h"
#include "i18n/vocabulary.h"
#include "ui/prompter.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <algorithm>

namespace vantrel {

namespace {

// Used by the context menu, which only checks that some text is there, and by pasteRows, which
// parses it.
QString clipboardText() {
    return QGuiApplication::clipboard()->text();
}

} // namespace

// GridContextMenu takes the grid as its QObject parent, so the grid owns the menu.
ChannelRowCommands::ChannelRowCommands(ChannelGrid& grid, ChannelTable& table, Editor editor,
                                       QWidget* window)
    : grid_(grid), table_(table), editor_(std::move(editor)), window_(window),
      contextMenu_(new GridContextMenu(&grid)) {
    grid_.onContextMenu = [this](QPoint place) { showContextMenu(place); };
    connect(contextMenu_->cut, &QAction::triggered, this, &ChannelRowCommands::cutRows);
    connect(contextMenu_->copy, &QAction::triggered, this, &ChannelRowCommands::copyRows);
    connect(contextMenu_->paste, &QAction::triggered, this, &ChannelRowCommands::pasteRows);
    connect(contextMenu_->insertRow, &QAction::triggered, this,
            &ChannelRowCommands::insertEmptyRow);
    connect(contextMenu_->duplicateRow, &QAction::triggered, this,
            &ChannelRowCommands::duplicateRow);
    connect(contextMenu_->deleteRows, &QAction::triggered, this, &ChannelRowCommands::deleteRows);
    // Move, undo and redo each reach one slot with a fixed argument: -1 up and +1 down, true
    // undoes and false redoes.
    connect(contextMenu_->moveUp, &QAction::triggered, this, [this] { moveRows(-1); });
    connect(contextMenu_->moveDown, &QAction::triggered, this, [this] { moveRows(+1); });
    connect(contextMenu_->undo, &QAction::triggered, this, [this] { undoStep(true); });
    connect(contextMenu_->redo, &QAction::triggered, this, [this] { undoStep(false); });
}

void ChannelRowCommands::showContextMenu(QPoint globalPos) {
    const QList<int> rows = grid_.selectedRows();
    const bool one = rows.size() == 1;
    // Insert and duplicate act on a single row; duplicate also needs a channel there to copy.
    const int row = rows.first();
    const bool channel = table_.channelExists(row);
    GridContextMenu::State state;
    state.undoText = programText(ProgramText::UndoItem);
    state.redoText = programText(ProgramText::RedoItem);
    state.copy = true;
    // Cut and Delete clear rows, so they apply when at least one selected row holds a channel;
    // Copy always applies.
    state.cut = state.deleteRows = anyChannel(rows);
    // This only tests for text: whether it parses as rows is left to pasteRows, which may still
    // refuse.
    state.paste = !clipboardText().trimmed().isEmpty();
    state.insertRow = one;
    state.duplicateRow = one && channel;
    // Row 1 is the first channel row and ChannelCount the last, so a block already at either end
    // cannot move that way; moveRows checks the neighbour itself as well.
    state.moveUp = movableRows(rows) && rows.first() > 1;
    state.moveDown = movableRows(rows) && rows.last() < ChannelTable::ChannelCount;
    // Without a history, undo and redo stay disabled and keep the plain Undo and Redo texts.
    if (const EditHistory* history = grid_.editHistory()) {
        state.undo = history->canUndo();
        state.redo = history->canRedo();
        state.undoText = history->undoText();
        state.redoText = history->redoText();
    }
    contextMenu_->popup(globalPos, state);
}

bool ChannelRowCommands::anyChannel(const QList<int>& rows) const {
    return std::any_of(rows.begin(), rows.end(),
                       [this](int row) { return table_.channelExists(row); });
}

// The cell being edited is committed first, and the editors close: the rows under
// them are about to change.
bool ChannelRowCommands::prepare() {
    // A failed commit has already shown its message, so every caller simply stops.
    if (!editor_.commitEdit())
        return false;
    editor_.hideFrequencyEditor();
    editor_.hideToneSelector();
    return true;
}

void ChannelRowCommands::refuse(const Problem& problem) {
    prompter().error(window_, describe(problem));
}

void ChannelRowCommands::copyRows() {
    if (!prepare())
        return;
    const QList<int> rows = grid_.selectedRows();
    // Copying changes no table data, so no step is recorded.
    QGuiApplication::clipboard()->setText(rowsToClipboardText(channelRows(table_, rows)));
}

void ChannelRowCommands::cutRows() {
    const QList<int> rows = grid_.selectedRows();
    // When none of the rows holds a channel nothing is cut, and the clipboard stays as it was.
    if (!prepare() || !anyChannel(rows))
        return;
    QGuiApplication::clipboard()->setText(rowsToClipboardText(channelRows(table_, rows)));
    // The text reaches the clipboard outside the step, so undoing the cut brings the rows back
    // while the clipboard still holds them.
    grid_.recordStep(ProgramText::StepCutRows, {Count{int(rows.size())}},
                     [this, rows] { clearRows(table_, rows); });
}

void ChannelRowCommands::pasteRows() {
    if (!prepare())
        return;
    const int first = grid_.selectedRows().first();
    // Parsing starts at the first selected row and reads with the current vocabulary and the
    // user's decimal separator; a failure refuses the whole paste before any step exists.
    const Result<QList<ChannelRow>> rows = rowsFromClipboardText(
        clipboardText(), first, currentVocabulary(storedTexts()), userDecimalSeparator());
    if (!rows) {
        refuse(rows.problem());
        return;
    }
    // An empty result records no step, so the history gains no empty entry.
    if (rows->isEmpty())
        return;
    grid_.recordStep(ProgramText::StepPasteRows, {Count{int(rows->size())}},
                     [this, first, pasted = *rows] { placeRows(table_, first, pasted); });
    // For example, three rows pasted from row 10 leave rows 10 to 12 selected.
    grid_.selectRows(first, first + int(rows->size()) - 1);
}

void ChannelRowCommands::insertEmptyRow() {
    if (!prepare())
        return;
    const int row = grid_.selectedRows().first();
    // The outcome is captured by reference so that a refusal raised inside the step can be shown
    // after recordStep returns.
    Result<> inserted;
    grid_.recordStep(ProgramText::StepInsertRow, {row},
                     [this, row, &inserted] { inserted = vantrel::insertEmptyRow(table_, row); });
    if (!inserted)
        refuse(inserted.problem());
}

void ChannelRowCommands::duplicateRow() {
    const int row = grid_.selectedRows().first();
    // Only a channel can be duplicated; an empty row is ignored without a message.
    if (!prepare() || !table_.channelExists(row))
        return;
    Result<> duplicated;
    grid_.recordStep(ProgramText::StepDuplicateRow, {row},
                     [this, row, &duplicated] { duplicated = vantrel::duplicateRow(table_, row); });
    if (!duplicated)
        refuse(duplicated.problem());
    else
        grid_.selectRows(row + 1, row + 1);
}

void ChannelRowCommands::deleteRows() {
    const QList<int> rows = grid_.selectedRows();
    if (!prepare() || !anyChannel(rows))
        return;
    // One row is named as the delete button names it.
    const bool one = rows.size() == 1;
    // For example, deleting row 7 alone names the step with row 7, while deleting rows 7 to 9
    // names it with a count of 3.
    grid_.recordStep(
        one ? ProgramText::StepDelete : ProgramText::StepDeleteRows,
        {one ? ProblemArgument(rows.first()) : ProblemArgument(Count{int(rows.size())})},
        [this, rows] { clearRows(table_, rows); });
}

// The selected rows move as a block past their neighbour, which takes the place the
// block left; they stay selected, so the next move takes them further. Rows with gaps
// between them do not move.
void ChannelRowCommands::moveRows(int step) {
    const QList<int> rows = grid_.selectedRows();
    const int first = rows.first();
    const int last = rows.last();
    const int neighbour = step < 0 ? first - 1 : last + 1;
    // prepare runs last, so an impossible move leaves the editors open and the edit uncommitted.
    if (!movableRows(rows) || !ChannelTable::isChannelRow(neighbour) || !prepare())
        return;
    grid_.recordStep(step < 0 ? ProgramText::StepMoveUp : ProgramText::StepMoveDown, {first},
                     [this, rows, step] {
                         // The neighbour swaps its way through the block to its other end.
                         QList<int> order = rows;
                         // Rows 3 to 5 moving up swap 3/2, 4/3 and 5/4, which carries the
                         // neighbour from row 2 to row 5. Moving down reverses the order: 5/6, 4/5
                         // and 3/4 carry row 6 to row 3.
                         if (step > 0)
                             std::reverse(order.begin(), order.end());
                         for (int row : order)
                             swapRows(table_, row, row + step);
                     });
    // When the opened cell's row lies in the block, it follows its channel, so later edits reach
    // the same channel.
    if (editor_.row >= first && editor_.row <= last)
        editor_.row += step;
    grid_.selectRows(first + step, last + step);
}

bool ChannelRowCommands::movableRows(const QList<int>& rows) const {
    // With rows in ascending order, 3, 4 and 6 span 6 - 3 + 1 = 4, which exceeds the three rows,
    // so there is a gap and nothing moves.
    return rows.last() - rows.first() + 1 == rows.size() && anyChannel(rows);
}

// With rows picked the buttons move them, as the context menu does.
void ChannelRowCommands::moveChannel(int step) {
    if (grid_.hasPickedRows())
        moveRows(step);
    else
        moveOpenedChannel(step);
}

// Swaps the channel with its neighbour; the grid's current cell stays where it is.
void ChannelRowCommands::moveOpenedChannel(int step) {
    const int column = editor_.column;
    const int row = editor_.row;
    if (!prepare())
        return;
    const int neighbour = row + step;
    // Before any cell has been opened there is no channel to move (row 0 stays 0).
    if (!ChannelTable::isValueColumn(column) || !ChannelTable::isChannelRow(row) ||
        !ChannelTable::isChannelRow(neighbour) || table_.cell(column, row).isEmpty())
        return;
    const ProgramText name = step < 0 ? ProgramText::StepMoveUp : ProgramText::StepMoveDown;
    grid_.recordStep(name, {row}, [this, row, neighbour] {
        // Every column from Frequency1 to the last is swapped, so the whole channel changes
        // places; the step holds row and neighbour by value.
        for (int c = ChannelTable::Frequency1; c < ChannelTable::ColumnCount; ++c) {
            const QString moving = table_.cell(c, row);
            table_.setCell(c, row, table_.cell(c, neighbour));
            table_.setCell(c, neighbour, moving);
        }
    });
    // The opened row follows the channel to its new place.
    editor_.row = neighbour;
}

void ChannelRowCommands::deleteChannel() {
    if (grid_.hasPickedRows()) {
        deleteRows();
        return;
    }
    editor_.hideToneSelector();
    // Before any cell has been opened there is nothing to delete, and the headings
    // never become current.
    if (!ChannelTable::isChannelRow(editor_.row))
        return;
    // The step reads editor_.row when it runs, not when it is recorded.
    grid_.recordStep(ProgramText::StepDelete, {editor_.row},
                     [this] { table_.clearRow(editor_.row); });
    // Back to column 1 through real moves, so the commit and the opening of the
    // editor run; the opened row is read again after each move.
    if (editor_.column == ChannelTable::Frequency1 &&
        (!grid_.setCol(ChannelTable::Tone1) || !grid_.setRow(editor_.row)))
        return;
    if (grid_.setCol(ChannelTable::Frequency1))
        grid_.setRow(editor_.row);
}

void ChannelRowCommands::undoStep(bool back) {
    EditHistory* history = grid_.editHistory();
    // prepare commits a pending edit before the history moves back or forward.
    if (!history || !prepare())
        return;
    if (back)
        history->undo();
    else
        history->redo();
}

} // namespace vantrel

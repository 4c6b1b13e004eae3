/*
 * Tests the conversion of channel rows to and from tab-separated clipboard text, and the channel
 * grid's row picking, row commands and context menu. The first tests call the text and row-edit
 * functions directly on a fresh codeplug. The rest build the editor window inside an MDI area,
 * drive it with simulated clicks, keys, context-menu events and triggered actions, and then read
 * the table back through the TableRows helpers. init gives each test a new codeplug, fixed
 * OFF/ON/High/Low words and the C locale. Tests check the boxes recorded by the scripted prompter
 * to see that a refusal was shown once, or that nothing was shown.
 */
#include "codeplug/channel_table.h"
#include "codeplug/codeplug.h"
#include "codeplug/edit_history.h"
#include "codeplug/row_clipboard.h"
#include "codeplug/row_edits.h"
#include "codeplug/tone_list.h"
#include "codeplug/windows/channel_editor_window.h"
#include "codeplug/windows/grid_context_menu.h"
#include "i18n/language_library.h"
#include "i18n/program_texts.h"
#include "i18n/stored_texts.h"
#include "i18n/vocabulary.h"
#include "support/app_controls.h"
#include "support/app_fixture.h"
#include "support/controls.h"
#include "support/problem_text.h"
#include "support/scripted_prompter.h"
#include "support/table_rows.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMdiArea>
#include <QMenu>
#include <QPushButton>
#include <QtTest>
#include <memory>

using namespace vantrel;

// Rows copied, cut and pasted as tab-separated text, and the grid's context menu: the
// text checked cell by cell without widgets, then the real channel editor driven by
// mouse, keys and menu.
class ClipboardTest : public QObject, protected TableRows {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void clipboard_rowsToTextAndBack();
    void clipboard_pastedCellCheckedAsTyped_data();
    void clipboard_pastedCellCheckedAsTyped();
    void clipboard_badCellRefused_data();
    void clipboard_badCellRefused();
    void clipboard_longerThanRowsLeftRefused();
    void rowEdits_insertAndDuplicate();

    void grid_copyTwoRowsAndPasteBack();
    void grid_refusedPasteChangesNothing_data();
    void grid_refusedPasteChangesNothing();
    void grid_cutEmptiesRowsIntoClipboard();
    void grid_pickRowsByNumberShiftAndCtrl();
    void grid_pickRowsByKeysForRowCommands();
    void menu_rightClickActsOnRowUnderPointer_data();
    void menu_rightClickActsOnRowUnderPointer();
    void menu_movePickedRowsAsOneBlock();
    void menu_entriesInBothLanguages_data();
    void menu_entriesInBothLanguages();
    void menu_enabledWhereTheyApply();
    void menu_insertDuplicateMove();
    void menu_insertRefusedWhenRow16Used();
    void menu_undoRedoEachRowCommand_data();
    void menu_undoRedoEachRowCommand();
    void menu_showsEditMenuUndoActions();
    void app_menuUndoIsEditMenuUndo();

private:
    void showEditor();
    void pressOn(int column, int row, Qt::KeyboardModifiers modifiers = {});
    QMenu* openMenuByKey();

    // A new codeplug is made for each test in init; table_ points into it, so it must outlive the
    // window built on it.
    std::unique_ptr<Codeplug> codeplug_;
    std::unique_ptr<QMdiArea> area_;
    std::unique_ptr<ScriptedPrompter> prompter_;
    // form_ is owned by area_ once it is added as a subwindow, and grid_ lives inside it, so both
    // dangle after area_ is reset. They are set again by each showEditor and are meaningful only
    // between that call and cleanup.
    TForm2* form_ = nullptr;
    ChannelGrid* grid_ = nullptr;
};

namespace {

// The vocabulary passed when parsing pasted text, which maps typed words such as "low" or the
// Chinese words onto the stored ones.
const VocabularyWords& english() {
    return vocabularyOf(Language::English);
}

// Seven cells in column order, with the same RX and TX frequency so that rows differ only by n.
// For example, n = 2 gives "142.00000", "88.5", "142.00000", "OFF", "High", "ON", "OFF", which
// lets moved rows be recognised by their frequency.
QStringList sampleChannel(int n) {
    const QString frequency = QStringLiteral("%1.00000").arg(140 + n);
    return {frequency, "88.5", frequency, "OFF", "High", "ON", "OFF"};
}

// Cells are numbered 1 to 7 while the list is zero-based. A shorter list leaves the missing cells
// empty, because value() returns an empty string past its end.
ChannelRow channelRow(const QStringList& cells) {
    ChannelRow row;
    for (int column = 1; column <= 7; ++column)
        row.setCell(column, cells.value(column - 1));
    return row;
}

// Lets a parsed row be compared with a plain list of the seven expected cell texts.
QStringList cellsOf(const ChannelRow& row) {
    return QStringList(row.values.begin(), row.values.end());
}

} // namespace

void ClipboardTest::init() {
    // The C locale keeps number formatting independent of the machine's language. The
    // comma-separator case passes its separator explicitly instead.
    QLocale::setDefault(QLocale::c());
    StoredTexts& words = storedTexts();
    // Starts from default texts, then sets only the four words that the expected strings in this
    // file are written with.
    words = StoredTexts{};
    words.OffWord = QStringLiteral("OFF");
    words.OnWord = QStringLiteral("ON");
    words.HighWord = QStringLiteral("High");
    words.LowWord = QStringLiteral("Low");
    codeplug_ = std::make_unique<Codeplug>();
    // TableRows' setRow, rowOf and allRows act on table_, so it must point at this test's channels
    // before any of them is used.
    table_ = &codeplug_->channels;
    // The tone list's off word is kept equal to the stored OFF word, so an absent tone reads "OFF"
    // in both places.
    codeplug_->tones.setOffWord(words.OffWord);
    prompter_ = std::make_unique<ScriptedPrompter>();
}

void ClipboardTest::cleanup() {
    // The area goes first: it deletes the editor window, which was built with references to the
    // codeplug's table and tones, before the codeplug is destroyed.
    area_.reset();
    prompter_.reset();
    codeplug_.reset();
    // Emptied so that text copied by one test is never pasted by the next.
    QGuiApplication::clipboard()->clear();
}

void ClipboardTest::showEditor() {
    area_ = std::make_unique<QMdiArea>();
    area_->resize(800, 600);
    // The form is created bare and handed to the area, which takes ownership in addSubWindow.
    form_ = new TForm2(*table_, codeplug_->tones);
    grid_ = control<ChannelGrid>(form_, "StringGrid1");
    area_->addSubWindow(form_);
    form_->show();
    area_->show();
    // Waits until the window is really active, since later key clicks must reach the grid.
    QVERIFY(QTest::qWaitForWindowActive(area_.get()));
    // Later tests send keys to the grid or to the focus widget, and they assume the grid starts
    // with the focus.
    QCOMPARE(QApplication::focusWidget(), grid_);
}

void ClipboardTest::pressOn(int column, int row, Qt::KeyboardModifiers modifiers) {
    // Arguments are column then row, while the model index takes row then column. Column 0 is the
    // row-number column used to pick whole rows.
    const QRect cell = grid_->visualRect(grid_->model()->index(row, column));
    QTest::mouseClick(grid_->viewport(), Qt::LeftButton, modifiers, cell.center());
}

QMenu* ClipboardTest::openMenuByKey() {
    QTest::keyClick(grid_, Qt::Key_Menu);
    QMenu* menu = control<QMenu>(form_, "GridContextMenu");
    // Returns null when the Menu key did not show the menu, so callers can assert on it or report
    // it.
    return menu->isVisible() ? menu : nullptr;
}

// Our own copy: one line per row, the seven cells in column order, tab-separated.
void ClipboardTest::clipboard_rowsToTextAndBack() {
    const QList<ChannelRow> rows = {
        channelRow(sampleChannel(1)),
        channelRow({"439.95000", "D023N", "434.95000", "100.0", "Low", "OFF", "ON"})};
    const QString text = rowsToClipboardText(rows);
    QCOMPARE(text, QStringLiteral("141.00000\t88.5\t141.00000\tOFF\tHigh\tON\tOFF\n"
                                  "439.95000\tD023N\t434.95000\t100.0\tLow\tOFF\tON\n"));

    // 15 is the channel the paste starts at: two rows fit into channels 15 and 16. '.' is the
    // decimal separator written back into frequencies.
    const Result<QList<ChannelRow>> back = rowsFromClipboardText(text, 15, english(), '.');
    QVERIFY2(back, qPrintable(problemText(back)));
    QCOMPARE(*back, rows);
    // A spreadsheet's line ends.
    QString windows = text;
    windows.replace("\n", "\r\n");
    // Carriage returns before the line ends must not end up inside the last cell of a row.
    QCOMPARE(*rowsFromClipboardText(windows, 15, english(), '.'), rows);

    // A copied empty row, alone or last, empties the row it is pasted on.
    const QList<ChannelRow> withEmpty = {rows.first(), ChannelRow{}};
    QCOMPARE(*rowsFromClipboardText(rowsToClipboardText(withEmpty), 15, english(), '.'), withEmpty);
    // Starting at channel 16 leaves exactly one row, enough for the single empty line.
    QCOMPARE(*rowsFromClipboardText(rowsToClipboardText({ChannelRow{}}), 16, english(), '.'),
             QList<ChannelRow>{ChannelRow{}});
}

void ClipboardTest::clipboard_pastedCellCheckedAsTyped_data() {
    QTest::addColumn<QString>("line");
    QTest::addColumn<QChar>("separator");
    QTest::addColumn<QStringList>("row");
    // Only the RX frequency is given. TX copies RX and the other cells take the defaults: tone
    // OFF, High power, then ON and OFF.
    QTest::newRow("frequency alone: a new channel's defaults")
        << "145" << QChar('.')
        << QStringList{"145.00000", "OFF", "145.00000", "OFF", "High", "ON", "OFF"};
    // 145.0051 is moved onto the raster as 145.00625, "100" becomes "100.0", "d023" becomes
    // "D023N", and the words are matched without regard to case.
    QTest::newRow("raster, tones by shape, words in any case")
        << "145.0051\t100\t146\td023\tlow\toff\tON" << QChar('.')
        << QStringList{"145.00625", "100.0", "146.00000", "D023N", "Low", "OFF", "ON"};
    // The Chinese words map onto the stored OFF, Low and ON words, and "023i" is read as the
    // inverted code D023I.
    QTest::newRow("chinese words, inverted code")
        << "145.5\t禁用\t145.5\t023i\t低功率\t启用\t禁用" << QChar('.')
        << QStringList{"145.50000", "OFF", "145.50000", "D023I", "Low", "ON", "OFF"};
    // With ',' as separator, both "430,0125" and "435.1" are written with a comma and five
    // decimals, while the tone "88.50" keeps a point and becomes "88.5".
    QTest::newRow("comma separator, point or comma typed")
        << "430,0125\t88.50\t435.1" << QChar(',')
        << QStringList{"430,01250", "88.5", "435,10000", "OFF", "High", "ON", "OFF"};
    // An empty line gives seven empty cells, not defaults, because without an RX frequency no
    // channel is made.
    QTest::newRow("empty line: an empty row") << "" << QChar('.') << QStringList(7, QString());
    // The cell is accepted as given because it has the shape of a D-code, as the row name says.
    QTest::newRow("read value kept by its shape")
        << "145\tD800N" << QChar('.')
        << QStringList{"145.00000", "D800N", "145.00000", "OFF", "High", "ON", "OFF"};
}

void ClipboardTest::clipboard_pastedCellCheckedAsTyped() {
    QFETCH(QString, line);
    QFETCH(QChar, separator);
    QFETCH(QStringList, row);
    // Two lines, so that an empty first line is a row and not an empty text.
    const Result<QList<ChannelRow>> rows =
        rowsFromClipboardText(line + "\n145\n", 3, english(), separator);
    QVERIFY2(rows, qPrintable(problemText(rows)));
    QCOMPARE(rows->size(), 2);
    QCOMPARE(cellsOf(rows->first()), row);
}

void ClipboardTest::clipboard_badCellRefused_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("channel");
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("said");
    // The problem's place is the start channel plus the line index, so a bad second line from
    // channel 5 is reported at channel 6.
    QTest::newRow("frequency") << "145\n14x5" << 6 << 1 << "\"14x5\" is not a frequency";
    QTest::newRow("tx frequency") << "145\t\t1.4.5" << 5 << 3 << "TX frequency";
    QTest::newRow("tone not in the list") << "145\t99.9" << 5 << 2 << "\"99.9\" is not a tone";
    // The message names the two power words as they are stored, so it depends on the words set in
    // init.
    QTest::newRow("power") << "145\t\t\t\tMedium" << 5 << 5 << "\"Medium\" is neither High nor Low";
    // Column 7 is called "busy lock" in the message. Any word other than the stored ON and OFF
    // words is refused.
    QTest::newRow("switch") << "145\t\t\t\t\t\tyes" << 5 << 7 << "busy lock";
    // A line with cells but no RX frequency is refused, unlike a fully empty line, which empties
    // the row.
    QTest::newRow("cells without rx frequency") << "145\n\t88.5" << 6 << 1 << "RX frequency";
    // An eighth cell is reported at column 7, the last column there is.
    QTest::newRow("eight cells") << "145\t\t\t\t\t\t\t1" << 5 << 7 << "has 8 cells";
}

void ClipboardTest::clipboard_badCellRefused() {
    QFETCH(QString, text);
    QFETCH(int, channel);
    QFETCH(int, column);
    QFETCH(QString, said);
    const Result<QList<ChannelRow>> rows = rowsFromClipboardText(text, 5, english(), '.');
    QVERIFY(!rows);
    QCOMPARE(rows.problem().place().channel, channel);
    QCOMPARE(rows.problem().place().column, column);
    QVERIFY2(problemText(rows).contains(said), qPrintable(problemText(rows)));
    QVERIFY(problemText(rows).contains(QStringLiteral("channel %1").arg(channel)));
}

void ClipboardTest::clipboard_longerThanRowsLeftRefused() {
    const QString threeRows = "145\n146\n147\n";
    // From channel 14, three rows fill 14, 15 and 16 exactly.
    QCOMPARE(rowsFromClipboardText(threeRows, 14, english(), '.')->size(), 3);
    const Result<QList<ChannelRow>> refused = rowsFromClipboardText(threeRows, 15, english(), '.');
    QVERIFY(!refused);
    QCOMPARE(problemText(refused),
             QStringLiteral("Nothing was pasted: the 3 rows do not fit from channel 15 down; "
                            "only 2 rows are left."));
    // Text holding only blanks gives no rows at all, so it is accepted even at channel 16, where
    // one row is left.
    QVERIFY(rowsFromClipboardText(" \n", 16, english(), '.')->isEmpty());
}

void ClipboardTest::rowEdits_insertAndDuplicate() {
    setRow(2, sampleChannel(2));
    setRow(3, sampleChannel(3));
    setRow(15, sampleChannel(15));
    // Inserting at 2 shifts rows 2 to 15 down by one. Row 15's channel lands in row 16, which was
    // free, so nothing is lost.
    QVERIFY(insertEmptyRow(*table_, 2));
    QCOMPARE(rowOf(2), QStringList(7, QString()));
    QCOMPARE(rowOf(3), sampleChannel(2));
    QCOMPARE(rowOf(4), sampleChannel(3));
    QCOMPARE(rowOf(16), sampleChannel(15));

    // Row 16 in use: nothing may be pushed out.
    const QList<QStringList> before = allRows();
    // Both edits report failure and leave the table untouched, because shifting would push row
    // 16's channel out.
    QVERIFY(!insertEmptyRow(*table_, 1));
    QVERIFY(!duplicateRow(*table_, 3));
    QCOMPARE(allRows(), before);

    table_->clearRow(16);
    // Row 3 now holds channel 2 after the insert. Its copy goes to row 4, and everything below
    // moves down one.
    QVERIFY(duplicateRow(*table_, 3));
    QCOMPARE(rowOf(3), sampleChannel(2));
    QCOMPARE(rowOf(4), sampleChannel(2));
    QCOMPARE(rowOf(5), sampleChannel(3));
}

// Rows 2 and 3 picked by their numbers, copied with Ctrl+C, pasted at row 10 with Ctrl+V.
void ClipboardTest::grid_copyTwoRowsAndPasteBack() {
    setRow(2, sampleChannel(2));
    setRow(3, {"439.95000", "D023N", "434.95000", "100.0", "Low", "OFF", "ON"});
    showEditor();
    pressOn(0, 2);
    pressOn(0, 3, Qt::ShiftModifier);
    // Clicking the number of row 2 and Shift-clicking row 3 picks both rows.
    QCOMPARE(grid_->selectedRows(), (QList<int>{2, 3}));
    QTest::keyClick(grid_, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(),
             QStringLiteral("142.00000\t88.5\t142.00000\tOFF\tHigh\tON\tOFF\n"
                            "439.95000\tD023N\t434.95000\t100.0\tLow\tOFF\tON\n"));

    pressOn(0, 10);
    QTest::keyClick(grid_, Qt::Key_V, Qt::ControlModifier);
    // The pasted rows equal rows 2 and 3 cell for cell, because copying and pasting pass through
    // the same seven-cell text.
    QCOMPARE(rowOf(10), rowOf(2));
    QCOMPARE(rowOf(11), rowOf(3));
    // After the paste, the pasted rows become the picked rows.
    QCOMPARE(grid_->selectedRows(), (QList<int>{10, 11}));
    QVERIFY(prompter_->boxes.isEmpty());
}

void ClipboardTest::grid_refusedPasteChangesNothing_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("said");
    QTest::newRow("bad cell") << "145\n146\tHigh"
                              << "channel 16 (line 2 of the pasted text), RX tone";
    QTest::newRow("too long") << "145\n146\n147"
                              << "only 2 rows are left";
}

// Pasted from row 15 into a full table: a refusal shows once and changes no cell.
void ClipboardTest::grid_refusedPasteChangesNothing() {
    QFETCH(QString, text);
    QFETCH(QString, said);
    for (int row = 1; row <= 16; ++row)
        setRow(row, sampleChannel(row));
    const QList<QStringList> before = allRows();
    showEditor();
    pressOn(0, 15);
    QGuiApplication::clipboard()->setText(text);
    QTest::keyClick(grid_, Qt::Key_V, Qt::ControlModifier);
    // Even the valid first line is not written: a paste is applied whole or not at all.
    QCOMPARE(allRows(), before);
    QCOMPARE(prompter_->boxes.size(), 1);
    QCOMPARE(prompter_->boxes.first().kind, QStringLiteral("error"));
    QVERIFY2(prompter_->boxes.first().text.contains(said),
             qPrintable(prompter_->boxes.first().text));
}

// Without picked rows the current row is cut, the frequency being typed with it.
void ClipboardTest::grid_cutEmptiesRowsIntoClipboard() {
    setRow(4, sampleChannel(4));
    setRow(5, sampleChannel(5));
    showEditor();
    // Clicking the RX frequency cell of row 4 opens its editor. The typed keys then go there, as
    // the focus check shows.
    pressOn(1, 4);
    for (char key : {'1', '4', '6', '.', '5'}) // each key to the control that has the focus
        QTest::keyClick(QApplication::focusWidget(), key);
    QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("bsSkinEdit1"));
    // The context menu is opened at the cell being edited. The event carries the point both in
    // grid and in screen coordinates.
    QContextMenuEvent click(QContextMenuEvent::Mouse, grid_->cellRect(1, 4).center(),
                            grid_->mapToGlobal(grid_->cellRect(1, 4).center()));
    QApplication::sendEvent(grid_->viewport(), &click);
    // Triggering the entry directly leaves the menu open, so it is closed by hand afterwards.
    control<QAction>(form_, "CutRowsItem")->trigger();
    control<QMenu>(form_, "GridContextMenu")->close();
    QCOMPARE(QGuiApplication::clipboard()->text(),
             QStringLiteral("146.50000\t88.5\t144.00000\tOFF\tHigh\tON\tOFF\n"));
    QCOMPARE(rowOf(4), QStringList(7, QString()));
    QCOMPARE(rowOf(5), sampleChannel(5));

    // Ctrl+X, two picked rows.
    setRow(4, sampleChannel(4));
    pressOn(0, 4);
    pressOn(0, 5, Qt::ShiftModifier);
    QTest::keyClick(grid_, Qt::Key_X, Qt::ControlModifier);
    // One line end per cut row, so two picked rows give two lines.
    QCOMPARE(QGuiApplication::clipboard()->text().count('\n'), 2);
    QCOMPARE(rowOf(4), QStringList(7, QString()));
    QCOMPARE(rowOf(5), QStringList(7, QString()));
    QVERIFY(prompter_->boxes.isEmpty());
}

// Picking rows never moves the current cell, so it never opens, commits or toggles.
void ClipboardTest::grid_pickRowsByNumberShiftAndCtrl() {
    for (int row = 1; row <= 8; ++row)
        setRow(row, sampleChannel(row));
    showEditor();
    // A single press on a Power cell toggles it, which is why the picks below are checked against
    // this state.
    pressOn(5, 2); // Power of row 2: toggles to Low
    QCOMPARE(table_->cell(5, 2), QStringLiteral("Low"));
    const QList<QStringList> before = allRows();

    pressOn(0, 6);
    QCOMPARE(grid_->selectedRows(), QList<int>{6});
    pressOn(0, 4, Qt::ShiftModifier);
    QCOMPARE(grid_->selectedRows(), (QList<int>{4, 5, 6}));
    // Ctrl-clicking a picked row drops it from the picks.
    pressOn(0, 5, Qt::ControlModifier);
    QCOMPARE(grid_->selectedRows(), (QList<int>{4, 6}));
    pressOn(3, 8, Qt::ControlModifier); // any cell of a row, with Ctrl
    QCOMPARE(grid_->selectedRows(), (QList<int>{4, 6, 8}));
    // The current cell is still the Power cell of row 2: none of the picks moved it.
    QCOMPARE(grid_->currentIndex(), grid_->model()->index(2, 5));
    QCOMPARE(allRows(), before);

    // Shift on a cell with nothing picked: from the current row.
    pressOn(1, 1);
    // With nothing picked, selectedRows reports the current row alone. This is why it reads {1}
    // again at the end, while hasPickedRows is false.
    QCOMPARE(grid_->selectedRows(), QList<int>{1});
    pressOn(2, 3, Qt::ShiftModifier);
    QCOMPARE(grid_->selectedRows(), (QList<int>{1, 2, 3}));
    pressOn(1, 1); // a plain press ends the picking
    QCOMPARE(grid_->selectedRows(), QList<int>{1});
    QVERIFY(!grid_->hasPickedRows());
}

// Shift+Down and Shift+Up pick rows from where they started, Ctrl+A picks all; Delete
// and Ctrl+C then act on every picked row.
void ClipboardTest::grid_pickRowsByKeysForRowCommands() {
    for (int row = 1; row <= 6; ++row)
        setRow(row, sampleChannel(row));
    showEditor();
    // Here the click alone does not move the focus. In the cut test the focus moved to the editor
    // only after keys were typed.
    pressOn(1, 2); // the frequency editor opens there; the grid keeps the focus
    const auto key = [](Qt::Key pressed, Qt::KeyboardModifiers modifiers) {
        QTest::keyClick(QApplication::focusWidget(), pressed, modifiers);
    };
    key(Qt::Key_Down, Qt::ShiftModifier);
    key(Qt::Key_Down, Qt::ShiftModifier);
    QCOMPARE(grid_->selectedRows(), (QList<int>{2, 3, 4}));
    key(Qt::Key_Up, Qt::ShiftModifier);
    QCOMPARE(grid_->selectedRows(), (QList<int>{2, 3}));
    // Each Shift move also moves the current cell, so it ends on row 3 after going to 4 and back.
    QCOMPARE(grid_->currentIndex(), grid_->model()->index(3, 1));
    QCOMPARE(QApplication::focusWidget(), grid_);

    // Delete empties every picked row but leaves row 4, which was picked and then dropped by
    // Shift+Up.
    key(Qt::Key_Delete, {});
    QCOMPARE(rowOf(2), QStringList(7, QString()));
    QCOMPARE(rowOf(3), QStringList(7, QString()));
    QCOMPARE(rowOf(4), sampleChannel(4));

    key(Qt::Key_A, Qt::ControlModifier);
    QCOMPARE(grid_->selectedRows().size(), 16);
    key(Qt::Key_C, Qt::ControlModifier);
    // All sixteen rows are copied, including the rows just emptied and rows 7 to 16, which were
    // never filled.
    const QStringList lines = QGuiApplication::clipboard()->text().split('\n');
    QCOMPARE(lines.size(), 17); // sixteen rows and the end of the last
    // Index 5 is the sixth line, that is row 6's channel.
    QCOMPARE(lines.at(5), sampleChannel(6).join('\t'));
    key(Qt::Key_Down, {}); // a plain move ends the picking
    QVERIFY(!grid_->hasPickedRows());
    QVERIFY(prompter_->boxes.isEmpty());
}

void ClipboardTest::menu_rightClickActsOnRowUnderPointer_data() {
    QTest::addColumn<QList<int>>("picked");
    QTest::addColumn<int>("clicked");
    QTest::addColumn<QList<int>>("emptied");
    QTest::newRow("no rows picked") << QList<int>{} << 3 << QList<int>{3};
    // Picking rows 2 and 4 with Shift covers row 3 too, so the right-click on row 3 lands on a
    // picked row and all three are emptied.
    QTest::newRow("on a picked row") << QList<int>{2, 4} << 3 << QList<int>{2, 3, 4};
    // A click beside the picks acts on the clicked row only, not on the picked rows.
    QTest::newRow("beside the picked rows") << QList<int>{2, 4} << 6 << QList<int>{6};
}

// The current cell is on channel 8: Delete from the menu empties only the rows the
// click chose, never the current row.
void ClipboardTest::menu_rightClickActsOnRowUnderPointer() {
    QFETCH(QList<int>, picked);
    QFETCH(int, clicked);
    QFETCH(QList<int>, emptied);
    for (int row = 1; row <= 10; ++row)
        setRow(row, sampleChannel(row));
    showEditor();
    // Setting the current cell first: the Shift-clicks on row numbers below do not move it.
    pressOn(1, 8);
    if (!picked.isEmpty()) {
        pressOn(0, picked.first());
        pressOn(0, picked.last(), Qt::ShiftModifier);
    }
    // The click goes to column 4 of the chosen row, so the row under the pointer decides the
    // action, not the current cell.
    const QPoint place = grid_->visualRect(grid_->model()->index(clicked, 4)).center();
    QContextMenuEvent click(QContextMenuEvent::Mouse, place, grid_->viewport()->mapToGlobal(place));
    QApplication::sendEvent(grid_->viewport(), &click);
    auto* menu = control<QMenu>(form_, "GridContextMenu");
    QVERIFY(menu->isVisible());
    control<QAction>(form_, "DeleteRowsItem")->trigger();
    menu->close();
    for (int row = 1; row <= 10; ++row)
        QCOMPARE(rowOf(row),
                 emptied.contains(row) ? QStringList(7, QString()) : sampleChannel(row));
}

// Picked rows move together past their neighbour; rows with a gap between them do not.
void ClipboardTest::menu_movePickedRowsAsOneBlock() {
    for (int row = 2; row <= 5; ++row)
        setRow(row, sampleChannel(row));
    showEditor();
    pressOn(0, 2);
    pressOn(0, 3, Qt::ShiftModifier);
    control<QAction>(form_, "MoveRowDownItem")->trigger();
    // The picked block and the row below it change places: channel 4 goes up to row 2, and
    // channels 2 and 3 come down one.
    QCOMPARE(rowOf(2), sampleChannel(4));
    QCOMPARE(rowOf(3), sampleChannel(2));
    QCOMPARE(rowOf(4), sampleChannel(3));
    QCOMPARE(grid_->selectedRows(), (QList<int>{3, 4}));
    // The window's move-up button moves the picked rows too.
    control<QPushButton>(form_, "TeButton2")->click();
    control<QPushButton>(form_, "TeButton2")->click();
    QCOMPARE(rowOf(1), sampleChannel(2));
    QCOMPARE(rowOf(2), sampleChannel(3));
    // The second move up lands the block on rows 1 and 2. The empty row 1 it passed ends up below
    // the block in row 3.
    QCOMPARE(rowOf(3), QStringList(7, QString()));
    QCOMPARE(rowOf(4), sampleChannel(4));
    QCOMPARE(grid_->selectedRows(), (QList<int>{1, 2}));

    const QList<QStringList> before = allRows();
    pressOn(0, 4, Qt::ControlModifier); // rows 1, 2 and 4
    // Rows 1, 2 and 4 are not one block, so the move changes nothing and shows no message.
    control<QAction>(form_, "MoveRowDownItem")->trigger();
    QCOMPARE(allRows(), before);
    QVERIFY(prompter_->boxes.isEmpty());
}

void ClipboardTest::menu_entriesInBothLanguages_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QStringList>("entries");
    QTest::newRow("english") << "english" << QStringList{"Cu&t",           "&Copy",
                                                         "&Paste",         "&Insert empty row",
                                                         "Dup&licate row", "&Delete",
                                                         "&Move up",       "Move d&own",
                                                         "&Undo",          "&Redo"};
    QTest::newRow("chinese") << "chinese"
                             << QStringList{"剪切(&T)",     "复制(&C)", "粘贴(&P)", "插入空行(&I)",
                                            "创建副本(&L)", "删除(&D)", "上移(&M)", "下移(&O)",
                                            "撤销(&U)",     "重做(&R)"};
}

void ClipboardTest::menu_entriesInBothLanguages() {
    QFETCH(QString, language);
    QFETCH(QStringList, entries);
    const std::optional<LanguageLibrary> library =
        LanguageLibrary::open(language, {QStringLiteral(VANTREL_BIN_DIR)});
    QVERIFY(library);
    loadProgramTexts(*library);
    showEditor();
    QContextMenuEvent click(QContextMenuEvent::Mouse, grid_->cellRect(2, 3).center(),
                            grid_->mapToGlobal(grid_->cellRect(2, 3).center()));
    QApplication::sendEvent(grid_->viewport(), &click);
    QMenu* menu = control<QMenu>(form_, "GridContextMenu");
    QVERIFY(menu->isVisible());
    QStringList shown;
    // Separators are skipped, so the list holds the entry texts in menu order. The "&" marks each
    // entry's access key.
    for (QAction* action : menu->actions())
        if (!action->isSeparator())
            shown << action->text();
    menu->close();
    // English is loaded again before the comparison, because a failing QCOMPARE returns at once
    // and would leave Chinese texts for later tests.
    loadProgramTexts(*LanguageLibrary::open("english", {QStringLiteral(VANTREL_BIN_DIR)}));
    QCOMPARE(shown, entries);
}

void ClipboardTest::menu_enabledWhereTheyApply() {
    setRow(1, sampleChannel(1));
    setRow(2, sampleChannel(2));
    showEditor();
    // Opens the menu by key and lists the object names of its enabled entries. A missing menu
    // yields "no menu", so the comparison fails and shows why.
    const auto enabled = [this] {
        QMenu* menu = openMenuByKey();
        QStringList names;
        if (!menu)
            return QStringList{"no menu"};
        for (QAction* action : menu->actions())
            if (!action->isSeparator() && action->isEnabled())
                names << action->objectName();
        menu->close();
        return names;
    };
    // The current row 1 holds a channel; the clipboard is empty.
    QCOMPARE(enabled(), (QStringList{"CutRowsItem", "CopyRowsItem", "InsertRowItem",
                                     "DuplicateRowItem", "DeleteRowsItem", "MoveRowDownItem"}));
    QGuiApplication::clipboard()->setText("145");
    pressOn(0, 2);
    // Row 2 holds a channel and has row 1 above it, so Move up is enabled as well.
    QCOMPARE(enabled(), (QStringList{"CutRowsItem", "CopyRowsItem", "PasteRowsItem",
                                     "InsertRowItem", "DuplicateRowItem", "DeleteRowsItem",
                                     "MoveRowUpItem", "MoveRowDownItem"}));
    pressOn(0, 3);
    // Row 3 is empty, so only Copy, Paste and Insert remain. Insert is possible because row 16 is
    // free.
    QCOMPARE(enabled(), (QStringList{"CopyRowsItem", "PasteRowsItem", "InsertRowItem"}));
    pressOn(0, 1, Qt::ShiftModifier); // rows 1..3
    // With several rows picked, Insert and Duplicate are off, and Move up is off because the block
    // starts at row 1.
    QCOMPARE(enabled(), (QStringList{"CutRowsItem", "CopyRowsItem", "PasteRowsItem",
                                     "DeleteRowsItem", "MoveRowDownItem"}));
    // Closed, the menu leaves the shortcuts working whatever it showed.
    QVERIFY(control<QAction>(form_, "MoveRowUpItem")->isEnabled());
}

void ClipboardTest::menu_insertDuplicateMove() {
    setRow(2, sampleChannel(2));
    setRow(3, sampleChannel(3));
    showEditor();
    pressOn(0, 2);
    // Insert acts at the picked row 2. Duplicate, below, places its copy right under the picked
    // row.
    control<QAction>(form_, "InsertRowItem")->trigger();
    QCOMPARE(rowOf(2), QStringList(7, QString()));
    QCOMPARE(rowOf(3), sampleChannel(2));
    QCOMPARE(rowOf(4), sampleChannel(3));

    pressOn(0, 3);
    control<QAction>(form_, "DuplicateRowItem")->trigger();
    QCOMPARE(rowOf(3), sampleChannel(2));
    QCOMPARE(rowOf(4), sampleChannel(2));
    QCOMPARE(rowOf(5), sampleChannel(3));
    QCOMPARE(grid_->selectedRows(), QList<int>{4}); // the copy

    // The moved channel stays picked, so a second move takes it further.
    pressOn(0, 5);
    // Row 5 holds channel 3. Two moves take it to row 3, because each move keeps the moved row
    // picked.
    control<QAction>(form_, "MoveRowUpItem")->trigger();
    control<QAction>(form_, "MoveRowUpItem")->trigger();
    QCOMPARE(rowOf(3), sampleChannel(3));
    QCOMPARE(grid_->selectedRows(), QList<int>{3});
    control<QAction>(form_, "MoveRowDownItem")->trigger();
    QCOMPARE(rowOf(4), sampleChannel(3));
    control<QAction>(form_, "DeleteRowsItem")->trigger();
    // Delete acts on the row the move down left picked, row 4.
    QCOMPARE(rowOf(4), QStringList(7, QString()));
    QVERIFY(prompter_->boxes.isEmpty());
}

void ClipboardTest::menu_insertRefusedWhenRow16Used() {
    setRow(3, sampleChannel(3));
    setRow(16, sampleChannel(16));
    const QList<QStringList> before = allRows();
    showEditor();
    pressOn(0, 3);
    control<QAction>(form_, "InsertRowItem")->trigger();
    // Row 16 holds a channel, so both commands are refused and the table is unchanged.
    control<QAction>(form_, "DuplicateRowItem")->trigger();
    QCOMPARE(allRows(), before);
    QCOMPARE(prompter_->boxes.size(), 2);
    // Each refusal shows its own box, and the first one uses the RowsFull text.
    QCOMPARE(prompter_->boxes.at(0).text, englishText(ProgramText::RowsFull));
}

void ClipboardTest::menu_undoRedoEachRowCommand_data() {
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("clipboard");
    QTest::addColumn<QString>("undoText");
    QTest::newRow("paste") << "PasteRowsItem"
                           << "150\n151\n"
                           << "&Undo paste of 2 channels";
    QTest::newRow("paste of one") << "PasteRowsItem"
                                  << "150\n"
                                  << "&Undo paste of 1 channel";
    QTest::newRow("cut") << "CutRowsItem"
                         << ""
                         << "&Undo cut of 2 channels";
    QTest::newRow("delete") << "DeleteRowsItem"
                            << ""
                            << "&Undo deletion of 2 channels";
    QTest::newRow("insert") << "InsertRowItem"
                            << ""
                            << "&Undo insertion of an empty row at channel 2";
}

// Each command is one step, named in the menu's own Undo entry; redo makes it again.
void ClipboardTest::menu_undoRedoEachRowCommand() {
    QFETCH(QString, item);
    QFETCH(QString, clipboard);
    QFETCH(QString, undoText);
    // A local history over the codeplug. It is detached from the grid at the end, before it is
    // destroyed, so the grid never keeps a pointer to it.
    EditHistory history(*codeplug_);
    for (int row = 1; row <= 4; ++row)
        setRow(row, sampleChannel(row));
    const QList<QStringList> before = allRows();
    showEditor();
    grid_->setEditHistory(&history);
    // A clipboard is always set. The cut, delete and insert rows, which give none, get two lines
    // that their command never reads.
    QGuiApplication::clipboard()->setText(clipboard.isEmpty() ? "150\n151\n" : clipboard);
    pressOn(0, 2);
    pressOn(0, 3, Qt::ShiftModifier);
    // The action is triggered directly with rows 2 and 3 picked. Paste and Insert start at the
    // first picked row, which is why the undo text names channel 2, or a single channel when
    // "150\n" is pasted.
    control<QAction>(form_, item)->trigger();
    const QList<QStringList> after = allRows();
    // Makes sure the command changed the table, so the undo below has something to restore.
    QVERIFY(after != before);

    QMenu* menu = openMenuByKey();
    QVERIFY(menu);
    QAction* undo = control<QAction>(form_, "GridUndoItem");
    QVERIFY(menu->actions().contains(undo));
    // The Undo entry's text names the command and its count, with the singular for one channel.
    QCOMPARE(undo->text(), undoText);
    QVERIFY(undo->isEnabled());
    QVERIFY(!control<QAction>(form_, "GridRedoItem")->isEnabled());
    menu->close();
    undo->trigger();
    QCOMPARE(allRows(), before);
    control<QAction>(form_, "GridRedoItem")->trigger();
    QCOMPARE(allRows(), after);
    grid_->setEditHistory(nullptr);
}

// The Edit menu's own Undo and Redo, once given, stand in the menu instead.
void ClipboardTest::menu_showsEditMenuUndoActions() {
    showEditor();
    QAction undo(QStringLiteral("&Undo paste of 3 channels"));
    QAction redo(QStringLiteral("&Redo"));
    // The Edit menu's actions replace the grid's own Undo and Redo entries. Both are reset at the
    // end, before the local actions are destroyed.
    form_->contextMenu()->setUndoActions(&undo, &redo);
    QMenu* menu = openMenuByKey();
    QVERIFY(menu);
    const QList<QAction*> entries = menu->actions();
    // The given actions are the last two entries, in this order.
    QCOMPARE(entries.mid(entries.size() - 2), (QList<QAction*>{&undo, &redo}));
    QVERIFY(!entries.contains(control<QAction>(form_, "GridUndoItem")));
    menu->close();
    form_->contextMenu()->setUndoActions(nullptr, nullptr);
}

// In the program, the menu's Undo is the Edit menu's, naming the paste.
void ClipboardTest::app_menuUndoIsEditMenuUndo() {
    AppFixture fixture;
    StartOptions options;
    options.language = QStringLiteral("english");
    VantrelApp& app = fixture.start(options);
    ChannelTable& table = app.codeplug.channels;
    // Rows 1 and 2 are saved before the paste. The paste, triggered without a click, lands on them
    // from the current row 1.
    const QList<ChannelRow> before = channelRows(table, {1, 2});
    ChannelGrid* grid = control<ChannelGrid>(app.Form2, "StringGrid1");
    QGuiApplication::clipboard()->setText("145\n146\tD023\n");
    control<QAction>(app.Form2, "PasteRowsItem")->trigger();
    // The pasted tone "D023" is stored as "D023N", which shows that pasted text is checked as if
    // it were typed.
    QCOMPARE(table.cell(ChannelTable::Tone1, 2), QStringLiteral("D023N"));

    QTest::keyClick(grid, Qt::Key_Menu);
    QMenu* menu = control<QMenu>(app.Form2, "GridContextMenu");
    QVERIFY(menu->isVisible());
    QAction* undo = command(app, "Undo1");
    // The menu's last two entries are the program's own Undo1 and Redo1 commands, not the grid's.
    QCOMPARE(menu->actions().mid(menu->actions().size() - 2),
             (QList<QAction*>{undo, command(app, "Redo1")}));
    QCOMPARE(undo->text(), QStringLiteral("&Undo paste of 2 channels"));
    menu->close();
    undo->trigger();
    // One undo takes back both pasted rows, so the paste was one step in the program's history.
    QCOMPARE(channelRows(table, {1, 2}), before);
}

// Creates the application object the widgets need and runs each private slot as a test, with init
// before and cleanup after each one, and each _data slot feeding its test's rows.
QTEST_MAIN(ClipboardTest)
#include "test_clipboard.moc"

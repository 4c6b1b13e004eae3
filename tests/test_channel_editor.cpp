#include "codeplug/band_list.h"
#include "codeplug/channel_table.h"
#include "codeplug/codeplug.h"
#include "codeplug/edit_history.h"
#include "codeplug/tone_list.h"
#include "codeplug/windows/channel_editor_window.h"
#include "codeplug/windows/tone_selector.h"
#include "i18n/stored_texts.h"
#include "memory_map/cell_check.h"
#include "support/controls.h"
#include "support/english_words.h"
#include "support/scripted_prompter.h"
#include "support/table_rows.h"

#include <QAbstractItemView>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QPushButton>
#include <QSignalSpy>
#include <QStyleOptionComboBox>
#include <QtTest>
#include <memory>

using namespace vantrel;

// The channel editor window driven as a user drives it: clicks on the grid, keys to
// the focused control, the row buttons.
class ChannelEditorTest : public QObject, protected TableRows {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void typedFrequency_newChannelDefaults_data();
    void typedFrequency_newChannelDefaults();
    void frequencyEditor_refusedCharacters_data();
    void frequencyEditor_refusedCharacters();
    void frequencyEditor_deleteKeyWorks();
    void clearedFrequency_deletesChannel();
    void failedCommit_keepsCellForCorrection();
    void click_togglesOrOpens_data();
    void click_togglesOrOpens();
    void moving_changesNoCell();
    void spaceAndEnter_toggle_data();
    void spaceAndEnter_toggle();
    void tab_movesAcrossRowsCommittingFirst_data();
    void tab_movesAcrossRowsCommittingFirst();
    void escape_cancelsTheEdit_data();
    void escape_cancelsTheEdit();
    void toneTyping_picksFirstMatch_data();
    void toneTyping_picksFirstMatch();
    void toneSelector_leftAndRightLeave_data();
    void toneSelector_leftAndRightLeave();
    void deleteKey_clearsChannelOnFrequencyCell_data();
    void deleteKey_clearsChannelOnFrequencyCell();
    void toneList_firstOpeningShowsList_data();
    void toneList_firstOpeningShowsList();
    void showing_givesGridTheFocus();
    void firstKey_opensTheCellWithIt_data();
    void firstKey_opensTheCellWithIt();
    void typedFrequency_notesWhatItBecame_data();
    void typedFrequency_notesWhatItBecame();
    void outOfBandFrequency_tintedNamingBand();
    void repeaterOffset_setsTxFromRx_data();
    void repeaterOffset_setsTxFromRx();
    void undo_deleteKeyAndRepeaterOffset_data();
    void undo_deleteKeyAndRepeaterOffset();
    void channelUp_threeTimesFromRow5();
    void channelMove_changesNothing_data();
    void channelMove_changesNothing();
    void channelDelete_data();
    void channelDelete();
    void toneSelector_data();
    void toneSelector();
    void closeAndReopen_keepsCells();
    void deactivation_commitsEditedFrequency();
    void otherCode_changesShowInOpenEditor();
    void exitAfterCloseWhileTyping();

private:
    void click(int column, int row);
    void type(const QString& keys);
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = {});
    void wheelOverGrid(int angle);
    QPoint current() const { return {grid_->col(), grid_->row()}; }
    bool editorOpenOver(int column, int row) const;
    // The buttons: 1 exit, 2 channel up, 3 channel down, 4 channel delete.
    QPushButton* button(int number) const;

    std::unique_ptr<Codeplug> codeplug_;
    std::unique_ptr<EditHistory> history_;
    ToneList* tones_ = nullptr;
    std::unique_ptr<QMdiArea> area_;
    TForm2* form_ = nullptr;
    ChannelGrid* grid_ = nullptr;
    QLineEdit* editor_ = nullptr; // the frequency editor
    // Made on first use, as the window makes it.
    ToneSelector* toneEditor() const { return form_->toneSelector(); }
    std::unique_ptr<ScriptedPrompter> prompter_;
};

namespace {

const QStringList kEmptyRow(7, QString());

// Channel n of the sample rows: a distinct frequency, the rest filled.
QStringList sampleChannel(int n) {
    const QString frequency = QStringLiteral("%1.00000").arg(140 + n);
    return {frequency, "88.5", frequency, "Off", "High", "On", "Off"};
}

} // namespace

void ChannelEditorTest::init() {
    QLocale::setDefault(QLocale::c());
    const StoredTexts& words = useEnglishWords();
    codeplug_ = std::make_unique<Codeplug>();
    history_ = std::make_unique<EditHistory>(*codeplug_);
    table_ = &codeplug_->channels;
    tones_ = &codeplug_->tones;
    tones_->setOffWord(words.OffWord);
    prompter_ = std::make_unique<ScriptedPrompter>();
    area_ = std::make_unique<QMdiArea>();
    area_->resize(800, 600);
    form_ = new TForm2(*table_, *tones_);
    form_->setWriteCheck(cellWriteProblem); // as the program hands it over
    grid_ = control<ChannelGrid>(form_, "StringGrid1");
    editor_ = control<QLineEdit>(form_, "bsSkinEdit1");
    form_->setEditHistory(history_.get());
    area_->addSubWindow(form_);
    form_->show();
    area_->show();
    QVERIFY(QTest::qWaitForWindowActive(area_.get()));
    QCOMPARE(QApplication::focusWidget(), grid_);
}

void ChannelEditorTest::cleanup() {
    area_.reset();
    prompter_.reset();
    history_.reset();
    codeplug_.reset();
    QLocale::setDefault(QLocale::c());
}

QPushButton* ChannelEditorTest::button(int number) const {
    return control<QPushButton>(form_, QStringLiteral("TeButton%1").arg(number));
}

void ChannelEditorTest::click(int column, int row) {
    const QRect cell = grid_->visualRect(grid_->model()->index(row, column));
    QTest::mouseClick(grid_->viewport(), Qt::LeftButton, {}, cell.center());
}

// Each key goes to the control that has the focus, its release to the one that has
// it afterwards, as on a real keyboard.
void ChannelEditorTest::type(const QString& keys) {
    for (QChar key : keys) {
        QTest::keyPress(QApplication::focusWidget(), key.toLatin1());
        QTest::keyRelease(QApplication::focusWidget(), key.toLatin1());
    }
}

void ChannelEditorTest::press(Qt::Key key, Qt::KeyboardModifiers modifiers) {
    QTest::keyPress(QApplication::focusWidget(), key, modifiers);
    QTest::keyRelease(QApplication::focusWidget(), key, modifiers);
}

void ChannelEditorTest::wheelOverGrid(int angle) {
    QWidget* viewport = grid_->viewport();
    const QPointF where = viewport->rect().center();
    QWheelEvent event(where, viewport->mapToGlobal(where), {}, {0, angle}, Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(viewport, &event);
}

bool ChannelEditorTest::editorOpenOver(int column, int row) const {
    const QLineEdit* editor = editor_;
    const QPoint place = grid_->cellRect(column, row).topLeft() + QPoint(10, 8);
    return editor->isVisible() && editor->pos() == place && form_->EditCol == column &&
           form_->EditRow == row;
}

void ChannelEditorTest::typedFrequency_newChannelDefaults_data() {
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("frequency");
    QTest::newRow("point") << QLocale::c() << "145.00000";
    QTest::newRow("comma") << QLocale(QLocale::German) << "145,00000";
}

void ChannelEditorTest::typedFrequency_newChannelDefaults() {
    QFETCH(QLocale, locale);
    QFETCH(QString, frequency);
    QLocale::setDefault(locale);
    click(1, 3);
    QVERIFY(editorOpenOver(1, 3));
    type("145");
    QCOMPARE(QApplication::focusWidget(), editor_);
    QCOMPARE(table_->cell(1, 3), QStringLiteral("145")); // unformatted until the commit
    press(Qt::Key_Return);

    QCOMPARE(rowOf(3), (QStringList{frequency, "Off", frequency, "Off", "High", "On", "Off"}));
    QVERIFY(editorOpenOver(1, 3));
    QCOMPARE(editor_->text(), frequency);
    QCOMPARE(QApplication::focusWidget(), grid_);
    QVERIFY(prompter_->boxes.isEmpty());
}

void ChannelEditorTest::frequencyEditor_refusedCharacters_data() {
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    const QLocale point = QLocale::c();
    const QLocale comma(QLocale::German);
    QTest::newRow("separator after three characters") << point << "145.5"
                                                      << "145.5";
    QTest::newRow("separator first") << point << ".145"
                                     << "145";
    QTest::newRow("separator second") << point << "1.45"
                                      << "145";
    QTest::newRow("second separator") << point << "145.5.2"
                                      << "145.52";
    QTest::newRow("a comma in a point locale") << point << "145,5"
                                               << "145,5";
    QTest::newRow("the other decimal point second") << point << "145,5.2"
                                                    << "145,52";
    QTest::newRow("comma locale takes its own") << comma << "145,5"
                                                << "145,5";
    QTest::newRow("comma locale takes the point") << comma << "145.5"
                                                  << "145.5";
    QTest::newRow("tenth character") << point << "145.123456"
                                     << "145.12345";
    QTest::newRow("letters and signs") << point << "1a4-5 e"
                                       << "145";
    QTest::newRow("backspace") << point << "1456\b"
                               << "145";
}

// Delete produces no character of the text, whatever the platform puts in the event
// (X11 gives it the text "\x7f"): it deletes as usual.
void ChannelEditorTest::frequencyEditor_deleteKeyWorks() {
    click(1, 2);
    type("1456");
    press(Qt::Key_Home);
    QKeyEvent del(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier, QStringLiteral("\x7f"));
    QApplication::sendEvent(editor_, &del);
    QCOMPARE(editor_->text(), QStringLiteral("456"));
}

// The text is typed after Enter opened the editor, so even the first character is
// the editor's own.
void ChannelEditorTest::frequencyEditor_refusedCharacters() {
    QFETCH(QLocale, locale);
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QLocale::setDefault(locale);
    click(1, 2);
    press(Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), editor_);
    type(typed);
    QCOMPARE(editor_->text(), shown);
    QCOMPARE(table_->cell(1, 2), shown);
    QCOMPARE(table_->cell(2, 2), QString()); // no commit yet
}

void ChannelEditorTest::clearedFrequency_deletesChannel() {
    setRow(4, sampleChannel(4));
    click(1, 4);
    press(Qt::Key_Return); // all of the shown text selected
    press(Qt::Key_Backspace);
    press(Qt::Key_Return);
    QCOMPARE(rowOf(4), kEmptyRow);
    QVERIFY(editorOpenOver(1, 4));
    QCOMPARE(editor_->text(), QString());
}

// A frequency from a file that is no number cannot be committed: the message names
// it, and the grid and the editor stay so the user can correct it.
void ChannelEditorTest::failedCommit_keepsCellForCorrection() {
    setRow(3, {"14x,5", "", "", "", "", "", ""});
    click(1, 3);
    click(1, 4);
    QCOMPARE(prompter_->boxes.size(), 1);
    QCOMPARE(prompter_->boxes[0].kind, QStringLiteral("error"));
    QCOMPARE(prompter_->boxes[0].text,
             QStringLiteral("'14x,5' is not a valid floating point value"));
    QCOMPARE(grid_->row(), 3);
    QVERIFY(editorOpenOver(1, 3));

    press(Qt::Key_Return); // grid: into the editor
    press(Qt::Key_Return); // editor: the commit fails again, the editor stays
    QCOMPARE(prompter_->boxes.size(), 2);
    QCOMPARE(QApplication::focusWidget(), editor_);
    QVERIFY(editorOpenOver(1, 3));
    QCOMPARE(editor_->text(), QStringLiteral("14x,5"));

    press(Qt::Key_End);
    type("\b\b\b6.5");
    click(1, 4);
    QCOMPARE(prompter_->boxes.size(), 2);
    QCOMPARE(grid_->row(), 4);
    QCOMPARE(rowOf(3), (QStringList{"146.50000", "Off", "146.50000", "Off", "High", "On", "Off"}));
}

void ChannelEditorTest::click_togglesOrOpens_data() {
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("before");
    QTest::addColumn<QStringList>("afterClicks");
    QTest::newRow("power") << 5 << "High" << QStringList{"Low", "High", "Low"};
    QTest::newRow("power, unknown text") << 5 << "Medium" << QStringList{"High", "Low"};
    QTest::newRow("power, other language") << 5 << "Low " << QStringList{"High", "Low"};
    QTest::newRow("switch A") << 6 << "On" << QStringList{"Off", "On"};
    QTest::newRow("switch B") << 7 << "Off" << QStringList{"On", "Off"};
    QTest::newRow("switch, unknown text") << 6 << "" << QStringList{"Off", "On"};
}

// Each click on the cell toggles it, the first one (which moves there) as well.
void ChannelEditorTest::click_togglesOrOpens() {
    QFETCH(int, column);
    QFETCH(QString, before);
    QFETCH(QStringList, afterClicks);
    setRow(6, sampleChannel(6));
    table_->setCell(column, 6, before);
    for (const QString& expected : afterClicks) {
        click(column, 6);
        QCOMPARE(table_->cell(column, 6), expected);
    }
    QVERIFY(editor_->isHidden());
    QVERIFY(toneEditor()->isHidden());

    // The same column of an empty row: nothing opens, nothing changes.
    for (int emptyColumn = 2; emptyColumn <= 7; ++emptyColumn) {
        click(emptyColumn, 7);
        QCOMPARE(rowOf(7), kEmptyRow);
        QVERIFY(editor_->isHidden());
        QVERIFY(toneEditor()->isHidden());
    }
}

// Arrows, Tab, Shift+Tab, Home and the wheel only move: a walk over every cell of every
// row, through the editors that open on the way, leaves every cell as it was and the
// focus in the grid.
void ChannelEditorTest::moving_changesNoCell() {
    for (int row = 1; row <= 15; ++row)
        setRow(row, sampleChannel(row));
    table_->setCell(5, 2, QStringLiteral("Low"));
    table_->setCell(6, 3, QStringLiteral("Off"));
    table_->setCell(7, 4, QStringLiteral("On"));
    const QList<QStringList> before = allRows();
    click(1, 1);
    constexpr int kCells = 7 * 16;
    for (int step = 1; step < kCells; ++step)
        press(Qt::Key_Tab);
    QCOMPARE(current(), QPoint(7, 16));
    press(Qt::Key_Tab); // the last cell: Tab stays in the grid
    QCOMPARE(current(), QPoint(7, 16));
    QCOMPARE(QApplication::focusWidget(), grid_);
    for (int step = 1; step < kCells; ++step)
        press(Qt::Key_Tab, Qt::ShiftModifier);
    QCOMPARE(current(), QPoint(1, 1));
    press(Qt::Key_Up); // the headings never become current
    QCOMPARE(current(), QPoint(1, 1));

    for (int row = 1; row <= 16; ++row) {
        for (int column = 1; column < 7; ++column)
            press(Qt::Key_Right);
        QCOMPARE(current(), QPoint(7, row));
        for (int column = 1; column < 7; ++column)
            press(Qt::Key_Left);
        press(Qt::Key_Down);
    }
    QCOMPARE(current(), QPoint(1, 16));

    press(Qt::Key_Home, Qt::ControlModifier);
    for (int column = 1; column < 5; ++column)
        press(Qt::Key_Right);
    QCOMPARE(current(), QPoint(5, 1)); // Power
    for (int notch = 0; notch < 3; ++notch)
        wheelOverGrid(-120);
    QCOMPARE(current(), QPoint(5, 4));
    wheelOverGrid(120 * 5); // up, but not past row 1
    QCOMPARE(current(), QPoint(5, 1));

    QCOMPARE(allRows(), before);
    QVERIFY(prompter_->boxes.isEmpty());
    QCOMPARE(QApplication::focusWidget(), grid_);
}

void ChannelEditorTest::spaceAndEnter_toggle_data() {
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("toggled");
    QTest::newRow("power, Space") << 5 << int(Qt::Key_Space) << "Low";
    QTest::newRow("power, Enter") << 5 << int(Qt::Key_Return) << "Low";
    QTest::newRow("switch A, Space") << 6 << int(Qt::Key_Space) << "Off";
    QTest::newRow("switch B, Enter") << 7 << int(Qt::Key_Return) << "On";
}

// Reached by the keyboard the cell keeps its value; each Space or Enter toggles it.
void ChannelEditorTest::spaceAndEnter_toggle() {
    QFETCH(int, column);
    QFETCH(int, key);
    QFETCH(QString, toggled);
    setRow(6, sampleChannel(6));
    click(1, 6);
    for (int c = 1; c < column; ++c)
        press(Qt::Key_Right);
    QCOMPARE(rowOf(6), sampleChannel(6));
    press(Qt::Key(key));
    QCOMPARE(table_->cell(column, 6), toggled);
    press(Qt::Key(key));
    QCOMPARE(rowOf(6), sampleChannel(6));
    press(Qt::Key_Down); // an empty row: nothing to toggle
    press(Qt::Key(key));
    QCOMPARE(rowOf(7), kEmptyRow);
}

void ChannelEditorTest::tab_movesAcrossRowsCommittingFirst_data() {
    QTest::addColumn<QPoint>("start");
    QTest::addColumn<QString>("typed"); // in the cell, before the Tab
    QTest::addColumn<bool>("back");     // Shift+Tab
    QTest::addColumn<QPoint>("end");
    QTest::addColumn<QString>("startCell"); // the start cell's text at the end
    QTest::newRow("on to the next cell") << QPoint(5, 3) << "" << false << QPoint(6, 3) << "High";
    QTest::newRow("end of a row to the next row")
        << QPoint(7, 3) << "" << false << QPoint(1, 4) << "Off";
    QTest::newRow("start of a row back to the row before")
        << QPoint(1, 4) << "" << true << QPoint(7, 3) << "144.00000";
    QTest::newRow("first cell stays") << QPoint(1, 1) << "" << true << QPoint(1, 1) << "";
    QTest::newRow("typed frequency committed")
        << QPoint(1, 5) << "146" << false << QPoint(2, 5) << "146.00000";
    QTest::newRow("typed TX committed, backwards")
        << QPoint(3, 3) << "150" << true << QPoint(2, 3) << "150.00000";
    QTest::newRow("tone typed in the selector written")
        << QPoint(2, 3) << "9" << false << QPoint(3, 3) << "91.5";
    QTest::newRow("tone selector left backwards")
        << QPoint(4, 3) << "" << true << QPoint(3, 3) << "Off";
}

void ChannelEditorTest::tab_movesAcrossRowsCommittingFirst() {
    QFETCH(QPoint, start);
    QFETCH(QString, typed);
    QFETCH(bool, back);
    QFETCH(QPoint, end);
    QFETCH(QString, startCell);
    setRow(3, sampleChannel(3));
    setRow(4, sampleChannel(4));
    grid_->moveCurrentTo(start.x(), start.y());
    type(typed);
    press(Qt::Key_Tab, back ? Qt::ShiftModifier : Qt::NoModifier);
    QCOMPARE(current(), end);
    QCOMPARE(table_->cell(start.x(), start.y()), startCell);
    QVERIFY(prompter_->boxes.isEmpty());
    // The focus stays in the grid, or in the selector opened over its tone cell.
    QWidget* focus = QApplication::focusWidget();
    QVERIFY(focus == grid_ || toneEditor()->isAncestorOf(focus) || focus == toneEditor());
    if (start.y() == 5) // a new channel: the commit gave it its defaults
        QCOMPARE(rowOf(5),
                 (QStringList{"146.00000", "Off", "146.00000", "Off", "High", "On", "Off"}));
}

void ChannelEditorTest::escape_cancelsTheEdit_data() {
    QTest::addColumn<QPoint>("cell");
    QTest::addColumn<QString>("typed");
    QTest::newRow("frequency") << QPoint(1, 4) << "146";
    QTest::newRow("frequency edited after Enter") << QPoint(3, 4) << "\r\b\b9";
    QTest::newRow("frequency of a new channel") << QPoint(1, 5) << "146";
    QTest::newRow("tone") << QPoint(2, 4) << "100";
}

// Escape gives the cell back its text; leaving it afterwards commits nothing.
void ChannelEditorTest::escape_cancelsTheEdit() {
    QFETCH(QPoint, cell);
    QFETCH(QString, typed);
    setRow(4, sampleChannel(4));
    const QList<QStringList> before = allRows();
    grid_->moveCurrentTo(cell.x(), cell.y());
    type(typed);
    QVERIFY(table_->cell(cell.x(), cell.y()) != before[cell.y() - 1][cell.x() - 1] ||
            !toneEditor()->isHidden());
    press(Qt::Key_Escape);
    QCOMPARE(QApplication::focusWidget(), grid_);
    QCOMPARE(allRows(), before);
    QVERIFY(toneEditor()->isHidden());
    if (cell.x() != 2)
        QCOMPARE(editor_->text(), table_->cell(cell.x(), cell.y()));
    press(Qt::Key_Down);
    QCOMPARE(allRows(), before);
    QVERIFY(prompter_->boxes.isEmpty());
}

void ChannelEditorTest::toneTyping_picksFirstMatch_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("picked");
    QTest::newRow("CTCSS by its digits") << "100"
                                         << "100.0";
    QTest::newRow("DCS, lower case") << "d023"
                                     << "D023N";
    QTest::newRow("DCS without its D, inverted") << "023i"
                                                 << "D023I";
    QTest::newRow("the off word") << "of"
                                  << "Off";
    QTest::newRow("CTCSS by its digits without the dot") << "885"
                                                         << "88.5";
}

// In the open selector, and from the grid when the selector is closed: the typed text
// picks the entry it means (the whole text, however slowly typed); Enter writes it.
void ChannelEditorTest::toneTyping_picksFirstMatch() {
    QFETCH(QString, typed);
    QFETCH(QString, picked);
    setRow(8, sampleChannel(8));
    grid_->moveCurrentTo(2, 8);
    QVERIFY(toneEditor()->hasFocus());
    type(typed);
    QCOMPARE(toneEditor()->currentText(), picked);
    QCOMPARE(table_->cell(2, 8), QStringLiteral("88.5")); // not yet written
    press(Qt::Key_Return);
    QCOMPARE(table_->cell(2, 8), picked);
    QVERIFY(toneEditor()->isHidden());
    QCOMPARE(QApplication::focusWidget(), grid_);

    table_->setCell(2, 8, QStringLiteral("88.5"));
    type(typed); // the first character reaches the grid and opens the selector
    press(Qt::Key_Return);
    QCOMPARE(table_->cell(2, 8), picked);
    QCOMPARE(rowOf(8).mid(2), sampleChannel(8).mid(2));
}

void ChannelEditorTest::toneSelector_leftAndRightLeave_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("column");
    QTest::newRow("Right") << int(Qt::Key_Right) << 3;
    QTest::newRow("Left") << int(Qt::Key_Left) << 1;
}

// Up and Down choose in the open selector; Left and Right write the choice and move.
void ChannelEditorTest::toneSelector_leftAndRightLeave() {
    QFETCH(int, key);
    QFETCH(int, column);
    setRow(8, sampleChannel(8));
    grid_->moveCurrentTo(2, 8);
    press(Qt::Key_Down);
    press(Qt::Key_Down);
    press(Qt::Key_Up);
    QCOMPARE(current(), QPoint(2, 8));
    press(Qt::Key(key));
    QCOMPARE(current(), QPoint(column, 8));
    QCOMPARE(table_->cell(2, 8), QStringLiteral("91.5"));
    QVERIFY(toneEditor()->isHidden());
    QCOMPARE(QApplication::focusWidget(), grid_);
}

void ChannelEditorTest::deleteKey_clearsChannelOnFrequencyCell_data() {
    QTest::addColumn<int>("column");
    QTest::addColumn<bool>("clears");
    QTest::newRow("RX cell") << 1 << true;
    QTest::newRow("TX cell") << 3 << true;
    QTest::newRow("tone cell") << 2 << false;
    QTest::newRow("power cell") << 5 << false;
}

void ChannelEditorTest::deleteKey_clearsChannelOnFrequencyCell() {
    QFETCH(int, column);
    QFETCH(bool, clears);
    for (int row = 4; row <= 6; ++row)
        setRow(row, sampleChannel(row));
    QList<QStringList> expected = allRows();
    if (clears)
        expected[4] = kEmptyRow;
    grid_->moveCurrentTo(column, 5);
    press(Qt::Key_Delete);
    press(Qt::Key_Escape); // closes an open selector unchanged
    QCOMPARE(allRows(), expected);
    QVERIFY(prompter_->boxes.isEmpty());
    if (column == 1) {
        QVERIFY(editorOpenOver(1, 5));
        QCOMPARE(editor_->text(), QString());
    }
    press(Qt::Key_Delete); // on the emptied row, nothing more
    QCOMPARE(allRows(), expected);
}

void ChannelEditorTest::channelUp_threeTimesFromRow5() {
    for (int row = 1; row <= 5; ++row)
        setRow(row, sampleChannel(row));
    click(1, 5);
    for (int i = 0; i < 3; ++i)
        button(2)->click();
    QCOMPARE(rowOf(1), sampleChannel(1));
    QCOMPARE(rowOf(2), sampleChannel(5));
    QCOMPARE(rowOf(3), sampleChannel(2));
    QCOMPARE(rowOf(4), sampleChannel(3));
    QCOMPARE(rowOf(5), sampleChannel(4));
    QCOMPARE(grid_->row(), 5); // the highlight stays
    QCOMPARE(form_->EditRow, 2);
    QVERIFY(editor_->isHidden());

    button(3)->click(); // and back down one
    QCOMPARE(rowOf(3), sampleChannel(5));
    QCOMPARE(rowOf(2), sampleChannel(2));
    QVERIFY(prompter_->boxes.isEmpty());
}

void ChannelEditorTest::channelMove_changesNothing_data() {
    QTest::addColumn<int>("openRow"); // 0: no cell opened
    QTest::addColumn<QString>("frequency1");
    QTest::addColumn<int>("moveButton"); // 2 up, 3 down
    QTest::addColumn<int>("boxes");
    QTest::newRow("up on row 1") << 1 << "141.00000" << 2 << 0;
    QTest::newRow("down on row 16") << 16 << "156.00000" << 3 << 0;
    QTest::newRow("up before any cell was opened") << 0 << "141.00000" << 2 << 0;
    QTest::newRow("down before any cell was opened") << 0 << "141.00000" << 3 << 0;
    QTest::newRow("failed commit stops the move") << 2 << "142x5" << 2 << 2;
}

void ChannelEditorTest::channelMove_changesNothing() {
    QFETCH(int, openRow);
    QFETCH(QString, frequency1);
    QFETCH(int, moveButton);
    QFETCH(int, boxes);
    for (int row = 1; row <= 16; ++row)
        setRow(row, sampleChannel(row));
    table_->setCell(1, qMax(openRow, 1), frequency1);
    const QList<QStringList> before = allRows();
    if (openRow > 0)
        click(1, openRow);
    button(moveButton)->click();
    button(moveButton)->click();
    QCOMPARE(allRows(), before);
    QCOMPARE(prompter_->boxes.size(), boxes);
    // Nothing opened stays nothing opened: a delete now still empties no row.
    if (openRow == 0) {
        button(4)->click();
        QCOMPARE(allRows(), before);
        QCOMPARE(grid_->row(), 1);
    }
}

void ChannelEditorTest::channelDelete_data() {
    QTest::addColumn<int>("openColumn");
    QTest::addColumn<int>("ups");
    QTest::addColumn<int>("emptiedRow");
    QTest::addColumn<int>("editorRow");
    QTest::newRow("opened in column 1") << 1 << 0 << 5 << 5;
    QTest::newRow("opened in column 4") << 4 << 0 << 5 << 5;
    QTest::newRow("after channel up: its new row") << 1 << 1 << 4 << 5;
    QTest::newRow("after two ups, from column 6") << 6 << 2 << 3 << 5;
}

// Opened on row 5, moved up, deleted: the channel's row empties without a question,
// and the editor opens (with its text) on the row the grid highlights.
void ChannelEditorTest::channelDelete() {
    QFETCH(int, openColumn);
    QFETCH(int, ups);
    QFETCH(int, emptiedRow);
    QFETCH(int, editorRow);
    for (int row = 1; row <= 6; ++row)
        setRow(row, sampleChannel(row));
    click(openColumn, 5);
    for (int i = 0; i < ups; ++i)
        button(2)->click();
    QList<QStringList> expected = allRows();
    expected[emptiedRow - 1] = kEmptyRow;

    button(4)->click();
    QCOMPARE(allRows(), expected);
    QVERIFY(prompter_->boxes.isEmpty());
    QVERIFY(editorOpenOver(1, editorRow));
    QCOMPARE(grid_->row(), editorRow);
    QCOMPARE(editor_->text(), table_->cell(1, editorRow));
    QVERIFY(toneEditor()->isHidden());
}

void ChannelEditorTest::toneSelector_data() {
    QTest::addColumn<QString>("before");
    QTest::addColumn<QList<int>>("keys");   // in the open selector
    QTest::addColumn<bool>("leaveByClick"); // else by Enter
    QTest::addColumn<QString>("after");
    QTest::newRow("Enter keeps the chosen entry")
        << "88.5" << QList<int>{Qt::Key_Down} << false << "91.5";
    QTest::newRow("Enter alone keeps the cell") << "88.5" << QList<int>{} << false << "88.5";
    QTest::newRow("clicking another cell writes the choice")
        << "Off" << QList<int>{Qt::Key_Down, Qt::Key_Down} << true << "69.3";
    QTest::newRow("tone outside the list survives") << "D017N" << QList<int>{} << true << "D017N";
    QTest::newRow("Delete key clears nothing")
        << "88.5" << QList<int>{Qt::Key_Delete} << true << "88.5";
}

void ChannelEditorTest::toneSelector() {
    QFETCH(QString, before);
    QFETCH(QList<int>, keys);
    QFETCH(bool, leaveByClick);
    QFETCH(QString, after);
    setRow(8, sampleChannel(8));
    table_->setCell(4, 8, before);
    // Made when a tone cell first opens, named for assistive technology then.
    QVERIFY(!form_->findChild<ToneSelector*>());
    click(4, 8);
    ToneSelector* selector = form_->findChild<ToneSelector*>();
    QVERIFY(selector);
    QCOMPARE(selector, toneEditor());
    QCOMPARE(control<QLabel>(form_, "ToneLabel")->buddy(), selector);
    QVERIFY(!selector->accessibleName().isEmpty());
    QVERIFY(selector->isVisible());
    QCOMPARE(selector->currentText(), before);
    QCOMPARE(selector->pos(), grid_->cellRect(4, 8).topLeft() + QPoint(10, 8));
    QVERIFY(selector->hasFocus());
    QCOMPARE(form_->ToneRow, 8);
    for (int key : keys)
        press(Qt::Key(key));
    QCOMPARE(table_->cell(4, 8), before); // written only when the choice ends
    if (leaveByClick)
        click(1, 9);
    else
        press(Qt::Key_Return);
    QVERIFY(selector->isHidden());
    QCOMPARE(table_->cell(4, 8), after);
    QCOMPARE(QApplication::focusWidget(), grid_);
    QCOMPARE(rowOf(8).mid(0, 3), sampleChannel(8).mid(0, 3));
}

void ChannelEditorTest::closeAndReopen_keepsCells() {
    for (int row = 1; row <= 15; ++row)
        setRow(row, sampleChannel(row));
    click(1, 16);
    type("156");
    button(1)->click(); // closing commits the frequency being typed
    QCOMPARE(rowOf(16), (QStringList{"156.00000", "Off", "156.00000", "Off", "High", "On", "Off"}));
    form_->bringBack();
    const QList<QStringList> before = allRows();
    for (int cycle = 0; cycle < 3; ++cycle) {
        button(1)->click();
        QVERIFY(!form_->isVisible());
        QVERIFY(form_->EditorHidden());
        form_->resize(300, 200); // the frame's minimise while hidden keeps it hidden
        QVERIFY(!form_->isVisible());
        form_->bringBack();
        QVERIFY(form_->isVisible());
        QVERIFY(!form_->EditorHidden());
        QCOMPARE(allRows(), before);
    }
}

// Switching to another child window commits the frequency being typed.
void ChannelEditorTest::deactivation_commitsEditedFrequency() {
    auto* other = area_->addSubWindow(new QLineEdit);
    other->show();
    area_->setActiveSubWindow(form_);
    click(1, 7);
    type("430");
    area_->setActiveSubWindow(other);
    QVERIFY(editor_->isHidden());
    QCOMPARE(rowOf(7), (QStringList{"430.00000", "Off", "430.00000", "Off", "High", "On", "Off"}));
    area_->setActiveSubWindow(form_);
    QCOMPARE(QApplication::focusWidget(), grid_);
}

// The editors are views of the table: a cell changed elsewhere (a file opened) shows
// in them, so a later key in the editor never writes the old text back. The two
// operations for Save, Write and New act on the cell being edited.
void ChannelEditorTest::otherCode_changesShowInOpenEditor() {
    click(1, 9);
    type("14");
    table_->setCell(1, 9, QStringLiteral("430.00000"));
    QCOMPARE(editor_->text(), QStringLiteral("430.00000"));
    press(Qt::Key_Left); // a key release copies the editor into the cell
    QCOMPARE(table_->cell(1, 9), QStringLiteral("430.00000"));

    table_->setCell(1, 9, QStringLiteral("4x"));
    QVERIFY(!form_->commitEdit());
    QCOMPARE(prompter_->boxes.value(0).text,
             QStringLiteral("'4x' is not a valid floating point value"));
    table_->setCell(1, 9, QStringLiteral("145"));
    QVERIFY(form_->commitEdit());
    QCOMPARE(rowOf(9), (QStringList{"145.00000", "Off", "145.00000", "Off", "High", "On", "Off"}));

    setRow(10, sampleChannel(10));
    click(2, 10);
    press(Qt::Key_Down); // 91.5, chosen but the selector still open
    QVERIFY(form_->commitEdit());
    QCOMPARE(table_->cell(2, 10), QStringLiteral("91.5"));

    form_->clearFrequencyEditor();
    QCOMPARE(editor_->text(), QString());
}

// The program ends after the window was closed with the editor focused: the editor's
// last focus change must not reach the half-destroyed window.
void ChannelEditorTest::exitAfterCloseWhileTyping() {
    click(1, 2);
    type("14");
    form_->close();
    area_.reset();
    QCOMPARE(rowOf(2).first(), QStringLiteral("100.00000")); // committed on close
}

void ChannelEditorTest::toneList_firstOpeningShowsList_data() {
    QTest::addColumn<bool>("byKey"); // F4, else a click on the arrow
    QTest::newRow("F4") << true;
    QTest::newRow("click on the arrow") << false;
}

// The very first opening of this selector's list shows the list, and the selector
// stays open for the choice.
void ChannelEditorTest::toneList_firstOpeningShowsList() {
    QFETCH(bool, byKey);
    setRow(8, sampleChannel(8));
    click(2, 8);
    QVERIFY(toneEditor()->hasFocus());
    if (byKey) {
        press(Qt::Key_F4);
    } else {
        QStyleOptionComboBox option;
        option.initFrom(toneEditor());
        option.editable = true;
        option.subControls = QStyle::SC_All;
        const QRect arrow = toneEditor()->style()->subControlRect(
            QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxArrow, toneEditor());
        QTest::mouseClick(toneEditor(), Qt::LeftButton, {}, arrow.center());
    }
    QTRY_VERIFY(toneEditor()->view()->isVisible());
    QVERIFY(toneEditor()->isVisible());
    QTest::qWait(50); // nothing that arrives after the opening closes it again
    QVERIFY(toneEditor()->view()->isVisible());
    QVERIFY(toneEditor()->isVisible());
    toneEditor()->hidePopup();
    QVERIFY(toneEditor()->isVisible());
    QCOMPARE(table_->cell(2, 8), QStringLiteral("88.5"));
}

// After Exit, after a hide and from minimised alike, the window comes back with the
// focus in the grid: a Space then changes no channel.
void ChannelEditorTest::firstKey_opensTheCellWithIt_data() {
    QTest::addColumn<bool>("shownAgain");
    QTest::newRow("at start") << false;
    QTest::newRow("shown again") << true;
}

// No click or arrow key first: the current cell opens with the character typed, at
// start and when the closed window is shown again (its editor was hidden then).
void ChannelEditorTest::firstKey_opensTheCellWithIt() {
    QFETCH(bool, shownAgain);
    int row = 1;
    if (shownAgain) {
        row = 2;
        click(1, row);
        button(1)->click();
        QVERIFY(form_->EditorHidden());
        form_->bringBack();
    }
    QCOMPARE(QApplication::focusWidget(), grid_);
    type(QStringLiteral("146"));
    QCOMPARE(QApplication::focusWidget(), editor_);
    QCOMPARE(editor_->text(), QStringLiteral("146"));
    QTest::keyClick(editor_, Qt::Key_Return);
    QCOMPARE(table_->cell(1, row), QStringLiteral("146.00000"));
}

void ChannelEditorTest::showing_givesGridTheFocus() {
    setRow(1, sampleChannel(1));
    setRow(2, sampleChannel(2));
    const QList<QStringList> before = allRows();
    click(1, 2);
    button(2)->setFocus(Qt::TabFocusReason);
    QTest::mouseClick(button(1), Qt::LeftButton);
    QVERIFY(!form_->isVisible());
    form_->bringBack();
    QCOMPARE(QApplication::focusWidget(), grid_);

    form_->hide();
    button(3)->setFocus(Qt::TabFocusReason);
    form_->show();
    QCOMPARE(QApplication::focusWidget(), grid_);

    form_->showMinimized();
    QVERIFY(form_->isMinimized());
    form_->bringBack();
    QVERIFY(!form_->isMinimized());
    QVERIFY(form_->isVisible());
    QCOMPARE(QApplication::focusWidget(), grid_);
    press(Qt::Key_Space);
    QCOMPARE(allRows(), before);
}

void ChannelEditorTest::typedFrequency_notesWhatItBecame_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("cell");
    QTest::addColumn<QString>("note"); // empty: none
    QTest::newRow("below the radio's range")
        << "50"
        << "100.00000"
        << "'50' became 100.00000: the radio tunes no lower than 100 MHz";
    QTest::newRow("above the radio's range")
        << "1234"
        << "550.00000"
        << "'1234' became 550.00000: the radio tunes no higher than 550 MHz";
    QTest::newRow("off the raster")
        << "145.0031"
        << "145.00500"
        << "'145.0031' became 145.00500: raised to the next 5 kHz or 6.25 kHz step";
    QTest::newRow("only the form changes") << "145"
                                           << "145.00000"
                                           << "";
    QTest::newRow("on the 6.25 kHz raster") << "145.00625"
                                            << "145.00625"
                                            << "";
}

void ChannelEditorTest::typedFrequency_notesWhatItBecame() {
    QFETCH(QString, typed);
    QFETCH(QString, cell);
    QFETCH(QString, note);
    QSignalSpy notes(form_, &TForm2::noted);
    click(1, 3);
    type(typed);
    press(Qt::Key_Return);
    QCOMPARE(table_->cell(1, 3), cell);
    QCOMPARE(notes.size(), note.isEmpty() ? 0 : 1);
    if (!note.isEmpty())
        QCOMPARE(notes.first().first().toString(), note);
    press(Qt::Key_Down); // moving on commits again, and notes nothing more
    QCOMPARE(notes.size(), note.isEmpty() ? 0 : 1);
}

// A frequency outside the selected band is kept, tinted, its tool tip naming the band;
// a cell Write refuses keeps its red flag.
void ChannelEditorTest::outOfBandFrequency_tintedNamingBand() {
    BandList bands;
    bands.append(QStringLiteral("136-174MHz"));
    bands.append(QStringLiteral("400-480MHz"));
    bands.select(0);
    form_->showBandOf(bands);
    setRow(2, {"200.00000", "88.5", "145.00000", "Off", "High", "On", "Off"});
    setRow(3, {"600.00000", "88.5", "145.00000", "Off", "High", "On", "Off"});
    const QAbstractItemModel* model = grid_->model();
    const auto background = [model](int column, int row) {
        return model->index(row, column).data(Qt::BackgroundRole);
    };
    const auto tip = [model](int column, int row) {
        return model->index(row, column).data(Qt::ToolTipRole).toString();
    };
    const QVariant outside = background(1, 2);
    const QVariant refused = background(1, 3);
    QVERIFY(outside.isValid());
    QVERIFY(refused.isValid());
    QVERIFY(outside.value<QBrush>().color() != refused.value<QBrush>().color());
    QCOMPARE(
        tip(1, 2),
        QStringLiteral(
            "Outside the range of model 136-174MHz: the radio may not transmit or receive here"));
    QVERIFY(!tip(1, 3).contains(QStringLiteral("136-174MHz")));
    QVERIFY(!background(3, 2).isValid());
    QVERIFY(tip(3, 2).isEmpty());
    QVERIFY(!background(2, 2).isValid()); // a tone cell is no frequency

    QSignalSpy repaint(model, &QAbstractItemModel::dataChanged);
    bands.select(1);
    QVERIFY(!repaint.isEmpty());
    QCOMPARE(background(3, 2), outside);
    QVERIFY(tip(3, 2).contains(QStringLiteral("400-480MHz")));
    QCOMPARE(table_->cell(1, 2), QStringLiteral("200.00000")); // kept as it is
}

void ChannelEditorTest::repeaterOffset_setsTxFromRx_data() {
    QTest::addColumn<QString>("rx");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("tx");
    QTest::addColumn<QString>("message"); // empty: none
    QTest::newRow("plus") << "145.00000"
                          << "+0.6"
                          << "145.60000"
                          << "";
    QTest::newRow("minus whole MHz") << "145.00000"
                                     << "-5"
                                     << "140.00000"
                                     << "";
    QTest::newRow("clamped") << "145.00000"
                             << "-600"
                             << "100.00000"
                             << "";
    QTest::newRow("raised to the raster") << "145.00000"
                                          << "+0.0031"
                                          << "145.00500"
                                          << "";
    QTest::newRow("RX no frequency")
        << "4x"
        << "+0.6"
        << "+0.6"
        << "The TX offset +0.6 needs an RX frequency: type the RX frequency first";
}

void ChannelEditorTest::repeaterOffset_setsTxFromRx() {
    QFETCH(QString, rx);
    QFETCH(QString, typed);
    QFETCH(QString, tx);
    QFETCH(QString, message);
    setRow(5, {rx, "Off", "150.00000", "Off", "High", "On", "Off"});
    grid_->moveCurrentTo(3, 5);
    type(typed); // the sign reaches the grid and starts the edit
    QCOMPARE(editor_->text(), typed);
    press(Qt::Key_Return);
    QCOMPARE(table_->cell(3, 5), tx);
    QCOMPARE(table_->cell(1, 5), rx);
    if (message.isEmpty()) {
        QVERIFY(prompter_->boxes.isEmpty());
        QCOMPARE(QApplication::focusWidget(), grid_);
    } else {
        QCOMPARE(prompter_->boxes.value(0).text, message);
        QCOMPARE(QApplication::focusWidget(), editor_); // kept for correction
    }
}

void ChannelEditorTest::undo_deleteKeyAndRepeaterOffset_data() {
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("typed"); // empty: the Delete key
    QTest::addColumn<QStringList>("changed");
    QTest::addColumn<QString>("undoText");
    QTest::newRow("Delete key") << 1 << "" << kEmptyRow << "&Undo deletion of channel 5";
    QTest::newRow("repeater offset")
        << 3 << "-0.6" << QStringList{"145.00000", "88.5", "144.40000", "Off", "High", "On", "Off"}
        << "&Undo edit of channel 5";
}

// Each is one step: undo gives the channel back whole, redo repeats the change.
void ChannelEditorTest::undo_deleteKeyAndRepeaterOffset() {
    QFETCH(int, column);
    QFETCH(QString, typed);
    QFETCH(QStringList, changed);
    QFETCH(QString, undoText);
    const QStringList before{"145.00000", "88.5", "150.00000", "Off", "High", "On", "Off"};
    setRow(5, before);
    grid_->moveCurrentTo(column, 5);
    if (typed.isEmpty()) {
        press(Qt::Key_Delete);
    } else {
        type(typed);
        press(Qt::Key_Return);
    }
    QCOMPARE(rowOf(5), changed);
    QCOMPARE(history_->undoText(), undoText);
    history_->undo();
    QCOMPARE(rowOf(5), before);
    QVERIFY(!history_->canUndo());
    history_->redo();
    QCOMPARE(rowOf(5), changed);
}

QTEST_MAIN(ChannelEditorTest)
#include "test_channel_editor.moc"

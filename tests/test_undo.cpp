/*
 * Drives the real application windows against a simulated radio to check that each kind of user
 * change is one undo step, with the Edit menu's item texts, the modified flag and the title's mark
 * following every undo and redo. Each test gets fresh objects from init, calls start to write an
 * ini and open the app in a language, then fillAndSave to reach a saved state with an empty
 * history. perform then makes one change through clicks, keys or actions, answering dialogs
 * through the scripted prompter. The tests compare CodeplugState snapshots taken before and after
 * to prove that undo and redo restore exactly what was there.
 */
#include "app/logo_mdi_area.h"
#include "app/main_window.h"
#include "codeplug/codeplug_state.h"
#include "codeplug/edit_history.h"
#include "codeplug/windows/channel_editor_window.h"
#include "codeplug/windows/channel_grid.h"
#include "file/csv_layouts.h"
#include "file/windows/import_rows_dialog.h"
#include "i18n/stored_texts.h"
#include "radio/windows/read_dialog.h"
#include "sim/sim_memory.h"
#include "support/app_controls.h"
#include "support/app_fixture.h"
#include "support/scripted_prompter.h"
#include "support/sim_transcript.h"
#include "support/simulated_radio.h"

#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QtTest>
#include <algorithm>

using namespace vantrel;

namespace {

// The kinds of change the user makes, each one step to undo.
enum class Change {
    CellCommit,
    ToneChoice,
    TogglePower,
    ToggleSwitch,
    MoveUp,
    MoveDown,
    Delete,
    Option,
    BandChange,
    New,
    Open,
    Read,
    CsvImport,
    GenericCsvImport,
};

// A radio holding channel 1 on 400-470MHz.
SimMemory programmedRadio() {
    // Each pair of hex digits becomes one byte, so each literal is one 8-byte block.
    const auto block = [](const char* hex) { return QByteArray::fromHex(hex); };
    SimMemory memory;
    memory.setBlock(0x0010, block("0000501425066044"));
    memory.setBlock(0x0018, block("70062380F4FFFFFF"));
    // The same address that the write sequence sends the function options to.
    memory.setBlock(0x03C0, block("F805FF01FF02FEFF"));
    memory.setBlock(0x03E0, block("00400047FFFFFFFF"));
    return memory;
}

} // namespace

// Lets QTest::addColumn<Change> and QFETCH carry the enum as a data column.
Q_DECLARE_METATYPE(Change)

// Undo and redo of the user's changes through the real windows: the Edit menu's items
// and their texts, the shortcuts where the focus is, the title's mark.
class UndoTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void undoRedo_eachKindOfChange_data();
    void undoRedo_eachKindOfChange();
    void menuTexts_nameTheStepInTheLanguage_data();
    void menuTexts_nameTheStepInTheLanguage();
    void undo_acrossALanguageSwitch_restoresTheWordsOfTheNewLanguage();
    void undoAfterOpen_restoresWhatWasThere();
    void shortcuts_workWhereTheFocusIs_data();
    void shortcuts_workWhereTheFocusIs();
    void ctrlZInTheFrequencyEditor_takesBackTheWholeTypingAtOnce();
    void ctrlZAfterNew_undoesNewWhereTheFocusIs();
    void history_keepsTheLastHundredSteps();

private:
    // Writes the ini, starts the app in the given language and returns it once the main window is
    // active.
    VantrelApp& start(const QString& language);
    // Channels 1..3, options and a band, saved: the clean state every test starts from.
    void fillAndSave();
    void perform(Change change);
    void clickCell(int column, int row);
    QString path(const char* name) const { return fixture_->dir.filePath(QLatin1String(name)); }
    CodeplugState state() const { return stateOf(app_->codeplug); }
    QAction* item(const char* name) const { return command(*app_, QLatin1String(name)); }
    // A title ending in " *" is the unsaved mark, checked next to modified() so the two are seen
    // to agree.
    bool titleMarked() const { return app_->Form1->windowTitle().endsWith(QStringLiteral(" *")); }

    // All four are rebuilt by init and dropped by cleanup, so no test sees another's transcript,
    // radio memory or app files.
    std::unique_ptr<ScriptedPrompter> prompter_;
    std::unique_ptr<SimTranscript> transcript_;
    std::unique_ptr<SimulatedRadio> radio_;
    std::unique_ptr<AppFixture> fixture_;
    // Does not own the app: it points into fixture_ and is set only by start.
    VantrelApp* app_ = nullptr;
};

void UndoTest::init() {
    prompter_ = std::make_unique<ScriptedPrompter>();
    transcript_ = std::make_unique<SimTranscript>();
    // The radio is built from the transcript's options so that every frame the app sends is logged
    // there.
    radio_ = std::make_unique<SimulatedRadio>(transcript_->options(programmedRadio()));
    fixture_ = std::make_unique<AppFixture>();
}

void UndoTest::cleanup() {
    // The app goes first, before the radio and transcript it was started against; the rest then go
    // in the reverse of init.
    fixture_.reset();
    radio_.reset();
    transcript_.reset();
    prompter_.reset();
    app_ = nullptr;
}

VantrelApp& UndoTest::start(const QString& language) {
    // The ini names the simulated radio's device as com1 and lists two bands, 136-174MHz and
    // 400-470MHz, with listnow=0.
    fixture_->writeIni("[ports]\ncom1=" + QFile::encodeName(radio_->device()) +
                       "\n[list1]\nlistcount=2\nlistnow=0\ncombo0=136-174MHz\ncombo1=400-470MHz\n");
    StartOptions options;
    options.language = language;
    app_ = &fixture_->start(options);
    // qFatal rather than QVERIFY, because QVERIFY can only return from a void function; the
    // keyboard tests need an active window.
    if (!QTest::qWaitForWindowActive(app_->Form1))
        qFatal("the main window never became active");
    return *app_;
}

void UndoTest::fillAndSave() {
    // The cells take the current language's words, so a Chinese run stores 高功率 and not "High".
    const StoredTexts& words = storedTexts();
    ChannelTable& table = app_->codeplug.channels;
    // Channel 2 starts at High power and channel 3 with SwitchB on; perform's toggles and the
    // language test rely on these values.
    const QStringList rows[] = {
        {"145.00000", "88.5", "146.00000", "D023N", words.LowWord, words.OnWord, words.OffWord},
        {"146.50000", words.OffWord, "", words.OffWord, words.HighWord, words.OffWord,
         words.OnWord},
        {"147.25000", "100.0", "147.25000", "100.0", words.HighWord, words.OnWord, words.OnWord},
    };
    // Rows and columns are 1-based, matching ChannelTable::setCell.
    for (int row = 1; row <= 3; ++row)
        for (int column = 1; column <= 7; ++column)
            table.setCell(column, row, rows[row - 1][column - 1]);
    app_->codeplug.options.setIndexes({7, 0, 6, 3, 0, 1, 0});
    // The cells were set directly on the table rather than through the grid, so the title is
    // refreshed by hand.
    app_->Form1->applyTitleRule();
    // The queued file name is what the prompter answers when the triggered action asks for a file.
    prompter_->fileNames << path("start.qcf");
    item("S1")->trigger();
    // Filling and saving must not count as steps: every test starts with Undo disabled and
    // modified() false.
    app_->Form1->editHistory().clear();
    QVERIFY(!app_->Form1->modified());
}

void UndoTest::clickCell(int column, int row) {
    // Clicks the centre of the cell, in viewport coordinates, with the channel number passed
    // straight as the model row.
    ChannelGrid* grid = control<ChannelGrid>(app_->Form2, "StringGrid1");
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {},
                      grid->visualRect(grid->model()->index(row, column)).center());
}

void UndoTest::perform(Change change) {
    switch (change) {
    // Typing 4 on the grid opens the editor with "4", then "35.5" and Return commit it; channel 2
    // held 146.50000 before.
    case Change::CellCommit: {
        clickCell(ChannelTable::Frequency1, 2);
        ChannelGrid* grid = control<ChannelGrid>(app_->Form2, "StringGrid1");
        QTest::keyClick(grid, Qt::Key_4);
        QTest::keyClicks(control<QLineEdit>(app_->Form2, "bsSkinEdit1"), QStringLiteral("35.5"));
        QTest::keyClick(control<QLineEdit>(app_->Form2, "bsSkinEdit1"), Qt::Key_Return);
        // A committed frequency is stored with five decimals: "435.5" becomes "435.50000".
        QCOMPARE(app_->codeplug.channels.cell(ChannelTable::Frequency1, 2), "435.50000");
        break;
    }
    case Change::ToneChoice: {
        // A click on a tone cell puts a selector there; Down picks the entry after the current
        // one.
        clickCell(ChannelTable::Tone1, 1);
        auto* selector = control<QComboBox>(app_->Form2, "ComboBox1");
        QTRY_VERIFY(selector->hasFocus());
        QTest::keyClick(selector, Qt::Key_Down);
        clickCell(ChannelTable::Frequency1, 1); // leaving the selector writes its choice
        // 88.5 is the tone that fillAndSave gave channel 1.
        QVERIFY(app_->codeplug.channels.cell(ChannelTable::Tone1, 1) != "88.5");
        break;
    }
    case Change::TogglePower:
        // One click on the cell toggles it: channel 2's power goes from High to Low.
        clickCell(ChannelTable::Power, 2);
        break;
    case Change::ToggleSwitch:
        clickCell(ChannelTable::SwitchB, 3);
        break;
    case Change::MoveUp:
        // A cell of row 2 is selected first, because the button acts on the selected channel.
        clickCell(ChannelTable::Tone1, 2);
        control<QPushButton>(app_->Form2, "TeButton2")->click();
        break;
    case Change::MoveDown:
        clickCell(ChannelTable::Tone1, 2);
        control<QPushButton>(app_->Form2, "TeButton3")->click();
        break;
    case Change::Delete:
        clickCell(ChannelTable::Tone1, 3);
        control<QPushButton>(app_->Form2, "TeButton4")->click();
        break;
    case Change::Option:
        // Set on the list itself, not through a click, so the option list's change signal makes
        // the step.
        optionList(*app_, FunctionOptions::TimeOut)->setCurrentIndex(2);
        break;
    case Change::BandChange:
        QTest::keyClick(bandSelector(*app_), Qt::Key_Down); // a pick by the user, answered OK
        break;
    case Change::New:
        item("N2")->trigger();
        break;
    case Change::Open:
        // The prompter answers the file question with the shared example file.
        prompter_->fileNames << QStringLiteral(VANTREL_TEST_DATA "/example.qcf");
        item("O1")->trigger();
        break;
    case Change::Read:
        item("N6")->trigger();
        // Starts the read from the simulated radio; the wait of up to 15 s covers the whole
        // exchange before the dialog is closed.
        control<QPushButton>(app_->Form6, "Button1")->click();
        QTRY_VERIFY_WITH_TIMEOUT(!app_->Form6->running(), 15000);
        app_->Form6->close();
        break;
    case Change::CsvImport: {
        ChannelRows rows;
        // Only the fifth entry holds values, so the exported file carries one channel.
        rows[4].values = {"433.00000", "OFF", "", "OFF", "High", "ON", "OFF"};
        QVERIFY(exportChannelsCsv(path("five.csv"), rows).ok());
        prompter_->fileNames << path("five.csv");
        item("ImportCsv1")->trigger();
        break;
    }
    // trigger() blocks in the dialog's modal loop, so the dialog is answered from a zero-delay
    // timer that runs inside that loop.
    case Change::GenericCsvImport: {
        // Two rows of a club list, the import list answered OK as it opened.
        QFile csv(path("club.csv"));
        QVERIFY(csv.open(QIODevice::WriteOnly));
        csv.write("Location,Name,Frequency,Mode\r\n40,A,145.500000,FM\r\n41,B,121.5,AM\r\n"
                  "42,C,146.000000,NFM\r\n");
        csv.close();
        prompter_->fileNames << path("club.csv");
        QTimer::singleShot(0, this, [] {
            auto* dialog = qobject_cast<ImportRowsDialog*>(QApplication::activeModalWidget());
            QVERIFY(dialog);
            // Rows 0 and 2 (the FM and NFM entries) come ticked; the AM row at 121.5 does not.
            QCOMPARE(dialog->tickedRows(), QList<int>({0, 2}));
            dialog->OkButton->click();
        });
        item("ImportCsv1")->trigger();
        // The second ticked row lands on channel 2, and channel 3, filled by fillAndSave, is empty
        // afterwards.
        QCOMPARE(app_->codeplug.channels.cell(ChannelTable::Frequency1, 2),
                 QStringLiteral("146.00000"));
        QVERIFY(app_->codeplug.channels.cell(ChannelTable::Frequency1, 3).isEmpty());
        break;
    }
    }
}

void UndoTest::undoRedo_eachKindOfChange_data() {
    QTest::addColumn<Change>("change");
    QTest::addColumn<QString>("undoText");
    // New, Open and Read leave what a file or the radio holds: clean until undone.
    QTest::addColumn<bool>("leavesClean");
    QTest::newRow("cell commit") << Change::CellCommit << "&Undo edit of channel 2" << false;
    QTest::newRow("tone choice") << Change::ToneChoice << "&Undo edit of channel 1" << false;
    QTest::newRow("power toggle") << Change::TogglePower << "&Undo toggle on channel 2" << false;
    QTest::newRow("switch toggle") << Change::ToggleSwitch << "&Undo toggle on channel 3" << false;
    QTest::newRow("move up") << Change::MoveUp << "&Undo move of channel 2 up" << false;
    QTest::newRow("move down") << Change::MoveDown << "&Undo move of channel 2 down" << false;
    QTest::newRow("delete") << Change::Delete << "&Undo deletion of channel 3" << false;
    QTest::newRow("option") << Change::Option << "&Undo option change" << false;
    QTest::newRow("band change") << Change::BandChange << "&Undo model change" << false;
    QTest::newRow("New") << Change::New << "&Undo New" << true;
    QTest::newRow("Open") << Change::Open << "&Undo opening of example.qcf" << true;
    QTest::newRow("Read") << Change::Read << "&Undo read from the radio" << true;
    QTest::newRow("CSV import") << Change::CsvImport << "&Undo CSV import" << false;
    QTest::newRow("generic CSV import") << Change::GenericCsvImport << "&Undo CSV import" << false;
}

void UndoTest::undoRedo_eachKindOfChange() {
    QFETCH(Change, change);
    QFETCH(QString, undoText);
    QFETCH(bool, leavesClean);
    start(QStringLiteral("english"));
    fillAndSave();
    // "&Undo edit of channel 2" gives "&Redo edit of channel 2": only the verb changes.
    const QString redoText = QString(undoText).replace(QStringLiteral("&Undo"), "&Redo");
    QVERIFY(!item("Undo1")->isEnabled());
    const CodeplugState before = state();

    perform(change);
    const CodeplugState after = state();
    // A change that left the state as it was would make the undo checks below pass for nothing.
    QVERIFY(after != before);
    QCOMPARE(item("Undo1")->text(), undoText);
    QVERIFY(item("Undo1")->isEnabled());
    QVERIFY(!item("Redo1")->isEnabled());
    // A change that loads from a file or the radio leaves the app unmodified; every other change
    // marks it modified.
    QCOMPARE(app_->Form1->modified(), !leavesClean);
    QCOMPARE(titleMarked(), !leavesClean);

    item("Undo1")->trigger();
    QVERIFY(state() == before);
    QVERIFY(!item("Undo1")->isEnabled()); // one step, and nothing before it
    QCOMPARE(item("Undo1")->text(), QStringLiteral("&Undo"));
    QCOMPARE(item("Redo1")->text(), redoText);
    // Undo inverts the flag: back at the saved state is clean, while undoing New, Open or Read
    // leaves content that no file holds.
    QCOMPARE(app_->Form1->modified(), leavesClean);
    QCOMPARE(titleMarked(), leavesClean);
    // The band shown, and the title's, follow a band put back.
    QCOMPARE(bandSelector(*app_)->currentText(), before.band);
    QVERIFY(app_->Form1->windowTitle().startsWith("Vantrel [" + before.band + "]"));

    item("Redo1")->trigger();
    QVERIFY(state() == after);
    QCOMPARE(item("Undo1")->text(), undoText);
    QVERIFY(!item("Redo1")->isEnabled());
    QCOMPARE(app_->Form1->modified(), !leavesClean);
    // Across the whole change, undo and redo, the prompter must not have shown an error box.
    QVERIFY(std::none_of(prompter_->boxes.begin(), prompter_->boxes.end(),
                         [](const ScriptedPrompter::Box& box) { return box.kind == "error"; }));
}

void UndoTest::menuTexts_nameTheStepInTheLanguage_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QStringList>("nothing"); // Undo and Redo with nothing to do
    QTest::addColumn<QStringList>("named");   // after a deletion of channel 3, then undone
    QTest::newRow("English") << "english" << QStringList{"&Undo", "&Redo"}
                             << QStringList{"&Undo deletion of channel 3",
                                            "&Redo deletion of channel 3"};
    // The Chinese texts put the mnemonic after the words, as (&U) and (&R).
    QTest::newRow("Chinese") << "chinese" << QStringList{"撤销(&U)", "重做(&R)"}
                             << QStringList{"撤销删除信道 3(&U)", "重做删除信道 3(&R)"};
}

void UndoTest::menuTexts_nameTheStepInTheLanguage() {
    QFETCH(QString, language);
    QFETCH(QStringList, nothing);
    QFETCH(QStringList, named);
    start(language);
    fillAndSave();
    QCOMPARE(item("Undo1")->text(), nothing[0]);
    QCOMPARE(item("Redo1")->text(), nothing[1]);
    QVERIFY(!item("Undo1")->isEnabled() && !item("Redo1")->isEnabled());

    perform(Change::Delete);
    QCOMPARE(item("Undo1")->text(), named[0]);
    item("Undo1")->trigger();
    QCOMPARE(item("Undo1")->text(), nothing[0]);
    QCOMPARE(item("Redo1")->text(), named[1]);
    QVERIFY(!item("Undo1")->isEnabled() && item("Redo1")->isEnabled());
    // The items sit in the Edit menu.
    const QList<QAction*> edit = control<QMenu>(app_->Form1, "N5")->actions();
    QVERIFY(edit.contains(item("Undo1")) && edit.contains(item("Redo1")));
}

// A toggle made in Chinese, undone and redone in English: the words follow the
// language, and the menu names the step in it.
void UndoTest::undo_acrossALanguageSwitch_restoresTheWordsOfTheNewLanguage() {
    start(QStringLiteral("chinese"));
    fillAndSave();
    // The cell holds the Chinese word stored by fillAndSave in this language.
    QCOMPARE(app_->codeplug.channels.cell(ChannelTable::Power, 2), QStringLiteral("高功率"));
    perform(Change::TogglePower);
    QCOMPARE(app_->codeplug.channels.cell(ChannelTable::Power, 2), QStringLiteral("低功率"));
    QCOMPARE(item("Undo1")->text(), QStringLiteral("撤销切换信道 2 的设置(&U)"));

    // From here on the checks expect English: the toggled cell reads "Low" and the menu names the
    // step in English.
    item("N21")->trigger();
    QCOMPARE(app_->codeplug.channels.cell(ChannelTable::Power, 2), QStringLiteral("Low"));
    QCOMPARE(item("Undo1")->text(), QStringLiteral("&Undo toggle on channel 2"));
    QVERIFY(app_->Form1->modified());

    item("Undo1")->trigger();
    QCOMPARE(app_->codeplug.channels.cell(ChannelTable::Power, 2), QStringLiteral("High"));
    // Channel 2's Tone2 was stored as the Chinese OFF word; after undo it reads "OFF", so restored
    // rows take the words of the language applied now.
    QCOMPARE(app_->codeplug.channels.cell(ChannelTable::Tone2, 2), QStringLiteral("OFF"));
    // Undo returned to the saved state, so the app is clean again even though the language changed
    // after saving.
    QVERIFY(!app_->Form1->modified());
    item("Redo1")->trigger();
    QCOMPARE(app_->codeplug.channels.cell(ChannelTable::Power, 2), QStringLiteral("Low"));
}

// Everything the windows held before Open comes back, the band included, and the
// title says it is not what the opened file holds.
void UndoTest::undoAfterOpen_restoresWhatWasThere() {
    start(QStringLiteral("chinese"));
    fillAndSave();
    // The band is changed after the save, so the state before Open differs from the saved file in
    // its band too.
    app_->codeplug.bands.SelectOrAddBand(QStringLiteral("400-470MHz"));
    app_->Form1->applyTitleRule();
    clickCell(ChannelTable::Power, 1); // an unsaved change: Open asks, Discard
    // Choice 1 answers the unsaved-changes question that Open asks.
    prompter_->choices << 1;
    // All 16 rows of 7 cells are kept as text, so that undo is checked cell by cell as well as
    // through CodeplugState.
    QStringList cells;
    for (int row = 1; row <= 16; ++row)
        for (int column = 1; column <= 7; ++column)
            cells << app_->codeplug.channels.cell(column, row);
    const CodeplugState before = state();

    perform(Change::Open);
    QCOMPARE(app_->Form1->currentFile(), QStringLiteral(VANTREL_TEST_DATA "/example.qcf"));
    QVERIFY(state() != before);

    item("Undo1")->trigger();
    QVERIFY(state() == before);
    QStringList restored;
    for (int row = 1; row <= 16; ++row)
        for (int column = 1; column <= 7; ++column)
            restored << app_->codeplug.channels.cell(column, row);
    QCOMPARE(restored, cells);
    QCOMPARE(bandSelector(*app_)->currentText(), QStringLiteral("400-470MHz"));
    QVERIFY(app_->Form1->windowTitle().startsWith(QStringLiteral("Vantrel [400-470MHz]")));
    QVERIFY(titleMarked());
    // The step before Open is still there.
    QCOMPARE(item("Undo1")->text(), QStringLiteral("撤销切换信道 1 的设置(&U)"));
}

void UndoTest::shortcuts_workWhereTheFocusIs_data() {
    QTest::addColumn<QString>("focus");
    QTest::addColumn<QKeySequence>("redoKey");
    QTest::newRow("grid, Ctrl+Y") << "grid" << QKeySequence(QStringLiteral("Ctrl+Y"));
    QTest::newRow("grid, Ctrl+Shift+Z") << "grid" << QKeySequence(QStringLiteral("Ctrl+Shift+Z"));
    QTest::newRow("option list") << "option list" << QKeySequence(QStringLiteral("Ctrl+Y"));
    QTest::newRow("frequency editor")
        << "frequency editor" << QKeySequence(QStringLiteral("Ctrl+Shift+Z"));
}

void UndoTest::shortcuts_workWhereTheFocusIs() {
    QFETCH(QString, focus);
    QFETCH(QKeySequence, redoKey);
    start(QStringLiteral("english"));
    fillAndSave();
    const CodeplugState before = state();
    perform(Change::ToggleSwitch);
    const CodeplugState after = state();

    QWidget* target = control<ChannelGrid>(app_->Form2, "StringGrid1");
    if (focus == QLatin1String("option list")) {
        target = optionList(*app_, FunctionOptions::Voice);
        // The option list only gets the shortcuts when its own subwindow is active.
        app_->Form1->mdiArea()->setActiveSubWindow(app_->Form4);
    } else if (focus == QLatin1String("frequency editor")) {
        clickCell(ChannelTable::Frequency1, 1);
        // Return on the grid opens the frequency editor with nothing typed, so the editor's Ctrl+Z
        // has no typing of its own to take back.
        QTest::keyClick(target, Qt::Key_Return); // into the editor, nothing typed
        target = control<QLineEdit>(app_->Form2, "bsSkinEdit1");
    }
    target->setFocus();
    QTRY_VERIFY(target->hasFocus());

    // The keys go to the focused widget, so the shortcut must reach the Edit items from there.
    QTest::keySequence(target, QKeySequence(QStringLiteral("Ctrl+Z")));
    QVERIFY(state() == before);
    QTest::keySequence(target, redoKey);
    QVERIFY(state() == after);
}

// The typing under way goes first, all of it in one step ("150" comes back whole, no
// part of it is committed), then the steps before.
void UndoTest::ctrlZInTheFrequencyEditor_takesBackTheWholeTypingAtOnce() {
    start(QStringLiteral("english"));
    fillAndSave();
    perform(Change::TogglePower); // channel 2: High to Low
    clickCell(ChannelTable::Frequency1, 1);
    // Typing a digit on the grid opens the editor with that digit; "50" then makes "150".
    QTest::keyClick(control<ChannelGrid>(app_->Form2, "StringGrid1"), Qt::Key_1);
    auto* editor = control<QLineEdit>(app_->Form2, "bsSkinEdit1");
    QTRY_VERIFY(editor->hasFocus());
    QTest::keyClicks(editor, QStringLiteral("50"));
    // The cell shows the typing while it is under way, before any commit.
    QCOMPARE(app_->codeplug.channels.cell(ChannelTable::Frequency1, 1), QStringLiteral("150"));

    QTest::keySequence(editor, QKeySequence(QStringLiteral("Ctrl+Z")));
    QCOMPARE(app_->codeplug.channels.cell(ChannelTable::Frequency1, 1),
             QStringLiteral("145.00000"));
    QCOMPARE(editor->text(), QStringLiteral("145.00000"));
    // Ctrl+Z took back only the typing: the toggle of channel 2 is still there.
    QCOMPARE(app_->codeplug.channels.cell(ChannelTable::Power, 2), QStringLiteral("Low"));
    QTest::keyClick(editor, Qt::Key_Return); // nothing left to commit
    QCOMPARE(app_->codeplug.channels.cell(ChannelTable::Frequency1, 1),
             QStringLiteral("145.00000"));
    // The typing left no step behind it: the next step to undo is still the toggle.
    QCOMPARE(item("Undo1")->text(), QStringLiteral("&Undo toggle on channel 2"));

    item("Undo1")->trigger();
    QCOMPARE(app_->codeplug.channels.cell(ChannelTable::Power, 2), QStringLiteral("High"));
    // The toggle was the only step after the save, so undoing it brings the app back to clean.
    QVERIFY(!app_->Form1->modified());
    // Only the last box matters here: an error box, if any, would be the last one shown.
    QVERIFY(prompter_->boxes.isEmpty() || prompter_->boxes.last().kind != QLatin1String("error"));
}

// The keys pressed in the emptied frequency editor after New record nothing of their
// own: Ctrl+Z takes back New itself.
void UndoTest::ctrlZAfterNew_undoesNewWhereTheFocusIs() {
    start(QStringLiteral("english"));
    fillAndSave();
    const CodeplugState saved = state();
    clickCell(ChannelTable::Frequency1, 1);
    // Return opens the editor on channel 1's frequency before New empties the table.
    QTest::keyClick(control<ChannelGrid>(app_->Form2, "StringGrid1"), Qt::Key_Return);
    auto* editor = control<QLineEdit>(app_->Form2, "bsSkinEdit1");
    QTRY_VERIFY(editor->hasFocus());
    perform(Change::New);
    editor->setFocus();
    QTRY_VERIFY(editor->hasFocus());
    QCOMPARE(item("Undo1")->text(), QStringLiteral("&Undo New"));
    // Control alone sends a key event that types nothing; it must not make a step or replace New
    // as the step to undo.
    QTest::keyClick(editor, Qt::Key_Control); // a key that types nothing
    QCOMPARE(item("Undo1")->text(), QStringLiteral("&Undo New"));

    QTest::keySequence(editor, QKeySequence(QStringLiteral("Ctrl+Z")));
    QVERIFY(state() == saved);
    QCOMPARE(item("Redo1")->text(), QStringLiteral("&Redo New"));
    // New was the only step, because fillAndSave cleared the history.
    QVERIFY(!item("Undo1")->isEnabled());
}

// The oldest steps go: after 101 toggles, 100 undo and the first toggle stays.
void UndoTest::history_keepsTheLastHundredSteps() {
    start(QStringLiteral("english"));
    fillAndSave();
    EditHistory& history = app_->Form1->editHistory();
    const QString saved = app_->codeplug.channels.cell(ChannelTable::SwitchA, 1);
    // Each click toggles the cell: StepLimit + 1 clicks record one more step than the history
    // holds.
    for (int toggle = 0; toggle < EditHistory::StepLimit + 1; ++toggle)
        clickCell(ChannelTable::SwitchA, 1);
    int undone = 0;
    while (history.canUndo()) {
        item("Undo1")->trigger();
        ++undone;
    }
    // Exactly StepLimit undo: the first toggle fell out of the history.
    QCOMPARE(undone, EditHistory::StepLimit);
    // 101 toggles less 100 undone: the first toggle stays.
    QVERIFY(app_->codeplug.channels.cell(ChannelTable::SwitchA, 1) != saved);
    // Still modified, because the first toggle could not be undone and the cell differs from the
    // saved file.
    QVERIFY(app_->Form1->modified());
}

// QTEST_MAIN rather than the GUI-less form, because the tests need a QApplication for real windows
// and input.
QTEST_MAIN(UndoTest)
#include "test_undo.moc"

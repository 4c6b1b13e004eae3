/*
 * Drives the main window's file commands through a fixture that starts the application and a
 * scripted prompter that answers its dialogs and records every box shown. Each test queues file
 * names, three-way choices or yes/no answers, triggers a command by its object name, then checks
 * the recorded boxes and a snapshot of bands, options, title and the 16 by 7 channel cells. init
 * starts a fresh application and prompter before each test or data row, and cleanup stops them.
 * Only files in the fixture's folder carry over between rows. Cases cover save and open round
 * trips, rejected files, CSV export and import, the unsaved mark and question, the save suffix and
 * comparison with a saved file.
 */
#include "app/compare_dialog.h"
#include "app/file_commands.h"
#include "app/main_window.h"
#include "codeplug/windows/channel_editor_window.h"
#include "codeplug/windows/channel_grid.h"
#include "file/csv_layouts.h"
#include "file/qcf_file.h"
#include "file/windows/import_rows_dialog.h"
#include "i18n/stored_texts.h"
#include "radio/windows/read_dialog.h"
#include "support/app_controls.h"
#include "support/app_fixture.h"
#include "support/file_bytes.h"
#include "support/scripted_prompter.h"
#include "support/test_pty.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QtTest>
#include <sys/stat.h>

using namespace vantrel;

// New, Open and Save from the File menu, and the channels as CSV.
class FileCommandsTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void new_asksThenClears_data();
    void new_asksThenClears();
    void saveThenOpen_restoresEverything();
    void open_badFile_changesNothing_data();
    void open_badFile_changesNothing();
    void open_carriesEnglishWordsIntoChinese();
    void save_commitsTheCellBeingEdited();
    void save_failure_reportsAndKeepsOldFile();
    void csv_exportThenImport_data();
    void csv_exportThenImport();
    void title_marksEditsUntilSaved();
    void save_addsTheSuffix_data();
    void save_addsTheSuffix();
    void unsaved_asksBeforeDropping_data();
    void unsaved_asksBeforeDropping();
    void unsaved_saveGoesToTheCurrentFile();
    void genericCsv_exportImportThroughTheList();
    void compareWithFile_showsTheDifferingCellsSideBySide();

private:
    // Everything a command can change in the windows, compared as a whole to prove that a command
    // changed nothing.
    struct Snapshot {
        QStringList bands;
        int band;
        QString title;
        FunctionOptions::Indexes options;
        QStringList cells;
        bool operator==(const Snapshot& o) const {
            return bands == o.bands && band == o.band && title == o.title && options == o.options &&
                   cells == o.cells;
        }
    };
    Snapshot snapshot() const;
    void fillSample();
    // The first frequency of a channel (1..16) in a saved file; "unreadable" when the
    // file cannot be read.
    QString frequencyIn(const char* name, int channel) const;
    // Every file lives in the fixture's folder, which persists across rows of one test.
    QString path(const char* name) const { return fixture_.dir.filePath(QLatin1String(name)); }

    AppFixture fixture_;
    VantrelApp* app_ = nullptr;
    std::unique_ptr<ScriptedPrompter> prompter_;
};

namespace {
// Seven function option indexes that fillSample stores and later tests expect back from a saved
// file.
const FunctionOptions::Indexes kSampleOptions = {7, 0, 6, 3, 0, 1, 0};
}

void FileCommandsTest::init() {
    // The fixture owns the application; app_ only points into it and is reset by each start.
    app_ = &fixture_.start();
    prompter_ = std::make_unique<ScriptedPrompter>();
}

void FileCommandsTest::cleanup() {
    prompter_.reset();
    fixture_.stop();
}

FileCommandsTest::Snapshot FileCommandsTest::snapshot() const {
    Snapshot s{app_->codeplug.bands.entries(),
               app_->codeplug.bands.selectedIndex(),
               app_->Form1->windowTitle(),
               app_->codeplug.options.indexes(),
               {}};
    // Cells are read with 1-based column and row, row by row, giving 112 strings; a cleared table
    // yields 112 empty strings.
    for (int row = 1; row <= 16; ++row)
        for (int column = 1; column <= 7; ++column)
            s.cells << app_->codeplug.channels.cell(column, row);
    return s;
}

void FileCommandsTest::fillSample() {
    ChannelTable& table = app_->codeplug.channels;
    // Row 16 leaves its third column empty, so an empty cell must also survive a save and open.
    const QStringList row3 = {"145.00000", "88.5", "146.00000", "D023N", "低功率", "启用", "禁用"};
    const QStringList row16 = {"440.12500", "禁用", "", "D754I", "高功率", "禁用", "启用"};
    for (int column = 1; column <= 7; ++column) {
        table.setCell(column, 3, row3[column - 1]);
        table.setCell(column, 16, row16[column - 1]);
    }
    app_->codeplug.options.setIndexes(kSampleOptions);
    // The band is picked by its text, and added when the list lacks it, so titles later show
    // [400-470MHz].
    app_->codeplug.bands.SelectOrAddBand(QStringLiteral("400-470MHz"));
}

QString FileCommandsTest::frequencyIn(const char* name, int channel) const {
    QcfFile file;
    // The channel number is 1-based, so channel 3 reads channels[2]; values[0] is its first
    // frequency.
    return file.load(path(name)) ? file.channels[channel - 1].values[0]
                                 : QStringLiteral("unreadable");
}

void FileCommandsTest::new_asksThenClears_data() {
    QTest::addColumn<bool>("answer");
    QTest::newRow("Cancel") << false;
    QTest::newRow("OK") << true;
}

void FileCommandsTest::new_asksThenClears() {
    QFETCH(bool, answer);
    // Open the sample, so nothing is unsaved and New asks its own question.
    fillSample();
    // Save then Open of the same file leaves the window holding that file with nothing unsaved.
    // The two names are queued in the order the two dialogs ask.
    prompter_->fileNames << path("sample.qcf") << path("sample.qcf");
    command(*app_, "S1")->trigger();
    command(*app_, "O1")->trigger();
    // Cleared so the count below sees only the boxes raised by New.
    prompter_->boxes.clear();
    // Text typed into this field must survive Cancel and be emptied by OK.
    control<QLineEdit>(app_->Form2, "bsSkinEdit1")->setText(QStringLiteral("14"));
    const Snapshot before = snapshot();
    prompter_->answers << answer;

    command(*app_, "N2")->trigger();

    QCOMPARE(prompter_->boxes.size(), 1);
    QCOMPARE(prompter_->boxes[0].caption, storedTexts().ConfirmCaption);
    QCOMPARE(prompter_->boxes[0].text, storedTexts().NewPrompt);
    const Snapshot after = snapshot();
    // The selected band stays whichever answer is given.
    QCOMPARE(after.band, before.band);
    if (!answer) {
        QVERIFY(after == before);
        QCOMPARE(control<QLineEdit>(app_->Form2, "bsSkinEdit1")->text(), QStringLiteral("14"));
        return;
    }
    // The windows no longer hold the file: its name leaves the title, the band stays.
    QCOMPARE(after.title, QStringLiteral("Vantrel [400-470MHz]"));
    QCOMPARE(after.options, FunctionOptions::ClearedIndexes);
    QCOMPARE(after.cells, QStringList(16 * 7, QString()));
    QVERIFY(control<QLineEdit>(app_->Form2, "bsSkinEdit1")->text().isEmpty());
}

void FileCommandsTest::saveThenOpen_restoresEverything() {
    fillSample();
    const Snapshot saved = snapshot();
    prompter_->fileNames << path("radio.qcf");
    command(*app_, "S1")->trigger();
    // The last recorded box is the save dialog, and its text is the file filter.
    QCOMPARE(prompter_->boxes.last().text, QStringLiteral("Sodrake  文件 (*.qcf)"));

    fixture_.stop();
    // An empty ini gives a start with one band, so everything compared afterwards must come from
    // the file.
    fixture_.writeIni({}); // a fresh start: one band, nothing else
    app_ = &fixture_.start();
    prompter_->fileNames << path("radio.qcf");
    command(*app_, "O1")->trigger();

    QCOMPARE(prompter_->boxes.last().kind, QStringLiteral("open file"));
    const Snapshot opened = snapshot();
    QCOMPARE(opened.cells, saved.cells);
    QCOMPARE(opened.options, saved.options);
    // The band is compared by text, since the fresh band list need not give it the same index.
    QCOMPARE(app_->codeplug.bands.selectedText(), QStringLiteral("400-470MHz"));
    QCOMPARE(opened.title, QStringLiteral("Vantrel [400-470MHz] - radio.qcf"));
}

void FileCommandsTest::open_badFile_changesNothing_data() {
    QTest::addColumn<QByteArray>("option"); // line 6, the battery-save line; "-": no file
    QTest::addColumn<QString>("message");
    // The window speaks Chinese here.
    QTest::newRow("minus one") << QByteArray("BatSave -1 x")
                               << "bad.qcf 第 6 行：BatSave 的值“-1”不在 0 到 1 之间。";
    QTest::newRow("a letter") << QByteArray("BatSave x y")
                              << "bad.qcf 第 6 行：BatSave 的值“x”不在 0 到 1 之间。";
    // For a missing file only the error kind is checked, not its wording.
    QTest::newRow("missing file") << QByteArray("-") << "";
    // A FIFO would freeze the window waiting for a writer (the window speaks Chinese).
    QTest::newRow("a fifo") << QByteArray("fifo") << "PATH 不是普通文件。";
}

void FileCommandsTest::open_badFile_changesNothing() {
    QFETCH(QByteArray, option);
    QFETCH(QString, message);
    fillSample();
    const Snapshot before = snapshot();
    const QString file = path("bad.qcf");
    if (option == "fifo") {
        // Every row uses the same path, and mkfifo fails when the path already exists.
        QFile::remove(file); // an earlier row's file
        QCOMPARE(::mkfifo(QFile::encodeName(file).constData(), 0600), 0);
    } else if (option != "-") {
        QByteArray text = "PX-4410 MEMORY CHANNEL\r\n\r\n\r\nBAND 350-390MHz\r\nSquelch 2 2\r\n" +
                          option +
                          "\r\nTxT.O.T 3 x\r\nSCAN 1 x\r\nTONE 1 x\r\nBAO 1 x\r\nVOICE 0 x\r\n";
        QFile out(file);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(text);
    }
    prompter_->fileNames << file;
    // fillSample left unsaved changes, so the unsaved question comes first; 1 picks Discard, and
    // the open goes on to fail.
    prompter_->choices << 1; // Discard the unsaved sample

    command(*app_, "O1")->trigger();

    QCOMPARE(prompter_->boxes.last().kind, QStringLiteral("error"));
    if (!message.isEmpty())
        QCOMPARE(prompter_->boxes.last().text, message.replace(QLatin1String("PATH"), file));
    // Even after Discard, a failed open must keep the table, options, band and title as they were.
    QVERIFY(snapshot() == before);
}

void FileCommandsTest::open_carriesEnglishWordsIntoChinese() {
    QFile out(path("english.qcf"));
    QVERIFY(out.open(QIODevice::WriteOnly));
    out.write("PX-4410 MEMORY CHANNEL\r\n\r\n\r\nBAND 136-174MHz\r\nSquelch 2 2\r\nBatSave 1 ON\r\n"
              "TxT.O.T 3 3 min\r\nSCAN 1 OFF\r\nTONE 1 ON\r\nBAO 1 ON\r\nVOICE 0 x\r\n\r\n\r\n"
              "CH01 | 145.00000 | OFF | 145.00000 | 88.5 | High | ON | OFF | \r\n");
    out.close();
    prompter_->fileNames << path("english.qcf");
    command(*app_, "O1")->trigger();
    // Only the open dialog shows: there is no unsaved question on a fresh start, and no error.
    QVERIFY(prompter_->boxes.size() == 1);
    QStringList row;
    for (int column = 1; column <= 7; ++column)
        row << app_->codeplug.channels.cell(column, 1);
    // Each English word in the file comes back as the window's Chinese word for the same value,
    // column by column.
    QCOMPARE(row,
             QStringList({"145.00000", "禁用", "145.00000", "88.5", "高功率", "启用", "禁用"}));
}

void FileCommandsTest::save_commitsTheCellBeingEdited() {
    QVERIFY(QTest::qWaitForWindowActive(app_->Form1));
    ChannelGrid* grid = control<ChannelGrid>(app_->Form2, "StringGrid1");
    // Model row 2, column 1 is the cell that lands in the file as channel 2's first frequency,
    // channels[1].values[0].
    const QRect cell = grid->visualRect(grid->model()->index(2, 1));
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
    for (char key : {'1', '4', '6'}) {
        // The keys go to whatever widget holds focus after the click, so they reach the editor the
        // click opened. The edit is never confirmed before saving.
        QTest::keyPress(QApplication::focusWidget(), key);
        QTest::keyRelease(QApplication::focusWidget(), key);
    }
    prompter_->fileNames << path("typed.qcf");

    command(*app_, "S1")->trigger();

    QcfFile file;
    QVERIFY(file.load(path("typed.qcf")).ok());
    // The typed 146 is stored as 146.00000, which proves Save committed the open editor.
    QCOMPARE(file.channels[1].values[0], QStringLiteral("146.00000"));
    // The next column holds a value in the file even though only the frequency was typed.
    QCOMPARE(file.channels[1].values[1], QStringLiteral("禁用"));
}

void FileCommandsTest::save_failure_reportsAndKeepsOldFile() {
    fillSample();
    // A folder stands where the file should go: the save cannot replace it.
    QVERIFY(QDir(fixture_.dir.path()).mkdir("taken.qcf"));
    prompter_->fileNames << path("taken.qcf");
    command(*app_, "S1")->trigger();
    QCOMPARE(prompter_->boxes.last().kind, QStringLiteral("error"));
    QVERIFY(!prompter_->boxes.last().text.isEmpty());
    // The folder is untouched, so a failed save leaves whatever stood at the path.
    QVERIFY(QFileInfo(path("taken.qcf")).isDir());
}

void FileCommandsTest::csv_exportThenImport_data() {
    QTest::addColumn<QByteArray>("edit"); // replaces the exported text's line 3 ("": none)
    QTest::addColumn<bool>("imported");
    QTest::newRow("round trip") << QByteArray() << true;
    // The replacement keeps the leading 16, so it stands in place of channel 16's exported line
    // with 88.8 in the tone column.
    QTest::newRow("bad tone changes nothing")
        << QByteArray("16,440.12500,88.8,,OFF,High,OFF,ON") << false;
}

void FileCommandsTest::csv_exportThenImport() {
    QFETCH(QByteArray, edit);
    QFETCH(bool, imported);
    fillSample();
    const Snapshot filled = snapshot();
    prompter_->fileNames << path("channels.csv");
    command(*app_, "ExportCsv1")->trigger();
    if (!edit.isEmpty()) {
        QFile csv(path("channels.csv"));
        QVERIFY(csv.open(QIODevice::ReadOnly));
        QList<QByteArray> lines = csv.readAll().split('\n');
        csv.close();
        // Splitting on newline makes lines[2] the file's third line.
        lines[2] = edit;
        QVERIFY(csv.open(QIODevice::WriteOnly | QIODevice::Truncate));
        csv.write(lines.join('\n'));
    }
    // Clearing the table leaves unsaved changes, which the Discard choice queued below answers.
    app_->codeplug.channels.clearChannels();
    const Snapshot cleared = snapshot();
    prompter_->fileNames << path("channels.csv");
    prompter_->choices << 1; // Discard

    command(*app_, "ImportCsv1")->trigger();

    // A bad line leaves the whole table as cleared, so no row is imported partly.
    QCOMPARE(snapshot().cells, imported ? filled.cells : cleared.cells);
    if (!imported) {
        QCOMPARE(prompter_->boxes.last().kind, QStringLiteral("error"));
        // The error text must give the line number of the rejected line.
        QVERIFY2(prompter_->boxes.last().text.contains('3'),
                 qPrintable(prompter_->boxes.last().text));
    }
}

// The mark comes with a change of meaning and goes with a save; moving through the grid,
// undoing by hand or a switch of language leave the data as saved.
void FileCommandsTest::title_marksEditsUntilSaved() {
    QCOMPARE(app_->Form1->windowTitle(), QStringLiteral("Vantrel"));
    ChannelGrid* grid = control<ChannelGrid>(app_->Form2, "StringGrid1");
    grid->setFocus();
    // Moving through cells without typing must not mark the title.
    for (Qt::Key key : {Qt::Key_Down, Qt::Key_Right, Qt::Key_Right, Qt::Key_Tab})
        QTest::keyClick(grid, key);
    QCOMPARE(app_->Form1->windowTitle(), QStringLiteral("Vantrel"));

    ChannelTable& table = app_->codeplug.channels;
    table.setCell(ChannelTable::Frequency1, 2, QStringLiteral("145.00000"));
    QCOMPARE(app_->Form1->windowTitle(), QStringLiteral("Vantrel *"));
    table.setCell(ChannelTable::Frequency1, 2, QString());
    // Writing the empty value back removes the mark, so the mark follows a difference from the
    // saved data and not a record of edits.
    QCOMPARE(app_->Form1->windowTitle(), QStringLiteral("Vantrel"));
    app_->codeplug.options.setIndex(FunctionOptions::Voice, 2);
    QCOMPARE(app_->Form1->windowTitle(), QStringLiteral("Vantrel *"));

    prompter_->fileNames << path("radio");
    command(*app_, "S1")->trigger();
    // The first save dialog starts with an empty path because there is no current file yet.
    QCOMPARE(prompter_->saveStarts, QStringList{QString()});
    QCOMPARE(app_->Form1->windowTitle(), QStringLiteral("Vantrel - radio.qcf"));
    // The typed name radio gets the suffix, and after the save nothing counts as modified.
    QVERIFY(!app_->Form1->modified());

    table.setCell(ChannelTable::Frequency1, 1, QStringLiteral("146.00000"));
    table.setCell(ChannelTable::Power, 1, storedTexts().HighWord);
    QCOMPARE(app_->Form1->windowTitle(), QStringLiteral("Vantrel - radio.qcf *"));
    prompter_->fileNames << path("radio.qcf");
    command(*app_, "S1")->trigger();
    // Once a file is current, the save dialog starts at it.
    QCOMPARE(prompter_->saveStarts.last(), path("radio.qcf"));
    QCOMPARE(app_->Form1->windowTitle(), QStringLiteral("Vantrel - radio.qcf"));

    // After switching to English the cells show English words but mean the same, so the title
    // stays unmarked.
    command(*app_, "N21")->trigger(); // English: the words of the cells change, not their meaning
    QCOMPARE(table.cell(ChannelTable::Power, 1), QStringLiteral("High"));
    QCOMPARE(app_->Form1->windowTitle(), QStringLiteral("Vantrel - radio.qcf"));
}

void FileCommandsTest::save_addsTheSuffix_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("saved");
    // The suffix is added unless the name already ends in .qcf in any case. For example, radio.v2
    // becomes radio.v2.qcf rather than replacing v2.
    QTest::newRow("no suffix") << "radio"
                               << "radio.qcf";
    QTest::newRow("the suffix") << "radio.qcf"
                                << "radio.qcf";
    QTest::newRow("capitals") << "RADIO.QCF"
                              << "RADIO.QCF";
    QTest::newRow("another suffix") << "radio.txt"
                                    << "radio.txt.qcf";
    QTest::newRow("a dot in the name") << "radio.v2"
                                       << "radio.v2.qcf";
}

void FileCommandsTest::save_addsTheSuffix() {
    QFETCH(QString, typed);
    QFETCH(QString, saved);
    fillSample();
    // Each row gets its own empty folder, so the listing holds only the file this save wrote.
    const QTemporaryDir folder;
    prompter_->fileNames << folder.filePath(typed);
    command(*app_, "S1")->trigger();
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList{saved});
    QCOMPARE(app_->Form1->currentFile(), folder.filePath(saved));
}

void FileCommandsTest::unsaved_asksBeforeDropping_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("answer"); // 0 Save, 1 Discard, 2 Cancel
    QTest::addColumn<bool>("saveDialogAnswered");
    // Five commands times three answers give 15 rows, and the second loop adds five more where
    // Save is picked but its dialog is cancelled.
    const char* commands[] = {"N4", "N2", "O1", "N6", "ImportCsv1"};
    const char* answers[] = {"Save", "Discard", "Cancel"};
    for (const char* name : commands)
        for (int answer = 0; answer < 3; ++answer)
            QTest::addRow("%s, %s", name, answers[answer]) << name << answer << true;
    for (const char* name : commands)
        QTest::addRow("%s, Save, save dialog cancelled", name) << name << 0 << false;
}

// Close, New, Open, Read and CSV import with unsaved changes: Save saves first (no
// file yet: through the save dialog), Discard goes on, and Cancel, or a save that did
// not happen, stops the command with everything kept.
void FileCommandsTest::unsaved_asksBeforeDropping() {
    QFETCH(QString, name);
    QFETCH(int, answer);
    QFETCH(bool, saveDialogAnswered);
    QFile::remove(path("saved.qcf"));
    TestPty pty; // the read dialog opens when its port can be opened
    QVERIFY(!pty.device().isEmpty());
    fixture_.stop();
    // The application is restarted so it reads the new ini naming the pseudo-terminal as com1.
    fixture_.writeIni("[ports]\ncom1=" + pty.device().toUtf8() + "\n");
    app_ = &fixture_.start();
    QFile other(path("other.qcf"));
    QVERIFY(other.open(QIODevice::WriteOnly));
    other.write("PX-4410 MEMORY CHANNEL\r\n\r\n\r\nBAND 136-174MHz\r\nSquelch 2 2\r\n"
                "BatSave 1 ON\r\nTxT.O.T 3 3 min\r\nSCAN 1 OFF\r\nTONE 1 ON\r\nBAO 1 ON\r\n"
                "VOICE 0 x\r\n\r\n\r\n"
                "CH01 | 147.00000 | OFF | 147.00000 | 88.5 | High | ON | OFF | \r\n");
    other.close();
    ChannelRows csvRows;
    // Only channel 1 is filled; its frequency 148.00000 marks a completed CSV import below.
    csvRows[0].values = {"148.00000", "OFF", "148.00000", "OFF", "High", "OFF", "OFF"};
    QVERIFY(exportChannelsCsv(path("other.csv"), csvRows).ok());
    fillSample();
    const Snapshot before = snapshot();
    prompter_->choices << answer;
    if (answer == 0)
        prompter_->fileNames << (saveDialogAnswered ? path("saved") : QString());
    // This name is for the command's own dialog, when it has one.
    prompter_->fileNames << path(name == "ImportCsv1" ? "other.csv" : "other.qcf");

    command(*app_, name)->trigger();

    QVERIFY(!prompter_->boxes.isEmpty());
    QCOMPARE(prompter_->boxes[0].kind, QStringLiteral("choose"));
    QCOMPARE(prompter_->boxes[0].caption, QStringLiteral("未保存的修改"));
    QCOMPARE(prompter_->offered[0], (QStringList{"保存(&S)", "不保存(&D)", "取消"}));
    // The file exists only when Save was chosen and its dialog was answered.
    QCOMPARE(QFileInfo::exists(path("saved.qcf")), answer == 0 && saveDialogAnswered);
    if (QFileInfo::exists(path("saved.qcf")))
        QCOMPARE(frequencyIn("saved.qcf", 3), QStringLiteral("145.00000"));
    // The command goes on after Discard or after a save that happened; Cancel and a cancelled save
    // dialog stop it.
    const bool goesOn = answer == 1 || (answer == 0 && saveDialogAnswered);
    // Channel 1's frequency afterwards is empty after New, 147.00000 after Open and 148.00000
    // after the CSV import.
    const QString first = app_->codeplug.channels.cell(ChannelTable::Frequency1, 1);
    if (name == "N4")
        QCOMPARE(app_->Form1->isVisible(), !goesOn);
    else if (name == "N2")
        QCOMPARE(first.isEmpty() && !app_->codeplug.channels.channelExists(3), goesOn);
    else if (name == "O1")
        QCOMPARE(first == QStringLiteral("147.00000"), goesOn);
    else if (name == "N6")
        QCOMPARE(app_->Form6->isVisible(), goesOn);
    else
        QCOMPARE(first == QStringLiteral("148.00000"), goesOn);
    if (!goesOn) {
        QVERIFY(snapshot() == before);
        // When the command stops, the last box is the cancelled save dialog if Save was picked,
        // otherwise the question itself.
        QCOMPARE(prompter_->boxes.last().kind,
                 QString::fromLatin1(answer == 0 ? "save file" : "choose"));
        QVERIFY(app_->Form1->windowTitle().endsWith(QStringLiteral(" *")));
    }
    // Closes the window that the N6 rows open, so it does not stay shown past this row.
    app_->Form6->close();
}

// With a current file, Save in the question saves to it without a dialog.
void FileCommandsTest::unsaved_saveGoesToTheCurrentFile() {
    fillSample();
    prompter_->fileNames << path("radio.qcf");
    command(*app_, "S1")->trigger();
    app_->codeplug.channels.setCell(ChannelTable::Frequency1, 1, QStringLiteral("146.50000"));
    prompter_->choices << 0;
    // Cleared so the count sees only the unsaved question, with no save dialog after it.
    prompter_->boxes.clear();

    command(*app_, "N2")->trigger();

    QCOMPARE(prompter_->boxes.size(), 1);
    QCOMPARE(prompter_->boxes[0].kind, QStringLiteral("choose"));
    // The new frequency reached radio.qcf without a save dialog, and New then emptied the table.
    QCOMPARE(frequencyIn("radio.qcf", 1), QStringLiteral("146.50000"));
    QVERIFY(!app_->codeplug.channels.channelExists(1));
    QCOMPARE(app_->Form1->windowTitle(), QStringLiteral("Vantrel"));
}

namespace {

// Answers the import list with OK as soon as it opens.
void answerImportListWithOk() {
    // A zero timer runs once events are processed again, which happens inside the modal list's own
    // loop. It must therefore be armed before the command is triggered.
    QTimer::singleShot(0, [] {
        auto* dialog = qobject_cast<ImportRowsDialog*>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        dialog->OkButton->click();
    });
}

} // namespace

// The generic layout goes out by its own item and comes back by the one import item,
// through the import list; past sixteen rows the first sixteen are ticked.
void FileCommandsTest::genericCsv_exportImportThroughTheList() {
    ChannelTable& table = app_->codeplug.channels;
    const QStringList row3 = {"145.00000", "88.5", "146.00000", "D023N", "低功率", "禁用", "禁用"};
    for (int column = 1; column <= 7; ++column)
        table.setCell(column, 3, row3[column - 1]);
    const Snapshot filled = snapshot();
    prompter_->fileNames << path("generic.csv");
    command(*app_, "ExportGenericCsv1")->trigger();
    // The generic layout is recognised by its header starting with Location and Name.
    QVERIFY(readAll(path("generic.csv")).startsWith("Location,Name,Frequency,Duplex,Offset,"));
    table.clearChannels();
    prompter_->fileNames << path("generic.csv");
    prompter_->choices << 1; // Discard
    answerImportListWithOk();
    command(*app_, "ImportCsv1")->trigger();
    QCOMPARE(snapshot().cells, filled.cells);
    QVERIFY2(prompter_->boxes.last().kind != QStringLiteral("error"),
             qPrintable(prompter_->boxes.last().text));

    // 17 rows with locations 101 to 117 and frequencies 401 to 417. Since only the first 16 are
    // ticked, channel 1 gets 401.00000 and channel 16 gets 416.00000, whatever the locations say.
    QByteArray many = "Location,Frequency\n";
    for (int location = 1; location <= 17; ++location)
        many +=
            QByteArray::number(location + 100) + "," + QByteArray::number(400 + location) + "\n";
    writeAll(path("many.csv"), many);
    prompter_->fileNames << path("many.csv");
    prompter_->choices << 1; // Discard
    answerImportListWithOk();
    command(*app_, "ImportCsv1")->trigger();
    QVERIFY(prompter_->boxes.last().kind != QStringLiteral("error"));
    QCOMPARE(table.cell(ChannelTable::Frequency1, 1), QStringLiteral("401.00000"));
    QCOMPARE(table.cell(ChannelTable::Frequency1, 16), QStringLiteral("416.00000"));
}

// Nothing differs: a box says so. A changed cell: the table shows it beside the file's.
void FileCommandsTest::compareWithFile_showsTheDifferingCellsSideBySide() {
    fillSample();
    prompter_->fileNames << path("sample.qcf");
    command(*app_, "S1")->trigger();
    prompter_->fileNames << path("sample.qcf");
    command(*app_, "CompareFile1")->trigger();
    QCOMPARE(prompter_->boxes.last().kind, QStringLiteral("information"));
    // The box names the file it was compared with.
    QVERIFY(prompter_->boxes.last().text.contains("sample.qcf"));
    // When nothing differs no compare dialog is created.
    QVERIFY(!app_->Form1->findChild<CompareDialog*>());

    // Two changes, one channel cell and one option, should give two rows in the table.
    app_->codeplug.channels.setCell(ChannelTable::Tone1, 3, QStringLiteral("禁用"));
    app_->codeplug.options.setIndex(FunctionOptions::Squelch, 3);
    prompter_->fileNames << path("sample.qcf");
    command(*app_, "CompareFile1")->trigger();
    auto* dialog = app_->Form1->findChild<CompareDialog*>(QStringLiteral("CompareDialog1"));
    QVERIFY(dialog && dialog->isVisible());
    QTableWidget* table = dialog->table();
    QCOMPARE(table->rowCount(), 2);
    QCOMPARE(table->horizontalHeaderItem(2)->text(), QStringLiteral("sample.qcf 中"));
    // Each row gives what differs, the window's value and the file's value. The file's squelch 7
    // is the first of kSampleOptions, and its tone 88.5 is from fillSample's row 3.
    const QStringList rows[] = {{"功能选项“静噪电平”", "3", "7"},
                                {"信道 3 的接收亚音", "禁用", "88.5"}};
    for (int row = 0; row < 2; ++row)
        for (int column = 0; column < 3; ++column)
            QCOMPARE(table->item(row, column)->text(), rows[row].at(column));
    // Comparing only reads the file, so channel 3 there keeps its saved frequency.
    QCOMPARE(frequencyIn("sample.qcf", 3), QStringLiteral("145.00000")); // the file stays
    dialog->close();
}

QTEST_MAIN(FileCommandsTest)
#include "test_file_commands.moc"

/*
 * Drives the whole application through AppFixture. Each test starts the app from a written
 * settings file and start options, triggers menu commands by their object names, and checks the
 * windows, dialogs and codeplug data that result. ScriptedPrompter records message boxes and
 * supplies answers in place of a user. TestPty gives a real serial device where a port must open,
 * and DataHome points the backup store at a temporary folder. init stops any running app, writes
 * empty settings and resets the stored texts, so tests needing English pass it in StartOptions and
 * the others see the first-start Chinese.
 */
#include "app/about_box.h"
#include "app/file_commands.h"
#include "app/help_window.h"
#include "app/logo_mdi_area.h"
#include "app/main_window.h"
#include "app/restore_backup_dialog.h"
#include "codeplug/windows/channel_editor_window.h"
#include "codeplug/windows/options_window.h"
#include "file/backup_store.h"
#include "file/qcf_file.h"
#include "i18n/stored_texts.h"
#include "ports/serial_control.h"
#include "radio/windows/power_dialog.h"
#include "radio/windows/read_dialog.h"
#include "radio/windows/write_dialog.h"
#include "support/app_controls.h"
#include "support/app_fixture.h"
#include "support/scripted_prompter.h"
#include "support/test_pty.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLibraryInfo>
#include <QMdiArea>
#include <QMenu>
#include <QPushButton>
#include <QStatusBar>
#include <QTableView>
#include <QTextBrowser>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>
#include <QtTest>

using namespace vantrel;

// Start-up, the commands that open windows, and the dialog rule.
class MainWindowTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void startup_showsBothChildrenWithEditorInFront();
    void bandSelector_listHasItsOwnFont();
    void startup_ticksSavedPort();
    void dialogRule_missingDevice_showsBoxOnly();
    void start_makesNoDialog();
    void dialogRule_disablesAndClosingEnables_data();
    void dialogRule_disablesAndClosingEnables();
    void childWindow_hideAndBringBack_keepsData();
    void editMenu_restoresMinimisedWindows();
    void typedFrequency_noteInStatusBar();
    void help_opensGuideInAppliedLanguage_data();
    void help_opensGuideInAppliedLanguage();
    void fileNamedAtStart_opensAllOrNothing_data();
    void fileNamedAtStart_opensAllOrNothing();
    void qtTextsAndFileFilter_followLanguage();
    void channelEditor_resizingGrowsTheGrid();
    void powerDialog_englishLabelsWhole();
    void restoreBackup_listsNewestFirstAndOpensThePicked();
    void restoreBackup_emptyFolder_saysSoAndOpensNothing();

private:
    // The three windows that the dialog rule disables while a dialog is open: the main window and
    // its two child windows.
    QList<QWidget*> mainWindows() const;
    // Runs File -> Restore from backup; `use` gets the dialog while it is open and
    // closes it.
    void restoreWith(const std::function<void(RestoreBackupDialog*)>& use);
    // Holds the running app from a test's start until the next init stops it.
    AppFixture fixture_;
    ScriptedPrompter* prompter_ = nullptr;
};

QList<QWidget*> MainWindowTest::mainWindows() const {
    const VantrelApp& app = *fixture_.app;
    return {app.Form1, app.Form2, app.Form4};
}

void MainWindowTest::init() {
    fixture_.stop();
    // Resetting at the start of each test, not its end, still gives the next test a clean start
    // when one fails midway.
    fixture_.writeIni({});
    // The stored texts are global, so texts a test sets, such as the port-failure ones, would
    // otherwise carry into later tests.
    storedTexts() = StoredTexts{};
}

void MainWindowTest::startup_showsBothChildrenWithEditorInFront() {
    VantrelApp& app = fixture_.start();
    QVERIFY(QTest::qWaitForWindowExposed(app.Form1));
    const QList<QMdiSubWindow*> children =
        app.Form1->mdiArea()->subWindowList(QMdiArea::CreationOrder);
    // In creation order the options window comes first and the editor second, and the editor is
    // the active one.
    QCOMPARE(children, (QList<QMdiSubWindow*>{app.Form4, app.Form2}));
    QVERIFY(app.Form4->isVisible());
    QVERIFY(app.Form2->isVisible());
    QCOMPARE(app.Form1->mdiArea()->activeSubWindow(), app.Form2);
    QCOMPARE(app.Form1->windowTitle(), QStringLiteral("Vantrel"));
    for (QWidget* dialog :
         {(QWidget*)app.Form3, (QWidget*)app.Form5, (QWidget*)app.Form6, (QWidget*)app.Form7})
        QVERIFY(!dialog->isVisible());
    // Command N18 and ToolButton22 start out disabled.
    QVERIFY(!command(app, "N18")->isEnabled());
    QVERIFY(!app.Form1->toolButton(QStringLiteral("ToolButton22"))->isEnabled());
}

// The model list's own smaller font; its label keeps the window's.
void MainWindowTest::bandSelector_listHasItsOwnFont() {
    VantrelApp& app = fixture_.start();
    QVERIFY(QTest::qWaitForWindowExposed(app.Form1));
    QComboBox* list = bandSelector(app);
    // The list alone has a fixed 13-pixel font, while the label matches the window's font in point
    // size, pixel size and family.
    QCOMPARE(list->font().pixelSize(), 13);
    const QFont windowFont = app.Form1->font();
    const QFont labelFont = control<QLabel>(app.Form1, QStringLiteral("BandBar/Label1"))->font();
    QCOMPARE(labelFont.pointSizeF(), windowFont.pointSizeF());
    QCOMPARE(labelFont.pixelSize(), windowFont.pixelSize());
    QCOMPARE(labelFont.family(), windowFont.family());
    // The popup view is checked too, since it is its own widget and must carry the same 13-pixel
    // font.
    list->showPopup();
    QTRY_VERIFY(list->view()->isVisible());
    QCOMPARE(list->view()->font().pixelSize(), 13);
    list->hidePopup();
}

void MainWindowTest::startup_ticksSavedPort() {
    // The saved port 3 ticks exactly one of the four COM commands and one of ToolButton31 to
    // ToolButton34, and it reaches both the main window and the serial control.
    fixture_.writeIni("[open]\ncom=3\n");
    VantrelApp& app = fixture_.start();
    for (int port = 1; port <= 4; ++port) {
        QCOMPARE(command(app, QStringLiteral("COM%1").arg(port))->isChecked(), port == 3);
        QCOMPARE(app.Form1->toolButton(QStringLiteral("ToolButton%1").arg(30 + port))->isChecked(),
                 port == 3);
    }
    QCOMPARE(app.Form1->PortNumber(), 3);
    QCOMPARE(app.serialControl().CommPort(), 3);
}

void MainWindowTest::dialogRule_missingDevice_showsBoxOnly() {
    // A device path that does not exist makes opening port 1 fail.
    fixture_.writeIni("[ports]\ncom1=/dev/vantrel-no-such-port\n");
    VantrelApp& app = fixture_.start();
    // The failure texts are set after start, and each box is then matched against them.
    storedTexts().PortFailedCaption = QStringLiteral("Port");
    storedTexts().PortFailedMessage = QStringLiteral("The port cannot be opened.");
    ScriptedPrompter prompter;

    // Read (N6) and write (N7) each try the port first; a failure gives one information box naming
    // the device and opens no dialog.
    command(app, "N6")->trigger();
    command(app, "N7")->trigger();

    QCOMPARE(prompter.boxes.size(), 2);
    for (const ScriptedPrompter::Box& box : prompter.boxes) {
        QCOMPARE(box.kind, QStringLiteral("information"));
        QCOMPARE(box.caption, QStringLiteral("Port"));
        QVERIFY(box.text.startsWith(QStringLiteral("The port cannot be opened.")));
        QVERIFY(box.text.contains(QStringLiteral("/dev/vantrel-no-such-port")));
    }
    QVERIFY(!app.Form6->isVisible());
    QVERIFY(!app.Form3->isVisible());
    // No window is left disabled after the failed attempts.
    for (QWidget* window : mainWindows())
        QVERIFY(window->isEnabled());
}

void MainWindowTest::dialogRule_disablesAndClosingEnables_data() {
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("dialog");
    // Each row names a command and the object name of the dialog it opens; the test gives every
    // row a working pseudo-terminal.
    QTest::newRow("read") << "N6"
                          << "Form6";
    QTest::newRow("write") << "N7"
                           << "Form3";
    QTest::newRow("about") << "N16"
                           << "Form5";
}

// The dialogs (the guide, the several-radios and connection dialogs too) are made when
// first asked for, once.
void MainWindowTest::start_makesNoDialog() {
    VantrelApp& app = fixture_.start();
    // No top-level dialog exists after start; the object name in the message identifies any that
    // does.
    for (QWidget* window : QApplication::topLevelWidgets())
        QVERIFY2(!qobject_cast<QDialog*>(window), qPrintable(window->objectName()));
    // ifMade reports a dialog without making it. Reading app.Form6 makes the read dialog on the
    // spot, after which ifMade and get return that same object and the write dialog stays unmade.
    QVERIFY(!app.Form3.ifMade() && !app.Form5.ifMade() && !app.Form6.ifMade() &&
            !app.Form7.ifMade());
    TForm6* read = app.Form6;
    QVERIFY(read);
    QCOMPARE(app.Form6.ifMade(), read);
    QCOMPARE(app.Form6.get(), read);
    QVERIFY(!app.Form3.ifMade());
}

void MainWindowTest::dialogRule_disablesAndClosingEnables() {
    QFETCH(QString, command);
    QFETCH(QString, dialog);
    TestPty pty;
    // An empty device name means the pseudo-terminal could not be made.
    QVERIFY(!pty.device().isEmpty());
    fixture_.writeIni("[ports]\ncom1=" + pty.device().toUtf8() + "\n");
    VantrelApp& app = fixture_.start();
    ScriptedPrompter prompter;
    QAction* action = app.Form1->findChild<QAction*>(command);
    // A second round shows that closing re-enables the windows, so the command works again.
    for (int round = 0; round < 2; ++round) {
        action->trigger();
        QVERIFY(prompter.boxes.isEmpty());
        QWidget* shown = nullptr;
        // The dialog is found among the top-level widgets by its object name.
        for (QWidget* candidate : QApplication::topLevelWidgets())
            if (candidate->objectName() == dialog)
                shown = candidate;
        QVERIFY(shown && shown->isVisible());
        for (QWidget* window : mainWindows())
            QVERIFY(!window->isEnabled());
        shown->close();
        QVERIFY(!shown->isVisible());
        for (QWidget* window : mainWindows())
            QVERIFY(window->isEnabled());
    }
}

void MainWindowTest::childWindow_hideAndBringBack_keepsData() {
    VantrelApp& app = fixture_.start();
    // Edits made before hiding must survive; the cell and the option index are checked after the
    // windows are brought back.
    app.codeplug.channels.setCell(1, 4, QStringLiteral("145.00000"));
    app.codeplug.options.setIndex(FunctionOptions::TimeOut, 6);

    // Closing a child only hides it, as the hidden flags show.
    app.Form2->close();
    app.Form4->close();
    QVERIFY(!app.Form2->isVisible());
    QVERIFY(app.Form2->EditorHidden());
    QVERIFY(app.Form4->OptionsHidden());
    app.Form2->resize(300, 200); // a resize while hidden keeps it hidden
    QVERIFY(!app.Form2->isVisible());

    // N9 brings back the editor and N11 the options window; the one brought back last, the options
    // window, ends up active.
    command(app, "N9")->trigger();
    command(app, "N11")->trigger();
    QVERIFY(app.Form2->isVisible());
    QVERIFY(app.Form4->isVisible());
    QVERIFY(!app.Form2->EditorHidden());
    QVERIFY(!app.Form4->OptionsHidden());
    QCOMPARE(app.Form1->mdiArea()->activeSubWindow(), app.Form4);
    // setCell takes the column and then the row, as ChannelTable::Frequency1 shows elsewhere,
    // while a model index takes the row first, so (1, 4) is read back at index(4, 1).
    QCOMPARE(control<ChannelGrid>(app.Form2, "StringGrid1")->model()->index(4, 1).data().toString(),
             QStringLiteral("145.00000"));
    QCOMPARE(optionList(app, FunctionOptions::TimeOut)->currentIndex(), 6);
}

void MainWindowTest::editMenu_restoresMinimisedWindows() {
    VantrelApp& app = fixture_.start();
    app.Form1->activateWindow();
    // The main window is made active before the minimising, so the final focus check can see the
    // grid.
    QVERIFY(QTest::qWaitForWindowActive(app.Form1));
    app.Form2->showMinimized();
    app.Form4->showMinimized();
    command(app, "N11")->trigger();
    QVERIFY(!app.Form4->isMinimized());
    QVERIFY(app.Form2->isMinimized()); // only the window the command names
    command(app, "N9")->trigger();
    QVERIFY(!app.Form2->isMinimized());
    QVERIFY(app.Form2->isVisible());
    QCOMPARE(app.Form1->mdiArea()->activeSubWindow(), app.Form2);
    // Bringing back the editor also gives keyboard focus to its grid.
    QCOMPARE(QApplication::focusWidget(), control<ChannelGrid>(app.Form2, "StringGrid1"));
}

// The editor's note reaches the main window's status bar, in the language applied
// (Chinese at the first start).
void MainWindowTest::typedFrequency_noteInStatusBar() {
    VantrelApp& app = fixture_.start();
    app.Form1->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(app.Form1));
    auto* grid = control<ChannelGrid>(app.Form2, "StringGrid1");
    grid->moveCurrentTo(1, 2);
    grid->setFocus();
    // Typing 50 into the cell and pressing Return stores 100.00000, and the editor's note about
    // the change reaches the status bar.
    for (const char key : {'5', '0'})
        QTest::keyClick(QApplication::focusWidget(), key);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCOMPARE(app.codeplug.channels.cell(1, 2), QStringLiteral("100.00000"));
    QCOMPARE(app.Form1->statusBar()->currentMessage(),
             QStringLiteral("“50”已改为 100.00000：对讲机支持的最低频率为 100 MHz。"));
}

void MainWindowTest::help_opensGuideInAppliedLanguage_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("phrase");
    QTest::newRow("chinese") << "chinese"
                             << "帮助"
                             << "在 Linux 上使用连接线";
    QTest::newRow("english") << "english"
                             << "Help"
                             << "The cable on Linux";
}

void MainWindowTest::help_opensGuideInAppliedLanguage() {
    QFETCH(QString, language);
    StartOptions options;
    options.language = language;
    VantrelApp& app = fixture_.start(options);
    command(app, "N14")->trigger();
    // The guide is found by object name as a child of the main window, and QTEST compares its
    // title with the row's caption.
    auto* guide = app.Form1->findChild<HelpWindow*>(QStringLiteral("HelpWindow"));
    QVERIFY(guide && guide->isVisible());
    QTEST(guide->windowTitle(), "caption");
    QFETCH(QString, phrase);
    // A phrase from the text checks the content's language as well as the title's.
    QVERIFY(control<QTextBrowser>(guide, "GuideText")->toPlainText().contains(phrase));
}

void MainWindowTest::fileNamedAtStart_opensAllOrNothing_data() {
    QTest::addColumn<QByteArray>("damage");
    QTest::addColumn<QString>("title");
    // A whole copy sets the title to the band and the file name; damaged content gives one box,
    // the bare title and no channel 1.
    QTest::newRow("whole") << QByteArray() << "Vantrel [136-174MHz] - start.qcf";
    QTest::newRow("damaged") << QByteArray("BAND 136-174MHz\nCH1 x\n") << "Vantrel";
}

// vantrel FILE.qcf: the file is opened as File -> Open would, or not at all.
void MainWindowTest::fileNamedAtStart_opensAllOrNothing() {
    QFETCH(QByteArray, damage);
    const QString path = fixture_.dir.filePath(QStringLiteral("start.qcf"));
    // QFile::copy does not overwrite an existing file, so a copy left over from a previous run is
    // removed first.
    QFile::remove(path);
    QVERIFY(QFile::copy(QStringLiteral(VANTREL_TEST_DATA "/example.qcf"), path));
    if (!damage.isEmpty()) {
        QFile file(path);
        // Truncate replaces the whole copied file with the damaged text.
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(damage);
    }
    ScriptedPrompter prompter;
    StartOptions options;
    options.language = QStringLiteral("english");
    options.file = path;
    VantrelApp& app = fixture_.start(options);
    QTEST(app.Form1->windowTitle(), "title");
    QCOMPARE(prompter.boxes.size(), damage.isEmpty() ? 0 : 1);
    QCOMPARE(app.codeplug.channels.channelExists(1), damage.isEmpty());
}

// Qt's own buttons and dialogs speak the applied language, and so does the filter
// of the codeplug files.
void MainWindowTest::qtTextsAndFileFilter_followLanguage() {
    // Without Qt's Chinese catalogue the Chinese button texts cannot appear, so the test is
    // skipped rather than failed.
    if (!QFile::exists(QLibraryInfo::path(QLibraryInfo::TranslationsPath) +
                       QStringLiteral("/qtbase_zh_CN.qm")))
        QSKIP("Qt's Chinese translations are not installed");
    VantrelApp& app = fixture_.start();
    QDialogButtonBox buttons(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    QCOMPARE(buttons.button(QDialogButtonBox::Cancel)->text(), QStringLiteral("取消"));
    QCOMPARE(FileCommands::codeplugFilter(), QStringLiteral("Sodrake  文件 (*.qcf)"));
    // The menu of each child window, which Qt names as it makes it, before any language.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    QCOMPARE(app.Form2->systemMenu()->actions().last()->text(), QStringLiteral("关闭(&C)"));
    QCOMPARE(app.Form4->systemMenu()->actions().first()->text(), QStringLiteral("恢复(&R)"));
    command(app, "N21")->trigger(); // English
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    QCOMPARE(app.Form2->systemMenu()->actions().last()->text(), QStringLiteral("&Close"));
    QDialogButtonBox english(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    QCOMPARE(english.button(QDialogButtonBox::Cancel)->text(), QStringLiteral("Cancel"));
    QCOMPARE(FileCommands::codeplugFilter(), QStringLiteral("Sodrake files (*.qcf)"));
}

// The designed size is the first one; what the window gains, the grid gets.
void MainWindowTest::channelEditor_resizingGrowsTheGrid() {
    VantrelApp& app = fixture_.start();
    auto* grid = control<QTableView>(app.Form2, "StringGrid1");
    auto* deleteButton = control<QPushButton>(app.Form2, "TeButton4");
    const QSize gridBefore = grid->size();
    const QPoint buttonBefore = deleteButton->pos();
    // The editor's content starts at its designed size of 640 by 349.
    QCOMPARE(app.Form2->widget()->size(), QSize(640, 349));
    app.Form2->resize(app.Form2->size() + QSize(100, 60));
    // A growth of 100 by 60 goes wholly into the grid and moves the delete button by the same
    // offset.
    QCOMPARE(grid->size(), gridBefore + QSize(100, 60));
    QCOMPARE(deleteButton->pos(), buttonBefore + QPoint(100, 60));
    // The content, now 740 by 409, would shrink to 440 by 149; it must stay at least 440 by 160,
    // so a minimum holds the height.
    app.Form2->resize(app.Form2->size() - QSize(300, 260));
    QVERIFY(app.Form2->widget()->width() >= 440 && app.Form2->widget()->height() >= 160);
}

void MainWindowTest::powerDialog_englishLabelsWhole() {
    StartOptions english;
    english.language = QStringLiteral("english");
    VantrelApp& app = fixture_.start(english);
    // Reading app.Form7 makes the power dialog. Each English label must be as wide as its text, so
    // none is cut off, and a failure names the label's text.
    for (const char* name : {"Label1", "Label2", "Label3"}) {
        auto* label = control<QLabel>(app.Form7, name);
        QVERIFY2(label->width() >= label->fontMetrics().horizontalAdvance(label->text()),
                 qPrintable(label->text()));
    }
}

namespace {

// A folder for the program's data (XDG_DATA_HOME) for the length of a test.
struct DataHome {
    QTemporaryDir dir;
    // Members are set up before the constructor body runs, so the old value is captured before
    // XDG_DATA_HOME is pointed at the temporary folder; the destructor puts it back.
    QByteArray before = qgetenv("XDG_DATA_HOME");
    DataHome() { qputenv("XDG_DATA_HOME", dir.path().toUtf8()); }
    ~DataHome() { qputenv("XDG_DATA_HOME", before); }
};

// A backup of the band with one channel, taken at the time on the device.
void addBackup(const BackupStore& store, const char* when, const char* device, const QString& band,
               const QByteArray& damage = {}) {
    // newPath builds the backup's file path from the device and the time; the list reads them back
    // as the time and the device's last path part.
    const auto path = store.newPath(QLatin1String(device),
                                    QDateTime::fromString(QLatin1String(when), Qt::ISODate));
    QVERIFY(path.ok());
    QcfFile file;
    file.band = band;
    // The one channel's values, which the band's restore test later finds in channel 1.
    file.channels[0].values = {"145.50000", "禁用", "145.50000", "禁用", "高功率", "启用", "禁用"};
    QVERIFY(file.save(*path).ok());
    // The damage overwrites the saved file so that no band can be read from it; the list shows "?"
    // for such a backup.
    if (!damage.isEmpty()) {
        QFile broken(*path);
        QVERIFY(broken.open(QIODevice::WriteOnly));
        broken.write(damage);
    }
}

QStringList rowTexts(const QTreeWidget* list, int row) {
    const QTreeWidgetItem* item = list->topLevelItem(row);
    // A row past the end gives an empty list, so a missing row fails the comparison instead of
    // crashing.
    return item ? QStringList{item->text(0), item->text(1), item->text(2)} : QStringList();
}

} // namespace

void MainWindowTest::restoreWith(const std::function<void(RestoreBackupDialog*)>& use) {
    bool used = false;
    // The command is expected to show the dialog modally, so trigger returns only after it closes.
    // The zero-delay timer, queued first, fires inside the dialog's event loop and finds it as the
    // active modal widget.
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<RestoreBackupDialog*>(QApplication::activeModalWidget());
        used = dialog != nullptr;
        if (dialog)
            use(dialog);
    });
    command(*fixture_.app, "RestoreBackup1")->trigger();
    // used proves the callback saw the dialog; if none was shown, the test fails here.
    QVERIFY(used);
}

void MainWindowTest::restoreBackup_listsNewestFirstAndOpensThePicked() {
    const DataHome data;
    const BackupStore store;
    // The store must resolve into the temporary folder, so real backups are neither listed nor
    // touched.
    QVERIFY(store.folder().startsWith(data.dir.path()));
    addBackup(store, "2026-12-01T09:15:00", "/dev/ttyUSB0", "400-470MHz");
    addBackup(store, "2026-12-03T17:40:05", "/dev/ttyUSB1", "350-390MHz");
    addBackup(store, "2026-12-02T08:00:00", "/dev/ttyACM0", "x", "PX-4410 MEMORY CHANNEL\r\n");
    // An empty file not named like a backup stays out of the list, which shows three rows, not
    // four.
    QFile other(QDir(store.folder()).filePath("notes.qcf"));
    QVERIFY(other.open(QIODevice::WriteOnly));
    other.close();
    // The newest was taken with its exact image: it alone can be written to the radio.
    QFile image(QDir(store.folder()).filePath("2026-12-03_17-40-05_ttyUSB1.img"));
    QVERIFY(image.open(QIODevice::WriteOnly));
    image.close();
    VantrelApp& app = fixture_.start();
    ScriptedPrompter prompter;
    // An unsaved edit makes opening a backup ask first, and the scripted choice 1 discards it.
    app.codeplug.channels.setCell(ChannelTable::Frequency1, 5, QStringLiteral("146.00000"));
    prompter.choices << 1; // Discard

    restoreWith([](RestoreBackupDialog* dialog) {
        auto* list = control<QTreeWidget>(dialog, "BackupList");
        QCOMPARE(list->topLevelItemCount(), 3);
        // Rows are sorted newest first by the time taken, not by the order in which they were
        // added.
        QCOMPARE(rowTexts(list, 0), (QStringList{"2026-12-03 17:40:05", "ttyUSB1", "350-390MHz"}));
        QCOMPARE(rowTexts(list, 1), (QStringList{"2026-12-02 08:00:00", "ttyACM0", "?"}));
        QCOMPARE(rowTexts(list, 2), (QStringList{"2026-12-01 09:15:00", "ttyUSB0", "400-470MHz"}));
        QCOMPARE(dialog->windowTitle(), QStringLiteral("从备份恢复"));
        // The write button follows the selection: it is enabled for the newest backup, which has
        // an image, and disabled for the oldest, which has none.
        QVERIFY(control<QPushButton>(dialog, "WriteButton")->isEnabled());
        list->setCurrentItem(list->topLevelItem(2));
        QVERIFY(!control<QPushButton>(dialog, "WriteButton")->isEnabled());
        QVERIFY(control<QPushButton>(dialog, "OpenButton")->isEnabled());
        control<QPushButton>(dialog, "OpenButton")->click();
    });

    // The only box shown is the question about the unsaved edit.
    QCOMPARE(prompter.boxes.size(), 1);
    QCOMPARE(prompter.boxes[0].kind, QStringLiteral("choose"));
    QCOMPARE(app.codeplug.bands.selectedText(), QStringLiteral("400-470MHz"));
    QCOMPARE(app.codeplug.channels.cell(ChannelTable::Frequency1, 1), QStringLiteral("145.50000"));
    // The edit to channel 5 is gone, because the backup replaced the whole codeplug.
    QVERIFY(!app.codeplug.channels.channelExists(5));
    // The backup is not the user's file: a save asks where to put it.
    QVERIFY(app.Form1->currentFile().isEmpty());
    QCOMPARE(app.Form1->windowTitle(), QStringLiteral("Vantrel [400-470MHz]"));
}

void MainWindowTest::restoreBackup_emptyFolder_saysSoAndOpensNothing() {
    const DataHome data;
    StartOptions english;
    english.language = QStringLiteral("english");
    VantrelApp& app = fixture_.start(english);
    ScriptedPrompter prompter;
    app.codeplug.options.setIndex(FunctionOptions::Voice, 2);
    prompter.choices << 1; // Discard

    restoreWith([](RestoreBackupDialog* dialog) {
        // With no backups, the list is hidden in favour of the label and Open is disabled.
        QVERIFY(control<QLabel>(dialog, "NoBackupsLabel")->isVisibleTo(dialog));
        QCOMPARE(control<QLabel>(dialog, "NoBackupsLabel")->text(),
                 QStringLiteral("There are no backups yet. A backup of the radio is taken "
                                "before each write."));
        QVERIFY(!control<QTreeWidget>(dialog, "BackupList")->isVisibleTo(dialog));
        QVERIFY(!control<QPushButton>(dialog, "OpenButton")->isEnabled());
        control<QPushButton>(dialog, "CancelButton")->click();
    });

    // Cancelling leaves the edited option and the modified state as they were, and the command's
    // text is checked in English.
    QCOMPARE(app.codeplug.options.index(FunctionOptions::Voice), 2);
    QVERIFY(app.Form1->modified());
    QCOMPARE(command(app, "RestoreBackup1")->text(), QStringLiteral("Restore from &backup..."));
}

QTEST_MAIN(MainWindowTest)
#include "test_main_window.moc"

/*
 * Checks what the settings file gives the application at start and what the application writes
 * back at exit, through AppFixture, which starts and stops the whole application against an ini
 * file in a temporary folder. init runs before each test, stopping any running application,
 * deleting the ini and resetting the stored texts, so each test begins as a first start. A test
 * writes an ini, starts, inspects the port commands, tool buttons and band selector, stops, and
 * compares the file byte for byte, which pins line endings, key case and unknown lines as well as
 * values. Message boxes are caught by ScriptedPrompter, which records each one's kind and text.
 */
#include "app/main_window.h"
#include "i18n/stored_texts.h"
#include "ports/serial_control.h"
#include "radio/windows/read_dialog.h"
#include "support/app_controls.h"
#include "support/app_fixture.h"
#include "support/scripted_prompter.h"

#include <QComboBox>
#include <QToolButton>
#include <QtTest>
#include <sys/stat.h>

using namespace vantrel;

// What the settings file restores at start and receives at exit: the port and the
// band list.
class SettingsTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void firstStart_defaultsAndFileAtExit();
    void bandList_loaded_data();
    void bandList_loaded();
    void unknownLinesSurvive();
    void unwritableLocation_reportsErrorWithoutCrash();
    void unreadableFile_toldAtStartAndLeftAlone_data();
    void unreadableFile_toldAtStartAndLeftAlone();
    void portCommand_marksOnePortAndIsRestored_data();
    void portCommand_marksOnePortAndIsRestored();
    void ctrlQ_closesAndWritesSettings();

private:
    AppFixture fixture_;
};

void SettingsTest::init() {
    fixture_.stop();
    QFile::remove(fixture_.iniPath());
    // The stored texts are global, so texts left by one test would otherwise reach the next.
    storedTexts() = StoredTexts{};
}

void SettingsTest::firstStart_defaultsAndFileAtExit() {
    VantrelApp& app = fixture_.start();
    // With no file, port 1 is chosen: both its menu command and its tool button ToolButton31 are
    // checked.
    QVERIFY(command(app, "COM1")->isChecked());
    QVERIFY(app.Form1->toolButton(QStringLiteral("ToolButton31"))->isChecked());
    QCOMPARE(bandSelector(app)->count(), 1);
    QCOMPARE(bandSelector(app)->currentText(), QStringLiteral("136-174MHz"));
    QCOMPARE(app.Form1->windowTitle(), QStringLiteral("Vantrel"));
    fixture_.stop();
    // A new file gets CR LF line ends; listcount=0 with combo0 stands for one band, since
    // listcount is the last combo index, not the number of bands.
    QCOMPARE(fixture_.readIni(),
             QByteArray("[open]\r\ncom=1\r\n[list1]\r\nlistnow=0\r\nlistcount=0\r\n"
                        "combo0=136-174MHz\r\n")); // a new file: CR LF
}

void SettingsTest::bandList_loaded_data() {
    QTest::addColumn<QByteArray>("ini");
    QTest::addColumn<QStringList>("bands");
    QTest::addColumn<int>("selected");
    QTest::addColumn<QByteArray>("savedList");
    // listcount 2 means indices 0 to 2, three bands; the missing combo1 and combo2 are filled with
    // the default band and written back.
    QTest::newRow("listcount 2 with only combo0")
        << QByteArray("[list1]\nlistcount=2\nlistnow=1\ncombo0=400-470MHz\n")
        << QStringList{"400-470MHz", "136-174MHz", "136-174MHz"} << 1
        << QByteArray("[list1]\nlistcount=2\nlistnow=1\ncombo0=400-470MHz\ncombo1=136-174MHz\n"
                      "combo2=136-174MHz\n");
    // listcount -1 means no bands: nothing is selected, and listnow=-1 is added at exit.
    QTest::newRow("listcount -1: no bands")
        << QByteArray("[list1]\nlistcount=-1\n") << QStringList{} << -1
        << QByteArray("[list1]\nlistcount=-1\nlistnow=-1\n");
    // listnow 5 lies past the last index 1, so nothing is selected and -1 is saved; listcount 1
    // still gives two bands.
    QTest::newRow("listnow outside the list")
        << QByteArray("[list1]\nlistcount=1\nlistnow=5\ncombo0=a\ncombo1=b\n")
        << QStringList{"a", "b"} << -1
        << QByteArray("[list1]\nlistcount=1\nlistnow=-1\ncombo0=a\ncombo1=b\n");
    // Keys match in any case, and each key keeps its own case when the file is written back.
    QTest::newRow("keys in other case")
        << QByteArray("[LIST1]\nListCount=1\nLISTNOW=1\nCombo0=a\nCOMBO1=b\n")
        << QStringList{"a", "b"} << 1
        << QByteArray("[LIST1]\nListCount=1\nLISTNOW=1\nCombo0=a\nCOMBO1=b\n");
}

void SettingsTest::bandList_loaded() {
    QFETCH(QByteArray, ini);
    QFETCH(QStringList, bands);
    QFETCH(int, selected);
    QFETCH(QByteArray, savedList);
    // Every row starts with port 2; the saved file keeps the LF line ends it was read with.
    fixture_.writeIni("[open]\ncom=2\n" + ini);
    VantrelApp& app = fixture_.start();
    QCOMPARE(app.codeplug.bands.entries(), bands);
    QCOMPARE(bandSelector(app)->currentIndex(), selected);
    QCOMPARE(app.Form1->windowTitle(), QStringLiteral("Vantrel"));
    fixture_.stop();
    QCOMPARE(fixture_.readIni(), "[open]\ncom=2\n" + savedList);
}

void SettingsTest::unknownLinesSurvive() {
    // A comment line, an unknown key in a known section and an unknown section must come back
    // unchanged, with [list1] appended after them.
    fixture_.writeIni("; kept\n[open]\ncom=1\nmine=yes\n[ports]\ncom1=/dev/ttyACM0\n");
    fixture_.start();
    fixture_.stop();
    QCOMPARE(fixture_.readIni(), QByteArray("; kept\n[open]\ncom=1\nmine=yes\n[ports]\n"
                                            "com1=/dev/ttyACM0\n[list1]\nlistnow=0\n"
                                            "listcount=0\ncombo0=136-174MHz\n"));
}

void SettingsTest::unwritableLocation_reportsErrorWithoutCrash() {
    QFile blocker(fixture_.dir.filePath(QStringLiteral("file")));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    StartOptions options;
    // A plain file named file sits where a folder is needed, so file/sub cannot be created and the
    // settings cannot be written.
    options.configDir = fixture_.dir.filePath(QStringLiteral("file/sub"));
    ScriptedPrompter prompter;
    {
        VantrelApp app(options);
        // Leaving the scope destroys the application, which is where the failed write is reported.
        app.show();
    }
    QCOMPARE(prompter.boxes.size(), 1);
    QCOMPARE(prompter.boxes.first().kind, QStringLiteral("error"));
    QCOMPARE(prompter.boxes.first().text,
             QStringLiteral("Unable to write to %1/myini.ini").arg(options.configDir));
}

void SettingsTest::unreadableFile_toldAtStartAndLeftAlone_data() {
    QTest::addColumn<QByteArray>("text"); // empty: a FIFO in its place
    QTest::addColumn<QString>("reason");
    QTest::newRow("fifo") << QByteArray() << "%1 is not a regular file";
    // 5 MiB of semicolons after a valid start makes the size alone the reason for the refusal.
    QTest::newRow("too large") << "[open]\ncom=2\n" + QByteArray(5 * 1024 * 1024, ';')
                               << "%1 is larger than 4 MiB";
}

// Told once, at start, with the reason; the program runs on its defaults, says nothing
// more at exit and leaves the file as it was.
void SettingsTest::unreadableFile_toldAtStartAndLeftAlone() {
    QFETCH(QByteArray, text);
    QFETCH(QString, reason);
    if (text.isEmpty())
        QCOMPARE(::mkfifo(QFile::encodeName(fixture_.iniPath()).constData(), 0600), 0);
    else
        fixture_.writeIni(text);
    ScriptedPrompter prompter;
    StartOptions options;
    // English is set so the message can be compared word for word.
    options.language = QStringLiteral("english");
    VantrelApp& app = fixture_.start(options);
    QVERIFY(command(app, "COM1")->isChecked());
    QCOMPARE(prompter.boxes.size(), 1);
    QCOMPARE(prompter.boxes.first().kind, QStringLiteral("error"));
    QCOMPARE(prompter.boxes.first().text,
             QStringLiteral("The settings file could not be read. Vantrel starts with its default "
                            "settings and leaves the file as it is.\n\n") +
                 reason.arg(fixture_.iniPath()));
    fixture_.stop();
    // Still one box after stop: no write is tried at exit, so no second error follows.
    QCOMPARE(prompter.boxes.size(), 1);
    if (text.isEmpty()) {
        struct stat info {};
        QCOMPARE(::stat(QFile::encodeName(fixture_.iniPath()).constData(), &info), 0);
        // The FIFO is still there, not replaced by a regular file.
        QVERIFY(S_ISFIFO(info.st_mode));
    } else
        QCOMPARE(fixture_.readIni(), text);
}

void SettingsTest::portCommand_marksOnePortAndIsRestored_data() {
    QTest::addColumn<int>("port");
    for (int port = 1; port <= 4; ++port)
        QTest::addRow("COM%d", port) << port;
}

void SettingsTest::portCommand_marksOnePortAndIsRestored() {
    QFETCH(int, port);
    // Starting on port 1 makes every row's click a real change, port 1 included, where the click
    // repeats the choice.
    fixture_.writeIni("[open]\ncom=9\n"); // outside 1..4: port 1
    VantrelApp* app = &fixture_.start();
    QCOMPARE(app->Form1->PortNumber(), 1);
    // ToolButton31 to ToolButton34 stand for ports 1 to 4, so port 3 clicks ToolButton33.
    app->Form1->toolButton(QStringLiteral("ToolButton%1").arg(30 + port))->click();
    // The first pass checks the state right after the click, the second after a stop and a
    // restart, which shows the choice was saved and restored.
    for (int restart = 0; restart < 2; ++restart) {
        for (int n = 1; n <= 4; ++n) {
            QCOMPARE(command(*app, QStringLiteral("COM%1").arg(n))->isChecked(), n == port);
            QCOMPARE(
                app->Form1->toolButton(QStringLiteral("ToolButton%1").arg(30 + n))->isChecked(),
                n == port);
        }
        QCOMPARE(app->Form1->PortNumber(), port);
        // The window's port and the serial control's port must agree.
        QCOMPARE(app->serialControl().CommPort(), port);
        fixture_.stop();
        // start is called again on each pass, and its result replaces the pointer the next pass
        // reads.
        app = &fixture_.start();
    }
}

void SettingsTest::ctrlQ_closesAndWritesSettings() {
    VantrelApp& app = fixture_.start();
    // The key click only takes effect on an active window, so the test waits for one.
    QVERIFY(QTest::qWaitForWindowActive(app.Form1));
    command(app, "COM3")->trigger();
    QTest::keyClick(app.Form1, Qt::Key_Q, Qt::ControlModifier);
    QVERIFY(!app.Form1->isVisible());
    fixture_.stop();
    // Ctrl+Q hides the window, and the settings written at stop record the port chosen before it.
    QVERIFY(fixture_.readIni().startsWith("[open]\r\ncom=3\r\n"));
}

QTEST_MAIN(SettingsTest)
#include "test_settings.moc"

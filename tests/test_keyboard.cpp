#include "app/about_box.h"
#include "app/main_window.h"
#include "app/restore_backup_dialog.h"
#include "codeplug/codeplug.h"
#include "codeplug/windows/channel_editor_window.h"
#include "file/backup_store.h"
#include "i18n/stored_texts.h"
#include "radio/windows/band_question.h"
#include "radio/windows/power_dialog.h"
#include "radio/windows/read_dialog.h"
#include "radio/windows/write_dialog.h"
#include "support/app_controls.h"
#include "support/app_fixture.h"
#include "support/scripted_prompter.h"

#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>
#include <functional>

using namespace vantrel;

// The program from the keyboard alone: menu letters in both languages, the shortcuts,
// Save As and the recent files, the first key typed at start, the safe answer of every
// risky question, and dialogs with only a close box.
class KeyboardTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void menus_everyItemHasALetterOfItsOwn_data();
    void menus_everyItemHasALetterOfItsOwn();
    void menuLetter_opensTheMenu_data();
    void menuLetter_opensTheMenu();
    void shortcuts_triggerTheirCommands_data();
    void shortcuts_triggerTheirCommands();
    void shortcuts_clashWithNoStandardKey();
    void saveAs_andRecentFilesAcrossARestart();
    void recentFile_missingIsNamedAndDropped();
    void start_firstKeyTypesIntoTheGrid();
    void afterADialog_typingReachesTheGridAgain_data();
    void afterADialog_typingReachesTheGridAgain();
    void questions_enterAndEscapeGiveTheSafeAnswer_data();
    void questions_enterAndEscapeGiveTheSafeAnswer();
    void outOfBandQuestion_enterWritesNothing();
    void dialogs_haveOnlyACloseBox();

private:
    VantrelApp& start(const QString& language, bool demo = false);
    QString path(const QString& name) const { return fixture_.dir.filePath(name); }
    QStringList recentItems() const;

    AppFixture fixture_;
    std::unique_ptr<ScriptedPrompter> prompter_;
};

namespace {

// "&F", "(&F)": the letter after a single ampersand; none for text without one.
QChar letterOf(const QString& text) {
    const QRegularExpressionMatch match =
        QRegularExpression(QStringLiteral("(?<!&)&([^&])")).match(text);
    return match.hasMatch() ? match.captured(1).at(0).toUpper() : QChar();
}

// Every named item of the menu and of its submenus has a letter, none twice in a menu.
void checkLetters(const QMenu* menu, QStringList& faults) {
    QList<QChar> used;
    for (const QAction* item : menu->actions()) {
        if (item->isSeparator() || (item->objectName().isEmpty() && !item->menu()))
            continue; // the serial devices present, listed as they come
        const QChar letter = letterOf(item->text());
        if (letter.isNull())
            faults << menu->title() + QStringLiteral(" > ") + item->text() + " has no letter";
        else if (used.contains(letter))
            faults << menu->title() + QStringLiteral(" > ") + item->text() + " repeats " + letter;
        used << letter;
        if (item->menu())
            checkLetters(item->menu(), faults);
    }
}

// Answers the message box that the call about to run shows, with one key.
void pressOnNextBox(Qt::Key key) {
    auto* poll = new QTimer;
    QObject::connect(poll, &QTimer::timeout, poll, [poll, key] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            poll->deleteLater();
            QTest::keyClick(box, key);
        }
    });
    poll->start(10);
}

// Digits typed where the focus is, then Enter.
void typeFrequency(const char* digits) {
    for (const char* key = digits; *key; ++key)
        QTest::keyClick(QApplication::focusWidget(), *key);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
}

} // namespace

void KeyboardTest::init() {
    fixture_.stop();
    fixture_.writeIni({});
    prompter_ = std::make_unique<ScriptedPrompter>();
}

void KeyboardTest::cleanup() {
    prompter_.reset();
    fixture_.stop();
}

VantrelApp& KeyboardTest::start(const QString& language, bool demo) {
    StartOptions options;
    options.language = language;
    options.demo = demo;
    VantrelApp& app = fixture_.start(options);
    app.Form1->activateWindow();
    [&] { QVERIFY(QTest::qWaitForWindowActive(app.Form1)); }();
    return app;
}

QStringList KeyboardTest::recentItems() const {
    QStringList texts;
    for (const QAction* item : control<QMenu>(fixture_.app->Form1, "RecentFiles1")->actions())
        texts << item->text();
    return texts;
}

void KeyboardTest::menus_everyItemHasALetterOfItsOwn_data() {
    QTest::addColumn<QString>("language");
    QTest::newRow("english") << "english";
    QTest::newRow("chinese") << "chinese";
}

void KeyboardTest::menus_everyItemHasALetterOfItsOwn() {
    QFETCH(QString, language);
    VantrelApp& app = start(language);
    // A recent file, so its menu has an item too.
    prompter_->fileNames << path("one.qcf");
    command(app, "SaveAs1")->trigger();
    QStringList faults;
    QList<QChar> used;
    const QList<QAction*> menus = app.Form1->menuBar()->actions();
    QCOMPARE(menus.size(), 4);
    for (const QAction* title : menus) {
        const QChar letter = letterOf(title->text());
        if (letter.isNull() || used.contains(letter))
            faults << title->text() + " has no letter of its own";
        used << letter;
        checkLetters(title->menu(), faults);
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
}

void KeyboardTest::menuLetter_opensTheMenu_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("menu");
    QTest::newRow("english file") << "english" << int(Qt::Key_F) << "N1";
    QTest::newRow("english edit") << "english" << int(Qt::Key_E) << "N5";
    QTest::newRow("english options") << "english" << int(Qt::Key_O) << "N22";
    QTest::newRow("english help") << "english" << int(Qt::Key_H) << "N13";
    QTest::newRow("chinese file") << "chinese" << int(Qt::Key_F) << "N1";
    QTest::newRow("chinese edit") << "chinese" << int(Qt::Key_P) << "N5";
    QTest::newRow("chinese options") << "chinese" << int(Qt::Key_O) << "N22";
    QTest::newRow("chinese help") << "chinese" << int(Qt::Key_H) << "N13";
}

void KeyboardTest::menuLetter_opensTheMenu() {
    QFETCH(QString, language);
    QFETCH(int, key);
    QFETCH(QString, menu);
    VantrelApp& app = start(language);
    auto* opened = control<QMenu>(app.Form1, menu);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key(key), Qt::AltModifier);
    QTRY_VERIFY(opened->isVisible());
    opened->close();
}

void KeyboardTest::shortcuts_triggerTheirCommands_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("command");
    for (const char* language : {"english", "chinese"}) {
        const auto row = [language](const char* what) -> QTestData& {
            return QTest::newRow(QByteArray(QByteArray(language) + ' ' + what).constData());
        };
        row("read") << language << "Ctrl+Shift+R"
                    << "N6";
        row("write") << language << "Ctrl+Shift+W"
                     << "N7";
        row("save as") << language << "Ctrl+Shift+S"
                       << "SaveAs1";
    }
}

// Pressed where the focus is after start (the channel grid), and shown in the menu.
void KeyboardTest::shortcuts_triggerTheirCommands() {
    QFETCH(QString, language);
    QFETCH(QString, keys);
    QFETCH(QString, command);
    VantrelApp& app = start(language);
    QAction* item = ::command(app, command);
    QCOMPARE(item->shortcut(), QKeySequence(keys));
    QSignalSpy triggered(item, &QAction::triggered);
    const QKeyCombination combination = QKeySequence(keys)[0];
    QTest::keyClick(QApplication::focusWidget(), combination.key(),
                    combination.keyboardModifiers());
    QCOMPARE(triggered.size(), 1);
}

// Read and Write must not take a key the desktop gives another meaning (Ctrl+R is
// Refresh on some, Ctrl+W Close); Undo and Redo keep theirs in both languages.
void KeyboardTest::shortcuts_clashWithNoStandardKey() {
    VantrelApp& app = start("chinese");
    QList<QKeySequence> standard;
    for (int key = QKeySequence::HelpContents; key <= QKeySequence::Backspace; ++key)
        standard << QKeySequence::keyBindings(QKeySequence::StandardKey(key));
    for (const char* name : {"N6", "N7"}) {
        const QKeySequence shortcut = command(app, name)->shortcut();
        QVERIFY(!shortcut.isEmpty());
        QVERIFY2(!standard.contains(shortcut), qPrintable(shortcut.toString()));
    }
    for (const char* language : {"N20", "N21"}) {
        command(app, language)->trigger();
        QCOMPARE(command(app, "Undo1")->shortcut(), QKeySequence(QKeySequence::Undo));
        QVERIFY(!command(app, "Redo1")->shortcut().isEmpty());
    }
}

// Each file saved or opened goes to the front of the list, which the settings file
// keeps in [recent] for the next start.
void KeyboardTest::saveAs_andRecentFilesAcrossARestart() {
    VantrelApp& app = start("english");
    for (const char* name : {"a.qcf", "b"}) {
        prompter_->fileNames << path(QString::fromLatin1(name));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_S,
                        Qt::ControlModifier | Qt::ShiftModifier);
    }
    QVERIFY(QFileInfo::exists(path("a.qcf")));
    QCOMPARE(app.Form1->currentFile(), path("b.qcf"));
    QCOMPARE(recentItems(), (QStringList{"&1 " + path("b.qcf"), "&2 " + path("a.qcf")}));

    fixture_.stop();
    // A settings file the program made itself ends its lines with CR LF.
    const QByteArray recent = QByteArray("[recent]\r\nfile1=") + path("b.qcf").toUtf8() +
                              "\r\nfile2=" + path("a.qcf").toUtf8() + "\r\n";
    QVERIFY(fixture_.readIni().contains(recent));
    VantrelApp& again = start("english");
    QCOMPARE(recentItems(), (QStringList{"&1 " + path("b.qcf"), "&2 " + path("a.qcf")}));
    control<QAction>(again.Form1, "RecentFile2")->trigger();
    QCOMPARE(again.Form1->currentFile(), path("a.qcf"));
    QCOMPARE(recentItems(), (QStringList{"&1 " + path("a.qcf"), "&2 " + path("b.qcf")}));
    QVERIFY(prompter_->boxes.size() == 2); // the two save dialogs, nothing else
}

void KeyboardTest::recentFile_missingIsNamedAndDropped() {
    fixture_.writeIni("[recent]\nfile1=" + path("gone.qcf").toUtf8() +
                      "\nfile2=" + path("kept.qcf").toUtf8() + "\n");
    QFile kept(path("kept.qcf"));
    QVERIFY(kept.open(QIODevice::WriteOnly));
    kept.close();
    VantrelApp& app = start("english");
    QCOMPARE(recentItems().size(), 2); // the missing file is listed too
    const QString title = app.Form1->windowTitle();
    control<QAction>(app.Form1, "RecentFile1")->trigger();
    QCOMPARE(prompter_->boxes.size(), 1);
    QCOMPARE(prompter_->boxes.first().kind, QStringLiteral("error"));
    QVERIFY2(prompter_->boxes.first().text.contains(path("gone.qcf")),
             qPrintable(prompter_->boxes.first().text));
    QCOMPARE(recentItems(), QStringList{"&1 " + path("kept.qcf")});
    QCOMPARE(app.Form1->windowTitle(), title);
    fixture_.stop();
    QVERIFY(!fixture_.readIni().contains("gone.qcf"));
}

// The grid has the focus and its first cell opens with the first key: no arrow key
// or click is needed first.
void KeyboardTest::start_firstKeyTypesIntoTheGrid() {
    VantrelApp& app = start("english");
    QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("StringGrid1"));
    typeFrequency("145");
    QCOMPARE(app.codeplug.channels.cell(1, 1), QStringLiteral("145.00000"));
}

void KeyboardTest::afterADialog_typingReachesTheGridAgain_data() {
    QTest::addColumn<bool>("transfer");
    QTest::addColumn<bool>("typing");
    QTest::newRow("closed at once") << false << false;
    QTest::newRow("after a read") << true << false;
    // The frequency editor open when the dialog came.
    QTest::newRow("after a read, typing when it came") << true << true;
}

// Read opened with its keys, run with Enter (against the demo radio) and closed with
// Escape: the keys typed next reach the channel grid, as before the dialog.
void KeyboardTest::afterADialog_typingReachesTheGridAgain() {
    QFETCH(bool, transfer);
    QFETCH(bool, typing);
    VantrelApp& app = start("english", true);
    if (typing) {
        QTest::keyClick(QApplication::focusWidget(), '1');
        prompter_->choices << 1; // the unsaved digit: go on without saving it
    }
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_R,
                    Qt::ControlModifier | Qt::ShiftModifier);
    QVERIFY(QTest::qWaitForWindowActive(app.Form6));
    if (transfer) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QTRY_COMPARE_WITH_TIMEOUT(control<QLabel>(app.Form6, "StatusPanel2")->text(),
                                  storedTexts().SuccessCountLabel + "1", 15000);
    }
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QVERIFY(!app.Form6->isVisible());
    // What the window manager does as the dialog goes.
    app.Form1->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(app.Form1));
    // In the grid, or in the frequency editor still open over the first channel.
    QVERIFY(app.Form2->isAncestorOf(QApplication::focusWidget()));
    typeFrequency("146");
    QCOMPARE(app.codeplug.channels.cell(1, 1), QStringLiteral("146.00000"));
}

void KeyboardTest::questions_enterAndEscapeGiveTheSafeAnswer_data() {
    using Ask = std::function<int()>;
    QTest::addColumn<Ask>("ask");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("answer");
    const Ask confirm = [] { return int(prompter().confirm(nullptr, "Confirm", "Clear all?")); };
    const QStringList three{"Write the backup back", "Show the backup", "Close"};
    const Ask warn = [three] { return prompter().warn(nullptr, "Write", "Failed.", three); };
    const Ask choose = [] {
        return prompter().choose(nullptr, "Unsaved", "Save?", {"Save", "Discard", "Cancel"});
    };
    // OK is 1: Enter and Escape both answer Cancel.
    QTest::newRow("confirm, Enter") << confirm << int(Qt::Key_Return) << 0;
    QTest::newRow("confirm, Escape") << confirm << int(Qt::Key_Escape) << 0;
    // After a failure nothing reaches the radio again without a choice.
    QTest::newRow("warning, Enter") << warn << int(Qt::Key_Return) << 2;
    QTest::newRow("warning, Escape") << warn << int(Qt::Key_Escape) << 2;
    // Save keeps the changes; only Discard loses them.
    QTest::newRow("unsaved changes, Enter") << choose << int(Qt::Key_Return) << 0;
    QTest::newRow("unsaved changes, Escape") << choose << int(Qt::Key_Escape) << 2;
}

// The real message boxes, answered with one key.
void KeyboardTest::questions_enterAndEscapeGiveTheSafeAnswer() {
    QFETCH(std::function<int()>, ask);
    QFETCH(int, key);
    prompter_.reset();
    pressOnNextBox(Qt::Key(key));
    QTEST(ask(), "answer");
}

void KeyboardTest::outOfBandQuestion_enterWritesNothing() {
    prompter_.reset();
    Codeplug codeplug;
    codeplug.bands.append(QStringLiteral("400-480MHz"));
    codeplug.bands.select(0);
    codeplug.channels.setCell(1, 1, QStringLiteral("145.00000"));
    pressOnNextBox(Qt::Key_Return);
    QVERIFY(!confirmChannelsOutsideBand(nullptr, QStringLiteral("Write"), codeplug));
}

void KeyboardTest::dialogs_haveOnlyACloseBox() {
    VantrelApp& app = start("english");
    RestoreBackupDialog restore{BackupStore()};
    const QList<QWidget*> dialogs{app.Form3, app.Form5, app.Form6, app.Form7, &restore};
    for (QWidget* dialog : dialogs) {
        const Qt::WindowFlags flags = dialog->windowFlags();
        QVERIFY2(flags.testFlag(Qt::CustomizeWindowHint) &&
                     flags.testFlag(Qt::WindowCloseButtonHint) &&
                     !flags.testAnyFlags(Qt::WindowMinMaxButtonsHint),
                 qPrintable(dialog->objectName()));
    }
}

QTEST_MAIN(KeyboardTest)
#include "test_keyboard.moc"

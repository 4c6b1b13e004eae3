/*
 * Starts the whole program through AppFixture and checks where each numbered text from a language
 * file lands, both when a language is applied at start and when it is chosen from the menu, where
 * command N21 applies English and N20 applies Chinese. kTextTargets gives the window, control and
 * property for each shown text, and kStoredTargets gives the StoredTexts field for each text kept
 * for later. The tests compare both against a LanguageLibrary opened on the same file. Switching
 * must also keep one off entry at the head of the tone list, keep selected option indexes and
 * rewrite vocabulary words in channel cells. storedTexts() is shared by every test in the process.
 */
#include "app/about_box.h"
#include "app/main_window.h"
#include "codeplug/channel_table.h"
#include "codeplug/windows/channel_editor_window.h"
#include "codeplug/windows/options_window.h"
#include "i18n/language_library.h"
#include "i18n/stored_texts.h"
#include "i18n/window_texts.h"
#include "radio/windows/power_dialog.h"
#include "radio/windows/read_dialog.h"
#include "radio/windows/write_dialog.h"
#include "support/app_controls.h"
#include "support/app_fixture.h"
#include "support/controls.h"
#include "support/scripted_prompter.h"

#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QtTest>

using namespace vantrel;

// Applying a language at start and switching it from the menu.
class LanguageSwitchTest : public QObject {
    Q_OBJECT
private slots:
    void startup_followsInstallLog_data();
    void startup_followsInstallLog();
    void switching_keepsOneOffEntryAndIndexes();
    void applied_eachTextOnItsControl_data();
    void applied_eachTextOnItsControl();
    void applied_sameTextOnSharedTargets();
    void missingLanguageFile_onlyMarksChange();
    void noLanguageFileAtAll_wordsStillWork();
    void switching_translatesCellWords_data();
    void switching_translatesCellWords();

private:
    // Folder of the built english.qm and chinese.qm files, which the tests open and copy.
    static const QString kBin;
};

const QString LanguageSwitchTest::kBin = QStringLiteral(VANTREL_BIN_DIR);

namespace {

// Where a numbered text lands: a window (1..7 for Form1..Form7), a control under it
// (none: the window itself) and the property that shows the text.
struct TextTarget {
    int id;
    int form;
    // Passed whole to control(), as BandBar/Label1 is; nullptr reads the property from the window
    // itself.
    const char* control;
    // Read with QObject::property: title for menus, toolTip for command hints, and windowTitle for
    // windows, whose text is compared without its menu letter.
    const char* property;
};

// A text may land in several places, as 17, 18, 21, 67, 68, 75 and 76 do, so each place has its
// own row. Numbers such as 35 to 42 and 69 are checked separately in the test, and texts kept for
// later are listed in kStoredTargets.
const TextTarget kTextTargets[] = {
    {1, 1, "StatusBar1", "text"},
    {2, 1, "N2", "toolTip"},
    {3, 1, "O1", "toolTip"},
    {4, 1, "S1", "toolTip"},
    {5, 1, "N6", "toolTip"},
    {6, 1, "N7", "toolTip"},
    {7, 1, "N9", "toolTip"},
    {8, 1, "N11", "toolTip"},
    {9, 1, "N18", "toolTip"},
    {10, 1, "BandBar/Label1", "text"},
    {11, 1, "N1", "title"},
    {12, 1, "N2", "text"},
    {13, 1, "O1", "text"},
    {14, 1, "S1", "text"},
    {15, 1, "N4", "text"},
    {16, 1, "N5", "title"},
    {17, 1, "N6", "text"},
    {17, 6, nullptr, "windowTitle"},
    {18, 1, "N7", "text"},
    {18, 3, nullptr, "windowTitle"},
    {19, 1, "N9", "text"},
    {20, 1, "N11", "text"},
    {21, 1, "N18", "text"},
    {21, 7, nullptr, "windowTitle"},
    {22, 1, "N12", "title"},
    {23, 1, "N13", "title"},
    {24, 1, "N14", "text"},
    {25, 1, "N16", "text"},
    {29, 1, "N19", "title"},
    {30, 2, nullptr, "windowTitle"},
    {31, 2, "TeButton1", "text"},
    {32, 2, "TeButton2", "text"},
    {33, 2, "TeButton3", "text"},
    {34, 2, "TeButton4", "text"},
    {48, 4, nullptr, "windowTitle"},
    {49, 4, "Label1", "text"},
    {50, 4, "Label2", "text"},
    {51, 4, "Label3", "text"},
    {52, 4, "Label4", "text"},
    {53, 4, "Label5", "text"},
    {54, 4, "Label6", "text"},
    {55, 4, "Label7", "text"},
    {67, 4, "TeButton1", "text"},
    {67, 5, "TeButton1", "text"},
    {68, 5, "Label1", "text"},
    {68, 3, "StatusPanel1", "text"},
    {68, 6, "StatusPanel1", "text"},
    {70, 5, "Label3", "text"},
    {71, 5, "Label4", "text"},
    {72, 7, "Label1", "text"},
    {73, 7, "Label2", "text"},
    {74, 7, "Label3", "text"},
    {75, 7, "DsFancyButton1", "text"},
    {75, 6, "Button1", "text"},
    {76, 7, "DsFancyButton2", "text"},
    {76, 3, "Button1", "text"},
    {79, 1, "N22", "title"},
};

// The texts kept for later instead of being shown.
const std::pair<int, QString StoredTexts::*> kStoredTargets[] = {
    {26, &StoredTexts::ConfirmCaption},
    {27, &StoredTexts::BandChangePrompt},
    {28, &StoredTexts::NewPrompt},
    {43, &StoredTexts::OffWord},
    {44, &StoredTexts::HighWord},
    {45, &StoredTexts::LowWord},
    {46, &StoredTexts::OnWord},
    {77, &StoredTexts::SuccessCountLabel},
    {78, &StoredTexts::LinkFailedMessage},
    {80, &StoredTexts::PortFailedMessage},
    {81, &StoredTexts::PortFailedCaption},
};

// Maps the window numbers 1 to 7 used in the tables onto Form1 to Form7 by list position, so the
// index is number - 1.
QWidget* form(const VantrelApp& app, int number) {
    const QList<QWidget*> forms = {app.Form1, app.Form2, app.Form3, app.Form4,
                                   app.Form5, app.Form6, app.Form7};
    return forms.at(number - 1);
}

} // namespace

void LanguageSwitchTest::startup_followsInstallLog_data() {
    QTest::addColumn<QByteArray>("log"); // "-": no file
    QTest::addColumn<QString>("offWord");
    // English words appear only when the log's second line is exactly the program title; the
    // shorter title on the second line gives Chinese.
    QTest::newRow("English title")
        << QByteArray("[log]\r\nTitle: Vantrel Programming Software\r\n") << "OFF";
    QTest::newRow("other title") << QByteArray("[log]\nTitle: Vantrel\n") << "禁用";
    // No second line: the locale decides (C here, so English), and no box appears.
    QTest::newRow("one line") << QByteArray("Title: Vantrel Programming Software") << "OFF";
    QTest::newRow("no file") << QByteArray("-") << "OFF";
}

void LanguageSwitchTest::startup_followsInstallLog() {
    QFETCH(QByteArray, log);
    QFETCH(QString, offWord);
    AppFixture fixture;
    if (log != "-") {
        QFile file(fixture.dir.filePath("install.Log"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(log);
    }
    ScriptedPrompter prompter;
    StartOptions options;
    // An empty language leaves the choice to install.Log, which is looked for in configDir;
    // configDir is set here to the fixture folder the log was written into.
    options.language = QString(); // let the log decide
    options.configDir = fixture.dir.path();
    VantrelApp app(options);
    app.show();
    // No message box may appear while the language is chosen at start, in any row.
    QVERIFY(prompter.boxes.isEmpty());
    QCOMPARE(storedTexts().OffWord, offWord);
    const bool english = offWord == QLatin1String("OFF");
    // The menu marks the applied language, N21 for English and N20 for Chinese, and N20's own
    // label follows the applied language.
    QCOMPARE(command(app, "N21")->isChecked(), english);
    QCOMPARE(command(app, "N20")->isChecked(), !english);
    QCOMPARE(command(app, "N20")->text(),
             english ? QStringLiteral("&Chinese") : QStringLiteral("中文(&C)"));
    // The tone list starts with the off word of the applied language.
    QCOMPARE(app.codeplug.tones.entries().first(), offWord);
}

void LanguageSwitchTest::switching_keepsOneOffEntryAndIndexes() {
    AppFixture fixture;
    VantrelApp& app = fixture.start();
    // The indexes are set before any switch so the test can see that rebuilding the lists keeps
    // them.
    app.codeplug.options.setIndex(FunctionOptions::TimeOut, 5);
    app.codeplug.options.setIndex(FunctionOptions::Voice, 2);

    command(app, "N21")->trigger();
    // After switching to English, the time-out list keeps index 5, now worded 5 min, and the voice
    // list keeps index 2.
    QCOMPARE(optionList(app, FunctionOptions::TimeOut)->currentIndex(), 5);
    QCOMPARE(optionList(app, FunctionOptions::TimeOut)->currentText(), QStringLiteral("5 min"));
    QCOMPARE(optionList(app, FunctionOptions::Voice)->currentText(),
             QStringLiteral("Chinese, female"));
    QCOMPARE(optionList(app, FunctionOptions::Scan)->itemText(0), QStringLiteral("ON"));

    // Chinese is triggered twice, because applying the language already applied must not add a
    // second off entry to the tones.
    for (int i = 0; i < 2; ++i)
        command(app, "N20")->trigger();
    const QStringList& tones = app.codeplug.tones.entries();
    // The 259 tone entries hold exactly one off word, in whichever language, at the front.
    QCOMPARE(tones.size(), 259);
    QCOMPARE(tones.first(), QStringLiteral("禁用"));
    QCOMPARE(tones.count(QStringLiteral("禁用")) + tones.count(QStringLiteral("OFF")), 1);
    QCOMPARE(optionList(app, FunctionOptions::TimeOut)->currentText(), QStringLiteral("5分钟"));
    // The stored voice index survives both switches unchanged.
    QCOMPARE(app.codeplug.options.index(FunctionOptions::Voice), 2);
    QCOMPARE(command(app, "N20")->text(), QStringLiteral("中文(&C)"));
    QCOMPARE(command(app, "N21")->text(), QStringLiteral("&English"));
}

void LanguageSwitchTest::applied_eachTextOnItsControl_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("aboutTitle");
    // Whether dialogs 3, 5, 6 and 7 are asked for before the switch; either way the test must end
    // with the same texts.
    QTest::addColumn<bool>("dialogsMadeBefore");
    for (bool before : {false, true}) {
        const char* made = before ? " (dialogs made before)" : " (dialogs made after)";
        QTest::newRow(QByteArray("english").append(made).constData()) << "english"
                                                                      << "About..." << before;
        QTest::newRow(QByteArray("chinese").append(made).constData()) << "chinese"
                                                                      << "关于..." << before;
    }
}

// Switched to from the other language, so that every text visibly changes. The dialogs
// are made when first asked for: before the switch they follow it, after it they show
// the language applied.
void LanguageSwitchTest::applied_eachTextOnItsControl() {
    QFETCH(QString, language);
    QFETCH(QString, aboutTitle);
    QFETCH(bool, dialogsMadeBefore);
    const std::optional<LanguageLibrary> library = LanguageLibrary::open(language, {kBin});
    QVERIFY(library);
    AppFixture fixture;
    StartOptions options;
    // Starting in the other language makes every compared text change, so a text the switch leaves
    // untouched cannot pass.
    options.language = language == QLatin1String("english") ? QStringLiteral("chinese")
                                                            : QStringLiteral("english");
    VantrelApp& app = fixture.start(options);
    if (dialogsMadeBefore)
        for (int number : {3, 5, 6, 7})
            QVERIFY(form(app, number));
    command(app, language == QLatin1String("english") ? "N21" : "N20")->trigger();

    for (const TextTarget& target : kTextTargets) {
        const QObject* window = form(app, target.form);
        const QObject* shown =
            target.control ? control(window, QLatin1String(target.control)) : window;
        const QString text = shown->property(target.property).toString();
        // A window title shows no menu letter ("读频(&D)" titles the read dialog "读频").
        const QString expected = QByteArray(target.property) == "windowTitle"
                                     ? withoutAccelerator(library->text(target.id))
                                     : library->text(target.id);
        // On failure the message names the text number, the control and what the control shows.
        QVERIFY2(
            text == expected,
            qPrintable(
                QStringLiteral("text %1 on %2: %3").arg(target.id).arg(shown->objectName(), text)));
    }
    QCOMPARE(app.Form5->windowTitle(), aboutTitle); // 25, without its accelerator
    // The about label is text 69 with every %1 replaced by the version.
    QCOMPARE(control<QLabel>(app.Form5, "Label2")->text(),
             library->text(69).replace(QLatin1String("%1"), QLatin1String(VANTREL_VERSION)));
    // The second status panel of forms 3 and 6 shows text 77 followed by the count 0.
    for (int number : {3, 6})
        QCOMPARE(control<QLabel>(form(app, number), "StatusPanel2")->text(),
                 library->text(77) + "0");
    // Row 0 of the channel table holds texts 35 to 42 as the headings of columns 0 to 7.
    for (int column = 0; column < 8; ++column)
        QCOMPARE(app.codeplug.channels.cell(column, 0), library->text(35 + column));
    QCOMPARE(app.codeplug.tones.entries().first(), library->text(43));
    // Each pointer to member picks the StoredTexts field that must hold its numbered text.
    for (const auto& [id, field] : kStoredTargets)
        QCOMPARE(storedTexts().*field, library->text(id));
}

void LanguageSwitchTest::applied_sameTextOnSharedTargets() {
    AppFixture fixture;
    VantrelApp& app = fixture.start();
    // English is applied first, then Chinese, and every pair below must match after each switch.
    for (const char* language : {"english", "chinese"}) {
        if (QLatin1String(language) == QLatin1String("english"))
            command(app, "N21")->trigger();
        else
            command(app, "N20")->trigger();
        QCOMPARE(control<QPushButton>(app.Form6, "Button1")->text(),
                 control<QPushButton>(app.Form7, "DsFancyButton1")->text());
        QCOMPARE(control<QPushButton>(app.Form3, "Button1")->text(),
                 control<QPushButton>(app.Form7, "DsFancyButton2")->text());
        QCOMPARE(control<QPushButton>(app.Form4, "TeButton1")->text(),
                 control<QPushButton>(app.Form5, "TeButton1")->text());
        for (TransferDialog* dialog : {(TransferDialog*)app.Form3, (TransferDialog*)app.Form6}) {
            QCOMPARE(control<QLabel>(dialog, "StatusPanel1")->text(),
                     control<QLabel>(app.Form5, "Label1")->text());
            QCOMPARE(control<QLabel>(dialog, "StatusPanel2")->text(),
                     storedTexts().SuccessCountLabel + "0");
        }
        // The about window title never keeps the ampersand of its menu letter.
        QVERIFY(!app.Form5->windowTitle().contains('&'));
        QVERIFY(
            control<QLabel>(app.Form5, "Label2")->text().endsWith(QStringLiteral(VANTREL_VERSION)));
        QVERIFY(!app.codeplug.channels.cell(1, 0).isEmpty());
    }
    // Chinese was applied last, so the file menu shows its Chinese title with its menu letter.
    QCOMPARE(control<QMenu>(app.Form1, "N1")->title(), QStringLiteral("文件(&F)"));
}

void LanguageSwitchTest::missingLanguageFile_onlyMarksChange() {
    AppFixture fixture;
    QTemporaryDir onlyChinese;
    // Only chinese.qm is copied, so applying English finds no file.
    QVERIFY(QFile::copy(kBin + "/chinese.qm", onlyChinese.filePath("chinese.qm")));
    StartOptions options;
    options.languageFolders = {onlyChinese.path()};
    VantrelApp& app = fixture.start(options);

    command(app, "N21")->trigger();

    // The menu still marks English as chosen.
    QVERIFY(command(app, "N21")->isChecked());
    QVERIFY(!command(app, "N20")->isChecked());
    // Only the Chinese item takes its English label; the menu title, stored words and option lists
    // keep the Chinese texts.
    QCOMPARE(command(app, "N20")->text(), QStringLiteral("&Chinese"));
    QCOMPARE(control<QMenu>(app.Form1, "N1")->title(), QStringLiteral("文件(&F)"));
    QCOMPARE(storedTexts().OffWord, QStringLiteral("禁用"));
    QCOMPARE(optionList(app, FunctionOptions::BatSave)->itemText(0), QStringLiteral("禁用"));
    QCOMPARE(app.codeplug.tones.entries().size(), 258); // the old off entry went first
}

void LanguageSwitchTest::noLanguageFileAtAll_wordsStillWork() {
    AppFixture fixture;
    QTemporaryDir empty;
    StartOptions options;
    options.language = QStringLiteral("english");
    options.languageFolders = {empty.path()};
    // storedTexts() outlives each test, so it is reset here; otherwise words applied by an earlier
    // test could satisfy the checks below.
    storedTexts() = StoredTexts{}; // a fresh program: no language applied yet
    VantrelApp& app = fixture.start(options);
    QCOMPARE(control<QMenu>(app.Form1, "N1")->title(),
             QStringLiteral("文件(&F)")); // design texts stay
    // With no file in the folder, the stored words still hold the English OFF and High.
    QCOMPARE(storedTexts().OffWord, QStringLiteral("OFF"));
    QCOMPARE(storedTexts().HighWord, QStringLiteral("High"));
    QCOMPARE(app.codeplug.tones.entries().first(), QStringLiteral("OFF"));
    // The tone list still has its full 259 entries, with OFF first.
    QCOMPARE(app.codeplug.tones.entries().size(), 259);
}

void LanguageSwitchTest::switching_translatesCellWords_data() {
    QTest::addColumn<QStringList>("chinese"); // columns 1..7
    QTest::addColumn<QStringList>("english");
    // Each list holds columns 1 to 7 of one row. In the second row, 88.5, D023N and the empty cell
    // are not vocabulary and stay as they are, while 低功率 becomes Low.
    QTest::newRow("every word") << QStringList{"145.00000", "禁用", "146.00000", "禁用",
                                               "高功率",    "启用", "禁用"}
                                << QStringList{"145.00000", "OFF", "146.00000", "OFF",
                                               "High",      "ON",  "OFF"};
    QTest::newRow("low power, tones kept")
        << QStringList{"145.00000", "88.5", "", "D023N", "低功率", "禁用", "启用"}
        << QStringList{"145.00000", "88.5", "", "D023N", "Low", "OFF", "ON"};
}

void LanguageSwitchTest::switching_translatesCellWords() {
    QFETCH(QStringList, chinese);
    QFETCH(QStringList, english);
    AppFixture fixture;
    VantrelApp& app = fixture.start();
    ChannelTable& table = app.codeplug.channels;
    // Words in the wrong column or in another case are not vocabulary: never touched.
    const QStringList strays = {"145.00000", "ON", "", "Off", "OFF", "High", "low"};
    for (int column = 1; column <= 7; ++column) {
        // Row 3 gets the vocabulary and row 9 the strays, so one switch shows both what is
        // rewritten and what is left alone.
        table.setCell(column, 3, chinese[column - 1]);
        // For example, ON in column 2, OFF in column 5 and High in column 6 belong to other
        // columns, while Off and low differ in case.
        table.setCell(column, 9, strays[column - 1]);
    }
    auto row = [&table](int r) {
        QStringList cells;
        for (int column = 1; column <= 7; ++column)
            cells << table.cell(column, r);
        return cells;
    };
    // Switching to English and back to Chinese restores row 3 exactly, so each of these words maps
    // both ways.
    command(app, "N21")->trigger();
    QCOMPARE(row(3), english);
    QCOMPARE(row(9), strays);
    command(app, "N20")->trigger();
    QCOMPARE(row(3), chinese);
    QCOMPARE(row(9), strays);
}

// Widgets are created, so the main builds a full application object rather than the GUI-less one.
QTEST_MAIN(LanguageSwitchTest)
#include "test_language_switch.moc"

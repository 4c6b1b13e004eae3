/*
 * Checks through Qt Test how the compiled english and chinese language files are opened and read
 * by text number, how program messages follow the language last applied, how counted and nested
 * messages are worded, how a text is cut to a byte limit, and how the start-up language is chosen
 * from a request, an install log and a locale. Each _data function fills the rows that the test of
 * the same name fetches by column. loadProgramTexts changes the messages for every later test in
 * the process, so each test that applies a language ends by applying English again.
 */
#include "i18n/language_library.h"
#include "i18n/problem_text.h"
#include "i18n/program_texts.h"
#include "i18n/startup_language.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>
#include <sys/stat.h>

using namespace vantrel;

// The language files and the choice of the start-up language.
class LanguageChoiceTest : public QObject {
    Q_OBJECT
private slots:
    void library_fetchesNumberedTexts();
    void library_missingFile();
    void library_opensOnlyTheTwoLanguages();
    void programTexts_inBothLanguages();
    void pluralForms_followTheCount_data();
    void pluralForms_followTheCount();
    void nestedSentence_endsOnce_data();
    void nestedSentence_endsOnce();
    void cutToBytes_data();
    void cutToBytes();
    void startupLanguage_data();
    void startupLanguage();
};

void LanguageChoiceTest::library_fetchesNumberedTexts() {
    const QStringList folders = {QStringLiteral(VANTREL_BIN_DIR)};
    const std::optional<LanguageLibrary> english = LanguageLibrary::open("english", folders);
    const std::optional<LanguageLibrary> chinese = LanguageLibrary::open("chinese", folders);
    QVERIFY(english && chinese);
    const QStringList englishWords = {"OFF", "High", "Low", "ON"};
    const QStringList chineseWords = {"禁用", "高功率", "低功率", "启用"};
    // Texts 43 to 46 hold the same four power and switch words in both files, in this order, so
    // the two lists are compared pairwise by index.
    for (int i = 0; i < 4; ++i) {
        QCOMPARE(english->text(43 + i), englishWords[i]);
        QCOMPARE(chinese->text(43 + i), chineseWords[i]);
    }
    QCOMPARE(chinese->text(11), QStringLiteral("文件(&F)"));
    // Every number from 1 to 81 must have an English text except 47, which must be empty, so both
    // a gap and a filled 47 fail.
    for (int id = 1; id <= 81; ++id)
        QCOMPARE(english->text(id).isEmpty(), id == 47);
    // A number past the file's texts gives a null QString rather than a failure.
    QCOMPARE(english->text(5000), QString());
}

void LanguageChoiceTest::programTexts_inBothLanguages() {
    const QStringList folders = {QStringLiteral(VANTREL_BIN_DIR)};
    for (const char* language : {"english", "chinese"}) {
        const std::optional<LanguageLibrary> library = LanguageLibrary::open(language, folders);
        QVERIFY(library);
        // fullText is checked for each message number from ExportCsvItem to Last, so a message
        // that is empty in either file fails, and the failure names its number.
        for (int id = int(ProgramText::ExportCsvItem); id <= int(ProgramText::Last); ++id)
            QVERIFY2(!library->fullText(id).isEmpty(), qPrintable(QString::number(id)));
    }
    // Messages follow the language applied last; before any, they are English.
    QCOMPARE(programText(ProgramText::CsvBadPower), QStringLiteral("'%1' is not High or Low"));
    // Applying Chinese swaps the template that programText returns; the %1 place survives the
    // swap, so arg fills it in either language.
    loadProgramTexts(*LanguageLibrary::open("chinese", folders));
    QCOMPARE(programText(ProgramText::CsvBadPower).arg("x"),
             QStringLiteral("“x”既不是“High”，也不是“Low”"));
    QCOMPARE(programText(ProgramText::InvalidInteger).arg("x"),
             QStringLiteral("“x”不是有效的整数。"));
    loadProgramTexts(*LanguageLibrary::open("english", folders));
    QCOMPARE(programText(ProgramText::CsvBadPower).arg("x"),
             QStringLiteral("'x' is not High or Low"));
}

void LanguageChoiceTest::pluralForms_followTheCount_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("undoName");
    QTest::addColumn<QString>("pasteRefused");
    const QString refused = QStringLiteral(
        "Nothing was pasted: the 9 rows do not fit from channel %1 down; only %2 left.");
    // The values follow the call in the test: 9 rows, channel 17 minus the count, and the count
    // itself, so a count of 1 gives channel 16 and the singular 1 row is.
    QTest::newRow("English 1") << "english" << 1 << "paste of 1 channel"
                               << refused.arg("16", "1 row is");
    QTest::newRow("English 2") << "english" << 2 << "paste of 2 channels"
                               << refused.arg("15", "2 rows are");
    // A count of 0 takes the plural form in English, as 2 and 11 do; only 1 is singular.
    QTest::newRow("English 0") << "english" << 0 << "paste of 0 channels"
                               << refused.arg("17", "0 rows are");
    QTest::newRow("English 11") << "english" << 11 << "paste of 11 channels"
                                << refused.arg("6", "11 rows are");
    // The Chinese rows use one form for every count and still place the same three values.
    QTest::newRow("Chinese 1") << "chinese" << 1 << "粘贴 1 个信道"
                               << "未粘贴任何内容：从信道 16 起放不下这 9 行，只剩 1 行。";
    QTest::newRow("Chinese 2") << "chinese" << 2 << "粘贴 2 个信道"
                               << "未粘贴任何内容：从信道 15 起放不下这 9 行，只剩 2 行。";
}

// A text with a count takes the form of its count: "1 channel", "2 channels"; the
// count fills %n, the other values the numbered places, and Chinese has one form.
void LanguageChoiceTest::pluralForms_followTheCount() {
    QFETCH(QString, language);
    QFETCH(int, count);
    QFETCH(QString, undoName);
    QFETCH(QString, pasteRefused);
    const QStringList folders = {QStringLiteral(VANTREL_BIN_DIR)};
    loadProgramTexts(*LanguageLibrary::open(language, folders));
    // The guard puts English back even when a QCOMPARE returns early, so a failed Chinese row
    // cannot leave later tests in Chinese.
    const auto restoreEnglish =
        qScopeGuard([&folders] { loadProgramTexts(*LanguageLibrary::open("english", folders)); });
    QCOMPARE(programText(ProgramText::StepPasteRows, count), undoName);
    // A Problem carrying a Count must read the same as asking programText for the counted form
    // directly.
    QCOMPARE(describe(Problem(ProgramText::StepPasteRows, {Count{count}})), undoName);
    QCOMPARE(describe(Problem(ProgramText::PasteTooLong, {9, 17 - count, Count{count}})),
             pasteRefused);
    // Without a language file the program's own English forms answer alike.
    const QString english = englishText(ProgramText::StepPasteRows, count);
    // englishText returns the form with %n still in it, chosen only by whether the count is 1.
    QCOMPARE(english,
             QString::fromLatin1(count == 1 ? "paste of %n channel" : "paste of %n channels"));
}

void LanguageChoiceTest::nestedSentence_endsOnce_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("alone");
    QTest::addColumn<QString>("inside");
    QTest::addColumn<QString>("asReason");
    // In Chinese the nested sentence keeps a single closing mark at the very end; in English
    // neither the lone nor the nested form ends in a full stop, and a reason follows its message
    // after a blank line.
    QTest::newRow("Chinese") << "chinese"
                             << "a.qcf 不是普通文件。"
                             << "无法读取 a.qcf：a.qcf 不是普通文件。"
                             << "传输已中止。\n\na.qcf 不是普通文件。";
    QTest::newRow("English") << "english"
                             << "a.qcf is not a regular file"
                             << "cannot read a.qcf: a.qcf is not a regular file"
                             << "The transfer was stopped.\n\na.qcf is not a regular file";
}

// A sentence put into another text ends where the outer one does, with one full stop;
// given as the reason after a message it keeps its own.
void LanguageChoiceTest::nestedSentence_endsOnce() {
    QFETCH(QString, language);
    QFETCH(QString, alone);
    QFETCH(QString, inside);
    QFETCH(QString, asReason);
    const QStringList folders = {QStringLiteral(VANTREL_BIN_DIR)};
    loadProgramTexts(*LanguageLibrary::open(language, folders));
    const Problem notRegular(ProgramText::NotRegularFile, {QStringLiteral("a.qcf")});
    QCOMPARE(describe(notRegular), alone);
    QCOMPARE(describe(Problem(ProgramText::CliCannotRead, {QStringLiteral("a.qcf"), notRegular})),
             inside);
    QCOMPARE(describe(Problem(ProgramText::TransferStopped).withReason(notRegular)), asReason);
    // English is applied again so later tests start from it.
    loadProgramTexts(*LanguageLibrary::open("english", folders));
}

void LanguageChoiceTest::library_missingFile() {
    QTemporaryDir empty;
    QVERIFY(!LanguageLibrary::open("english", {empty.path()}));
    // A file with the right name but bytes that are not a language file is refused too, so open
    // judges the content and not only whether the file exists.
    QFile broken(empty.filePath("chinese.qm"));
    QVERIFY(broken.open(QIODevice::WriteOnly));
    broken.write("not a language file");
    broken.close();
    QVERIFY(!LanguageLibrary::open("chinese", {empty.path()}));
    // Not regular files: refused at once, not waited on (a FIFO) or read without end.
    QCOMPARE(::mkfifo(QFile::encodeName(empty.filePath("english.qm")).constData(), 0600), 0);
    QVERIFY(!LanguageLibrary::open("english", {empty.path()}));
    // A second folder is needed because english.qm in the first one is now a FIFO.
    QTemporaryDir endless;
    QVERIFY(QFile::link("/dev/zero", endless.filePath("english.qm")));
    QVERIFY(!LanguageLibrary::open("english", {endless.path()}));
}

// A name other than the two languages is never turned into a file to load.
void LanguageChoiceTest::library_opensOnlyTheTwoLanguages() {
    QTemporaryDir dir;
    // The copy is a sound language file, so the refusal that follows comes from the name alone;
    // the last line opens the same bytes under english.qm to show this.
    QVERIFY(QFile::copy(VANTREL_BIN_DIR "/english.qm", dir.filePath("other.qm")));
    QVERIFY(!LanguageLibrary::open("other", {dir.path()}));
    // A path passed as the language name is refused even with the real folder to search.
    QVERIFY(!LanguageLibrary::open(dir.filePath("other"), {QStringLiteral(VANTREL_BIN_DIR)}));
    QVERIFY(QFile::copy(VANTREL_BIN_DIR "/english.qm", dir.filePath("english.qm")));
    QVERIFY(LanguageLibrary::open("english", {dir.path()}));
}

void LanguageChoiceTest::cutToBytes_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("bytes");
    QTest::addColumn<QString>("expected");
    QTest::newRow("short stays") << "OFF" << 253 << "OFF";
    // Plain ASCII is one byte per character, so 300 letters are cut to exactly 253.
    QTest::newRow("ascii cut") << QString(300, 'a') << 253 << QString(253, 'a');
    // 84 Chinese characters are 252 bytes; the 85th would need 255.
    QTest::newRow("never inside a character")
        << QString(100, QChar(0x7981)) << 253 << QString(84, QChar(0x7981));
    // Two ASCII letters and one three-byte character make exactly 5 bytes, which fits a limit of 5
    // and is kept whole.
    QTest::newRow("exactly full") << "ab" + QString(1, QChar(0x7981)) << 5
                                  << "ab" + QString(1, QChar(0x7981));
    // The added character lies outside the Basic Multilingual Plane: 4 bytes in UTF-8 and two
    // UTF-16 units. Since 1 + 4 = 5 exceeds 4, the cut keeps only a and never half of the pair.
    QTest::newRow("surrogate pair kept whole") << "a" + QString::fromUtf8("\U0001F4FB") << 4 << "a";
}

void LanguageChoiceTest::cutToBytes() {
    QFETCH(QString, text);
    QFETCH(int, bytes);
    QFETCH(QString, expected);
    // The global qualifier is needed because, inside this member, the bare name would find the
    // test slot cutToBytes.
    QCOMPARE(::cutToBytes(text, bytes), expected);
}

void LanguageChoiceTest::startupLanguage_data() {
    QTest::addColumn<QString>("asked");
    QTest::addColumn<QByteArray>("log"); // "-" for no file
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("expected");
    const QByteArray title = "Title: Vantrel Programming Software";
    // A second line equal to the title picks English even under a Chinese locale; CRLF, LF and a
    // lone CR each end a line.
    QTest::newRow("exact second line") << ""
                                       << "[setup]\r\n" + title + "\r\n"
                                       << "zh_CN"
                                       << "english";
    QTest::newRow("LF lines") << ""
                              << "x\n" + title << "zh_CN"
                              << "english";
    QTest::newRow("CR lines") << ""
                              << "x\r" + title + "\r"
                              << "zh_CN"
                              << "english";
    // Any other second line picks Chinese even under an English locale. This covers a second line
    // that differs by a trailing blank or by case, an empty second line, and a title that sits on
    // the first line.
    QTest::newRow("trailing blank") << ""
                                    << "x\n" + title + " \n"
                                    << "en_US"
                                    << "chinese";
    QTest::newRow("other case") << ""
                                << "x\n" + title.toLower() << "en_US"
                                << "chinese";
    QTest::newRow("on the first line") << "" << title + "\nmore\n"
                                       << "en_US"
                                       << "chinese";
    QTest::newRow("empty second line") << "" << QByteArray("x\n\n") << "en_US"
                                       << "chinese";
    // The title followed by one line break counts as a single line, unlike x\n\n, which has an
    // empty second line; with no second line the locale decides.
    QTest::newRow("one line, English locale") << "" << title + "\n"
                                              << "en_GB"
                                              << "english";
    QTest::newRow("one line, Chinese locale") << "" << QByteArray("x") << "zh_TW"
                                              << "chinese";
    // An empty file or no file falls back to the locale: zh_CN and zh_TW give Chinese, while
    // en_GB, de_DE and C give English.
    QTest::newRow("empty file") << "" << QByteArray("") << "de_DE"
                                << "english";
    QTest::newRow("no file, Chinese locale") << "" << QByteArray("-") << "zh_CN"
                                             << "chinese";
    QTest::newRow("no file, C locale") << "" << QByteArray("-") << "C"
                                       << "english";
    // A language asked for overrides the log, whose second line here would give English.
    QTest::newRow("asked wins") << "chinese"
                                << "x\n" + title << "en_US"
                                << "chinese";
}

void LanguageChoiceTest::startupLanguage() {
    QFETCH(QString, asked);
    QFETCH(QByteArray, log);
    QFETCH(QString, locale);
    QFETCH(QString, expected);
    QTemporaryDir dir;
    const QString path = dir.filePath("install.Log");
    // The row value - leaves the path pointing at no file.
    if (log != "-") {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(log);
    }
    QCOMPARE(chooseStartupLanguage(asked, path, locale), expected);
}

// Only non-GUI Qt classes are used, so the main needs no widget application.
QTEST_GUILESS_MAIN(LanguageChoiceTest)
#include "test_language_choice.moc"

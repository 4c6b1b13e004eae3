/*
 * Tests the codeplug file kept in QcfFile. It covers a full round trip from a Codeplug through
 * qcfFromCodeplug, save, load and applyQcf, and a byte-for-byte save against a stored example. It
 * also checks parsing by line position, carrying switch words into the applied language, and
 * refusals. The helpers build files as GBK lines ended by CR LF: a 13-line head (header, two
 * blanks, band, seven option lines, two spacers) and then sixteen channel lines, 29 lines in all.
 * Failing loads and saves are judged by their whole problemText message and by the QcfFile, old
 * file or folder staying as it was.
 */
#include "codeplug/codeplug.h"
#include "file/codeplug_file.h"
#include "file/gbk_text.h"
#include "file/qcf_file.h"
#include "i18n/vocabulary.h"
#include "support/file_bytes.h"
#include "support/problem_text.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>
#include <csignal>
#include <sys/resource.h>
#include <unistd.h>

using namespace vantrel;

// The codeplug file: writing it, reading it by position, refusing bad files.
class QcfFileTest : public QObject {
    Q_OBJECT
private slots:
    void saveThenOpen_restoresEverything();
    void save_writesExampleByteForByte();
    void open_readsByPosition_data();
    void open_readsByPosition();
    void open_carriesWordsIntoCurrentLanguage_data();
    void open_carriesWordsIntoCurrentLanguage();
    void wordLanguage_followsTheFile();
    void openBadContent_changesNothing_data();
    void openBadContent_changesNothing();
    void openUnreadable_changesNothing_data();
    void openUnreadable_changesNothing();
    void saveFailure_keepsOldFile_data();
    void saveFailure_keepsOldFile();
};

namespace {

using Cells = QStringList; // the seven values of one row

// One channel with both frequencies at 145.00000 and its switch and power cells in Chinese words;
// several tests expect exactly this row back.
const Cells kChannel1 = {"145.00000", "禁用", "145.00000", "禁用", "高功率", "启用", "禁用"};

// Fills columns 1 to 7 of a table row from the list; QStringList::value gives an empty string past
// the end, so a shorter list leaves the later columns empty.
void setRow(ChannelTable& table, int row, const Cells& cells) {
    for (int column = 1; column <= 7; ++column)
        table.setCell(column, row, cells.value(column - 1));
}

// "row=v1|v2|..|v7" for each non-empty row: a compact picture of the channels.
QStringList filledRows(const ChannelRows& cells) {
    QStringList rows;
    // Rows are indexed 0 to 15 here but labelled 1 to 16, matching the table's row numbers used in
    // setRow.
    for (int row = 0; row < 16; ++row) {
        const QStringList values(cells[row].values.begin(), cells[row].values.end());
        // Joining with nothing is empty only when all seven values are empty, so such a row is
        // left out; row index 0 holding kChannel1 gives "1=145.00000|禁用|145.00000|…".
        if (!values.join(QString()).isEmpty())
            rows << QStringLiteral("%1=%2").arg(row + 1).arg(values.join('|'));
    }
    return rows;
}

// Every text the tests convert has a GBK form, so the conversion's value is taken directly.
QByteArray gbk(const QString& text) {
    return toGbk(text).value();
}

// Lines ended by CR LF, in GBK.
QByteArray fileOf(const QStringList& lines) {
    QByteArray bytes;
    for (const QString& line : lines)
        bytes += gbk(line) + "\r\n";
    return bytes;
}

QString channelLine(int number, const Cells& cells) {
    // The number is zero-padded to two digits, e.g. 9 gives "CH09 | "; each cell, empty ones too,
    // is then followed by " | ".
    QString line = QStringLiteral("CH%1 | ").arg(number, 2, 10, QLatin1Char('0'));
    for (int column = 0; column < 7; ++column)
        line += cells.value(column) + QStringLiteral(" | ");
    return line;
}

// A well-formed file: header, band, options at the cleared values, the given channel
// lines (all sixteen empty when none are given).
QStringList exampleLines(const QString& bandLine = "BAND 136-174MHz",
                         QStringList channels = QStringList()) {
    QStringList lines = {"PX-4410 MEMORY CHANNEL",
                         "",
                         "",
                         bandLine,
                         "Squelch 2 2",
                         "BatSave 1 启用",
                         "TxT.O.T 3 3分钟",
                         "SCAN 1 禁用",
                         "TONE 1 启用",
                         "BAO 1 启用",
                         "VOICE 0 中文男声",
                         "",
                         ""};
    // Without given channels, CH01 to CH16 are written with seven empty cells each.
    if (channels.isEmpty())
        for (int number = 1; number <= 16; ++number)
            channels << channelLine(number, {});
    return lines + channels;
}

// A file content that differs from every default, to see that nothing changed.
QcfFile sentinel() {
    QcfFile file;
    file.band = QStringLiteral("400-470MHz");
    file.optionIndexes = {9, 0, 7, 4, 0, 0, 0};
    file.channels[15] = {"440.00000", "D754I", "", "OFF", "Low", "OFF", "ON"};
    return file;
}

// Compares the three fields that sentinel sets and the tests inspect.
bool sameContent(const QcfFile& a, const QcfFile& b) {
    return a.band == b.band && a.optionIndexes == b.optionIndexes && a.channels == b.channels;
}

} // namespace

// The opened codeplug starts with only the default band, so the file's 400-470MHz must be added to
// the band list and selected by applyQcf.
void QcfFileTest::saveThenOpen_restoresEverything() {
    Codeplug saved;
    saved.bands.append(BandList::DefaultBand);
    saved.bands.append(QStringLiteral("400-470MHz"));
    saved.bands.select(1);
    saved.options.setIndexes({9, 0, 7, 4, 0, 0, 0});
    setRow(saved.channels, 1, kChannel1);
    // Row 2 has a decimal comma in its frequency and row 16 is the last row; whatever save writes
    // for them must read back to the same cells.
    setRow(saved.channels, 2, {"136,00625", "D023N", "", "254.1", "低功率", "禁用", "启用"});
    setRow(saved.channels, 16,
           {"550.00000", "67.0", "100.00000", "D754I", "高功率", "启用", "启用"});

    QTemporaryDir dir;
    const QString path = dir.filePath("saved.qcf");
    QVERIFY(qcfFromCodeplug(saved).save(path).ok());

    QcfFile file;
    const Result<> loaded = file.load(path);
    QVERIFY2(loaded.ok(), qPrintable(problemText(loaded)));
    Codeplug opened;
    opened.bands.append(BandList::DefaultBand);
    opened.bands.select(0);
    // The saved cells use Chinese words, so applying the Chinese vocabulary keeps them as written.
    applyQcf(file, opened, vocabularyOf(Language::Chinese));

    QCOMPARE(opened.bands.selectedText(), QStringLiteral("400-470MHz"));
    QCOMPARE(opened.options.indexes(), saved.options.indexes());
    QCOMPARE(filledRows(rowsOf(opened.channels)), filledRows(rowsOf(saved.channels)));
    // Only rows 1, 2 and 16 were set, so a fourth filled row would mean the load invented content.
    QCOMPARE(filledRows(rowsOf(opened.channels)).size(), 3);
}

void QcfFileTest::save_writesExampleByteForByte() {
    Codeplug codeplug;
    codeplug.bands.append(BandList::DefaultBand);
    codeplug.bands.select(0);
    // The stored example carries the cleared option values, so options and channels are reset
    // before row 1 is filled.
    ClearCodeplug(codeplug.options, codeplug.channels);
    setRow(codeplug.channels, 1, kChannel1);

    QTemporaryDir dir;
    const QString path = dir.filePath("example"); // no extension is added
    QVERIFY(qcfFromCodeplug(codeplug).save(path).ok());
    const QByteArray expected = readAll(QStringLiteral(VANTREL_TEST_DATA "/example.qcf"));
    // An empty read means the example file is missing; the check stops there instead of comparing
    // against nothing.
    QVERIFY(!expected.isEmpty());
    QCOMPARE(readAll(path), expected);
}

// Each row gives raw file bytes, the band parse should yield and the filledRows picture of the
// channels.
void QcfFileTest::open_readsByPosition_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("band");
    QTest::addColumn<QStringList>("rows");

    QStringList channels;
    for (int number = 1; number <= 16; ++number)
        channels << channelLine(number, {});
    const QString row1 = "1=" + kChannel1.join('|');

    // The third channel line is numbered CH09 yet must fill row 3: a row comes from the line's
    // place, not from its number.
    channels[2] = channelLine(9, kChannel1);
    QTest::newRow("the third line fills row 3 whatever number it carries")
        << fileOf(exampleLines("BAND 136-174MHz", channels)) << "136-174MHz"
        << QStringList{"3=" + kChannel1.join('|')};

    channels = exampleLines().mid(13);
    // The first field is empty, so the row stays empty even though later fields hold text.
    channels[0] = "CH01 |  | 88.5 | 145.00000 | OFF | High | ON | OFF | ";
    QTest::newRow("an empty-row line keeps its row empty despite text after it")
        << fileOf(exampleLines("BAND 136-174MHz", channels)) << "136-174MHz" << QStringList();

    channels = exampleLines().mid(13);
    channels[0] = channelLine(1, kChannel1);
    channels[15] = channelLine(16, kChannel1);
    // The file stops after its first channel line; channels[15] is filled only for the next data
    // row.
    QTest::newRow("a short file leaves the later rows empty")
        << fileOf(exampleLines().mid(0, 13) + channels.mid(0, 1)) << "136-174MHz"
        << QStringList{row1};
    QTest::newRow("lines after the 29th are not read")
        << fileOf(exampleLines("BAND 136-174MHz", channels)) + "CH17 | \xff\xff | \r\n"
        << "136-174MHz" << QStringList{row1, "16=" + kChannel1.join('|')};

    channels = exampleLines().mid(13);
    // "88.5" has no " | " after it, so only the first field is read: one frequency and six empty
    // cells.
    channels[0] = "CH01 | 145.00000 | 88.5";
    QTest::newRow("a field without its separator after it is not read")
        << fileOf(exampleLines("BAND 136-174MHz", channels)) << "136-174MHz"
        << QStringList{"1=145.00000||||||"};

    // The band is the first ten characters after "BAND ", e.g. "136-174MHz and more" gives
    // "136-174MHz".
    QTest::newRow("a longer band line is cut to ten characters")
        << fileOf(exampleLines("BAND 136-174MHz and more")) << "136-174MHz" << QStringList();
    QTest::newRow("the widest band")
        << fileOf(exampleLines("BAND 100-550MHz")) << "100-550MHz" << QStringList();

    QStringList lines = exampleLines();
    lines[0] = "SOMETHING ELSE";
    // The keyword is replaced but index 2 kept, so the options still parse to the cleared indexes.
    lines[4] = "xxxxxxx 2 anything";
    lines[11] = "not empty";
    QTest::newRow("header, keywords and spacer lines are not compared")
        << fileOf(lines) << "136-174MHz" << QStringList();

    QByteArray lfOnly =
        fileOf(exampleLines("BAND 136-174MHz", QStringList{channelLine(1, kChannel1)}));
    lfOnly.replace("\r\n", "\n");
    lfOnly.chop(1); // and no end on the last line
    QTest::newRow("LF line ends, last line unended") << lfOnly << "136-174MHz" << QStringList{row1};
}

// Parsing into the sentinel must overwrite band, options and channels, so its row 16 disappears
// unless the file fills it.
void QcfFileTest::open_readsByPosition() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, band);
    QFETCH(QStringList, rows);
    QcfFile file = sentinel();
    const Result<> result = file.parse(bytes);
    QVERIFY2(result.ok(), qPrintable(problemText(result)));
    QCOMPARE(file.band, band);
    // Every data row keeps the option indexes at the cleared values, so the options must always
    // read back cleared.
    QCOMPARE(file.optionIndexes, FunctionOptions::ClearedIndexes);
    QCOMPARE(filledRows(file.channels), rows);
}

// fileRow is the channel as stored in the file, current the language applied before opening, and
// row the cells the table should then show.
void QcfFileTest::open_carriesWordsIntoCurrentLanguage_data() {
    QTest::addColumn<QStringList>("fileRow");
    QTest::addColumn<int>("current"); // -1: no language applied yet
    QTest::addColumn<QStringList>("row");
    const QStringList english = {"145.00000", "OFF", "", "OFF", "High", "ON", "OFF"};
    const QStringList chinese = {"145.00000", "禁用", "", "禁用", "高功率", "启用", "禁用"};
    const int zh = int(Language::Chinese);
    const int en = int(Language::English);
    QTest::newRow("English file, Chinese applied") << english << zh << chinese;
    QTest::newRow("Chinese file, English applied") << chinese << en << english;
    QTest::newRow("same language stays") << english << en << english;
    QTest::newRow("no language applied: as stored") << english << -1 << english;
    // Tone columns 2 and 4 translate only the off word, so "ON" and "Low" stay there, while the
    // power and switch columns translate "Low", "OFF" and "ON".
    QTest::newRow("only OffWord is a tone word")
        << QStringList{"145.00000", "ON", "", "Low", "Low", "OFF", "ON"} << zh
        << QStringList{"145.00000", "ON", "", "Low", "低功率", "禁用", "启用"};
}

void QcfFileTest::open_carriesWordsIntoCurrentLanguage() {
    QFETCH(QStringList, fileRow);
    QFETCH(int, current);
    QFETCH(QStringList, row);
    QcfFile file;
    QVERIFY(file.parse(fileOf(exampleLines("BAND 136-174MHz", {channelLine(1, fileRow)}))).ok());
    Codeplug codeplug;
    // A default VocabularyWords stands for no language applied, and the cells keep the file's
    // words.
    const VocabularyWords words = current < 0 ? VocabularyWords() : vocabularyOf(Language(current));
    applyQcf(file, codeplug, words);
    QCOMPARE(filledRows(rowsOf(codeplug.channels)), QStringList{"1=" + row.join('|')});
    QCOMPARE(codeplug.bands.entries(), QStringList{"136-174MHz"}); // the missing band was added
    QCOMPARE(codeplug.bands.selectedIndex(), 0);
}

void QcfFileTest::wordLanguage_followsTheFile() {
    QcfFile file;
    QVERIFY(file.parse(fileOf(exampleLines())).ok());
    QCOMPARE(wordLanguageOf(file), Language::Chinese);
    QStringList lines = exampleLines();
    // With no channel lines to look at, the BatSave word alone turns the file's word language to
    // English.
    lines[5] = "BatSave 1 ON"; // saved while English was applied, no channels
    QVERIFY(file.parse(fileOf(lines)).ok());
    QCOMPARE(wordLanguageOf(file), Language::English);
}

void QcfFileTest::openBadContent_changesNothing_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("message");
    auto withLine = [](int index, const QString& text) {
        QStringList lines = exampleLines();
        lines[index] = text;
        return fileOf(lines);
    };
    const QString notBand = "bad.qcf, line 4: '%1' is not a model such as 136-174MHz within 100 "
                            "to 550 MHz";
    // Only the first three lines: the missing band line reads as an empty band.
    QTest::newRow("no band line") << fileOf(exampleLines().mid(0, 3)) << notBand.arg("");
    QTest::newRow("a blank band line") << withLine(3, "") << notBand.arg("");
    QTest::newRow("no band after the keyword") << withLine(3, "BAND ") << notBand.arg("");
    QTest::newRow("letters for numbers")
        << withLine(3, "BAND abc-defMHz") << notBand.arg("abc-defMHz");
    QTest::newRow("a short band") << withLine(3, "BAND 430") << notBand.arg("430");
    // The ten-place cut falls inside the two-byte GBK character after "136-174MH", so only the
    // nine whole characters before it are quoted.
    QTest::newRow("a character cut by the tenth position")
        << withLine(3, "BAND 136-174MH频段") << notBand.arg("136-174MH");
    QTest::newRow("above 550 MHz") << withLine(3, "BAND 400-600MHz") << notBand.arg("400-600MHz");
    QTest::newRow("below 100 MHz") << withLine(3, "BAND 066-088MHz") << notBand.arg("066-088MHz");
    QTest::newRow("upside down") << withLine(3, "BAND 470-400MHz") << notBand.arg("470-400MHz");
    // Bytes that are not GBK on the band line are refused as text before any band check.
    QTest::newRow("band bytes that are not GBK")
        << fileOf(exampleLines().mid(0, 3)) + "BAND \xff\xff\xff-174MHz\r\n"
        << "bad.qcf, line 4: the line holds bytes that are not GBK text";

    QTest::newRow("index -1") << withLine(4, "Squelch -1 ")
                              << "bad.qcf, line 5: the Squelch value '-1' is not one of 0 to 9";
    // The whole value after the keyword is checked, so "10" is refused instead of being taken as
    // its first digit.
    QTest::newRow("two digits read as one before")
        << withLine(4, "Squelch 10")
        << "bad.qcf, line 5: the Squelch value '10' is not one of 0 to 9";
    QTest::newRow("a letter") << withLine(8, "TONE x 启用")
                              << "bad.qcf, line 9: the TONE value 'x' is not one of 0 to 1";
    QTest::newRow("index missing")
        << withLine(10, "VOICE") << "bad.qcf, line 11: the VOICE value '' is not one of 0 to 4";
    QTest::newRow("a digit beyond the list")
        << withLine(5, "BatSave 5 启用")
        << "bad.qcf, line 6: the BatSave value '5' is not one of 0 to 1";
    // A 4000-character value is quoted by its first 40 characters and an ellipsis.
    QTest::newRow("a huge value is quoted short")
        << withLine(6, "TxT.O.T " + QString(4000, 'x'))
        << "bad.qcf, line 7: the TxT.O.T value '" + QString(40, 'x') + "…' is not one of 0 to 7";
    QTest::newRow("a file that ends before the options")
        << fileOf(exampleLines().mid(0, 8))
        << "bad.qcf, line 9: the TONE value '' is not one of 0 to 1";
    // An empty file fails first at the band line.
    QTest::newRow("an empty file") << QByteArray() << notBand.arg("");
    QTest::newRow("a cell that is not GBK")
        << fileOf(exampleLines().mid(0, 13)) + "CH01 | 145.00000 | \xff\xff | \r\n"
        << "bad.qcf, line 14: the line holds bytes that are not GBK text";
}

// The load goes into the sentinel, and a refused file must leave every field of it unchanged.
void QcfFileTest::openBadContent_changesNothing() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, message);
    QTemporaryDir dir;
    const QString path = dir.filePath("bad.qcf");
    writeAll(path, bytes);
    QcfFile file = sentinel();
    QCOMPARE(problemText(file.load(path)), message);
    QVERIFY(sameContent(file, sentinel()));
}

void QcfFileTest::openUnreadable_changesNothing_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("message"); // PATH stands for the file's path
    QTest::newRow("missing file") << "missing.qcf"
                                  << "PATH: No such file or directory";
    QTest::newRow("a folder") << "."
                              << "PATH is not a regular file";
}

void QcfFileTest::openUnreadable_changesNothing() {
    QFETCH(QString, name);
    QFETCH(QString, message);
    QTemporaryDir dir;
    QcfFile file = sentinel();
    const QString path = dir.filePath(name);
    // PATH in the expected message becomes the full path inside the temporary folder.
    QCOMPARE(problemText(file.load(path)), message.replace(QLatin1String("PATH"), path));
    QVERIFY(sameContent(file, sentinel()));
}

void QcfFileTest::saveFailure_keepsOldFile_data() {
    QTest::addColumn<QString>("failure");
    QTest::addColumn<QString>("message"); // PATH stands for the file's path
    QTest::newRow("read-only folder") << "read-only"
                                      << "PATH: Permission denied";
    QTest::newRow("write cut short by the size limit") << "size-limit"
                                                       << "PATH: File too large";
    QTest::newRow("text without a GBK form")
        << "not-gbk" << QStringLiteral("'\U0001F4FB' cannot be written in the GBK character set");
}

// Each failure must leave the previous file byte for byte and no other file in its folder.
void QcfFileTest::saveFailure_keepsOldFile() {
    QFETCH(QString, failure);
    QFETCH(QString, message);
    // The superuser ignores permission bits, so the read-only case would not fail.
    if (failure == "read-only" && geteuid() == 0)
        QSKIP("file permissions do not bind the superuser");
    QTemporaryDir dir;
    const QString path = dir.filePath("old.qcf");
    const QByteArray old = "the previous file";
    writeAll(path, old);

    QcfFile file = sentinel();
    // The unencodable character goes into row 1's first cell.
    if (failure == "not-gbk")
        file.channels[0].values[0] = QStringLiteral("\U0001F4FB");
    Result<> result;
    if (failure == "read-only") {
        // Without write permission on the folder no file can be created in it; the permission is
        // given back right after the save so QTemporaryDir can remove the folder.
        QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
        result = file.save(path);
        QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                              QFileDevice::ExeOwner);
    } else if (failure == "size-limit") {
        // A full disk as any user meets it: writes stop short with EFBIG.
        rlimit saved{};
        QCOMPARE(getrlimit(RLIMIT_FSIZE, &saved), 0);
        rlimit small = saved;
        // The file is longer than 64 bytes (its head alone is), so the write stops part way with
        // EFBIG.
        small.rlim_cur = 64;
        // Exceeding the limit also raises SIGXFSZ, which would end the process; it is ignored
        // during the save and the previous handler is put back afterwards.
        const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
        QCOMPARE(setrlimit(RLIMIT_FSIZE, &small), 0);
        result = file.save(path);
        // Restored before any check, so a failing comparison cannot leave the process limited.
        setrlimit(RLIMIT_FSIZE, &saved);
        std::signal(SIGXFSZ, previousHandler);
    } else {
        result = file.save(path);
    }

    QVERIFY(!result.ok());
    QCOMPARE(problemText(result), message.replace(QLatin1String("PATH"), path));
    QCOMPARE(readAll(path), old);
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"old.qcf"}); // no leftovers
}

// Runs the tests under a QCoreApplication, since no widgets are shown.
QTEST_GUILESS_MAIN(QcfFileTest)
#include "test_qcf_file.moc"

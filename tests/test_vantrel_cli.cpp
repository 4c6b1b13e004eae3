/*
 * Runs the built vantrel-cli as a separate process through runCli and checks its exit status,
 * standard output and standard error word for word. Each test builds its inputs in a
 * QTemporaryDir, often starting from the example.qcf fixture, and reads written files back with
 * QcfFile to compare them field by field. The expected statuses are 0 for success, 1 for a diff
 * that found changes, 2 for a refused command line and 3 for files that cannot be read, parsed or
 * written. Only outputThatCannotBeWritten starts the program itself, because it needs standard
 * output sent to a full device.
 */
#include "file/qcf_file.h"
#include "support/file_bytes.h"

#include <QFile>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <QtTest>
#include <sys/stat.h>

#include "support/cli_run.h"

using namespace vantrel;

// vantrel-cli run as a user runs it: the built program, its exit status and stderr.
class VantrelCliTest : public QObject {
    Q_OBJECT
private slots:
    void exportThenImport_replacesChannelsKeepsBase();
    void failures_data();
    void failures();
    void help_namesEveryCommand();
    void languageOption_sameForEveryCommand_data();
    void languageOption_sameForEveryCommand();
    void help_ofOneCommand_data();
    void help_ofOneCommand();
    void genericCsv_exportThenImportKeepsTheChannels();
    void genericCsv_pastSixteenImportsWithANote();
    void genericCsv_locationsPickRowsInOrder();
    void genericCsv_fixtureNamesSkippedRowsAndTheBand();
    void diff_listsTheChangedCells_data();
    void diff_listsTheChangedCells();
    void show_printsTheCodeplugAsATable();
    void controlBytesArePrintedEscaped();
    void outputThatCannotBeWritten_data();
    void outputThatCannotBeWritten();
};

namespace {

// Built by joining string literals, so VANTREL_TEST_DATA must expand to a string literal at
// compile time.
const QString kExample = QStringLiteral(VANTREL_TEST_DATA "/example.qcf");

// True as soon as one UTF-16 unit falls in U+4E00 to U+9FFF, the CJK Unified Ideographs block: a
// Chinese usage line gives true, an English one false. This is enough to tell which language a
// message is in.
bool holdsChinese(const QString& text) {
    for (QChar c : text)
        if (c.unicode() >= 0x4e00 && c.unicode() <= 0x9fff)
            return true;
    return false;
}

} // namespace

// The own CSV layout round trip: export, append a row for channel 3, import onto the same base.
// Band and options must come from the base file untouched.
void VantrelCliTest::exportThenImport_replacesChannelsKeepsBase() {
    // Removed with everything in it when it leaves scope, so no test leaves files behind.
    QTemporaryDir dir;
    const QString csv = dir.filePath("channels.csv");
    CliRun run = runCli({"export-csv", kExample, csv});
    QCOMPARE(run.status, 0);
    QVERIFY(run.err.isEmpty());
    // The example holds a single channel, so the export is the header plus one row, with CRLF line
    // ends.
    QCOMPARE(readAll(csv),
             QByteArray("Channel,Frequency1,Tone1,Frequency2,Tone2,Power,SwitchA,SwitchB\r\n"
                        "1,145.00000,OFF,145.00000,OFF,High,ON,OFF\r\n"));

    // Channel 3 has an empty Frequency2 and an RX of 430.025 MHz, outside the base's 136-174MHz
    // model, so the import succeeds with a warning rather than failing.
    writeAll(csv, readAll(csv) + "3,430.02500,D023N,,OFF,Low,OFF,ON\r\n");
    const QString out = dir.filePath("out.qcf");
    // --lang after the positional arguments: the messages follow it, while the words written into
    // the file follow the base file's language.
    run = runCli({"import-csv", csv, kExample, out, "--lang", "english"});
    QCOMPARE(run.status, 0);
    QCOMPARE(run.err, QStringLiteral("vantrel-cli: Warning: channels outside the range of model "
                                     "136-174MHz: 3 (430.02500)\n"));

    QcfFile base;
    QVERIFY(base.load(kExample).ok());
    QcfFile written;
    QVERIFY(written.load(out).ok());
    QCOMPARE(written.band, base.band);
    QCOMPARE(written.optionIndexes, base.optionIndexes);
    QCOMPARE(written.optionTexts, base.optionTexts);
    ChannelRows expected = base.channels; // the base is Chinese, so are the new words
    // Cells in the CSV's order, without the channel number: RX freq, RX tone, TX freq, TX tone,
    // power, switch A, switch B. The CSV's OFF, Low, OFF, ON come out as the base file's Chinese
    // words.
    expected[2] = {"430.02500", "D023N", "", "禁用", "低功率", "禁用", "启用"};
    QVERIFY(written.channels == expected);
}

// "@" stands for the temporary directory; failures() replaces it in both the arguments and the
// expected message.
void VantrelCliTest::failures_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("error");
    QTest::newRow("no command") << QStringList() << 2
                                << "vantrel-cli: no command given (see vantrel-cli --help)\n";
    QTest::newRow("unknown command")
        << QStringList{"frobnicate"} << 2
        << "vantrel-cli: unknown command 'frobnicate' (see vantrel-cli --help)\n";
    QTest::newRow("help with more after it")
        << QStringList{"-h", "extra"} << 2 << "vantrel-cli: usage: vantrel-cli -h\n";
    QTest::newRow("long help with more after it")
        << QStringList{"--help", "extra"} << 2 << "vantrel-cli: usage: vantrel-cli --help\n";
    QTest::newRow("missing argument")
        << QStringList{"import-csv", "in.csv", "base.qcf"} << 2
        << "vantrel-cli: usage: vantrel-cli import-csv [--locations LIST] IN.csv BASE.qcf OUT.qcf "
           "[--lang chinese|english]\n";
    QTest::newRow("missing qcf")
        << QStringList{"export-csv", "@/missing.qcf", "@/out.csv"} << 3
        << "vantrel-cli: cannot read @/missing.qcf: No such file or directory\n";
    // This message names the file by its bare name, so the "@" replacement leaves it as it is.
    QTest::newRow("qcf with a bad band")
        << QStringList{"export-csv", "@/bad.qcf", "@/out.csv"} << 3
        << "vantrel-cli: bad.qcf, line 4: 'abc-defMHz' is not a model such as 136-174MHz "
           "within 100 to 550 MHz\n";
    QTest::newRow("qcf with an overlong line")
        << QStringList{"export-csv", "@/long.qcf", "@/out.csv"} << 3
        << "vantrel-cli: @/long.qcf, line 2: the line is longer than 4096 bytes\n";
    QTest::newRow("bad csv row")
        << QStringList{"import-csv", "@/bad.csv", kExample, "@/out.qcf"} << 3
        << "vantrel-cli: cannot read @/bad.csv: Line 3, column 6: 'Medium' is not High or Low\n";
    QTest::newRow("unknown csv format")
        << QStringList{"export-csv", "--format", "fancy", kExample, "@/out.csv"} << 2
        << "vantrel-cli: --format takes own or generic, not 'fancy'\n";
    QTest::newRow("export without its output")
        << QStringList{"export-csv", "--format", "generic", kExample} << 2
        << "vantrel-cli: usage: vantrel-cli export-csv [--format own|generic] FILE.qcf "
           "OUT.csv\n";
    // Both rows are refused and each is named with its line; with no row left to import the status
    // is 3.
    QTest::newRow("no generic row can be imported")
        << QStringList{"import-csv", "@/bad-generic.csv", kExample, "@/out.qcf"} << 3
        << "vantrel-cli: location 1: '1145.000000' is not a frequency from 100.00000 to "
           "550.00000 MHz (line 2)\nvantrel-cli: location 2: 'Sideways' is not a duplex of the "
           "generic channel CSV (empty, +, -, split or off) (line 3)\n";
    QTest::newRow("location list that is none")
        << QStringList{"import-csv",        "--locations", "1,x",
                       "@/bad-generic.csv", kExample,      "@/out.qcf"}
        << 2 << "vantrel-cli: '1,x' is not a list of locations such as 1-5,12,58\n";
    // 2-4 asks for locations 2, 3 and 4, but bad-generic.csv holds only 1 and 2, so 3 is the first
    // one named.
    QTest::newRow("location not in the file")
        << QStringList{"import-csv",        "--locations", "2-4",
                       "@/bad-generic.csv", kExample,      "@/out.qcf"}
        << 2 << "vantrel-cli: location 3 is not in the file\n";
    // good.csv is in the own layout (its header starts with Channel), and there --locations is
    // refused with the usage line.
    QTest::newRow("location list for our own layout")
        << QStringList{"import-csv", "--locations", "1", "@/good.csv", kExample, "@/out.qcf"} << 2
        << "vantrel-cli: usage: vantrel-cli import-csv [--locations LIST] IN.csv BASE.qcf OUT.qcf "
           "[--lang chinese|english]\n";
    QTest::newRow("diff of a missing file")
        << QStringList{"diff", kExample, "@/missing.qcf"} << 3
        << "vantrel-cli: cannot read @/missing.qcf: No such file or directory\n";
    QTest::newRow("diff of one file")
        << QStringList{"diff", kExample} << 2
        << "vantrel-cli: wrong arguments for 'diff' (see vantrel-cli --help)\n";
    QTest::newRow("unwritable output")
        << QStringList{"export-csv", kExample, "@/missing/out.csv"} << 3
        << "vantrel-cli: cannot write @/missing/out.csv: No such file or directory\n";
    // Only regular files: a FIFO would hang the tool, a save onto a device replace it.
    QTest::newRow("export from a fifo") << QStringList{"export-csv", "@/fifo", "@/out.csv"} << 3
                                        << "vantrel-cli: @/fifo is not a regular file\n";
    QTest::newRow("import from a fifo")
        << QStringList{"import-csv", "@/fifo", kExample, "@/out.qcf"} << 3
        << "vantrel-cli: @/fifo is not a regular file\n";
    // /dev/null is a character device, so it is refused as output rather than written over.
    QTest::newRow("export onto a device") << QStringList{"export-csv", kExample, "/dev/null"} << 3
                                          << "vantrel-cli: /dev/null is not a regular file\n";
    QTest::newRow("import onto a fifo")
        << QStringList{"import-csv", "@/good.csv", kExample, "@/fifo"} << 3
        << "vantrel-cli: @/fifo is not a regular file\n";
}

// Each row gets fresh inputs: three CSVs, a FIFO, a qcf whose band text cannot be read and a qcf
// with an overlong second line.
void VantrelCliTest::failures() {
    QFETCH(QStringList, arguments);
    QFETCH(int, status);
    QFETCH(QString, error);
    QTemporaryDir dir;
    writeAll(dir.filePath("bad.csv"),
             "Channel,Frequency1,Tone1,Frequency2,Tone2,Power,SwitchA,SwitchB\n"
             "1,145.00000,OFF,145.00000,OFF,High,ON,OFF\n"
             "2,146.00000,OFF,,OFF,Medium,ON,OFF\n");
    writeAll(dir.filePath("good.csv"),
             "Channel,Frequency1,Tone1,Frequency2,Tone2,Power,SwitchA,SwitchB\n"
             "1,145.00000,OFF,145.00000,OFF,High,ON,OFF\n");
    // Location 1's frequency is out of range and location 2's duplex is unknown, so no row of this
    // file can be imported.
    writeAll(dir.filePath("bad-generic.csv"), "Location,Name,Frequency,Duplex,Offset\n"
                                              "1,,1145.000000,,\n"
                                              "2,,145.000000,Sideways,0.6\n");
    // mkfifo returns 0 on success; the test never opens the FIFO itself.
    QCOMPARE(::mkfifo(QFile::encodeName(dir.filePath("fifo")).constData(), 0600), 0);
    QByteArray badBand = readAll(kExample);
    // Needs the exact text "BAND 136-174MHz" in example.qcf; without it the copy would keep a
    // valid band and the row would fail.
    badBand.replace("BAND 136-174MHz", "BAND abc-defMHz");
    writeAll(dir.filePath("bad.qcf"), badBand);
    writeAll(dir.filePath("long.qcf"), "x\n" + QByteArray(5000, 'x') + "\n");
    arguments.replaceInStrings("@", dir.path());
    const CliRun run = runCli(arguments);
    QCOMPARE(run.status, status);
    QCOMPARE(run.err, error.replace("@", dir.path()));
    // For every row, a failed run leaves neither output file behind.
    QVERIFY(!QFile::exists(dir.filePath("out.qcf")));
    QVERIFY(!QFile::exists(dir.filePath("out.csv")));
}

// The general help names each command's synopsis, the shared options and an exit status section.
// -h and --help with the same --lang must print the same text.
void VantrelCliTest::help_namesEveryCommand() {
    const CliRun run = runCli({"--help"});
    QCOMPARE(run.status, 0);
    QVERIFY(run.out.contains("export-csv [--format own|generic] FILE.qcf OUT.csv"));
    QVERIFY(run.out.contains("diff A.qcf B.qcf | --port DEVICE FILE.qcf"));
    QVERIFY(run.out.contains("show FILE.qcf"));
    QVERIFY(run.out.contains("[--quiet]"));
    QVERIFY(run.out.contains("[--force]"));
    QVERIFY(run.out.contains("import-csv [--locations LIST] IN.csv BASE.qcf OUT.qcf"));
    QVERIFY(run.out.contains("Exit status"));
    // Help may name the language it speaks, and nothing else.
    const CliRun english = runCli({"--help", "--lang", "english"});
    QCOMPARE(english.status, 0);
    QCOMPARE(runCli({"-h", "--lang", "english"}).out, english.out);
    QVERIFY(english.out.contains("Exit status"));
}

// Each command alone, without its required arguments, is a usage error with status 2. list-ports
// needs none, so an extra word makes it wrong.
void VantrelCliTest::languageOption_sameForEveryCommand_data() {
    QTest::addColumn<QStringList>("wrongUsage"); // a command line that is refused as usage
    for (const char* command : {"read", "write", "restore", "calibration", "export-csv",
                                "import-csv", "diff", "show", "probe"})
        QTest::newRow(command) << QStringList{command};
    QTest::newRow("list-ports") << QStringList{"list-ports", "extra"};
}

// Every command takes --lang anywhere on its line and speaks that language; a --lang
// without a name, or with an unknown one, is refused the same way by all of them.
void VantrelCliTest::languageOption_sameForEveryCommand() {
    QFETCH(QStringList, wrongUsage);
    // The const char* items convert to QString on each pass.
    for (const QString language : {"english", "chinese"}) {
        const CliRun after = runCli(wrongUsage + QStringList{"--lang", language});
        QCOMPARE(after.status, 2);
        QVERIFY2(holdsChinese(after.err) == (language == "chinese"), qPrintable(after.err));
        // The same words with --lang moved to the front must give the same status and the same
        // message.
        const CliRun before = runCli(QStringList{"--lang", language} + wrongUsage);
        QCOMPARE(before.status, 2);
        QCOMPARE(before.err, after.err);
    }
    const CliRun unknown = runCli(wrongUsage + QStringList{"--lang", "klingon"});
    QCOMPARE(unknown.status, 2);
    QCOMPARE(unknown.err,
             QStringLiteral("vantrel-cli: --lang takes chinese or english, not 'klingon'\n"));
    // A --lang at the very end with nothing after it.
    const CliRun bare = runCli(wrongUsage + QStringList{"--lang"});
    QCOMPARE(bare.status, 2);
    QCOMPARE(bare.err, QStringLiteral("vantrel-cli: --lang needs 1 value\n"));
}

// The description "\n\n" only requires a blank line somewhere after the synopsis; the Chinese row
// checks a real phrase.
void VantrelCliTest::help_ofOneCommand_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("synopsis");    // the first line
    QTest::addColumn<QString>("description"); // a piece of what follows
    QTest::newRow("read") << QStringList{"read", "--help"}
                          << "Usage: vantrel-cli read --port DEVICE -o FILE.qcf|- [--force]"
                          << "\n\n";
    // -h is honoured even after other options such as --port.
    QTest::newRow("among other words, short form")
        << QStringList{"write", "--port", "1", "-h"} << "Usage: vantrel-cli write --port DEVICE|all"
        << "\n\n";
    QTest::newRow("a file command") << QStringList{"export-csv", "--help"}
                                    << "Usage: vantrel-cli export-csv [--format own|generic]"
                                    << "\n\n";
    QTest::newRow("probe, in Chinese") << QStringList{"probe", "--help", "--lang", "chinese"}
                                       << "用法：vantrel-cli probe --port DEVICE"
                                       << "测试连接";
}

// A command's own help: its synopsis and description, nothing run, exit 0.
void VantrelCliTest::help_ofOneCommand() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, synopsis);
    QFETCH(QString, description);
    const CliRun run = runCli(arguments);
    QCOMPARE(run.status, 0);
    QVERIFY(run.err.isEmpty());
    QVERIFY2(run.out.startsWith(synopsis), qPrintable(run.out));
    QVERIFY2(run.out.contains(description), qPrintable(run.out));
    // One command, not the whole list.
    QVERIFY2(!run.out.contains(QStringLiteral("show FILE.qcf")), qPrintable(run.out));
}

// Export in the generic layout, import it again: the codeplug is what it was.
void VantrelCliTest::genericCsv_exportThenImportKeepsTheChannels() {
    // Channel 5 is given a DCS RX tone, a CTCSS TX tone and a TX below its RX. The generic export
    // writes it as duplex - with offset 7.600000, since 438.5 - 430.9 = 7.6.
    QTemporaryDir dir;
    const QString csv = dir.filePath("generic.csv");
    QcfFile base;
    QVERIFY(base.load(kExample).ok());
    base.channels[4] = {"438.50000", "D023I", "430.90000", "100.0", "低功率", "禁用", "禁用"};
    const QString qcf = dir.filePath("base.qcf");
    QVERIFY(base.save(qcf).ok());
    CliRun run = runCli({"export-csv", "--format", "generic", qcf, csv});
    QCOMPARE(run.status, 0);
    QVERIFY(readAll(csv).startsWith("Location,Name,Frequency,Duplex,Offset,Tone,"));
    QVERIFY(readAll(csv).contains("\r\n5,,438.500000,-,7.600000,Cross,100.0,88.5,023,NR,023,"
                                  "Tone->DTCS,FM,5.00,S,Low,,,,,\r\n"));
    const QString out = dir.filePath("out.qcf");
    run = runCli({"import-csv", csv, kExample, out, "--lang", "english"});
    QCOMPARE(run.status, 0);
    QCOMPARE(run.err, QStringLiteral("vantrel-cli: Warning: channels outside the range of model "
                                     "136-174MHz: 5 (438.50000, 430.90000)\n"));
    // Importing the generic CSV onto the unchanged example rebuilds base.qcf byte for byte, so the
    // generic layout carries every cell changed on channel 5.
    QCOMPARE(readAll(out), readAll(qcf));
    // --format own switches back to the own header.
    QCOMPARE(runCli({"export-csv", "--format", "own", qcf, csv}).status, 0);
    QVERIFY(readAll(csv).startsWith("Channel,Frequency1,"));
}

// Seventeen rows at locations 0 to 16, with RX 14d.5 MHz where d is the location mod 10. Rows 0 to
// 15 fill the 16 channels and location 16 is left out. Channel 15 gets location 15, which is "14"
// + "5" + ".5", so 145.5. With no --lang, the note comes out in English here.
void VantrelCliTest::genericCsv_pastSixteenImportsWithANote() {
    QTemporaryDir dir;
    QByteArray csv = "Location,Frequency\n";
    for (int location = 0; location < 17; ++location)
        csv += QByteArray::number(location) + ",14" + QByteArray::number(location % 10) + ".5\n";
    writeAll(dir.filePath("many.csv"), csv);
    const QString out = dir.filePath("out.qcf");
    const CliRun run = runCli({"import-csv", dir.filePath("many.csv"), kExample, out});
    QCOMPARE(run.status, 0);
    QCOMPARE(run.err, QStringLiteral("vantrel-cli: The file holds 17 channels and the radio 16: "
                                     "locations 16 were left out\n"));
    QcfFile written;
    QVERIFY(written.load(out).ok());
    QCOMPARE(written.channels[15].values[0], QStringLiteral("145.50000"));
}

// A club list of 200 rows with a few bad ones: --locations picks 16 rows from all over
// the file, they land in the list's order, every bad row is named, and the import stands.
void VantrelCliTest::genericCsv_locationsPickRowsInOrder() {
    // 200 rows with RX 144 + location x 0.0125 MHz; location 190 gives 146.375000. Three rows are
    // bad: 4 has a tone of 12.3, 77 has mode AM and 150 is at 600 MHz. Each message's line is the
    // location + 1, because of the header.
    QTemporaryDir dir;
    QByteArray csv = "Location,Name,Frequency,Duplex,Offset,Tone,rToneFreq,Mode\r\n";
    const QSet<int> bad = {4, 77, 150};
    for (int location = 1; location <= 200; ++location) {
        const QByteArray mode = location == 77 ? "AM" : "FM";
        const QByteArray frequency =
            location == 150 ? "600.000000" : QByteArray::number(144 + location * 0.0125, 'f', 6);
        const QByteArray tone = location == 4 ? "Tone,12.3" : ",88.5";
        csv += QByteArray::number(location) + ",Site " + QByteArray::number(location) + "," +
               frequency + ",,0.000000," + tone + "," + mode + "\r\n";
    }
    writeAll(dir.filePath("club.csv"), csv);
    const QString out = dir.filePath("out.qcf");
    // The list names 11 + 5 = 16 locations. Location 4 is refused, so 15 land in channels 0 to 14
    // in list order. Rows 77 and 150 lie outside the list, yet they are still named.
    const CliRun run = runCli({"import-csv", "--locations", "190-200,3,4,58,120,2",
                               dir.filePath("club.csv"), kExample, out, "--lang", "english"});
    QCOMPARE(run.status, 0);
    QCOMPARE(run.err,
             QStringLiteral("vantrel-cli: location 4: '12.3' is not OFF or a tone of the tone "
                            "list (line 5)\n"
                            "vantrel-cli: location 77: mode AM; the radio is FM only (line 78)\n"
                            "vantrel-cli: location 150: '600.000000' is not a frequency from "
                            "100.00000 to 550.00000 MHz (line 151)\n"));
    QcfFile written;
    QVERIFY(written.load(out).ok());
    const QList<int> expected = {190, 191, 192, 193, 194, 195, 196, 197,
                                 198, 199, 200, 3,   58,  120, 2};
    for (int channel = 0; channel < expected.size(); ++channel)
        QCOMPARE(written.channels[channel].values[0],
                 QString::number(144 + expected.at(channel) * 0.0125, 'f', 5));
    // Sixteen picks minus the refused location 4 leave channel 15 empty.
    QVERIFY(!written.channels[15].exists());
}

// The fixture: skipped rows and notes named, the channels outside the base file's band
// named in one warning that names the band; none importable: exit 3, nothing written.
void VantrelCliTest::genericCsv_fixtureNamesSkippedRowsAndTheBand() {
    QTemporaryDir dir;
    const QString out = dir.filePath("out.qcf");
    const QString fixture = QStringLiteral(VANTREL_TEST_DATA "/csv/generic_rules.csv");
    CliRun run = runCli({"import-csv", fixture, kExample, out, "--lang", "english"});
    QCOMPARE(run.status, 0);
    // SkipEmptyParts drops the empty piece after the last newline, so the size counts only the
    // messages.
    const QStringList lines = run.err.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 7);
    QCOMPARE(lines.at(0),
             QStringLiteral("vantrel-cli: location 103: mode AM; the radio is FM only (line 5)"));
    QCOMPARE(lines.at(5),
             QStringLiteral("vantrel-cli: location 108: offset -7.600000 with duplex - "
                            "read as 7.600000 MHz (line 10)"));
    QCOMPARE(lines.at(6),
             QStringLiteral("vantrel-cli: Warning: channels outside the range of model "
                            "136-174MHz: 3 (442.10000, 447.10000), 5 (438.50000, "
                            "430.90000)"));
    QVERIFY(QFile::exists(out));

    // Locations 103 to 105 of the fixture are all refused, so the run fails with 3 and writes
    // nothing.
    const QString none = dir.filePath("none.qcf");
    run = runCli(
        {"import-csv", "--locations", "103-105", fixture, kExample, none, "--lang", "english"});
    QCOMPARE(run.status, 3);
    QVERIFY(run.err.contains("location 104: mode DV; the radio is FM only (line 6)"));
    QVERIFY(!QFile::exists(none));
}

// One line per changed cell, model first, then options, then channels by number.
void VantrelCliTest::diff_listsTheChangedCells_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("expected");
    QTest::newRow("english") << "english"
                             << "Model: 136-174MHz -> 400-470MHz\n"
                                "Option Squelch: 2 -> 5\n"
                                "Channel 1, Power: High -> Low\n"
                                "Channel 3, RX freq: (empty) -> 146.00000\n";
    QTest::newRow("chinese") << "chinese"
                             << "型号：136-174MHz -> 400-470MHz\n"
                                "功能选项“静噪电平”：2 -> 5\n"
                                "信道 1 的功率：高功率 -> 低功率\n"
                                "信道 3 的接收频率：（空） -> 146.00000\n";
}

// A file against itself is the same; the changed cells are listed A -> B, in the
// language asked for, whatever language the files' words are in.
void VantrelCliTest::diff_listsTheChangedCells() {
    // A file compared with itself exits 0 and says nothing on standard error. Differences exit 1
    // and are listed on standard output.
    QFETCH(QString, language);
    QFETCH(QString, expected);
    QTemporaryDir dir;
    const CliRun same = runCli({"diff", kExample, kExample, "--lang", language});
    QCOMPARE(same.status, 0);
    QVERIFY(same.err.isEmpty());

    QcfFile changed;
    QVERIFY(changed.load(kExample).ok());
    changed.band = "400-470MHz";
    changed.optionIndexes[0] = 5;
    // The English "Low" against the base's Chinese High is a real change and is listed as High ->
    // Low.
    changed.channels[0].values[4] = "Low"; // English among Chinese words
    // Not listed, since "OFF" means the same as the word it replaces.
    changed.channels[0].values[6] = "OFF"; // the same meaning as the Chinese word
    changed.channels[2] = {"146.00000", "", "", "", "", "", ""};
    // A tone without an RX frequency is still no channel, so channel 6 is not listed.
    changed.channels[5] = {"", "88.5", "", "", "", "", ""}; // no channel either way
    const QString path = dir.filePath("changed.qcf");
    QVERIFY(changed.save(path).ok());
    const CliRun run = runCli({"diff", kExample, path, "--lang", language});
    QCOMPARE(run.status, 1);
    QCOMPARE(run.out, expected);
}

// The options and the grid's columns named as the windows name them.
void VantrelCliTest::show_printsTheCodeplugAsATable() {
    // Option names and values are padded into aligned columns. Every channel number 01 to 16 is
    // printed, an empty channel as its bare number, so the output ends with "16".
    const CliRun run = runCli({"show", kExample, "--lang", "english"});
    QCOMPARE(run.status, 0);
    QVERIFY(run.out.startsWith("Model         136-174MHz\nSquelch       2\n"));
    QVERIFY(
        run.out.contains("\nCH  RX freq    RX tone  TX freq    TX tone  Power  Scan  Busy lock\n"
                         "01  145.00000  OFF      145.00000  OFF      High   ON    OFF\n"
                         "02\n"));
    QVERIFY(run.out.endsWith("\n16\n"));
    // Chinese characters take two columns of a terminal.
    const CliRun chinese = runCli({"show", kExample, "--lang", "chinese"});
    QVERIFY(
        chinese.out.contains("\n信道  接收频率   接收亚音  发射频率   发射亚音  功率    "
                             "扫描添加  繁忙锁定\n"
                             "01    145.00000  禁用      145.00000  禁用      高功率  启用      "
                             "禁用\n"));
}

// A file's control bytes never reach the terminal raw: ESC would let a file steer it.
void VantrelCliTest::controlBytesArePrintedEscaped() {
    // Puts an ESC ] title sequence ending in BEL and an ESC [2J screen clear into channel 2's
    // empty field. This needs the text "CH02 |  |" in example.qcf.
    QTemporaryDir dir;
    const QString hostile = dir.filePath("hostile.qcf");
    QByteArray bytes = readAll(kExample);
    bytes.replace("CH02 |  |", "CH02 | \x1b]0;owned\x07\x1b[2J |");
    writeAll(hostile, bytes);
    const CliRun shown = runCli({"show", hostile, "--lang", "english"});
    const CliRun compared = runCli({"diff", kExample, hostile, "--lang", "english"});
    // Both show and diff must print the bytes as literal \x1b and \x07 text, with no raw ESC or
    // BEL left.
    for (const CliRun& run : {shown, compared}) {
        QVERIFY2(run.out.contains("\\x1b]0;owned\\x07\\x1b[2J"), qPrintable(run.out + run.err));
        QVERIFY(!run.out.contains(QChar(0x1b)) && !run.out.contains(QChar(0x07)));
    }
}

// One row each for show, diff and the general help, all with a valid file.
void VantrelCliTest::outputThatCannotBeWritten_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("show") << QStringList{"show", kExample};
    QTest::newRow("diff") << QStringList{"diff", kExample, kExample};
    QTest::newRow("help") << QStringList{"--help"};
}

// A full disk under standard output is a failed command (3), not a silent success.
void VantrelCliTest::outputThatCannotBeWritten() {
    QFETCH(QStringList, arguments);
    // Started directly rather than through runCli, so that standard output can go to /dev/full,
    // where every write fails with "No space left on device".
    QProcess process;
    process.setStandardOutputFile(QStringLiteral("/dev/full"));
    process.start(QStringLiteral(VANTREL_BIN_DIR "/vantrel-cli"),
                  arguments + QStringList{"--lang", "english"});
    // Returns false after 20 seconds without an exit, which fails the test instead of letting it
    // hang.
    QVERIFY(process.waitForFinished(20000));
    QCOMPARE(process.exitCode(), 3);
    QCOMPARE(
        QString::fromUtf8(process.readAllStandardError()),
        QStringLiteral("vantrel-cli: cannot write to standard output: No space left on device\n"));
}

// Needs only QCoreApplication, since the tests just start processes and read files.
QTEST_GUILESS_MAIN(VantrelCliTest)
#include "test_vantrel_cli.moc"

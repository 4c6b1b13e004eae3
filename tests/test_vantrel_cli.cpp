#include "file/qcf_file.h"
#include "support/file_bytes.h"

#include <QFile>
#include <QProcess>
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
};

namespace {

const QString kExample = QStringLiteral(VANTREL_TEST_DATA "/example.qcf");

} // namespace

void VantrelCliTest::exportThenImport_replacesChannelsKeepsBase() {
    QTemporaryDir dir;
    const QString csv = dir.filePath("channels.csv");
    CliRun run = runCli({"export-csv", kExample, csv});
    QCOMPARE(run.status, 0);
    QVERIFY(run.err.isEmpty());
    QCOMPARE(readAll(csv),
             QByteArray("Channel,Frequency1,Tone1,Frequency2,Tone2,Power,SwitchA,SwitchB\r\n"
                        "1,145.00000,OFF,145.00000,OFF,High,ON,OFF\r\n"));

    writeAll(csv, readAll(csv) + "3,430.02500,D023N,,OFF,Low,OFF,ON\r\n");
    const QString out = dir.filePath("out.qcf");
    run = runCli({"import-csv", csv, kExample, out});
    QCOMPARE(run.status, 0);
    QVERIFY(run.err.isEmpty());

    QcfFile base;
    QVERIFY(base.load(kExample).ok());
    QcfFile written;
    QVERIFY(written.load(out).ok());
    QCOMPARE(written.band, base.band);
    QCOMPARE(written.optionIndexes, base.optionIndexes);
    QCOMPARE(written.optionTexts, base.optionTexts);
    ChannelRows expected = base.channels; // the base is Chinese, so are the new words
    expected[2] = {"430.02500", "D023N", "", "禁用", "低功率", "禁用", "启用"};
    QVERIFY(written.channels == expected);
}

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
        << "vantrel-cli: usage: vantrel-cli import-csv IN.csv BASE.qcf OUT.qcf\n";
    QTest::newRow("missing qcf")
        << QStringList{"export-csv", "@/missing.qcf", "@/out.csv"} << 3
        << "vantrel-cli: cannot read @/missing.qcf: No such file or directory\n";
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
    QTest::newRow("unwritable output")
        << QStringList{"export-csv", kExample, "@/missing/out.csv"} << 3
        << "vantrel-cli: cannot write @/missing/out.csv: No such file or directory\n";
    // Only regular files: a FIFO would hang the tool, a save onto a device replace it.
    QTest::newRow("export from a fifo") << QStringList{"export-csv", "@/fifo", "@/out.csv"} << 3
                                        << "vantrel-cli: @/fifo is not a regular file\n";
    QTest::newRow("import from a fifo")
        << QStringList{"import-csv", "@/fifo", kExample, "@/out.qcf"} << 3
        << "vantrel-cli: @/fifo is not a regular file\n";
    QTest::newRow("export onto a device") << QStringList{"export-csv", kExample, "/dev/null"} << 3
                                          << "vantrel-cli: /dev/null is not a regular file\n";
    QTest::newRow("import onto a fifo")
        << QStringList{"import-csv", "@/good.csv", kExample, "@/fifo"} << 3
        << "vantrel-cli: @/fifo is not a regular file\n";
}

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
    QCOMPARE(::mkfifo(QFile::encodeName(dir.filePath("fifo")).constData(), 0600), 0);
    QByteArray badBand = readAll(kExample);
    badBand.replace("BAND 136-174MHz", "BAND abc-defMHz");
    writeAll(dir.filePath("bad.qcf"), badBand);
    writeAll(dir.filePath("long.qcf"), "x\n" + QByteArray(5000, 'x') + "\n");
    arguments.replaceInStrings("@", dir.path());
    const CliRun run = runCli(arguments);
    QCOMPARE(run.status, status);
    QCOMPARE(run.err, error.replace("@", dir.path()));
    QVERIFY(!QFile::exists(dir.filePath("out.qcf")));
    QVERIFY(!QFile::exists(dir.filePath("out.csv")));
}

void VantrelCliTest::help_namesEveryCommand() {
    const CliRun run = runCli({"--help"});
    QCOMPARE(run.status, 0);
    QVERIFY(run.out.contains("export-csv FILE.qcf OUT.csv"));
    QVERIFY(run.out.contains("import-csv IN.csv BASE.qcf OUT.qcf"));
    QVERIFY(run.out.contains("Exit status"));
    // Help may name the language it speaks, and nothing else.
    const CliRun english = runCli({"--help", "--lang", "english"});
    QCOMPARE(english.status, 0);
    QCOMPARE(runCli({"-h", "--lang", "english"}).out, english.out);
    QVERIFY(english.out.contains("Exit status"));
}

QTEST_GUILESS_MAIN(VantrelCliTest)
#include "test_vantrel_cli.moc"

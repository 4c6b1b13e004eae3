/*
 * Exercises vantrel-cli writing one codeplug to several simulated radios in a single run, each
 * radio on its own pty. The helpers in the anonymous namespace build a three-channel codeplug from
 * the example file and record the memory a plain single-radio write leaves, which serves as the
 * reference. They also turn a list of radios into repeated --port arguments and pick one device's
 * line out of the tool's output. Each test then runs the tool, mostly through runCli and once as a
 * QProcess it can signal. It checks each radio's memory and output line, the exit status, standard
 * error and, where kept, the backups and the batch log.
 */
#include "codeplug/channel_row.h"
#include "file/qcf_file.h"
#include "radio/serial_link.h"
#include "support/sim_transcript.h"
#include "support/simulated_radio.h"

#include <QDir>
#include <QProcess>
#include <QtTest>
#include <csignal>
#include <memory>
#include <vector>

#include "support/cli_run.h"

using namespace vantrel;

namespace {

// The example codeplug with three channels, saved in the folder.
QString codeplugFile(const QTemporaryDir& dir) {
    QcfFile file;
    // An empty return stands for either a failed load or a failed save.
    if (!file.load(QStringLiteral(VANTREL_TEST_DATA "/example.qcf")))
        return {};
    // The three rows replace the example's first three channels, so these channels are fixed
    // whatever the example file holds in them.
    file.channels[0] = ChannelRow{"145.50000", "67.0", "145.50000", "67.0", "High", "ON", "OFF"};
    file.channels[1] = ChannelRow{"146.00000", "OFF", "146.60000", "88.5", "Low", "OFF", "ON"};
    file.channels[2] = ChannelRow{"147.25000", "D023N", "147.25000", "D023N", "High", "ON", "ON"};
    const QString path = dir.filePath(QStringLiteral("fleet.qcf"));
    return file.save(path) ? path : QString();
}

// The memory a single-radio write of the file leaves behind.
QByteArray singleWriteMemory(const QString& path) {
    // A radio with the simulator's default memory, so the result is the reference every radio of a
    // batch must match.
    SimulatedRadio radio;
    // --no-backup keeps this reference run from taking a backup.
    const CliRun run = runCli({"write", "--port", radio.device(), path, "--no-backup"});
    if (run.status != 0)
        qWarning("%s", qPrintable(run.err));
    // An empty array marks failure; fourRadiosHoldWhatOneWriteLeaves checks for it before
    // comparing.
    return run.status == 0 ? radio.memory() : QByteArray();
}

// Yields one "--port DEVICE" pair per radio, in the vector's order; two radios give four
// arguments.
QStringList portArguments(const std::vector<std::unique_ptr<SimulatedRadio>>& radios) {
    QStringList arguments;
    for (const auto& radio : radios)
        arguments << "--port" << radio->device();
    return arguments;
}

// The output line of the device, if there is one.
QString lineOf(const QString& output, const QString& device) {
    for (const QString& line : output.split(QLatin1Char('\n')))
        if (line.startsWith(device + QLatin1Char(':')))
            return line;
    return {};
}

} // namespace

// vantrel-cli write to several radios at once, against simulated radios on ptys.
class TestCliBatch : public QObject {
    Q_OBJECT
private slots:
    void fourRadiosHoldWhatOneWriteLeaves();
    void aSilentRadioIsNamedAndTheOthersAreWritten_data();
    void aSilentRadioIsNamedAndTheOthersAreWritten();
    void interruptStopsEveryRadioAndNamesTheFinished();
    void aPortThatDoesNotOpenSaysWhy_data();
    void aPortThatDoesNotOpenSaysWhy();
};

void TestCliBatch::fourRadiosHoldWhatOneWriteLeaves() {
    QTemporaryDir dir;
    const QString path = codeplugFile(dir);
    const QByteArray expected = singleWriteMemory(path);
    // The reference must exist, or every memory comparison below would be against nothing.
    QVERIFY(!expected.isEmpty());
    std::vector<std::unique_ptr<SimulatedRadio>> radios;
    for (int i = 0; i < 4; ++i)
        radios.push_back(std::make_unique<SimulatedRadio>());
    // The folder is inside the temporary directory; the file count at the end requires the tool to
    // have created it.
    const QString backups = dir.filePath(QStringLiteral("backups"));
    // The first port named twice is written once.
    const CliRun run = runCli(QStringList{"write", "--lang", "english", "--backup-dir", backups} +
                              portArguments(radios) + QStringList{"--port", radios[0]->device()} +
                              QStringList{path});
    QVERIFY2(run.status == 0, qPrintable(run.err));
    // A line per radio, then the batch log beside the backups.
    QCOMPARE(run.out.count(QLatin1Char('\n')), 5);
    // Four radio lines take indexes 0 to 3, so index 4 is the log line; the repeated first port
    // added no fifth radio line.
    const QString logLine = run.out.split(QLatin1Char('\n')).at(4);
    QVERIFY2(logLine.startsWith(QStringLiteral("batch log: ")), qPrintable(run.out));
    QFile log(logLine.section(QStringLiteral("batch log: "), 1));
    // The log must sit directly in the backups folder: its parent directory equals that folder's
    // absolute path.
    QCOMPARE(QFileInfo(log).absolutePath(), QFileInfo(backups).absoluteFilePath());
    QVERIFY(log.open(QIODevice::ReadOnly));
    const QString logged = QString::fromUtf8(log.readAll());
    QStringList backupFiles;
    for (const auto& radio : radios) {
        // Every radio, the twice-named first one included, must hold exactly the reference memory.
        QCOMPARE(radio->memory(), expected);
        const QString line = lineOf(run.out, radio->device());
        QVERIFY2(line.contains(QStringLiteral(": succeeded in ")), qPrintable(line));
        // The backup path is the rest of the radio's line after "backup: ", and the log must pair
        // it with the device and the outcome in one comma-separated record.
        const QString backup = line.section(QStringLiteral("backup: "), 1);
        QVERIFY2(QFileInfo(backup).isFile(), qPrintable(line));
        QVERIFY2(logged.contains(radio->device() + QStringLiteral(",succeeded,") + backup),
                 qPrintable(logged));
        backupFiles << backup;
    }
    // Dropping duplicates before counting proves four distinct backup files, and the folder count
    // proves the repeated port added no fifth.
    backupFiles.removeDuplicates();
    QCOMPARE(backupFiles.size(), 4);
    QCOMPARE(QDir(backups).entryList({QStringLiteral("*.qcf")}, QDir::Files).size(), 4);
}

// With --quiet only the failed radio's line is printed.
void TestCliBatch::aSilentRadioIsNamedAndTheOthersAreWritten_data() {
    // Each row runs the same batch, once without and once with --quiet.
    QTest::addColumn<bool>("quiet");
    QTest::newRow("every radio told") << false;
    QTest::newRow("quiet") << true;
}

void TestCliBatch::aSilentRadioIsNamedAndTheOthersAreWritten() {
    QFETCH(bool, quiet);
    QTemporaryDir dir;
    const QString path = codeplugFile(dir);
    const QByteArray expected = singleWriteMemory(path);
    std::vector<std::unique_ptr<SimulatedRadio>> radios;
    // Only the radio at index 2 gets the silent fault; the lambda captures i by value, so each
    // radio sees its own index.
    for (int i = 0; i < 4; ++i)
        radios.push_back(std::make_unique<SimulatedRadio>(
            simWithFaults([i](SimFaults& f) { f.silent = i == 2; })));
    // Radio 2's memory is captured before the run so the check below can show the silent radio was
    // left untouched.
    const QByteArray blank = radios[2]->memory();
    const CliRun run = runCli(QStringList{"write", "--lang", "english", "--backup-dir",
                                          dir.filePath(QStringLiteral("backups"))} +
                              portArguments(radios) + QStringList{path} +
                              (quiet ? QStringList{"--quiet"} : QStringList()));
    // One failed radio makes the whole run exit 1 even though three radios were written.
    QCOMPARE(run.status, 1);
    const QString silent = radios[2]->device();
    // Standard error names only the failed device; the loop below checks that the written ones are
    // absent from it.
    QVERIFY2(run.err.contains(QStringLiteral("failed on ") + silent), qPrintable(run.err));
    const QString silentLine = lineOf(run.out, silent);
    // The failed radio's line gives its elapsed seconds and no backup in both rows, so --quiet
    // still prints it.
    QVERIFY2(silentLine.contains(QStringLiteral(": failed after ")) &&
                 silentLine.contains(QStringLiteral(" s, backup: none. ")),
             qPrintable(run.out));
    QCOMPARE(radios[2]->memory(), blank);
    for (int i : {0, 1, 3}) {
        QCOMPARE(radios[i]->memory(), expected);
        QVERIFY(!run.err.contains(radios[i]->device()));
        if (quiet)
            QVERIFY(!run.out.contains(radios[i]->device()));
        else
            QVERIFY(
                lineOf(run.out, radios[i]->device()).contains(QStringLiteral(": succeeded in ")));
    }
}

// Ctrl+C during the run: the quick radio is done, the slow ones stop at their next wait
// without an end command, and the tool names the finished one.
void TestCliBatch::interruptStopsEveryRadioAndNamesTheFinished() {
    QTemporaryDir dir;
    const QString path = codeplugFile(dir);
    // The quick radio has no fault and answers without delay.
    SimulatedRadio quick;
    std::vector<std::unique_ptr<SimTranscript>> slowLogs;
    std::vector<std::unique_ptr<SimulatedRadio>> slow;
    // Each slow radio answers 40 ms late and keeps its own transcript, so the test can see
    // afterwards which frames the tool sent it.
    for (int i = 0; i < 2; ++i) {
        slowLogs.push_back(std::make_unique<SimTranscript>());
        slow.push_back(std::make_unique<SimulatedRadio>(slowLogs.back()->options(
            SimMemory(), simWithFaults([](SimFaults& f) { f.slowMs = 40; }).faults)));
    }
    // Started as a QProcess rather than through runCli, so the test can send a signal to the
    // running tool.
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // XDG_DATA_HOME moves the tool's per-user data location to cliDataHome() instead of the user's
    // own.
    environment.insert(QStringLiteral("XDG_DATA_HOME"), cliDataHome());
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(VANTREL_BIN_DIR "/vantrel-cli"),
                  QStringList{"write", "--lang", "english", "--port", quick.device()} +
                      portArguments(slow) + QStringList{path});
    QVERIFY(process.waitForStarted());
    // The assertions below need the quick radio finished and both slow ones still busy after this
    // wait.
    QTest::qWait(1500);
    // The tool must still be running when the signal lands, or nothing would be interrupted.
    QCOMPARE(process.state(), QProcess::Running);
    ::kill(pid_t(process.processId()), SIGINT);
    QVERIFY(process.waitForFinished(3000));
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    // 130 follows the shell convention of 128 plus SIGINT's number 2.
    QCOMPARE(process.exitCode(), 130);
    const QString err = QString::fromUtf8(process.readAllStandardError());
    // The finished radio is listed on the stop line, which must end right after it.
    QVERIFY2(err.contains(QStringLiteral("stopped; finished radios: ") + quick.device() + '\n'),
             qPrintable(err));
    // Both interrupted radios are reported as failed, in the order their ports were given.
    QVERIFY2(
        err.contains(QStringLiteral("failed on ") + slow[0]->device() + ", " + slow[1]->device()),
        qPrintable(err));
    for (const auto& log : slowLogs) {
        const QStringList frames = log->hostFrames();
        // A non-empty transcript shows the slow radio had begun. The missing 646F frame, the end
        // command in these tests, shows it was stopped without one.
        QVERIFY(!frames.isEmpty());
        QVERIFY(!frames.contains(QStringLiteral("646F")));
    }
}

// A missing port and a port held by another program get the diagnosis a single port
// gets, on that radio's line (its further lines indented), while the other radio is
// written.
void TestCliBatch::aPortThatDoesNotOpenSaysWhy_data() {
    QTest::addColumn<bool>("held");
    QTest::addColumn<QString>("said");
    QTest::newRow("missing") << false << "The serial device %1 does not exist.";
    // The busy text stops at "in use by " because the holder's name follows it, checked separately
    // below.
    QTest::newRow("busy") << true << "The serial device %1 is in use by ";
}

void TestCliBatch::aPortThatDoesNotOpenSaysWhy() {
    QFETCH(bool, held);
    QFETCH(QString, said);
    QTemporaryDir dir;
    const QString path = codeplugFile(dir);
    SimulatedRadio good;
    SimulatedRadio taken;
    SerialLink holder;
    // The missing port is a path in the temporary directory that nothing creates.
    const QString failing = held ? taken.device() : dir.filePath(QStringLiteral("ttyNoSuchRadio7"));
    // In the busy case this process holds the port open through holder until the test returns, so
    // the tool finds it taken.
    if (held)
        QVERIFY(holder.open(failing).ok());
    const CliRun run = runCli({"write", "--lang", "english", "--backup-dir",
                               dir.filePath(QStringLiteral("backups")), "--port", good.device(),
                               "--port", failing, path});
    QCOMPARE(run.status, 1);
    QVERIFY2(lineOf(run.out, good.device()).contains(QStringLiteral(": succeeded in ")),
             qPrintable(run.out));
    const QString line = lineOf(run.out, failing);
    // The reason, with %1 replaced by the failing path, follows the elapsed seconds and "backup:
    // none." on that radio's own line.
    QVERIFY2(line.contains(QStringLiteral(" s, backup: none. ") + said.arg(failing)),
             qPrintable(run.out));
    // A port that fails to open must not be reported as a radio that did not answer.
    QVERIFY2(!run.out.contains(QStringLiteral("did not answer")), qPrintable(run.out));
    if (held) // the holder is named: this test
        QVERIFY2(line.contains(QStringLiteral("test_cli_batch")), qPrintable(line));
    // Every line is a radio's, a reason's further line, or the log's.
    for (const QString& printed : run.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        QVERIFY2(printed.startsWith(QStringLiteral("/")) ||
                     printed.startsWith(QStringLiteral("  ")) ||
                     printed.startsWith(QStringLiteral("batch log: ")),
                 qPrintable(run.out));
}

QTEST_GUILESS_MAIN(TestCliBatch)
#include "test_cli_batch.moc"

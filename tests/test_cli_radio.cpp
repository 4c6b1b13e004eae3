/*
 * Drives vantrel-cli's read, write, calibration and diff commands against SimulatedRadio instances
 * and checks files, output, exit statuses and radio memory. programmedRadio builds a memory with a
 * few blocks set, which reads as a one-channel codeplug of band 400-470MHz; channelFile saves a
 * one-channel codeplug with a chosen band and frequencies. Most tests pair the radio with a
 * SimTranscript to inspect the frames the host sent, above all that 646F, the frame these tests
 * treat as the end command, never follows a failure or an interrupt. Across the tests, exit status
 * 1 marks a failure at the radio or, for diff, differences; 2 bad arguments, 3 a refused file, 4 a
 * diff that could not read, and 130 Ctrl+C.
 */
#include "codeplug/channel_row.h"
#include "file/qcf_file.h"
#include "support/file_bytes.h"
#include "support/sim_transcript.h"
#include "support/simulated_radio.h"

#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QtTest>
#include <algorithm>
#include <csignal>

#include "support/cli_run.h"

using namespace vantrel;

namespace {

// Reads of a radio built on this memory are expected to give one channel, band 400-470MHz and Low
// as that channel's fifth value.
SimMemory programmedRadio() {
    SimMemory memory;
    memory.setBlock(0x0010, block("0000501425066044"));
    memory.setBlock(0x0018, block("70062380F4FFFFFF"));
    memory.setBlock(0x03E0, block("00400047FFFFFFFF"));
    return memory;
}

// A codeplug file of one channel (switch cells empty), saved in the folder.
QString channelFile(const QTemporaryDir& dir, const QString& band, const QString& rx,
                    const QString& tx) {
    // A default QcfFile with only the band and the first channel set.
    QcfFile file;
    file.band = band;
    file.channels[0] = ChannelRow{rx, "67.0", tx, "", "", "", ""};
    // The file name is fixed, so a second call in the same folder replaces the first file.
    const QString path = dir.filePath(QStringLiteral("channel.qcf"));
    return file.save(path) ? path : QString();
}

} // namespace

// vantrel-cli read, write and calibration against the simulated radio.
class TestCliRadio : public QObject {
    Q_OBJECT
private slots:
    void readWritesTheFileAndWriteVerifiesIt();
    void readToStandardOutputWhenAsked();
    void failuresAndTheirExitStatus_data();
    void failuresAndTheirExitStatus();
    void calibrationPrintsAndSets();
    void calibrationSetNotAcknowledgedFails();
    void writeBacksUpTheRadioFirst_data();
    void writeBacksUpTheRadioFirst();
    void writeFailuresNameTheBackup_data();
    void writeFailuresNameTheBackup();
    void missingAcknowledgeFailsUnguarded();
    void readKeepsOddValuesAndWriteRefusesThem();
    void writeRefusesAFrequencyTheRadioCannotTune();
    void writeWarnsOfChannelsOutsideTheBandAndGoesOn();
    void readReportsAndReplacesAFileOnlyWhenForced();
    void writeQuietPrintsNothing();
    void diffWithTheRadioReadsAndComparesOnly();
    void ctrlCStopsTheRadioAndExits130_data();
    void ctrlCStopsTheRadioAndExits130();
};

void TestCliRadio::readWritesTheFileAndWriteVerifiesIt() {
    SimTranscript transcript;
    SimulatedRadio source(transcript.options(programmedRadio()));
    const QString path = transcript.dir.filePath(QStringLiteral("radio.qcf"));
    const CliRun read =
        runCli({"read", "--port", source.device(), "-o", path, "--lang", "english"});
    QCOMPARE(read.status, 0);
    // A successful read prints nothing on standard error.
    QVERIFY(read.err.isEmpty());
    QcfFile file;
    QVERIFY(file.load(path).ok());
    QCOMPARE(file.band, QStringLiteral("400-470MHz"));
    QCOMPARE(file.channels[0].values[4], QStringLiteral("Low"));

    SimulatedRadio blank;
    // Writing the read file back with --verify to a blank radio must reproduce the source memory
    // byte for byte.
    const CliRun write = runCli({"write", "--port", blank.device(), path, "--verify"});
    QVERIFY2(write.status == 0, qPrintable(write.err));
    QCOMPARE(blank.memory(), source.memory());
}

// `-o -` puts the file on standard output, byte for byte what `-o FILE` saves.
void TestCliRadio::readToStandardOutputWhenAsked() {
    SimTranscript transcript;
    SimulatedRadio radio(transcript.options(programmedRadio()));
    const QString path = transcript.dir.filePath(QStringLiteral("radio.qcf"));
    const CliRun toFile =
        runCli({"read", "--port", radio.device(), "-o", path, "--lang", "english"});
    QVERIFY2(toFile.status == 0, qPrintable(toFile.err));
    // The second read of the same radio must give the same bytes as the saved file, so standard
    // output carries the file unchanged.
    const CliRun toOutput =
        runCli({"read", "--port", radio.device(), "-o", "-", "--lang", "english"});
    QVERIFY2(toOutput.status == 0, qPrintable(toOutput.err));
    QFile saved(path);
    QVERIFY(saved.open(QIODevice::ReadOnly));
    QCOMPARE(toOutput.out.toUtf8(), saved.readAll());
    QVERIFY(!QFile::exists(QStringLiteral("-"))); // no file named "-" where it ran
}

void TestCliRadio::failuresAndTheirExitStatus_data() {
    QTest::addColumn<QStringList>("arguments"); // DEVICE, FILE and OUT stand in
    QTest::addColumn<SimFaults>("faults");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("error");
    // Faults that cost one wait at most: the silent radio's six attempts are the
    // dialogs' matter.
    SimFaults noAck;
    noAck.noAck = true;
    SimFaults stops;
    // The write stops before anything is written; the Chinese row's message says the backup failed
    // and nothing was written.
    stops.stopAfter = 4;
    SimFaults hangup;
    // hangupAfter counts frames, so the link drops twelve frames into the exchange, which a read
    // reports as a lost radio.
    hangup.hangupAfter = 12;
    QTest::newRow("read, no acknowledge")
        << QStringList{"read", "--port", "DEVICE", "-o", "OUT"} << noAck << 1 << "did not answer";
    QTest::newRow("read, hang-up")
        << QStringList{"read", "--port", "DEVICE", "-o", "OUT"} << hangup << 1 << "was lost";
    QTest::newRow("write, radio stops")
        << QStringList{"write", "--port", "DEVICE", "FILE"} << stops << 1 << "did not answer";
    // In Chinese the cause ends in a full stop and the outcome follows without a space.
    // In Chinese a line ends in a full stop and a reason follows a full-width colon.
    QTest::newRow("read, no acknowledge, Chinese")
        << QStringList{"read", "--port", "DEVICE", "-o", "OUT", "--lang", "chinese"} << noAck << 1
        << "vantrel-cli: 对讲机应答异常。\n";
    QTest::newRow("read, hang-up, Chinese")
        << QStringList{"read", "--port", "DEVICE", "-o", "OUT", "--lang", "chinese"} << hangup << 1
        << "vantrel-cli: 对讲机应答异常：";
    QTest::newRow("write, radio stops, Chinese")
        << QStringList{"write", "--port", "DEVICE", "FILE", "--lang", "chinese"} << stops << 1
        << "vantrel-cli: 对讲机应答异常。写频前未能备份对讲机，因此没有写入任何数据。\n";
    // The expected text "BAD" is matched literally; it appears in the error because the bad file's
    // path ends in BAD.qcf.
    QTest::newRow("write, malformed file")
        << QStringList{"write", "--port", "DEVICE", "BAD"} << SimFaults{} << 3 << "BAD";
    // /dev/null exists but is not a regular file, so the read refuses it as an output with status
    // 3.
    QTest::newRow("read onto a device")
        << QStringList{"read", "--port", "DEVICE", "-o", "/dev/null"} << SimFaults{} << 3
        << "/dev/null is not a regular file";
    // Without -o the read gets a usage error with status 2, and its text must mention the command.
    QTest::newRow("read without -o")
        << QStringList{"read", "--port", "DEVICE"} << SimFaults{} << 2 << "read";
    QTest::newRow("unknown option")
        << QStringList{"calibration", "--port", "DEVICE", "--fast"} << SimFaults{} << 2 << "--fast";
}

// A failure: one line on stderr, the exit status, no output file, no end command.
void TestCliRadio::failuresAndTheirExitStatus() {
    QFETCH(QStringList, arguments);
    QFETCH(SimFaults, faults);
    QFETCH(int, status);
    QFETCH(QString, error);
    SimTranscript transcript;
    // Each row's faults apply to a radio holding the simulator's default memory.
    SimulatedRadio radio(transcript.options(SimMemory(), faults));
    const QString out = transcript.dir.filePath(QStringLiteral("out.qcf"));
    const QString good = QStringLiteral(VANTREL_TEST_DATA "/example.qcf");
    const QString bad = transcript.dir.filePath(QStringLiteral("BAD.qcf"));
    // A one-line file that is not a codeplug, for the row that names BAD.
    QFile badFile(bad);
    QVERIFY(badFile.open(QIODevice::WriteOnly));
    badFile.write("not a codeplug\r\n");
    badFile.close();
    // Placeholders are replaced as substrings in every argument, in this order.
    arguments.replaceInStrings(QStringLiteral("DEVICE"), radio.device());
    arguments.replaceInStrings(QStringLiteral("OUT"), out);
    arguments.replaceInStrings(QStringLiteral("FILE"), good);
    arguments.replaceInStrings(QStringLiteral("BAD"), bad);

    const CliRun run = runCli(arguments);
    QCOMPARE(run.status, status);
    // Exactly one newline on standard error: each failure is a single line.
    QCOMPARE(run.err.count(QLatin1Char('\n')), 1);
    QVERIFY2(run.err.contains(error), qPrintable(run.err));
    // No row may leave an output file, not even a partial one from a read that failed part-way.
    QVERIFY(!QFile::exists(out));
    // The pause lets any late frame from the tool reach the transcript before it is inspected.
    QTest::qWait(50);
    QVERIFY(!transcript.hostFrames().contains(QStringLiteral("646F")));
    // Statuses 2 and 3 come from argument and file checks, which must end the run before any frame
    // goes to the port.
    if (status != 1)
        QVERIFY(transcript.hostFrames().isEmpty());
}

void TestCliRadio::calibrationPrintsAndSets() {
    SimulatedRadio radio;
    // Without --set the command prints the three calibration values of the simulator's default
    // memory.
    const CliRun read = runCli({"calibration", "--port", radio.device()});
    QCOMPARE(read.status, 0);
    QCOMPARE(read.out, QStringLiteral("high power: 160\nlow power: 50\nlow-voltage level: 2\n"));
    // --set takes three values; afterwards the 8 bytes at 0x3C8 must read as the hex below.
    const CliRun set = runCli({"calibration", "--port", radio.device(), "--set", "200", "40", "0"});
    QCOMPARE(set.status, 0);
    QCOMPARE(radio.memory().mid(0x3C8, 8).toHex().toUpper(), QByteArray("C828F0FFFFFFFFFF"));
    // A value of 256 is refused as a wrong argument with status 2.
    QCOMPARE(runCli({"calibration", "--port", radio.device(), "--set", "256", "40", "0"}).status,
             2);
}

// A radio that does not answer the block write: exit 1 naming the block, the radio
// unchanged.
void TestCliRadio::calibrationSetNotAcknowledgedFails() {
    SimulatedRadio radio(simWithFaults([](SimFaults& f) { f.dropWrite = 1; }));
    // The factory bytes are kept so the end can show the failed set changed nothing.
    const QByteArray factory = radio.memory().mid(0x3C8, 8);
    const CliRun set = runCli({"calibration", "--port", radio.device(), "--set", "200", "40", "0"});
    QCOMPARE(set.status, 1);
    QVERIFY2(set.err.contains(QStringLiteral(
                 "The radio did not acknowledge the write of the power calibration block.")),
             qPrintable(set.err));
    QCOMPARE(set.err.count(QLatin1Char('\n')), 1);
    QCOMPARE(radio.memory().mid(0x3C8, 8), factory);
}

void TestCliRadio::writeBacksUpTheRadioFirst_data() {
    QTest::addColumn<QStringList>("options"); // DIR stands in for a folder of the test
    QTest::addColumn<QString>("folder");      // where the backup goes; empty: none
    // cliBackupFolder() is the folder expected when no --backup-dir is given.
    QTest::newRow("the usual folder") << QStringList{} << cliBackupFolder();
    QTest::newRow("--backup-dir") << QStringList{"--backup-dir", "DIR"} << "DIR";
    // --no-backup wins even with --backup-dir present: no backup and no folder.
    QTest::newRow("--no-backup") << QStringList{"--no-backup", "--backup-dir", "DIR"} << "";
}

// The backup is the radio as it was, saved as an ordinary codeplug file before the
// write; the write goes on and the radio holds the file.
void TestCliRadio::writeBacksUpTheRadioFirst() {
    QFETCH(QStringList, options);
    QFETCH(QString, folder);
    SimTranscript transcript;
    SimulatedRadio radio(transcript.options(programmedRadio()));
    const QString dir = transcript.dir.filePath(QStringLiteral("backups"));
    // DIR in the options and in the expected folder stands for the same test folder.
    options.replaceInStrings(QStringLiteral("DIR"), dir);
    folder.replace(QStringLiteral("DIR"), dir);
    const QStringList codeplugs{QStringLiteral("*.qcf")};
    // Listing the folder first lets backups already in the usual folder be subtracted below.
    const QStringList before = QDir(folder).entryList(codeplugs, QDir::Files);

    const CliRun write = runCli(QStringList{"write", "--port", radio.device(),
                                            VANTREL_TEST_DATA "/example.qcf", "--lang", "english"} +
                                options);
    QVERIFY2(write.status == 0, qPrintable(write.err));
    QVERIFY(write.err.isEmpty());
    QStringList added = QDir(folder).entryList(codeplugs, QDir::Files);
    for (const QString& name : before)
        added.removeOne(name);
    // One line: what, where, how long, the backup and the check.
    const QString done = QStringLiteral("Wrote %1 to the radio on %2 in ")
                             .arg(VANTREL_TEST_DATA "/example.qcf", radio.device());
    QVERIFY2(write.out.startsWith(done), qPrintable(write.out));
    // The seconds take one decimal; the model and channel count are those of example.qcf, not of
    // the radio being overwritten.
    QVERIFY2(QRegularExpression(" in \\d+\\.\\d s: model 136-174MHz, channels: 1; backup: ")
                 .match(write.out)
                 .hasMatch(),
             qPrintable(write.out));
    QVERIFY(write.out.endsWith("; check: the radio holds what was written\n"));
    QCOMPARE(write.out.count(QLatin1Char('\n')), 1);
    // Without a backup the named folder must not even be created, and the line says none.
    if (folder.isEmpty()) {
        QVERIFY(!QDir(dir).exists());
        QVERIFY(write.out.contains("; backup: none;"));
        return;
    }
    // Exactly one new codeplug appears in the backup folder.
    QCOMPARE(added.size(), 1);
    const QString backup = QDir(folder).filePath(added.first());
    QVERIFY(write.out.contains(QStringLiteral("; backup: %1;").arg(backup)));
    // The exact bytes beside it.
    QVERIFY(QFileInfo(backup.chopped(4) + QStringLiteral(".img")).isFile());
    QcfFile saved;
    QVERIFY(saved.load(backup).ok());
    // The backup holds the radio as it was before the write: programmedRadio's band and value, not
    // the written file's model.
    QCOMPARE(saved.band, QStringLiteral("400-470MHz"));
    QCOMPARE(saved.channels[0].values[4], QStringLiteral("Low"));
}

void TestCliRadio::writeFailuresNameTheBackup_data() {
    QTest::addColumn<SimFaults>("faults");
    QTest::addColumn<QString>("error");
    SimFaults forgets;
    // The radio acknowledges each block but keeps none, so only the check after the write finds
    // the fault.
    forgets.forgetWrites = true;
    SimFaults cutOff; // the backup read takes 71 frames
    // 71 + 12 = 83 drops the link twelve frames into the write, after the backup is saved.
    cutOff.hangupAfter = 71 + 12;
    QTest::newRow("acknowledged but not stored") << forgets << "the radio holds";
    QTest::newRow("cut off mid-way") << cutOff << "was lost";
}

// A write that fails once it has begun: exit 1, the reason, and the backup named; the
// backup holds the radio as it was.
void TestCliRadio::writeFailuresNameTheBackup() {
    QFETCH(SimFaults, faults);
    QFETCH(QString, error);
    SimTranscript transcript;
    SimulatedRadio radio(transcript.options(programmedRadio(), faults));
    const QByteArray before = radio.memory();
    const QString dir = transcript.dir.filePath(QStringLiteral("backups"));
    const CliRun write = runCli(
        {"write", "--port", radio.device(), "--backup-dir", dir, VANTREL_TEST_DATA "/example.qcf"});
    QCOMPARE(write.status, 1);
    QVERIFY2(write.err.contains(error), qPrintable(write.err));
    const QStringList backups = QDir(dir).entryList({QStringLiteral("*.qcf")}, QDir::Files);
    // Exactly one backup is in the folder even though the write failed.
    QCOMPARE(backups.size(), 1);
    const QString backup = QDir(dir).filePath(backups.first());
    // The error must carry the backup's full path.
    QVERIFY2(write.err.contains(backup), qPrintable(write.err));
    QcfFile saved;
    QVERIFY(saved.load(backup).ok());
    QCOMPARE(saved.band, QStringLiteral("400-470MHz"));
    // Only the forgetting radio is required to end with its memory unchanged.
    if (faults.forgetWrites)
        QCOMPARE(radio.memory(), before);
}

// Without backup and check, a block the radio does not acknowledge still fails.
void TestCliRadio::missingAcknowledgeFailsUnguarded() {
    // The tool must report the unacknowledged block by its channel, here channel 4.
    SimulatedRadio radio(simWithFaults([](SimFaults& f) { f.dropWrite = 7; }));
    // --no-verify and --no-backup leave out the backup read and the check, so only each block's
    // acknowledgement can catch the fault.
    const CliRun write = runCli({"write", "--port", radio.device(), "--no-verify", "--no-backup",
                                 VANTREL_TEST_DATA "/example.qcf"});
    QCOMPARE(write.status, 1);
    QVERIFY2(write.err.contains(QStringLiteral("Channel 4: The radio did not acknowledge")),
             qPrintable(write.err));
}

// A radio holding a DCS code with an 8 and a voice its list lacks reads into a file
// (a backup of it must hold what it holds); Write refuses that file by name.
void TestCliRadio::readKeepsOddValuesAndWriteRefusesThem() {
    SimMemory memory = programmedRadio();
    memory.setBlock(0x0018, block("70060088F4FFFFFF")); // 67.0, D800N
    memory.setBlock(0x03C0, block("FF02FF04FF05FFFF")); // voice 5
    SimTranscript transcript;
    SimulatedRadio radio(transcript.options(memory));
    const QString path = transcript.dir.filePath(QStringLiteral("odd.qcf"));
    const CliRun read = runCli({"read", "--port", radio.device(), "-o", path, "--lang", "english"});
    QVERIFY2(read.status == 0, qPrintable(read.err));
    QFile saved(path);
    QVERIFY(saved.open(QIODevice::ReadOnly));
    const QByteArray bytes = saved.readAll();
    // The odd code and voice are kept in the file exactly as the radio holds them.
    QVERIFY2(bytes.contains("| D800N |"), bytes.constData());
    QVERIFY2(bytes.contains("\r\nVOICE 5 "), bytes.constData());

    // The file format refuses an option outside its list: the write names the line.
    SimulatedRadio blank;
    // Status 3, and the error names the file's line holding the VOICE value.
    const CliRun asRead = runCli({"write", "--port", blank.device(), path});
    QCOMPARE(asRead.status, 3);
    QVERIFY2(asRead.err.contains(", line 11: the VOICE value '5' is not one of 0 to 4"),
             qPrintable(asRead.err));

    // With a voice of the list, the tone cell is what the write names.
    saved.close();
    // Truncate so the file holds only the edited bytes.
    QVERIFY(saved.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // The replacement works on a copy, leaving bytes as read.
    saved.write(QByteArray(bytes).replace("\r\nVOICE 5 ", "\r\nVOICE 1 "));
    saved.close();
    QcfFile file;
    QVERIFY(file.load(path).ok());
    // The loaded file keeps D800N in the Tone2 cell, which the write reports as column 4.
    QCOMPARE(file.channels[0].cell(ChannelTable::Tone2), QStringLiteral("D800N"));
    const CliRun write = runCli({"write", "--port", blank.device(), path});
    QCOMPARE(write.status, 3);
    QVERIFY2(write.err.contains("Channel 1, column 4: \"D800N\" cannot be written to the radio: "
                                "a DCS code has only the digits 0 to 7."),
             qPrintable(write.err));
    QCOMPARE(write.err.count(QLatin1Char('\n')), 1);
    // The refusal comes before any block is written: the blank radio still holds the simulator's
    // default memory.
    QCOMPARE(blank.memory(), SimMemory().bytes());
}

void TestCliRadio::writeRefusesAFrequencyTheRadioCannotTune() {
    SimTranscript transcript;
    SimulatedRadio radio(transcript.options());
    // The receive frequency is inside the band; only the transmit frequency, 999.99999, is beyond
    // the 100 to 550 MHz the radio tunes.
    const QString path = channelFile(transcript.dir, "136-174MHz", "145.00000", "999.99999");
    const CliRun write = runCli({"write", "--port", radio.device(), path});
    QCOMPARE(write.status, 3);
    QVERIFY2(write.err.contains("Channel 1, column 3: \"999.99999\" cannot be written to the "
                                "radio, which tunes only 100 to 550 MHz."),
             qPrintable(write.err));
    // After a short wait the transcript must be empty: the refusal happens before the port is
    // used.
    QTest::qWait(50);
    QVERIFY(transcript.hostFrames().isEmpty());
}

// Channels outside the file's band: one warning line naming them, and the write goes on.
void TestCliRadio::writeWarnsOfChannelsOutsideTheBandAndGoesOn() {
    SimTranscript transcript;
    SimulatedRadio radio(transcript.options());
    // 446.00625 lies outside 136-174MHz but within 100 to 550 MHz, so the tool warns instead of
    // refusing.
    const QString path = channelFile(transcript.dir, "136-174MHz", "145.00000", "446.00625");
    const CliRun write = runCli({"write", "--port", radio.device(), path});
    QVERIFY2(write.status == 0, qPrintable(write.err));
    QCOMPARE(write.err,
             QStringLiteral("vantrel-cli: Warning: channels outside the range of model 136-174MHz: "
                            "1 (446.00625)\n"));
    // The block at 0x10 equals the one programmedRadio puts there, showing the channel was written
    // despite the warning.
    QCOMPARE(radio.memory().mid(0x10, 8).toHex().toUpper(), QByteArray("0000501425066044"));

    // Same file name, so this replaces the previous file with one whose channel is inside the
    // band.
    const QString inside = channelFile(transcript.dir, "136-174MHz", "145.00000", "146.00000");
    const CliRun quiet = runCli({"write", "--port", radio.device(), inside});
    QCOMPARE(quiet.status, 0);
    QVERIFY2(quiet.err.isEmpty(), qPrintable(quiet.err));
}

// The read says what it did; an existing file is replaced only with --force, and
// --quiet prints nothing.
void TestCliRadio::readReportsAndReplacesAFileOnlyWhenForced() {
    SimTranscript transcript;
    SimulatedRadio radio(transcript.options(programmedRadio()));
    const QString path = transcript.dir.filePath(QStringLiteral("radio.qcf"));
    const CliRun read = runCli({"read", "--port", radio.device(), "-o", path, "--lang", "english"});
    QVERIFY2(read.status == 0, qPrintable(read.err));
    QVERIFY(read.err.isEmpty());
    // The pattern is anchored at both ends, so the output is exactly this one line; device and
    // path are escaped because they may hold regex metacharacters.
    QVERIFY2(QRegularExpression(QStringLiteral("^Read the radio on %1 in \\d+\\.\\d s: model "
                                               "400-470MHz, channels: 1, saved to %2\\n$")
                                    .arg(QRegularExpression::escape(radio.device()),
                                         QRegularExpression::escape(path)))
                 .match(read.out)
                 .hasMatch(),
             qPrintable(read.out));

    // Any existing file triggers the refusal, even one that is not a codeplug.
    writeAll(path, "mine");
    const CliRun again = runCli({"read", "--port", radio.device(), "-o", path});
    QCOMPARE(again.status, 3);
    QVERIFY2(
        again.err.startsWith("vantrel-cli: ") &&
            again.err.endsWith(QStringLiteral("%1 exists; give --force to replace it\n").arg(path)),
        qPrintable(again.err));
    // The refused read leaves the existing file's bytes untouched.
    QCOMPARE(readAll(path), QByteArray("mine"));

    const CliRun forced =
        runCli({"read", "--port", radio.device(), "-o", path, "--force", "--quiet"});
    QVERIFY2(forced.status == 0, qPrintable(forced.err));
    QVERIFY(forced.out.isEmpty());
    QVERIFY(forced.err.isEmpty());
    QcfFile file;
    QVERIFY(file.load(path).ok());

    // With the file on standard output the line goes to standard error.
    const CliRun toOutput =
        runCli({"read", "--port", radio.device(), "-o", "-", "--lang", "english"});
    QcfFile piped;
    // The output is parsed in memory, since it is the file itself and was never saved anywhere.
    QVERIFY(piped.parse(toOutput.out.toUtf8()).ok());
    QVERIFY2(toOutput.err.endsWith(", saved to standard output\n"), qPrintable(toOutput.err));
}

void TestCliRadio::writeQuietPrintsNothing() {
    SimulatedRadio radio;
    const CliRun write = runCli({"write", "--port", radio.device(), "--no-backup", "--quiet",
                                 VANTREL_TEST_DATA "/example.qcf"});
    QVERIFY2(write.status == 0, qPrintable(write.err));
    QVERIFY(write.out.isEmpty());
    QVERIFY(write.err.isEmpty());
}

// diff --port reads the radio, writes nothing, and lists the radio's values against
// the file's.
void TestCliRadio::diffWithTheRadioReadsAndComparesOnly() {
    SimTranscript transcript;
    SimulatedRadio radio(transcript.options(programmedRadio()));
    const QByteArray before = radio.memory();
    const QString path = transcript.dir.filePath(QStringLiteral("radio.qcf"));
    QCOMPARE(runCli({"read", "--port", radio.device(), "-o", path, "--quiet"}).status, 0);
    // A diff against a file just read from the same radio finds nothing and exits 0.
    const CliRun same = runCli({"diff", "--port", radio.device(), path, "--lang", "english"});
    QCOMPARE(same.status, 0);
    QCOMPARE(same.out, QStringLiteral("No differences.\n"));

    QcfFile file;
    QVERIFY(file.load(path).ok());
    // values[1] is the cell the diff reports as the RX tone.
    file.channels[0].values[1] = QStringLiteral("D023N");
    QVERIFY(file.save(path).ok());
    const CliRun differs = runCli({"diff", "--port", radio.device(), path, "--lang", "english"});
    // Differences exit 1 with one line each, of the form "Channel 1, RX tone: <radio value> ->
    // D023N".
    QCOMPARE(differs.status, 1);
    QVERIFY2(differs.out.startsWith("Channel 1, RX tone: ") && differs.out.endsWith(" -> D023N\n"),
             qPrintable(differs.out));
    QCOMPARE(differs.out.count(QLatin1Char('\n')), 1);
    // diff never writes: the radio's memory is unchanged.
    QCOMPARE(radio.memory(), before);

    // A failure gives its reason, word for word as a read of the same radio does.
    SimulatedRadio silent(simWithFaults([](SimFaults& f) { f.noAck = true; }));
    const CliRun failed =
        runCli({"diff", "--port", silent.device(), path, "--lang", "english", "--quiet"});
    // A diff that cannot read the radio exits 4, apart from the 1 for differences, while a read of
    // that radio exits 1 with the same text.
    QCOMPARE(failed.status, 4);
    QVERIFY(failed.out.isEmpty());
    const CliRun read = runCli({"read", "--port", silent.device(), "-o",
                                transcript.dir.filePath(QStringLiteral("new.qcf")), "--lang",
                                "english", "--quiet"});
    QCOMPARE(read.status, 1);
    QCOMPARE(failed.err, read.err);
    QVERIFY2(failed.err.startsWith(QStringLiteral("vantrel-cli: the radio did not answer")),
             qPrintable(failed.err));
}

void TestCliRadio::ctrlCStopsTheRadioAndExits130_data() {
    QTest::addColumn<QStringList>("arguments"); // DEVICE and FILE stand in
    QTest::addColumn<QString>("startedWhen");   // Ctrl+C once the host has sent a frame so begun
    QTest::addColumn<bool>("backup");           // a backup was taken and is named
    // For read the signal goes once the host has sent 06, the acknowledge after the handshake.
    QTest::newRow("read") << QStringList{"read", "--port", "DEVICE", "-o", "OUT"} << "06" << false;
    // For the write the trigger is a frame starting 57001008; by then a backup has been taken, so
    // the row expects it named.
    QTest::newRow("write, while writing")
        << QStringList{"write", "--port", "DEVICE", "FILE", "--backup-dir", "BACKUPS"} << "57001008"
        << true;
    // calibration --set is interrupted as soon as the handshake frame is sent.
    QTest::newRow("calibration --set")
        << QStringList{"calibration", "--port", "DEVICE", "--set", "200", "40", "0"}
        << "02515542746F7A" << false;
}

// Ctrl+C on one port: the run stops at its next wait, sends no end command after it,
// names the backup taken, says it was interrupted and exits 130; the radio answers
// the next program as usual.
void TestCliRadio::ctrlCStopsTheRadioAndExits130() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, startedWhen);
    QFETCH(bool, backup);
    SimTranscript transcript;
    // Each answer comes 60 ms late, so the process is still mid-exchange when the signal arrives.
    SimulatedRadio radio(transcript.options(
        programmedRadio(), simWithFaults([](SimFaults& f) { f.slowMs = 60; }).faults));
    const QString out = transcript.dir.filePath(QStringLiteral("out.qcf"));
    const QString backups = transcript.dir.filePath(QStringLiteral("backups"));
    arguments.replaceInStrings(QStringLiteral("DEVICE"), radio.device());
    arguments.replaceInStrings(QStringLiteral("OUT"), out);
    arguments.replaceInStrings(QStringLiteral("FILE"),
                               QStringLiteral(VANTREL_TEST_DATA "/example.qcf"));
    arguments.replaceInStrings(QStringLiteral("BACKUPS"), backups);
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_DATA_HOME"), cliDataHome());
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(VANTREL_BIN_DIR "/vantrel-cli"),
                  arguments + QStringList{"--lang", "english"});
    QVERIFY(process.waitForStarted());
    // started() reads the transcript anew on each call and is true once any host frame begins with
    // the row's prefix.
    const auto started = [&transcript, &startedWhen] {
        const QStringList frames = transcript.hostFrames();
        return std::any_of(frames.begin(), frames.end(), [&startedWhen](const QString& frame) {
            return frame.startsWith(startedWhen);
        });
    };
    // Polls for that frame for up to 15 s.
    QTRY_VERIFY_WITH_TIMEOUT(started(), 15000);
    QCOMPARE(process.state(), QProcess::Running);
    ::kill(pid_t(process.processId()), SIGINT);
    QVERIFY(process.waitForFinished(10000));
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(process.exitCode(), 130);
    const QString err = QString::fromUtf8(process.readAllStandardError());
    const QString stdOut = QString::fromUtf8(process.readAllStandardOutput());
    QVERIFY2(err.endsWith(radio.device() + QStringLiteral(": interrupted by Ctrl+C; nothing more "
                                                          "was sent and the port is closed\n")),
             qPrintable(err));
    // The interrupt message is the only line on standard error.
    QCOMPARE(err.count(QLatin1Char('\n')), 1);
    const QStringList taken = QDir(backups).entryList({QStringLiteral("*.qcf")});
    QCOMPARE(taken.size(), backup ? 1 : 0);
    if (backup)
        QCOMPARE(stdOut, "backup saved as " + QDir(backups).filePath(taken.first()) + '\n');
    else
        QVERIFY2(stdOut.isEmpty(), qPrintable(stdOut));
    // An interrupted read leaves no partial output file.
    QVERIFY(!QFile::exists(out));
    // Nothing after the interrupted exchange's handshake ends it.
    QTest::qWait(50);
    const QStringList frames = transcript.hostFrames();
    const qsizetype opened = frames.lastIndexOf(QStringLiteral("02515542746F7A"));
    QVERIFY(!frames.mid(opened).contains(QStringLiteral("646F")));
    // A probe right afterwards must succeed, showing the interrupted exchange left the radio ready
    // for the next program.
    QCOMPARE(runCli({"probe", "--port", radio.device()}).status, 0);
}

QTEST_GUILESS_MAIN(TestCliRadio)
#include "test_cli_radio.moc"

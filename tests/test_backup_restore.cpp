#include "file/backup_store.h"
#include "file/image_file.h"
#include "support/sim_transcript.h"
#include "support/simulated_radio.h"

#include <QDir>
#include <QtTest>

#include "support/cli_run.h"

using namespace vantrel;

namespace {

// A radio holding what Write cannot send and bytes the program does not decode:
// channel 1 with the DCS code D800N, voice 5, and the unused half of the band block
// and the tail of a tone block set.
SimMemory oddRadio() {
    SimMemory memory;
    memory.setBlock(0x0010, block("0000501400005014"));
    memory.setBlock(0x0018, block("70060088F4A5B6C7"));
    memory.setBlock(0x03C0, block("FF02FF04FF05FFFF"));
    memory.setBlock(0x03E0, block("00400047DEADBEEF"));
    return memory;
}

// Every byte 0xFF, as an erased radio answers.
SimMemory erasedRadio() {
    SimMemory memory;
    for (int address : RadioImage::addresses())
        memory.setBlock(address, QByteArray(RadioImage::BlockSize, char(0xFF)));
    return memory;
}

// The 34 blocks a write touches, as the radio holds them.
QByteArray writtenBlocks(const SimulatedRadio& radio) {
    const QByteArray memory = radio.memory();
    QByteArray blocks;
    for (int address : RadioImage::addresses())
        blocks += memory.mid(address, RadioImage::BlockSize);
    return blocks;
}

QStringList filesIn(const QString& folder, const QString& pattern) {
    return QDir(folder).entryList({pattern}, QDir::Files);
}

} // namespace

// The exact backup before a write and the restore that writes it back, through
// vantrel-cli against simulated radios on ptys.
class TestBackupRestore : public QObject {
    Q_OBJECT
private slots:
    void restorePutsBackExactlyWhatTheRadioHeld_data();
    void restorePutsBackExactlyWhatTheRadioHeld();
    void erasedRadioIsWrittenWithItsImageKept();
    void backupThatCannotBeSavedIsAFileError();
    void restoreRefusesWhatIsNoImage_data();
    void restoreRefusesWhatIsNoImage();
};

void TestBackupRestore::restorePutsBackExactlyWhatTheRadioHeld_data() {
    QTest::addColumn<QString>("named"); // how restore is given the backup
    QTest::newRow("the image") << "img";
    QTest::newRow("the codeplug file beside it") << "qcf";
}

// A new codeplug goes into a radio with odd values; restoring the backup brings every
// byte of the 34 blocks back, those the program cannot send or does not read included.
void TestBackupRestore::restorePutsBackExactlyWhatTheRadioHeld() {
    QFETCH(QString, named);
    SimTranscript transcript;
    SimulatedRadio radio(transcript.options(oddRadio()));
    const QByteArray before = writtenBlocks(radio);
    const QString dir = transcript.dir.filePath(QStringLiteral("backups"));
    const CliRun write = runCli(
        {"write", "--port", radio.device(), "--backup-dir", dir, VANTREL_TEST_DATA "/example.qcf"});
    QVERIFY2(write.status == 0, qPrintable(write.err));
    QVERIFY(writtenBlocks(radio) != before);
    const QStringList images = filesIn(dir, QStringLiteral("*.img"));
    QCOMPARE(images.size(), 1);
    QCOMPARE(filesIn(dir, QStringLiteral("*.qcf")).size(), 1); // it reads as channels
    const QString backup = QDir(dir).filePath(images.first()).chopped(3) + named;

    const CliRun restore =
        runCli({"restore", "--port", radio.device(), backup, "--lang", "english"});
    QVERIFY2(restore.status == 0, qPrintable(restore.err));
    QVERIFY2(
        restore.out.contains(QStringLiteral("written back to %1 and checked").arg(radio.device())),
        qPrintable(restore.out));
    QCOMPARE(writtenBlocks(radio), before);
}

// An erased radio cannot be read as channels: its image alone is the backup, the tool
// says so and writes; the radio then holds the file.
void TestBackupRestore::erasedRadioIsWrittenWithItsImageKept() {
    SimTranscript transcript;
    SimulatedRadio radio(transcript.options(erasedRadio()));
    const QByteArray erased = writtenBlocks(radio);
    const QString dir = transcript.dir.filePath(QStringLiteral("backups"));
    const CliRun write = runCli({"write", "--port", radio.device(), "--backup-dir", dir, "--lang",
                                 "english", VANTREL_TEST_DATA "/example.qcf"});
    QVERIFY2(write.status == 0, qPrintable(write.err));
    const QStringList images = filesIn(dir, QStringLiteral("*.img"));
    QCOMPARE(images.size(), 1);
    QVERIFY(filesIn(dir, QStringLiteral("*.qcf")).isEmpty());
    const QString image = QDir(dir).filePath(images.first());
    QVERIFY2(write.err.contains(QStringLiteral("cannot be read as channels (erased or damaged). "
                                               "Its exact bytes were kept in %1")
                                    .arg(image)),
             qPrintable(write.err));
    QVERIFY(writtenBlocks(radio) != erased);
    const Result<RadioImage> kept = loadImageFile(image);
    QVERIFY(kept.ok());
    QByteArray keptBytes;
    for (int address : RadioImage::addresses())
        keptBytes += QByteArray::fromHex(kept->blockDigits(address).toLatin1());
    QCOMPARE(keptBytes, erased);
}

// The radio was read but its backup has nowhere to go: nothing is written, exit 3,
// and the message names the folder and the two ways out.
void TestBackupRestore::backupThatCannotBeSavedIsAFileError() {
    SimTranscript transcript;
    SimulatedRadio radio(transcript.options(oddRadio()));
    const QByteArray before = writtenBlocks(radio);
    // A folder inside a file can be made by nobody, whatever the rights of the test.
    const QString blocker = transcript.dir.filePath(QStringLiteral("a file"));
    QFile file(blocker);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    const QString folder = blocker + QStringLiteral("/backups");
    const CliRun write = runCli({"write", "--port", radio.device(), "--backup-dir", folder,
                                 "--lang", "english", VANTREL_TEST_DATA "/example.qcf"});
    QCOMPARE(write.status, 3);
    for (const QString& named :
         {folder, QStringLiteral("--backup-dir"), QStringLiteral("--no-backup")})
        QVERIFY2(write.err.contains(named), qPrintable(write.err));
    QCOMPARE(writtenBlocks(radio), before);
}

void TestBackupRestore::restoreRefusesWhatIsNoImage_data() {
    QTest::addColumn<QByteArray>("image"); // the .img beside the .qcf; empty: none
    QTest::newRow("no image beside it") << QByteArray();
    QTest::newRow("a damaged image") << QByteArray("VANTREL RADIO IMAGE 1\r\n03E0 00400047\r\n");
}

// A restore with no exact image to write sends nothing and is a file error.
void TestBackupRestore::restoreRefusesWhatIsNoImage() {
    QFETCH(QByteArray, image);
    SimTranscript transcript;
    SimulatedRadio radio(transcript.options(oddRadio()));
    const QString backup = transcript.dir.filePath(QStringLiteral("old.qcf"));
    QVERIFY(QFile::copy(VANTREL_TEST_DATA "/example.qcf", backup));
    if (!image.isEmpty()) {
        QFile file(BackupStore::imagePathOf(backup));
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(image) == image.size());
    }
    const CliRun restore =
        runCli({"restore", "--port", radio.device(), backup, "--lang", "english"});
    QCOMPARE(restore.status, 3);
    QVERIFY2(restore.err.contains(BackupStore::imagePathOf(backup)), qPrintable(restore.err));
    QTest::qWait(50);
    QVERIFY(transcript.hostFrames().isEmpty());
}

QTEST_GUILESS_MAIN(TestBackupRestore)
#include "test_backup_restore.moc"

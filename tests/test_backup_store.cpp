/*
 * Checks BackupStore, which keeps each backup in one folder under a name built from the time it
 * was taken and the port it came from. newPath picks a free name and creates the folder. entries
 * reads the folder back: it keeps only names that parse, pairs a .qcf with the .img beside it, and
 * orders them newest first. prune trims the folder to BackupStore::Kept but spares what newPath
 * handed out in this run and any file that is no backup. Each test makes its files with touch
 * after asking for a name, and passes the fixed time kNoon so every expected name can be written
 * out in advance.
 */
#include "file/backup_store.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

using namespace vantrel;

namespace {

const QDateTime kNoon(QDate(2026, 12, 11), QTime(12, 0, 0));

// Creates or truncates the file so it exists empty; the store cares only about its name, and QFile
// closes it when it leaves scope.
void touch(const QString& path) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
}

} // namespace

class BackupStoreTest : public QObject {
    Q_OBJECT
private slots:
    void defaultFolderFollowsXdgDataHome();
    void newPathNamesTimeAndPort_data();
    void newPathNamesTimeAndPort();
    void newPathNeverReusesAName();
    void entriesAreNewestFirstAndOnlyBackups();
    void pruneKeepsTheNewest_data();
    void pruneKeepsTheNewest();
    void imageAndCodeplugFileAreOneBackup();
    void newPathFailsWhenTheFolderCannotBeMade();
};

// qputenv changes the environment of the whole test process, so the last step unsets XDG_DATA_HOME
// again.
void BackupStoreTest::defaultFolderFollowsXdgDataHome() {
    qputenv("XDG_DATA_HOME", "/tmp/xdg-data");
    QCOMPARE(BackupStore::defaultFolder(), QStringLiteral("/tmp/xdg-data/vantrel/backups"));
    // A relative value is not a base directory: the default under home applies.
    qputenv("XDG_DATA_HOME", "relative");
    QCOMPARE(BackupStore::defaultFolder(),
             QDir::homePath() + QStringLiteral("/.local/share/vantrel/backups"));
    qunsetenv("XDG_DATA_HOME");
    QCOMPARE(BackupStore::defaultFolder(),
             QDir::homePath() + QStringLiteral("/.local/share/vantrel/backups"));
}

// Each name is the time as yyyy-MM-dd_HH-mm-ss, an underscore, a tag taken from the device and
// then .qcf. The tag is the last path part for ttyUSB0 and by-id links, with ':' turned into '_'
// (A1:B2 becomes A1_B2). It is pts-4 for /dev/pts/4 and port when no device is given.
void BackupStoreTest::newPathNamesTimeAndPort_data() {
    QTest::addColumn<QString>("device");
    QTest::addColumn<QString>("name");
    QTest::newRow("usb") << "/dev/ttyUSB0"
                         << "2026-12-11_12-00-00_ttyUSB0.qcf";
    QTest::newRow("by-id") << "/dev/serial/by-id/usb-Cable_A1:B2-if00"
                           << "2026-12-11_12-00-00_usb-Cable_A1_B2-if00.qcf";
    QTest::newRow("pseudo-terminal") << "/dev/pts/4"
                                     << "2026-12-11_12-00-00_pts-4.qcf";
    QTest::newRow("no name") << ""
                             << "2026-12-11_12-00-00_port.qcf";
}

void BackupStoreTest::newPathNamesTimeAndPort() {
    QFETCH(QString, device);
    QFETCH(QString, name);
    QTemporaryDir dir;
    // Neither this folder nor its parent exists yet; newPath must create both, which the isDir
    // check confirms.
    const BackupStore store(dir.filePath(QStringLiteral("new/backups")));
    const Result<QString> path = store.newPath(device, kNoon);
    QVERIFY(path);
    QCOMPARE(QFileInfo(*path).fileName(), name);
    QVERIFY(QFileInfo(store.folder()).isDir());
    // The test makes the file itself; entries then finds it and reads the time back from its name,
    // equal to kNoon to the second.
    touch(*path);
    QCOMPARE(store.entries().size(), 1);
    QCOMPARE(store.entries().first().taken, kNoon);
}

void BackupStoreTest::newPathNeverReusesAName() {
    QTemporaryDir dir;
    const BackupStore store(dir.path());
    QStringList names;
    // Each path is touched before the next call, so newPath sees the earlier name taken and puts
    // -2, then -3, after the seconds.
    for (int i = 0; i < 3; ++i) {
        const Result<QString> path = store.newPath(QStringLiteral("/dev/ttyUSB1"), kNoon);
        QVERIFY(path);
        touch(*path);
        names << QFileInfo(*path).fileName();
    }
    QCOMPARE(names,
             QStringList({"2026-12-11_12-00-00_ttyUSB1.qcf", "2026-12-11_12-00-00-2_ttyUSB1.qcf",
                          "2026-12-11_12-00-00-3_ttyUSB1.qcf"}));
    // Within one second the later one comes first.
    QCOMPARE(QFileInfo(store.entries().first().path).fileName(), names.last());
}

void BackupStoreTest::entriesAreNewestFirstAndOnlyBackups() {
    QTemporaryDir dir;
    touch(dir.filePath(QStringLiteral("2026-01-02_03-04-05_ttyUSB0.qcf")));
    touch(dir.filePath(QStringLiteral("2026-03-01_00-00-00_ttyACM0.qcf")));
    touch(dir.filePath(QStringLiteral("my radio.qcf")));
    touch(dir.filePath(QStringLiteral("2026-13-01_00-00-00_ttyUSB0.qcf"))); // no such month
    touch(dir.filePath(QStringLiteral("2026-02-01_00-00-00_ttyUSB0.txt")));
    // A name without a time, one whose time does not parse and a .txt file are all skipped,
    // leaving two entries ordered March before January.
    const QList<BackupStore::Entry> entries = BackupStore(dir.path()).entries();
    QCOMPARE(entries.size(), 2);
    QCOMPARE(entries.at(0).port, QStringLiteral("ttyACM0"));
    QCOMPARE(entries.at(1).taken, QDateTime(QDate(2026, 1, 2), QTime(3, 4, 5)));
    QCOMPARE(entries.at(1).path, dir.filePath(QStringLiteral("2026-01-02_03-04-05_ttyUSB0.qcf")));
}

// Backups of earlier runs: Kept + 3 a second apart from noon, the last `future` of
// them named after "now" (a clock that ran ahead). This run then takes `ours` more.
void BackupStoreTest::pruneKeepsTheNewest_data() {
    QTest::addColumn<int>("future");
    QTest::addColumn<int>("ours");
    QTest::addColumn<int>("sameSecond"); // of the earlier ones, how many share one second
    QTest::addColumn<int>("kept");       // of the earlier runs' backups
    QTest::newRow("the oldest go") << 0 << 0 << 0 << int(BackupStore::Kept);
    QTest::newRow("this run's are never removed") << 0 << 3 << 0 << int(BackupStore::Kept) - 3;
    QTest::newRow("more of this run's than are kept") << 0 << 60 << 0 << 0;
    QTest::newRow("names in the future go first") << 50 << 1 << 0 << int(BackupStore::Kept) - 1;
    QTest::newRow("the same second, the later count kept") << 0 << 0 << 5 << int(BackupStore::Kept);
}

void BackupStoreTest::pruneKeepsTheNewest() {
    QFETCH(int, future);
    QFETCH(int, ours);
    QFETCH(int, sameSecond);
    QFETCH(int, kept);
    QTemporaryDir dir;
    const BackupStore store(dir.path());
    // Kept + 3 earlier backups, one a second from kNoon, so with nothing else prune must remove
    // the three oldest.
    const int earlier = BackupStore::Kept + 3;
    // With future 0, now equals the newest earlier name, kNoon + (earlier - 1) s, so none lies
    // ahead; with future f, the last f are named after now.
    const QDateTime now = kNoon.addSecs(earlier - future - 1);
    // Earlier runs' files, made by hand: newPath would count them as this run's.
    for (int i = 0; i < earlier; ++i) {
        // The first sameSecond files share kNoon's second and are told apart by a count: i 0 has
        // none, i 1 gets -2 and i 4 gets -5, as newPath numbers them.
        const int second = i < sameSecond ? 0 : i;
        const QString count =
            i < sameSecond && i > 0 ? QStringLiteral("-%1").arg(i + 1) : QString();
        const QString name = kNoon.addSecs(second).toString(QStringLiteral("yyyy-MM-dd_HH-mm-ss")) +
                             count + QStringLiteral("_ttyUSB0");
        // Each earlier backup is an .img and .qcf pair, which entries treats as one entry.
        touch(dir.filePath(name + QStringLiteral(".img")));
        touch(dir.filePath(name + QStringLiteral(".qcf")));
    }
    QStringList thisRun;
    for (int i = 0; i < ours; ++i) {
        // A different port and a time a minute before now; the store remembers names it hands out,
        // which is how prune tells this run's backups from the rest.
        const Result<QString> path =
            store.newPath(QStringLiteral("/dev/ttyUSB1"), now.addSecs(-60));
        QVERIFY(path.ok());
        touch(BackupStore::imagePathOf(*path)); // an image alone, as an erased radio gives
        thisRun << BackupStore::imagePathOf(*path);
    }
    // Not a backup name, so prune must leave it whatever the count.
    touch(dir.filePath(QStringLiteral("keep me.qcf")));
    store.prune(now);

    QStringList left;
    int pastLeft = 0;
    // This run's images are skipped here; they still count against Kept, so ours 3 leaves Kept - 3
    // of the earlier ones.
    for (const BackupStore::Entry& entry : store.entries()) {
        if (thisRun.contains(entry.imagePath))
            continue;
        QVERIFY2(!entry.path.isEmpty() && !entry.imagePath.isEmpty(),
                 "a backup's files go together");
        pastLeft += entry.taken <= now;
        left << entry.path;
    }
    QCOMPARE(left.size(), kept);
    // Those named in the future went before any named in the past.
    QCOMPARE(pastLeft, std::min(earlier - future, kept));
    for (const QString& path : thisRun)
        QVERIFY(QFile::exists(path));
    QVERIFY(QFile::exists(dir.filePath(QStringLiteral("keep me.qcf"))));
    // entries is newest first, so left.first() is the newest survivor, whose name must carry the
    // time kNoon + (earlier - 1) s.
    if (kept > 0 && future == 0) // the newest of the earlier ones stays
        QVERIFY(
            left.first().contains(kNoon.addSecs(earlier - 1).toString(QStringLiteral("HH-mm-ss"))));
    if (sameSecond > 0) { // within one second, the later count is the newer
        // With sameSecond 5 the three removed are the plain name, -2 and -3, so the name without a
        // count is gone and -5 remains.
        const QString second = dir.filePath(kNoon.toString(QStringLiteral("yyyy-MM-dd_HH-mm-ss")));
        QVERIFY(!QFile::exists(second + QStringLiteral("_ttyUSB0.qcf")));
        QVERIFY(QFile::exists(second + QStringLiteral("-%1_ttyUSB0.qcf").arg(sameSecond)));
    }
}

// The image of a backup and its codeplug file are one entry; an image alone is one too.
void BackupStoreTest::imageAndCodeplugFileAreOneBackup() {
    QTemporaryDir dir;
    touch(dir.filePath(QStringLiteral("2026-01-02_03-04-05_ttyUSB0.qcf")));
    touch(dir.filePath(QStringLiteral("2026-01-02_03-04-05_ttyUSB0.img")));
    touch(dir.filePath(QStringLiteral("2026-01-03_00-00-00_ttyUSB0.img")));
    const QList<BackupStore::Entry> entries = BackupStore(dir.path()).entries();
    QCOMPARE(entries.size(), 2);
    // The lone .img is the newest and has no .qcf beside it, so its path is empty while imagePath
    // is set.
    QVERIFY(entries.at(0).path.isEmpty());
    QCOMPARE(entries.at(0).imagePath,
             dir.filePath(QStringLiteral("2026-01-03_00-00-00_ttyUSB0.img")));
    QCOMPARE(entries.at(1).path, dir.filePath(QStringLiteral("2026-01-02_03-04-05_ttyUSB0.qcf")));
    QCOMPARE(entries.at(1).imagePath, BackupStore::imagePathOf(entries.at(1).path));
}

void BackupStoreTest::newPathFailsWhenTheFolderCannotBeMade() {
    QTemporaryDir dir;
    // A regular file named file makes file/backups impossible to create, whatever the test's
    // rights.
    touch(dir.filePath(QStringLiteral("file")));
    const BackupStore store(dir.filePath(QStringLiteral("file/backups")));
    const Result<QString> path = store.newPath(QStringLiteral("/dev/ttyUSB0"), kNoon);
    QVERIFY(!path);
    // The failure carries the UnableToWrite text id, not an empty path.
    QCOMPARE(path.problem().textId(), int(ProgramText::UnableToWrite));
}

QTEST_GUILESS_MAIN(BackupStoreTest)
#include "test_backup_store.moc"

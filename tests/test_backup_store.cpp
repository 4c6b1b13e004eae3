#include "file/backup_store.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

using namespace vantrel;

namespace {

const QDateTime kNoon(QDate(2026, 12, 11), QTime(12, 0, 0));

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
    void pruneKeepsTheNewest();
    void newPathFailsWhenTheFolderCannotBeMade();
};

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
    const BackupStore store(dir.filePath(QStringLiteral("new/backups")));
    const Result<QString> path = store.newPath(device, kNoon);
    QVERIFY(path);
    QCOMPARE(QFileInfo(*path).fileName(), name);
    QVERIFY(QFileInfo(store.folder()).isDir());
    touch(*path);
    QCOMPARE(store.entries().size(), 1);
    QCOMPARE(store.entries().first().taken, kNoon);
}

void BackupStoreTest::newPathNeverReusesAName() {
    QTemporaryDir dir;
    const BackupStore store(dir.path());
    QStringList names;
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
    const QList<BackupStore::Entry> entries = BackupStore(dir.path()).entries();
    QCOMPARE(entries.size(), 2);
    QCOMPARE(entries.at(0).port, QStringLiteral("ttyACM0"));
    QCOMPARE(entries.at(1).taken, QDateTime(QDate(2026, 1, 2), QTime(3, 4, 5)));
    QCOMPARE(entries.at(1).path, dir.filePath(QStringLiteral("2026-01-02_03-04-05_ttyUSB0.qcf")));
}

void BackupStoreTest::pruneKeepsTheNewest() {
    QTemporaryDir dir;
    const BackupStore store(dir.path());
    for (int i = 0; i < BackupStore::Kept + 3; ++i)
        touch(*store.newPath(QStringLiteral("/dev/ttyUSB0"), kNoon.addSecs(i)));
    touch(dir.filePath(QStringLiteral("keep me.qcf")));
    store.prune();
    const QList<BackupStore::Entry> kept = store.entries();
    QCOMPARE(kept.size(), BackupStore::Kept);
    QCOMPARE(kept.first().taken, kNoon.addSecs(BackupStore::Kept + 2));
    QCOMPARE(kept.last().taken, kNoon.addSecs(3));
    QVERIFY(QFile::exists(dir.filePath(QStringLiteral("keep me.qcf"))));
}

void BackupStoreTest::newPathFailsWhenTheFolderCannotBeMade() {
    QTemporaryDir dir;
    touch(dir.filePath(QStringLiteral("file")));
    const BackupStore store(dir.filePath(QStringLiteral("file/backups")));
    const Result<QString> path = store.newPath(QStringLiteral("/dev/ttyUSB0"), kNoon);
    QVERIFY(!path);
    QCOMPARE(path.problem().textId(), int(ProgramText::UnableToWrite));
}

QTEST_GUILESS_MAIN(BackupStoreTest)
#include "test_backup_store.moc"

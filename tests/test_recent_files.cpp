/*
 * Tests the recent-files list on its own and through the settings file it is stored in. Adding
 * keeps paths absolute, newest first, once each and at most five. Storing writes numbered file
 * keys into a recent section and keeps every other line and the file's line endings. Loading skips
 * empty, repeated or out-of-range keys. Each test writes its own settings file in a temporary
 * folder, and init deletes it first.
 */
#include "settings/ini_file.h"
#include "settings/recent_files.h"
#include "support/file_bytes.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

using namespace vantrel;

// The list of recent files without any window: its order and length, and how the
// settings file keeps it.
class RecentFilesTest : public QObject {
    Q_OBJECT
private slots:
    // Qt runs init before every test slot, so no test sees a settings file left by the one before.
    void init() { QFile::remove(iniPath()); }
    void add_newestFirstOnceAtMostFive();
    void storeAndLoad_keepOrderAndOtherLines();
    void store_shorterListEmptiesOldKeys();
    void store_withoutFilesAddsNoSection();
    void load_skipsWhatCannotBeAFile_data();
    void load_skipsWhatCannotBeAFile();
    void store_leavesOutPathsALineCannotHold();

private:
    QString iniPath() const { return dir_.filePath(QStringLiteral("myini.ini")); }
    // One folder serves all tests of this object and is deleted with it; only the file inside is
    // reset per test.
    QTemporaryDir dir_;
};

// Paths are kept absolute, so a file reached by another spelling of its path is still
// the one file.
void RecentFilesTest::add_newestFirstOnceAtMostFive() {
    RecentFiles recent;
    for (const char* name : {"/a/1.qcf", "/a/2.qcf", "/a/3.qcf"})
        recent.add(QString::fromLatin1(name));
    // This spelling resolves to /a/1.qcf, so that entry moves to the front instead of appearing
    // twice.
    recent.add(QStringLiteral("/a/b/../1.qcf"));
    QCOMPARE(recent.paths(), (QStringList{"/a/1.qcf", "/a/3.qcf", "/a/2.qcf"}));

    for (const char* name : {"/a/4.qcf", "/a/5.qcf", "/a/6.qcf"})
        recent.add(QString::fromLatin1(name));
    // A sixth distinct path pushes out the oldest, /a/2.qcf, keeping five.
    QCOMPARE(recent.paths(),
             (QStringList{"/a/6.qcf", "/a/5.qcf", "/a/4.qcf", "/a/1.qcf", "/a/3.qcf"}));

    recent.remove(QStringLiteral("/a/4.qcf"));
    recent.add(QString()); // nothing
    QCOMPARE(recent.paths(), (QStringList{"/a/6.qcf", "/a/5.qcf", "/a/1.qcf", "/a/3.qcf"}));
    recent.add(QStringLiteral("relative.qcf"));
    // A relative path is made absolute against the current directory when it is added.
    QCOMPARE(recent.paths().first(), QDir::current().absoluteFilePath("relative.qcf"));
}

void RecentFilesTest::storeAndLoad_keepOrderAndOtherLines() {
    writeAll(iniPath(), "; mine\r\n[open]\r\ncom=2\r\n");
    RecentFiles recent;
    for (const char* name : {"/x/old.qcf", "/x/中文 名.qcf", "/x/a=b;c.qcf"})
        recent.add(QString::fromUtf8(name));
    IniFile ini(iniPath());
    recent.store(ini);
    QVERIFY(ini.save());
    // The new section follows the file's CRLF endings, and keys count from the newest file. Equals
    // signs, semicolons and non-ASCII text are written as they stand.
    QCOMPARE(readAll(iniPath()), QByteArray("; mine\r\n[open]\r\ncom=2\r\n[recent]\r\n"
                                            "file1=/x/a=b;c.qcf\r\nfile2=/x/中文 名.qcf\r\n"
                                            "file3=/x/old.qcf\r\n"));
    RecentFiles loaded;
    loaded.load(IniFile(iniPath()));
    QCOMPARE(loaded.paths(), recent.paths());
}

void RecentFilesTest::store_shorterListEmptiesOldKeys() {
    // The section is spelled "[Recent]" here, and it is found and kept in that spelling when the
    // list is stored again.
    writeAll(iniPath(), "[Recent]\nfile1=/x/1.qcf\nfile2=/x/2.qcf\nfile3=/x/3.qcf\n");
    RecentFiles recent;
    recent.load(IniFile(iniPath()));
    recent.remove(QStringLiteral("/x/1.qcf"));
    IniFile ini(iniPath());
    recent.store(ini);
    QVERIFY(ini.save());
    // The freed third key stays with an empty value rather than being deleted, so the old third
    // path cannot come back.
    QCOMPARE(readAll(iniPath()), QByteArray("[Recent]\nfile1=/x/2.qcf\nfile2=/x/3.qcf\nfile3=\n"));
    RecentFiles loaded;
    loaded.load(IniFile(iniPath()));
    // The emptied key is not read as a file.
    QCOMPARE(loaded.paths(), (QStringList{"/x/2.qcf", "/x/3.qcf"}));
}

void RecentFilesTest::store_withoutFilesAddsNoSection() {
    writeAll(iniPath(), "[open]\ncom=1\n");
    IniFile ini(iniPath());
    RecentFiles().store(ini);
    QVERIFY(ini.save());
    // Storing an empty list leaves the file byte for byte as it was.
    QCOMPARE(readAll(iniPath()), QByteArray("[open]\ncom=1\n"));
}

void RecentFilesTest::load_skipsWhatCannotBeAFile_data() {
    QTest::addColumn<QByteArray>("section");
    QTest::addColumn<QStringList>("paths");
    // An empty key and missing numbers are skipped; the files present keep their order.
    QTest::newRow("gaps") << QByteArray("file1=\nfile3=/x/3.qcf\nfile5=/x/5.qcf\n")
                          << QStringList{"/x/3.qcf", "/x/5.qcf"};
    // A path listed twice is kept once, at its first place.
    QTest::newRow("twice") << QByteArray("file1=/x/1.qcf\nfile2=/x/1.qcf\nfile3=/x/3.qcf\n")
                           << QStringList{"/x/1.qcf", "/x/3.qcf"};
    // A key past file5 is ignored, even when it comes first.
    QTest::newRow("beyond five") << QByteArray("file6=/x/6.qcf\nfile2=/x/2.qcf\n")
                                 << QStringList{"/x/2.qcf"};
}

void RecentFilesTest::load_skipsWhatCannotBeAFile() {
    QFETCH(QByteArray, section);
    writeAll(iniPath(), "[recent]\n" + section);
    RecentFiles recent;
    recent.load(IniFile(iniPath()));
    QTEST(recent.paths(), "paths");
}

// Reading trims a value and a line break would end it: such a path stays in the list
// while the program runs but is not written.
void RecentFilesTest::store_leavesOutPathsALineCannotHold() {
    RecentFiles recent;
    recent.add(QStringLiteral("/x/good.qcf"));
    recent.add(QStringLiteral("/x/two\nlines.qcf"));
    recent.add(QStringLiteral("/x/trailing space.qcf "));
    QCOMPARE(recent.paths().size(), 3);
    IniFile ini(iniPath());
    recent.store(ini);
    QVERIFY(ini.save());
    RecentFiles loaded;
    loaded.load(IniFile(iniPath()));
    // Only the path with no line break and no trailing space is written, so it is the only one
    // read back.
    QCOMPARE(loaded.paths(), QStringList{"/x/good.qcf"});
}

QTEST_GUILESS_MAIN(RecentFilesTest)
#include "test_recent_files.moc"

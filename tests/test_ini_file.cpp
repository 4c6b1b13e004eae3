/*
 * Checks IniFile, a settings reader and writer that works on raw bytes: it looks up sections and
 * keys regardless of case and surrounding blanks, holds every edit in memory until save(), and on
 * save merges the edits into the file as it is on disk at that moment, keeping each line it does
 * not own byte for byte. Each test gets a fresh temporary folder from init(), writes starting
 * bytes with writeAll(), builds an IniFile over them and compares readAll() after save(). The
 * tests also cover save() refusing to replace a file it cannot read, the error text naming the
 * path, and loadSettings()/saveSettings() on a damaged file with a band list.
 */
#include "codeplug/band_list.h"
#include "settings/ini_file.h"
#include "settings/settings_file.h"
#include "support/file_bytes.h"
#include "support/problem_text.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

using namespace vantrel;

// The settings file's INI reader and writer: read once, written once.
class IniFileTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void reads_data();
    void reads();
    void writes_onlyAtSave_updateInPlaceAndAppendInOrder();
    void writes_keepLinesItDoesNotOwn_data();
    void writes_keepLinesItDoesNotOwn();
    void unchangedFile_isNotWritten();
    void writes_keepEditsMadeMeanwhile_data();
    void writes_keepEditsMadeMeanwhile();
    void fileThatCannotBeRead_isNeverReplaced_data();
    void fileThatCannotBeRead_isNeverReplaced();
    void unwritableLocation_reportsPath();
    void damagedFile_loadsBandsAndKeepsEveryJunkLine();

private:
    // Every test uses this one name; the unreadable-file rows create a folder with this name
    // instead of a file.
    QString path() const { return dir_->filePath(QStringLiteral("myini.ini")); }
    QByteArray fileText() const { return readAll(path()); }
    void writeFile(const QByteArray& text) { writeAll(path(), text); }
    // Replaced in init() before each row, so the previous folder and its files are removed and
    // every row starts empty.
    std::unique_ptr<QTemporaryDir> dir_;
};

// QtTest calls this before every test function and every data row, so no file carries over between
// rows.
void IniFileTest::init() {
    dir_ = std::make_unique<QTemporaryDir>();
}

// The fallbacks -7 and "fallback" show when a key counts as absent. In "not a number", com=x1
// gives -7 but the empty name= gives "" rather than the fallback, because an empty value is still
// present. In "first section and first key win", com=5 is read, and the later [Open] is ignored,
// so name=late falls back. Keys above any section belong to none.
void IniFileTest::reads_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("name");
    QTest::newRow("plain") << QByteArray("[open]\ncom=3\nname=abc\n") << 3 << "abc";
    QTest::newRow("keys in other case") << QByteArray("[OPEN]\nCom=4\nNAME=x\n") << 4 << "x";
    QTest::newRow("blanks around")
        << QByteArray("[ open ]\n com = 2 \nname = a b \n") << 2 << "a b";
    QTest::newRow("missing") << QByteArray("[other]\ncom=3\n") << -7 << "fallback";
    QTest::newRow("not a number") << QByteArray("[open]\ncom=x1\nname=\n") << -7 << "";
    QTest::newRow("no file") << QByteArray() << -7 << "fallback";
    QTest::newRow("other section's key")
        << QByteArray("[open]\n[list]\ncom=9\n") << -7 << "fallback";
    // A minus sign parses, so -1 comes back rather than the fallback.
    QTest::newRow("negative") << QByteArray("[open]\ncom=-1\n") << -1 << "fallback";
    QTest::newRow("first section and first key win")
        << QByteArray("[open]\ncom=5\ncom=6\n[Open]\ncom=7\nname=late\n") << 5 << "fallback";
    QTest::newRow("windows line ends, no last one")
        << QByteArray("[open]\r\ncom=8\r\nname=end") << 8 << "end";
    QTest::newRow("keys before any section")
        << QByteArray("com=1\nname=x\n[open]\n") << -7 << "fallback";
    QTest::newRow("a byte order mark before the first section")
        << QByteArray("\xEF\xBB\xBF[open]\r\ncom=3\r\nname=abc\r\n") << 3 << "abc";
}

void IniFileTest::reads() {
    QFETCH(QByteArray, text);
    QFETCH(int, number);
    QFETCH(QString, name);
    // An empty row writes nothing, so "no file" reads from a path that does not exist.
    if (!text.isEmpty())
        writeFile(text);
    IniFile ini(path());
    QCOMPARE(ini.readInteger(QStringLiteral("open"), QStringLiteral("com"), -7), number);
    QCOMPARE(
        ini.readString(QStringLiteral("open"), QStringLiteral("name"), QStringLiteral("fallback")),
        name);
}

// The lookup of EXTRA/B finds the unsaved value. After save, COMBO0 keeps its written case and
// changes in place. listnow and listcount go after the last key of [list1], above its blank line,
// in the order they were set. The new [extra] section goes at the end of the file.
void IniFileTest::writes_onlyAtSave_updateInPlaceAndAppendInOrder() {
    const QByteArray before("[list1]\nCOMBO0=old\n\n[open]\ncom=2\n");
    writeFile(before);
    IniFile ini(path());
    ini.setInteger(QStringLiteral("open"), QStringLiteral("com"), 3);
    ini.setString(QStringLiteral("list1"), QStringLiteral("listnow"), QStringLiteral("0"));
    ini.setString(QStringLiteral("list1"), QStringLiteral("combo0"), QStringLiteral("new"));
    ini.setString(QStringLiteral("extra"), QStringLiteral("a"), QStringLiteral("1"));
    ini.setString(QStringLiteral("extra"), QStringLiteral("b"), QStringLiteral("2"));
    ini.setString(QStringLiteral("list1"), QStringLiteral("listcount"), QStringLiteral("0"));
    QCOMPARE(ini.readString(QStringLiteral("EXTRA"), QStringLiteral("B"), QString()),
             QStringLiteral("2"));
    QCOMPARE(fileText(), before); // nothing written before save()
    QVERIFY(ini.save().ok());
    QCOMPARE(fileText(), QByteArray("[list1]\nCOMBO0=new\nlistnow=0\nlistcount=0\n\n[open]\ncom=3\n"
                                    "[extra]\na=1\nb=2\n"));
}

// Each file gets open/com=4 (an existing key) and list1/combo0=x (a new section).
void IniFileTest::writes_keepLinesItDoesNotOwn_data() {
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QByteArray>("after");
    QTest::newRow("comments and junk")
        << QByteArray("; my radios\n[open]\n# note\ncom=1\ngarbage line\n[mine]\nkey=value\n")
        << QByteArray("; my radios\n[open]\n# note\ncom=4\ngarbage line\n[mine]\nkey=value\n"
                      "[list1]\ncombo0=x\n");
    // "; 我的电台" in GBK, then bytes that are neither UTF-8 nor GBK.
    QTest::newRow("GBK comment and stray bytes")
        << QByteArray("; \xce\xd2\xb5\xc4\xb5\xe7\xcc\xa8\n[open]\ncom=1\n\xff\xfe\x80=\xc0\n")
        << QByteArray("; \xce\xd2\xb5\xc4\xb5\xe7\xcc\xa8\n[open]\ncom=4\n\xff\xfe\x80=\xc0\n"
                      "[list1]\ncombo0=x\n");
    // A key that is not valid UTF-8 earlier in the section does not stop com from being found and
    // changed.
    QTest::newRow("non-UTF-8 key before ours")
        << QByteArray("[open]\n\xb5\xe7=1\ncom=1\n")
        << QByteArray("[open]\n\xb5\xe7=1\ncom=4\n[list1]\ncombo0=x\n");
    // Each kept line keeps its own ending. Across these rows, new lines take the first line's
    // ending, and CR LF when the file has no line end at all.
    QTest::newRow("mixed line ends, lone CR")
        << QByteArray("[open]\ncom=1\r\nkeep\ra\n[mine]\r\nx\r\n")
        << QByteArray("[open]\ncom=4\r\nkeep\ra\n[mine]\r\nx\r\n[list1]\ncombo0=x\n");
    QTest::newRow("windows line ends for new lines")
        << QByteArray("[open]\r\ncom=1\r\n")
        << QByteArray("[open]\r\ncom=4\r\n[list1]\r\ncombo0=x\r\n");
    QTest::newRow("no line end at the last line") << QByteArray("[open]\ncom=1\n[mine]\nlast")
                                                  << QByteArray("[open]\ncom=4\n[mine]\nlast\n"
                                                                "[list1]\ncombo0=x\n");
    // Here the new key is inserted into [list1], higher up, so the changed com line stays last and
    // still gets no line end.
    QTest::newRow("changed last line keeps having none")
        << QByteArray("[list1]\n[open]\ncom=1") << QByteArray("[list1]\ncombo0=x\n[open]\ncom=4");
    // Read past and kept: the user's [open] is the one updated, never shadowed.
    QTest::newRow("a byte order mark")
        << QByteArray("\xEF\xBB\xBF[open]\r\ncom=1\r\n")
        << QByteArray("\xEF\xBB\xBF[open]\r\ncom=4\r\n[list1]\r\ncombo0=x\r\n");
    // The mark alone counts as an empty file: the mark is kept, and the new sections get CR LF.
    QTest::newRow("a byte order mark alone")
        << QByteArray("\xEF\xBB\xBF")
        << QByteArray("\xEF\xBB\xBF[open]\r\ncom=4\r\n[list1]\r\ncombo0=x\r\n");
    QTest::newRow("an empty file gets windows line ends")
        << QByteArray() << QByteArray("[open]\r\ncom=4\r\n[list1]\r\ncombo0=x\r\n");
    QTest::newRow("one line and no line end")
        << QByteArray("[open]") << QByteArray("[open]\r\ncom=4\r\n[list1]\r\ncombo0=x\r\n");
    // Blanks around the key and value are dropped, and the key keeps the case it was written in.
    // combo0 goes after a=1, above the two blank lines that come before [z].
    QTest::newRow("key as written, blanks below new keys")
        << QByteArray("[OPEN]\n  Com = 1 \n[list1]\na=1\n\n\n[z]\n")
        << QByteArray("[OPEN]\nCom=4\n[list1]\na=1\ncombo0=x\n\n\n[z]\n");
}

void IniFileTest::writes_keepLinesItDoesNotOwn() {
    QFETCH(QByteArray, before);
    QFETCH(QByteArray, after);
    writeFile(before);
    IniFile ini(path());
    ini.setInteger(QStringLiteral("open"), QStringLiteral("com"), 4);
    ini.setString(QStringLiteral("list1"), QStringLiteral("combo0"), QStringLiteral("x"));
    QVERIFY(ini.save().ok());
    QCOMPARE(fileText(), after);
    // A fresh IniFile reads the saved file back, so the merged output parses as well as matching
    // byte for byte.
    QCOMPARE(IniFile(path()).readInteger(QStringLiteral("open"), QStringLiteral("com"), 0), 4);
}

void IniFileTest::unchangedFile_isNotWritten() {
    // The blanks around "com = 3" and the non-UTF-8 comment would both change if the file were
    // rewritten.
    const QByteArray text("[open]\r\n com = 3\r\n; \xce\xd2\n");
    writeFile(text);
    // Three days back, so any write would show up as a newer modification time.
    const QDateTime old = QDateTime::currentDateTime().addDays(-3);
    {
        // The scope closes the file before IniFile reads it.
        QFile file(path());
        QVERIFY(file.open(QIODevice::ReadWrite));
        QVERIFY(file.setFileTime(old, QFileDevice::FileModificationTime));
    }
    IniFile ini(path());
    QVERIFY(ini.save().ok());
    // Setting the value it already has, even through a section name in another case, counts as no
    // change.
    ini.setInteger(QStringLiteral("OPEN"), QStringLiteral("com"), 3); // the same value
    ini.setInteger(QStringLiteral("open"), QStringLiteral("com"), 3);
    QVERIFY(ini.save().ok());
    QCOMPARE(QFileInfo(path()).lastModified(), old);
    // The replace turns the expected text back into the original, blanks included.
    QCOMPARE(fileText(),
             QByteArray("[open]\r\ncom=3\r\n; \xce\xd2\n").replace("com=3", " com = 3"));

    // With no edits, saving a missing file does not create it.
    IniFile missing(dir_->filePath(QStringLiteral("none.ini")));
    QVERIFY(missing.save().ok());
    QVERIFY(!QFileInfo::exists(missing.path()));
}

// save() merges into what is on disk at save time, not into what was read. In "longer", the
// [ports] section typed in by hand survives, and [mine] from the first file is gone. In "our
// section added meanwhile", combo0 joins the hand-made [list1] instead of starting a second one.
void IniFileTest::writes_keepEditsMadeMeanwhile_data() {
    QTest::addColumn<QByteArray>("edited");
    QTest::addColumn<QByteArray>("saved");
    QTest::newRow("longer")
        << QByteArray("[open]\ncom=1\n[ports]\ncom1=/dev/ttyACM0\n")
        << QByteArray("[open]\ncom=2\n[ports]\ncom1=/dev/ttyACM0\n[list1]\ncombo0=a\n");
    QTest::newRow("same size") << QByteArray("[open]\ncom=1\n; edit\n")
                               << QByteArray("[open]\ncom=2\n; edit\n[list1]\ncombo0=a\n");
    QTest::newRow("our section added meanwhile")
        << QByteArray("[list1]\nmine=1\n[open]\ncom=1\n")
        << QByteArray("[list1]\nmine=1\ncombo0=a\n[open]\ncom=2\n");
    // Made anew, with the line ends of a new file.
    QTest::newRow("removed meanwhile")
        << QByteArray() << QByteArray("[open]\r\ncom=2\r\n[list1]\r\ncombo0=a\r\n");
}

void IniFileTest::writes_keepEditsMadeMeanwhile() {
    QFETCH(QByteArray, edited);
    QFETCH(QByteArray, saved);
    // The file as first read; every row then edits or removes it before save().
    writeFile("[open]\ncom=1\n[mine]\n\n");
    IniFile ini(path());
    ini.setInteger(QStringLiteral("open"), QStringLiteral("com"), 2);
    ini.setString(QStringLiteral("list1"), QStringLiteral("combo0"), QStringLiteral("a"));
    // Edited by hand while the program ran; a later time tells even a same-size edit.
    if (edited.isEmpty()) {
        QVERIFY(QFile::remove(path()));
    } else {
        writeFile(edited);
        QFile file(path());
        QVERIFY(file.open(QIODevice::ReadWrite));
        QVERIFY(file.setFileTime(QDateTime::currentDateTime().addSecs(5),
                                 QFileDevice::FileModificationTime));
    }
    QVERIFY(ini.save().ok());
    QCOMPARE(fileText(), saved);
}

// Unreadable from the start, or only by the time of saving (changed meanwhile): every
// save is refused, the second as the first.
void IniFileTest::fileThatCannotBeRead_isNeverReplaced_data() {
    // The three unreadable cases are a folder, a file above 5 MiB, and a file with a comment line
    // of 5000 characters.
    QTest::addColumn<QByteArray>("text"); // empty: a folder in its place
    QTest::addColumn<bool>("meanwhile");
    const QByteArray tooBig = "[open]\ncom=1\n" + QByteArray(5 * 1024 * 1024, 'x');
    const QByteArray overlong = "[open]\ncom=1\n; " + QByteArray(5000, 'x') + "\n";
    // Each case is run twice: in place before IniFile opens the path, and swapped in after a
    // readable file was loaded.
    for (const bool meanwhile : {false, true}) {
        const char* const when = meanwhile ? ", meanwhile" : "";
        QTest::addRow("folder%s", when) << QByteArray() << meanwhile;
        QTest::addRow("too big%s", when) << tooBig << meanwhile;
        QTest::addRow("overlong line%s", when) << overlong << meanwhile;
    }
}

void IniFileTest::fileThatCannotBeRead_isNeverReplaced() {
    QFETCH(QByteArray, text);
    QFETCH(bool, meanwhile);
    const auto putInPlace = [&] {
        if (text.isEmpty())
            QVERIFY(QDir(dir_->path()).mkdir(QStringLiteral("myini.ini")));
        else
            writeFile(text);
    };
    // With meanwhile, IniFile first loads a readable file, so only the save meets the bad
    // contents.
    if (meanwhile)
        writeFile("[open]\ncom=2\n");
    else
        putInPlace();
    IniFile ini(path());
    if (meanwhile) {
        QVERIFY(QFile::remove(path()));
        putInPlace();
    } else {
        // A file it cannot read gives the fallbacks, as a missing file does.
        QCOMPARE(ini.readInteger(QStringLiteral("open"), QStringLiteral("com"), -1), -1);
    }
    ini.setInteger(QStringLiteral("open"), QStringLiteral("com"), 1);
    // The second attempt must fail the same way, so the first refusal leaves nothing behind that
    // would let a later save through.
    for (int attempt = 1; attempt <= 2; ++attempt)
        QCOMPARE(problemText(ini.save()), QStringLiteral("Unable to write to %1").arg(path()));
    // The folder or the bytes must still be there unchanged.
    if (text.isEmpty())
        QVERIFY(QFileInfo(path()).isDir());
    else
        QCOMPARE(fileText(), text);
}

// An empty regular file called "file" means the folder path file/sub cannot be made, so save()
// fails and names the full path it wanted.
void IniFileTest::unwritableLocation_reportsPath() {
    QFile blocker(dir_->filePath(QStringLiteral("file")));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    const QString unwritable = dir_->filePath(QStringLiteral("file/sub/myini.ini"));
    IniFile ini(unwritable);
    ini.setInteger(QStringLiteral("open"), QStringLiteral("com"), 1);
    QCOMPARE(problemText(ini.save()), QStringLiteral("Unable to write to %1").arg(unwritable));
}

// A damaged file: a listcount far too big and 200,000 lines of junk between the keys.
void IniFileTest::damagedFile_loadsBandsAndKeepsEveryJunkLine() {
    // Lines alternate between " junk" with CR LF and a non-UTF-8 key with the value ";" and LF:
    // i=0 gives "0 junk", and i=1 and i=2 give the other form.
    QByteArray junk;
    for (int i = 0; i < 200000; ++i)
        junk += QByteArray::number(i) + (i % 3 ? "\xb5\xe7=;\n" : " junk\r\n");
    const QByteArray before = "[open]\ncom=3\n[list1]\nlistcount=999\ncombo0=400-470MHz\n" + junk +
                              "combo2=350-390MHz\nlistnow=2\n\n[ports]\ncom1=/dev/ttyACM0\n";
    writeFile(before);

    IniFile ini(path());
    BandList bands;
    // com gives portNumber 3 and listnow=2 selects entry 2. listcount=999 still yields 1000
    // entries, and the entries with no comboN key, such as 1 and 3, read as 136-174MHz.
    const StoredSettings stored = loadSettings(ini, bands);
    QCOMPARE(stored.portNumber, 3);
    QCOMPARE(bands.entries().size(), 1000);
    QCOMPARE(bands.entries().mid(0, 4),
             (QStringList{"400-470MHz", "136-174MHz", "350-390MHz", "136-174MHz"}));
    QCOMPARE(bands.selectedIndex(), 2);

    bands.select(0);
    // Saving with port 4 and entry 0 selected changes com and listnow in place and leaves
    // listcount at 999. combo1 and combo3 to combo999, 998 keys in all, are added after listnow
    // and above the blank line, and every junk line stays where it was.
    QVERIFY(saveSettings(ini, 4, bands).ok());
    QByteArray added;
    for (int i = 3; i < 1000; ++i)
        added += "combo" + QByteArray::number(i) + "=136-174MHz\n";
    const QByteArray after = "[open]\ncom=4\n[list1]\nlistcount=999\ncombo0=400-470MHz\n" + junk +
                             "combo2=350-390MHz\nlistnow=0\ncombo1=136-174MHz\n" + added +
                             "\n[ports]\ncom1=/dev/ttyACM0\n";
    QCOMPARE(fileText(), after);
}

// Runs without a GUI application; the file tests need only the event loop and the file system.
QTEST_GUILESS_MAIN(IniFileTest)
#include "test_ini_file.moc"

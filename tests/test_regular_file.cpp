/*
 * Checks that the program's own file readers and writers accept only regular files, read within
 * fixed size and line limits, and refuse anything else at once with a message that names the path.
 * The helpers build a FIFO, device, folder, link or oversized file inside a temporary folder. A
 * before-and-after fingerprint shows that a refused save left the target as it was. Links to
 * regular files must be read and written through, keeping the link. System error reasons must
 * follow the loaded language, led by the file's name.
 */
#include "file/channel_csv.h"
#include "file/csv_layouts.h"
#include "file/file_io.h"
#include "file/qcf_file.h"
#include "i18n/language_library.h"
#include "i18n/regular_file.h"
#include "i18n/startup_language.h"
#include "settings/ini_file.h"
#include "support/file_bytes.h"
#include "support/problem_text.h"

#include <QElapsedTimer>
#include <QFile>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QtTest>
#include <cerrno>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

using namespace vantrel;

// Every read and save path of the program's own files takes only regular files, opened
// without blocking and read within bounds: a FIFO, a device or a huge file ends in a
// message at once and is left as it was.
class RegularFileTest : public QObject {
    Q_OBJECT
private slots:
    void read_refusesWithMessage_data();
    void read_refusesWithMessage();
    void save_refusesAndLeavesTargetIntact_data();
    void save_refusesAndLeavesTargetIntact();
    void symlinkToRegularFile_isReadAndReplacedThrough();
    void longValue_isQuotedShort();
    void systemReason_followsLanguage_data();
    void systemReason_followsLanguage();
};

namespace {

// The example file is found through a path given to the build.
const QString kExample = QStringLiteral(VANTREL_TEST_DATA "/example.qcf");
// Compared with elapsed milliseconds, so each test must finish within five seconds.
constexpr int kSeconds = 5000; // a refusal is immediate; a hang or an unbounded read is not

// Makes the hostile thing a row names inside `dir` and gives its path.
QString make(const QTemporaryDir& dir, const QString& kind) {
    const QString path = dir.filePath(QStringLiteral("target"));
    const QByteArray name = QFile::encodeName(path);
    const QString fifo = dir.filePath(QStringLiteral("fifo"));
    // Both "fifo" and "link to fifo" need the FIFO, hence contains rather than an exact match.
    if (kind.contains(QLatin1String("fifo")))
        ::mkfifo(QFile::encodeName(fifo).constData(), 0600);
    if (kind == QLatin1String("fifo"))
        return fifo;
    // The device row uses /dev/null itself and creates nothing in the folder.
    if (kind == QLatin1String("device"))
        return QStringLiteral("/dev/null");
    if (kind == QLatin1String("directory"))
        QDir(dir.path()).mkdir(QStringLiteral("target"));
    else if (kind == QLatin1String("link to device"))
        QFile::link(QStringLiteral("/dev/null"), path);
    else if (kind == QLatin1String("link to fifo"))
        QFile::link(fifo, path);
    else if (kind == QLatin1String("link to /dev/zero"))
        QFile::link(QStringLiteral("/dev/zero"), path);
    else if (kind == QLatin1String("oversize")) // short lines, 5 MiB in all
        writeAll(path, QByteArray(5 * 1024 * 1024, '\n'));
    else if (kind == QLatin1String("overlong line"))
        writeAll(path, "Channel,Frequency1\r\n" + QByteArray(100000, 'x') + "\r\n");
    // Every other kind, including the folder and the links, is reached through the name "target".
    return path;
}

// What a path leads to, to see that a refused save changed nothing: whether it is a
// link and where to, and the kind and inode of what it leads to.
QString fingerprint(const QString& path) {
    const QFileInfo info(path);
    // stat follows links, so mode and inode describe what the path finally leads to. The zeroed
    // struct stays zero if stat fails.
    struct stat target {};
    ::stat(QFile::encodeName(path).constData(), &target);
    return QStringLiteral("%1 %2 %3 %4")
        .arg(info.isSymLink())
        .arg(info.isSymLink() ? info.symLinkTarget() : QString())
        .arg(target.st_mode & S_IFMT)
        .arg(target.st_ino);
}

} // namespace

void RegularFileTest::read_refusesWithMessage_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("message"); // TARGET stands for the path
    const QString notRegular = QStringLiteral("TARGET is not a regular file");
    QTest::newRow("fifo") << "fifo" << notRegular;
    QTest::newRow("device") << "device" << notRegular;
    QTest::newRow("directory") << "directory" << notRegular;
    QTest::newRow("link to device") << "link to device" << notRegular;
    QTest::newRow("link to fifo") << "link to fifo" << notRegular;
    QTest::newRow("link to /dev/zero") << "link to /dev/zero" << notRegular;
    QTest::newRow("oversize") << "oversize"
                              << "TARGET is larger than 4 MiB";
    QTest::newRow("overlong line") << "overlong line"
                                   << "TARGET, line 2: the line is longer than 4096 bytes";
}

void RegularFileTest::read_refusesWithMessage() {
    QFETCH(QString, kind);
    QFETCH(QString, message);
    QTemporaryDir dir;
    const QString path = make(dir, kind);
    // The expected text is only known once the temporary path exists.
    message.replace(QLatin1String("TARGET"), path);
    QElapsedTimer clock;
    clock.start();

    // Each reader goes through the same regular-file check and must give the very same message.
    QCOMPARE(problemText(readRegularFile(path)), message);
    QcfFile qcf;
    QCOMPARE(problemText(qcf.load(path)), message);
    QCOMPARE(problemText(importChannelsCsvAnyLayout(path, QLatin1Char('.'))), message);
    // The settings and install.Log fall back as if the file were missing.
    QCOMPARE(IniFile(path).readString("open", "com", "fallback"), QStringLiteral("fallback"));
    // With the install log refused, the language comes from the locale passed in.
    QCOMPARE(chooseStartupLanguage(QString(), path, "zh_CN"), QStringLiteral("chinese"));
    QCOMPARE(chooseStartupLanguage(QString(), path, "en_US"), QStringLiteral("english"));
    // The elapsed time is printed on failure, to tell a slow refusal from a hang.
    QVERIFY2(clock.elapsed() < kSeconds, qPrintable(QString::number(clock.elapsed())));
}

void RegularFileTest::save_refusesAndLeavesTargetIntact_data() {
    QTest::addColumn<QString>("kind");
    QTest::newRow("fifo") << "fifo";
    QTest::newRow("device") << "device";
    QTest::newRow("directory") << "directory";
    QTest::newRow("link to device") << "link to device";
    QTest::newRow("link to fifo") << "link to fifo";
}

void RegularFileTest::save_refusesAndLeavesTargetIntact() {
    QFETCH(QString, kind);
    QTemporaryDir dir;
    const QString path = make(dir, kind);
    const QString before = fingerprint(path);
    const QString message = path + QStringLiteral(" is not a regular file");
    QElapsedTimer clock;
    clock.start();

    QcfFile qcf;
    QVERIFY(qcf.load(kExample).ok());
    // The loaded example gives the writers real content, so only the target's kind can cause the
    // refusal.
    QCOMPARE(problemText(qcf.save(path)), message);
    QCOMPARE(problemText(exportChannelsCsv(path, qcf.channels)), message);
    IniFile ini(path);
    ini.setInteger("open", "com", 2);
    // The settings writer has its own wording for the same refusal.
    QCOMPARE(problemText(ini.save()), QStringLiteral("Unable to write to ") + path);

    // An equal fingerprint means no link was replaced and the thing linked to is still the same
    // kind and inode.
    QCOMPARE(fingerprint(path), before);
    QVERIFY2(clock.elapsed() < kSeconds, qPrintable(QString::number(clock.elapsed())));
    // Nothing was left behind beside the target either (no temporary file).
    QStringList left =
        QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System);
    left.removeAll(QStringLiteral("fifo"));
    left.removeAll(QStringLiteral("target"));
    QCOMPARE(left, QStringList());
}

void RegularFileTest::symlinkToRegularFile_isReadAndReplacedThrough() {
    QTemporaryDir dir;
    const QString target = dir.filePath("real.qcf");
    const QString link = dir.filePath("link.qcf");
    writeAll(target, readAll(kExample));
    QVERIFY(QFile::link(target, link));

    QcfFile qcf;
    QVERIFY(qcf.load(link).ok());
    qcf.channels[0].values[0] = QStringLiteral("146.00000");
    // Saving through the link must rewrite the real file and leave the link a link.
    QVERIFY(qcf.save(link).ok());
    QVERIFY(QFileInfo(link).isSymLink());
    QVERIFY(readAll(target).contains("146.00000"));

    QVERIFY(exportChannelsCsv(link, qcf.channels).ok());
    QVERIFY(QFileInfo(link).isSymLink());
    // Importing from the real file proves the CSV export went through the link.
    const Result<ImportedChannels> imported = importChannelsCsvAnyLayout(target, QLatin1Char('.'));
    QVERIFY(imported.ok());
    QCOMPARE(imported->rows[0].values[0], QStringLiteral("146.00000"));

    // The real file is overwritten with settings text to test the settings reader and writer
    // through the same link.
    writeAll(target, "[open]\ncom=1\n");
    IniFile ini(link);
    QCOMPARE(ini.readInteger("open", "com", 0), 1);
    ini.setInteger("open", "com", 3);
    QVERIFY(ini.save().ok());
    QVERIFY(QFileInfo(link).isSymLink());
    QCOMPARE(readAll(target), QByteArray("[open]\ncom=3\n"));
}

// A huge cell (within the caps) is quoted as a short piece, not whole.
void RegularFileTest::longValue_isQuotedShort() {
    // 3000 characters stays under the 4096-byte line limit, so the row is parsed and only the
    // cell's value is reported.
    const QByteArray cell(3000, '9');
    ChannelRows rows;
    const QString text = problemText(
        channelsFromCsv("Channel,Frequency1,Tone1,Frequency2,Tone2,Power,SwitchA,SwitchB\r\n1," +
                            cell + ",OFF,,OFF,High,OFF,OFF\r\n",
                        QLatin1Char('.'), rows));
    // The quote keeps 40 characters of the cell, followed by an ellipsis.
    QVERIFY2(text.contains(QString(40, QLatin1Char('9')) + QChar(0x2026)), qPrintable(text));
    // No run of 41 nines may appear, so the quote is cut at exactly 40.
    QVERIFY2(!text.contains(QString(41, QLatin1Char('9'))), qPrintable(text));
}

void RegularFileTest::systemReason_followsLanguage_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("failure");
    QTest::addColumn<QString>("reason");
    QTest::newRow("missing file, English") << "english"
                                           << "read missing"
                                           << "No such file or directory";
    QTest::newRow("missing file, Chinese") << "chinese"
                                           << "read missing"
                                           << "文件或目录不存在";
    QTest::newRow("locked folder, English") << "english"
                                            << "read locked"
                                            << "Permission denied";
    QTest::newRow("locked folder, Chinese") << "chinese"
                                            << "read locked"
                                            << "没有访问权限";
    // Qt's text of the failed open leads to the same words.
    QTest::newRow("save into a missing folder, Chinese") << "chinese"
                                                         << "save missing"
                                                         << "文件或目录不存在";
    QTest::newRow("save into a locked folder, Chinese") << "chinese"
                                                        << "save locked"
                                                        << "没有访问权限";
    // A reason outside the table stays as the system words it.
    QTest::newRow("name too long, Chinese")
        << "chinese"
        << "read long name" << QString::fromLocal8Bit(std::strerror(ENAMETOOLONG));
}

void RegularFileTest::systemReason_followsLanguage() {
    QFETCH(QString, language);
    QFETCH(QString, failure);
    QFETCH(QString, reason);
    // Root ignores folder permissions, so the permission rows would not fail and are skipped.
    if (failure.endsWith(QLatin1String("locked")) && ::geteuid() == 0)
        QSKIP("root opens a folder without permissions");
    const QStringList folders = {QStringLiteral(VANTREL_BIN_DIR)};
    // The message texts are loaded from the build folder; the guard below puts English back
    // afterwards so later rows and tests are not affected.
    loadProgramTexts(*LanguageLibrary::open(language, folders));
    const auto english =
        qScopeGuard([&folders] { loadProgramTexts(*LanguageLibrary::open("english", folders)); });
    QTemporaryDir dir;
    const QString locked = dir.filePath(QStringLiteral("locked"));
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("locked")));
    // Clearing every permission makes any open inside the folder fail.
    QVERIFY(QFile::setPermissions(locked, {}));
    // Permissions are restored on exit so the temporary folder can be removed.
    const auto unlock = qScopeGuard([&locked] {
        QFile::setPermissions(locked, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    });
    // By default the path lies in a folder that does not exist, giving the missing-file reason.
    QString path = dir.filePath(QStringLiteral("missing/a.qcf"));
    if (failure.endsWith(QLatin1String("locked")))
        path = locked + QStringLiteral("/a.qcf");
    else if (failure.endsWith(QLatin1String("long name")))
        path = dir.filePath(QString(300, QLatin1Char('x')));

    // Saves go through the atomic writer, so the reason there comes from Qt's open error text
    // rather than from the read path.
    const QString shown = failure.startsWith(QLatin1String("save"))
                              ? problemText(writeFileAtomically(path, "bytes"))
                              : problemText(readRegularFile(path));
    // Led by the file's name, so a message about a file always says which one.
    const QString colon =
        language == QLatin1String("chinese") ? QStringLiteral("：") : QStringLiteral(": ");
    QCOMPARE(shown, path + colon + reason);
}

QTEST_GUILESS_MAIN(RegularFileTest)
#include "test_regular_file.moc"

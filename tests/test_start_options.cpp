/*
 * Tests the command-line parser, what the built program does when it cannot show a window, and
 * where the main window is placed on a screen. parse and refused call parseStartOptions directly,
 * with a program name put before the arguments. endsAtOnce starts the real executable in an
 * environment with every display variable removed and only the row's display put back, then checks
 * the exit code, standard output and standard error. fittedGeometry checks the placement function
 * against frame margins of 4 pixels at the sides and bottom and 30 at the top.
 */
#include "settings/start_options.h"
#include "support/problem_text.h"
#include "ui/screen_fit.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

using namespace vantrel;

// The program's command line, what it does where no window can be shown, and where
// its window goes on a small or scaled screen.
class StartOptionsTest : public QObject {
    Q_OBJECT
private slots:
    void parse_data();
    void parse();
    void refused_data();
    void refused();
    void endsAtOnce_data();
    void endsAtOnce();
    void fittedGeometry_data();
    void fittedGeometry();
};

void StartOptionsTest::parse_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("configDir");
    QTest::addColumn<bool>("help");
    QTest::addColumn<bool>("version");
    QTest::newRow("nothing") << QStringList{} << ""
                             << "" << false << false;
    // Options and a file may be mixed, and the file name keeps its space.
    QTest::newRow("a file and a folder")
        << QStringList{"--config", "/tmp/c", "a b.qcf"} << "a b.qcf"
        << "/tmp/c" << false << false;
    QTest::newRow("help") << QStringList{"--help"} << ""
                          << "" << true << false;
    QTest::newRow("short help") << QStringList{"-h"} << ""
                                << "" << true << false;
    QTest::newRow("version") << QStringList{"--version"} << ""
                             << "" << false << true;
}

void StartOptionsTest::parse() {
    QFETCH(QStringList, arguments);
    // The first element stands for the program's name, as in argv.
    const Result<StartOptions> options =
        parseStartOptions(QStringList{QStringLiteral("vantrel")} + arguments);
    QVERIFY(options.ok());
    QTEST(options->file, "file");
    QTEST(options->configDir, "configDir");
    QTEST(options->help, "help");
    QTEST(options->version, "version");
}

void StartOptionsTest::refused_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("message");
    QTest::newRow("unknown") << QStringList{"--bogus"} << "Unknown option 'bogus'.";
    // Two files are refused, and the message names both in the order given.
    QTest::newRow("two files") << QStringList{"a.qcf", "b.qcf"}
                               << "Only one file can be opened: a.qcf, b.qcf";
    // A path where a language is expected is refused; the empty message means only the refusal is
    // checked, not its wording.
    QTest::newRow("a path for a language") << QStringList{"--lang", "/tmp/x"} << "";
}

void StartOptionsTest::refused() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, message);
    const Result<StartOptions> options =
        parseStartOptions(QStringList{QStringLiteral("vantrel")} + arguments);
    QVERIFY(!options.ok());
    if (!message.isEmpty())
        QCOMPARE(problemText(options), message);
}

// The real program, started with no display at all, a display that cannot be opened or
// with Qt's own options, ends at once with its answer.
void StartOptionsTest::endsAtOnce_data() {
    // "": no display; "offscreen": Qt's offscreen platform; else the X display named.
    QTest::addColumn<QString>("display");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("out");
    QTest::addColumn<QString>("err");
    // help and version print on standard output and exit 0 even with no display.
    QTest::newRow("help") << "" << QStringList{"--help"} << 0 << "--config DIR"
                          << "";
    QTest::newRow("version") << "" << QStringList{"--version"} << 0 << "vantrel " VANTREL_VERSION
                             << "";
    // A real start without a display exits 1 with a single line on standard error.
    QTest::newRow("a start") << "" << QStringList{"--config", "/nonexistent"} << 1 << ""
                             << "vantrel: no display to show the window on";
    QTest::newRow("a display that does not open")
        << ":999" << QStringList{"--config", "/nonexistent"} << 1 << ""
        << "vantrel: cannot open the display \":999\"";
    // A bad option exits 2, apart from the 1 of a display failure.
    QTest::newRow("a bad option") << "" << QStringList{"--bogus"} << 2 << ""
                                  << "vantrel: Unknown option 'bogus'.";
    // Qt serves these itself: they are not ours to refuse.
    QTest::newRow("Qt's options, then help")
        << "offscreen" << QStringList{"-style", "Fusion", "-reverse", "--help"} << 0
        << "--config DIR"
        << "";
    // Help speaks the language the window would start in.
    QTest::newRow("help in Chinese") << "" << QStringList{"--help", "--lang", "chinese"} << 0
                                     << "用法：vantrel [选项] [FILE.qcf]"
                                     << "";
    // The @ becomes the temporary config folder, whose install.Log decides the language; the help
    // must come out in Chinese.
    QTest::newRow("help as the installer chose") << "" << QStringList{"--config", "@", "--help"}
                                                 << 0 << "将设置文件（myini.ini）保存在 DIR 中。"
                                                 << "";
    // Qt's own options may come before the program's and are left to Qt.
    QTest::newRow("Qt's options, then help in Chinese")
        << "offscreen" << QStringList{"-reverse", "--lang", "chinese", "-h"} << 0
        << "显示本帮助后退出。"
        << "";
    QTest::newRow("Qt's option and a bad one")
        << "offscreen" << QStringList{"-reverse", "--bogus"} << 2 << ""
        << "vantrel: Unknown option 'bogus'.";
}

void StartOptionsTest::endsAtOnce() {
    QFETCH(QString, display);
    QFETCH(QStringList, arguments);
    QFETCH(QString, out);
    QFETCH(QString, err);
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Every display variable is removed so the child cannot reach a display of the machine running
    // the test; the row then adds back only what it names.
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(QLatin1String(name));
    QTemporaryDir runtime; // made private, as Qt wants it
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
    if (display == QLatin1String("offscreen"))
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), display);
    else if (!display.isEmpty())
        environment.insert(QStringLiteral("DISPLAY"), display);
    process.setProcessEnvironment(environment);
    // An installer's log that names the Chinese edition, beside the settings.
    QTemporaryDir config;
    QFile log(config.filePath(QStringLiteral("install.Log")));
    QVERIFY(log.open(QIODevice::WriteOnly));
    log.write("Installed\nTitle: another edition\n");
    log.close();
    // Every @ in the arguments is replaced, so a row can point --config at the prepared folder.
    arguments.replaceInStrings(QStringLiteral("@"), config.path());
    process.start(QStringLiteral(VANTREL_BIN_DIR "/vantrel"), arguments);
    QVERIFY(process.waitForFinished(20000));
    // NormalExit rules out a crash before the exit code is compared with the row.
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    QTEST(process.exitCode(), "status");
    const QString printed = QString::fromUtf8(process.readAllStandardOutput());
    const QString complained = QString::fromUtf8(process.readAllStandardError());
    QVERIFY2(printed.contains(out), qPrintable(printed));
    // An empty err column means standard error must stay empty; otherwise only its start is
    // compared.
    QVERIFY2(err.isEmpty() ? complained.isEmpty() : complained.startsWith(err),
             qPrintable(complained));
    // One line, not Qt's page about platform plugins.
    QVERIFY(complained.count(QLatin1Char('\n')) <= 1);
}

void StartOptionsTest::fittedGeometry_data() {
    QTest::addColumn<QSize>("designed");
    QTest::addColumn<QRect>("available");
    QTest::addColumn<QRect>("expected");
    // The frame is 608 by 434 with the margins; x = (1366 - 608) / 2 + 4 = 383 and y = (768 - 434)
    // / 2 + 30 = 197.
    QTest::newRow("fits: centred")
        << QSize(600, 400) << QRect(0, 0, 1366, 768) << QRect(383, 197, 600, 400);
    // 765 + 34 exceeds 768, so the height becomes 768 - 34 = 734 at y 30; x = (1366 - 1063) / 2 +
    // 4, rounded down to 155.
    QTest::newRow("too tall: full height below the title bar")
        << QSize(1055, 765) << QRect(0, 0, 1366, 768) << QRect(155, 30, 1055, 734);
    // Both sides are too large: width 683 - 8 = 675 and height 384 - 34 = 350, placed at the
    // margins.
    QTest::newRow("scale 2: shrunk into the screen")
        << QSize(1055, 765) << QRect(0, 0, 683, 384) << QRect(4, 30, 675, 350);
    // The offset of the available area counts: (1306 - 1063) / 2 rounded down is 121, plus 60 and
    // 4 gives 185.
    QTest::newRow("a panel on the left")
        << QSize(1055, 765) << QRect(60, 0, 1306, 768) << QRect(185, 30, 1055, 734);
}

void StartOptionsTest::fittedGeometry() {
    QFETCH(QSize, designed);
    QFETCH(QRect, available);
    QTEST(vantrel::fittedGeometry(designed, available, QMargins(4, 30, 4, 4)), "expected");
}

QTEST_GUILESS_MAIN(StartOptionsTest)
#include "test_start_options.moc"

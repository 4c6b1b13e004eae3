// Start-up at the floor: starts the vantrel program and a bare Qt main window
// (bench_bare_window) turn about, N times each, and compares the time from starting
// the process to the first painted window, and the memory it took then (resident and
// peak, from /proc). Both print that marker because VANTREL_FIRST_PAINT is set. Each
// language is measured against the bare window in that language. Runs on the display
// given (DISPLAY) or offscreen.
//   bench_first_window [ROUNDS]
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

struct Start {
    double milliseconds = 0;
    long rssKb = 0;
    long peakKb = 0;
};

struct Samples {
    std::vector<double> milliseconds;
    std::vector<double> rssKb;
    std::vector<double> peakKb;
};

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

bool startOnce(const QString& program, const QStringList& arguments, Start& start) {
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("VANTREL_FIRST_PAINT"), QStringLiteral("1"));
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QElapsedTimer timer;
    timer.start();
    process.start(program, arguments);
    QByteArray out;
    while (!out.contains('\n') && process.waitForReadyRead(20000))
        out += process.readAllStandardOutput();
    start.milliseconds = timer.nsecsElapsed() / 1e6;
    process.waitForFinished(5000);
    const QList<QByteArray> fields = out.trimmed().split(' ');
    if (fields.size() != 3 || fields.at(0) != "painted") {
        std::fprintf(stderr, "%s gave no marker: %s\n", qPrintable(program), out.constData());
        return false;
    }
    start.rssKb = fields.at(1).toLong();
    start.peakKb = fields.at(2).toLong();
    return true;
}

void add(Samples& samples, const Start& start) {
    samples.milliseconds.push_back(start.milliseconds);
    samples.rssKb.push_back(start.rssKb);
    samples.peakKb.push_back(start.peakKb);
}

void print(const char* name, const Samples& samples) {
    std::printf("%-16s first paint %7.1f ms   resident %6.1f MB   peak %6.1f MB\n", name,
                median(samples.milliseconds), median(samples.rssKb) / 1024,
                median(samples.peakKb) / 1024);
}

// Measures Vantrel started in the language against the bare window in it, turn about.
bool compare(const char* language, int rounds, const QString& configFolder) {
    const QString barePath = QStringLiteral(BARE_WINDOW_PROGRAM);
    const QString vantrelPath = QStringLiteral(VANTREL_PROGRAM);
    const QStringList bareArguments{QLatin1String(language)};
    const QStringList vantrelArguments{QStringLiteral("--config"), configFolder,
                                       QStringLiteral("--lang"), QLatin1String(language)};
    Samples bare;
    Samples vantrel;
    Start start;
    // One of each first, unmeasured: the disk cache then holds both.
    startOnce(barePath, bareArguments, start);
    startOnce(vantrelPath, vantrelArguments, start);
    for (int round = 0; round < rounds; ++round) {
        if (!startOnce(barePath, bareArguments, start))
            return false;
        add(bare, start);
        if (!startOnce(vantrelPath, vantrelArguments, start))
            return false;
        add(vantrel, start);
    }
    std::printf("in %s, median of %d starts each:\n", language, rounds);
    print("bare window", bare);
    print("Vantrel", vantrel);
    std::printf("time ratio %.2f (goal at most 1.10), resident +%.1f MB, peak +%.1f MB "
                "(goal at most +8 MB)\n\n",
                median(vantrel.milliseconds) / median(bare.milliseconds),
                (median(vantrel.rssKb) - median(bare.rssKb)) / 1024,
                (median(vantrel.peakKb) - median(bare.peakKb)) / 1024);
    return true;
}

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication application(argc, argv);
    const int rounds = argc > 1 ? std::max(1, atoi(argv[1])) : 15;
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    std::printf("on %s\n", qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")
                               ? "the display"
                               : qgetenv("QT_QPA_PLATFORM").constData());
    QTemporaryDir config;
    // Without it each start warns about it on standard error.
    QTemporaryDir runtime;
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR"))
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
    for (const char* language : {"english", "chinese"})
        if (!compare(language, rounds, config.path()))
            return 1;
    return 0;
}

// Measures start (reading the settings) and exit (writing them) on a damaged settings
// file: listcount=999 and 200,000 junk lines among the band keys. Once for the settings
// alone, once for the whole main window shown and closed.
#include "app/vantrel_app.h"
#include "codeplug/band_list.h"
#include "settings/ini_file.h"
#include "settings/settings_file.h"
#include "settings/start_options.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>
#include <memory>

using namespace vantrel;

namespace {

constexpr int kJunkLines = 200000;

// listcount claims 999 entries while only combo0 and combo1 exist, and combo1 comes after all the
// junk, at the very end of the [list1] section. Odd i gives a line with no equals sign; even i
// gives a "junk N=x" key line ending in CR LF, so the file mixes both line ends.
QByteArray damagedSettings() {
    QByteArray text("[open]\ncom=2\n; \xce\xd2\xb5\xc4\xb5\xe7\xcc\xa8\n[list1]\nlistcount=999\n"
                    "listnow=1\ncombo0=400-470MHz\n");
    for (int i = 0; i < kJunkLines; ++i)
        text += "junk " + QByteArray::number(i) + (i % 2 ? " \xb5\xe7\n" : "=x\r\n");
    return text + "combo1=350-390MHz\n";
}

bool writeSettings(const QString& path) {
    QFile file(path);
    const QByteArray text = damagedSettings();
    // Only a complete write counts: a short write returns false as a failure would.
    return file.open(QIODevice::WriteOnly) && file.write(text) == text.size();
}

double milliseconds(const QElapsedTimer& timer) {
    return timer.nsecsElapsed() / 1e6;
}

// Times reading (IniFile's load plus loadSettings) as start and saveSettings as exit, with no
// window involved.
void settingsAlone(const QString& path) {
    QElapsedTimer timer;
    timer.start();
    IniFile ini(path);
    BandList bands;
    loadSettings(ini, bands);
    const double start = milliseconds(timer);
    bands.select(0); // a change, so that exit really writes
    timer.restart();
    const bool saved = saveSettings(ini, 3, bands).ok();
    std::printf("settings alone: start %.1f ms (%lld bands), exit %.1f ms (%s)\n", start,
                static_cast<long long>(bands.entries().size()), milliseconds(timer),
                saved ? "saved" : "NOT saved");
}

// Start covers constructing VantrelApp, showing it and one event pass; exit is the destruction
// alone, since that is when the settings get written.
void wholeWindow(const QString& configDir) {
    StartOptions options;
    options.configDir = configDir;
    options.language = QStringLiteral("english");
    QElapsedTimer timer;
    timer.start();
    auto app = std::make_unique<VantrelApp>(options);
    app->show();
    QApplication::processEvents();
    const double start = milliseconds(timer);
    timer.restart();
    app.reset(); // the main window writes the settings as it goes
    std::printf("main window: created and shown %.1f ms, closed and settings written %.1f ms\n",
                start, milliseconds(timer));
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QTemporaryDir config;
    const QString path = QDir(config.path()).filePath(QStringLiteral("myini.ini"));
    if (!writeSettings(path)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return 1;
    }
    std::printf("settings file: %lld bytes, %d junk lines\n",
                static_cast<long long>(QFile(path).size()), kJunkLines);
    settingsAlone(path);
    // settingsAlone saved over the damaged file, so it is written again and the window measure
    // starts from the same input.
    if (!writeSettings(path))
        return 1;
    wholeWindow(config.path());
    // Printed so it can be set against the size reported before the runs.
    std::printf("after exit: %lld bytes\n", static_cast<long long>(QFile(path).size()));
    return 0;
}

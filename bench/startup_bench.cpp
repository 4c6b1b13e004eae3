// Measures how long the program takes from an empty process to a main window with its
// seven windows, its settings and its language applied, ready for input.
#include "app/vantrel_app.h"
#include "settings/start_options.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <vector>

using namespace vantrel;

int main(int argc, char* argv[]) {
    QElapsedTimer sinceProcessStart;
    sinceProcessStart.start();
    QApplication application(argc, argv);
    const qint64 applicationReady = sinceProcessStart.elapsed();

    QTemporaryDir config;
    StartOptions options;
    options.configDir = config.path();
    options.language = QStringLiteral("chinese");

    constexpr int kRounds = 20;
    std::vector<double> milliseconds;
    for (int round = 0; round < kRounds; ++round) {
        QElapsedTimer timer;
        timer.start();
        {
            VantrelApp app(options);
            app.show();
            QApplication::processEvents();
            milliseconds.push_back(timer.nsecsElapsed() / 1e6);
        }
        QApplication::processEvents();
    }
    const double first = milliseconds.front(); // fonts and pictures are loaded once
    std::sort(milliseconds.begin(), milliseconds.end());
    std::printf("QApplication ready after %lld ms\n", static_cast<long long>(applicationReady));
    std::printf("windows created, settings read, language applied, shown: first %.1f ms, "
                "median %.1f ms, best %.1f ms (%d rounds)\n",
                first, milliseconds[kRounds / 2], milliseconds.front(), kRounds);
    return 0;
}

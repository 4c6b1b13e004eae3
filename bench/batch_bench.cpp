// The guarded write (backup, write, check) to 1, 2, 4 and 8 paced simulated radios at
// once: the wall time of each run against the time of one radio alone (goal: at most
// 1.1 at 4 and 1.2 at 8 on two cores), each the median of three runs. Prints figures,
// asserts nothing.

#include "full_codeplug.h"
#include "i18n/problem_text.h"
#include "radio/radio_jobs.h"
#include "radio/radio_runner.h"
#include "sim/sim_server.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

using namespace vantrel;

namespace {

RadioJob fullJob(const QString& backupFolder) {
    return writeJob(fullCodeplugBlocks(),
                    writeGuard(backupFolder, vocabularyOf(Language::English), {}));
}

// The wall time in milliseconds of one batch over that many paced radios; negative
// when a radio failed.
double measure(int radios, const RadioJob& job) {
    std::vector<std::unique_ptr<SimServer>> servers;
    QStringList devices;
    for (int i = 0; i < radios; ++i) {
        SimOptions options;
        options.pace = true;
        servers.push_back(std::make_unique<SimServer>(options));
        QString error;
        if (!servers.back()->open(&error)) {
            std::printf("simulator: %s\n", qPrintable(error));
            return -1;
        }
        servers.back()->start();
        devices << servers.back()->devicePath();
    }
    RadioRunner runner;
    runner.setDevices(devices);
    QList<RadioOutcome> outcomes;
    const auto keep = [&outcomes](int, const RadioOutcome& outcome) { outcomes << outcome; };
    QElapsedTimer timer;
    timer.start();
    RadioRun* run = runner.start(job);
    QObject::connect(run, &RadioRun::readFinished, keep);
    QObject::connect(run, &RadioRun::writeFinished, keep);
    run->runToEnd();
    const double wallMs = timer.nsecsElapsed() / 1e6;
    for (const auto& server : servers) {
        server->stop();
        server->wait();
    }
    for (const RadioOutcome& outcome : outcomes)
        if (!outcome.result) {
            std::printf("%s: %s\n", qPrintable(outcome.device),
                        qPrintable(describe(outcome.result.problem())));
            return -1;
        }
    return wallMs;
}

// The median of three runs, so one stall of a busy machine does not decide the figure.
double medianOfThree(int radios, const RadioJob& job) {
    std::vector<double> runs;
    for (int run = 0; run < 3; ++run)
        runs.push_back(measure(radios, job));
    std::sort(runs.begin(), runs.end());
    return runs.front() <= 0 ? -1 : runs[1];
}

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    QTemporaryDir backups;
    const RadioJob job = fullJob(backups.path());
    const double alone = medianOfThree(1, job);
    if (alone <= 0)
        return 1;
    for (int radios : {1, 2, 4, 8}) {
        const double wallMs = radios == 1 ? alone : medianOfThree(radios, job);
        if (wallMs <= 0)
            return 1;
        std::printf("%d paced radio%s at once: wall %7.1f ms, ratio to one radio %.3f\n", radios,
                    radios == 1 ? " " : "s", wallMs, wallMs / alone);
    }
    return 0;
}

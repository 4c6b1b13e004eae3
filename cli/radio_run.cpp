#include "cli/radio_run.h"

#include "radio/radio_runner.h"

namespace vantrel {

RadioOutcome runOnRadio(const QString& device, const RadioJob& job, const ProgressReport& progress,
                        const PhaseReport& phases) {
    RadioRunner runner;
    runner.setDevices({device});
    RadioOutcome outcome;
    outcome.device = device;
    QObject::connect(&runner, &RadioRunner::finished,
                     [&outcome](int, const RadioOutcome& told) { outcome = told; });
    WritePhase phase = WritePhase::Write;
    QObject::connect(&runner, &RadioRunner::phaseChanged,
                     [&phase](int, WritePhase now) { phase = now; });
    QObject::connect(&runner, &RadioRunner::progress, [&](int, int percent) {
        if (progress)
            progress(percent);
        if (phases)
            phases(phase, percent);
    });
    runner.start(job);
    runner.runToEnd();
    return outcome;
}

} // namespace vantrel

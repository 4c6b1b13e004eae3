/*
 * Writes one job to several devices, each radio on its own RadioThreads thread. writeOneRadio
 * opens a link, runs guardedWrite with a guard naming that device, closes the link and times the
 * whole run. writeAndTell tags the callbacks with the radio's index. BatchWrite keeps one outcome
 * slot per device, filled with the device name up front, so every radio has an entry. wait joins
 * the threads before copying the slots.
 */
#include "radio/batch_write.h"

#include "radio/serial_link.h"

#include <QElapsedTimer>

namespace vantrel {

namespace {

BatchRadioOutcome writeOneRadio(const QString& device, const BatchWriteJob& job, StopSwitch& stop,
                                const PhaseReport& progress, const BackupReport& backupSaved) {
    QElapsedTimer timer;
    timer.start();
    BatchRadioOutcome outcome;
    outcome.device = device;
    SerialLink link;
    // The link stays attached to the stop switch until return, so a stop can end its waits.
    const StopScope scope(stop, &link);
    if (const Result<> opened = link.open(device); !opened) {
        outcome.result = opened;
    } else {
        // The guard is copied so each thread sets its own device without touching the shared job.
        WriteGuard guard = job.guard;
        guard.device = device;
        const GuardedWriteOutcome written =
            guardedWrite(link, job.blocks, guard, progress, backupSaved, job.waits);
        outcome.result = written.result;
        outcome.backupPath = written.backupPath;
    }
    // The link is closed even when the open failed.
    link.close();
    outcome.elapsedMs = timer.elapsed();
    // A radio counts as stopped only if it failed while a stop was asked for; one that succeeded
    // before the stop is not stopped.
    outcome.stopped = !outcome.result && stop.stopped();
    return outcome;
}

} // namespace

BatchRadioOutcome writeAndTell(int radio, const QString& device, const BatchWriteJob& job,
                               StopSwitch& stop, const BatchEvents& events) {
    // Callbacks the caller left empty are skipped, and each one receives the radio index.
    const PhaseReport progress = [&events, radio](WritePhase phase, int percent) {
        if (events.progress)
            events.progress(radio, phase, percent);
    };
    const BackupReport backup = [&events, radio](const QString& path) {
        if (events.backupSaved)
            events.backupSaved(radio, path);
    };
    const BatchRadioOutcome outcome = writeOneRadio(device, job, stop, progress, backup);
    if (events.finished)
        events.finished(radio, outcome);
    return outcome;
}

BatchWrite::BatchWrite(const QStringList& devices, BatchWriteJob job, BatchEvents events)
    : job_(std::move(job)), events_(std::move(events)), threads_(devices) {
    // The slots follow threads_.devices(), so a radio's index in run matches its slot.
    for (const QString& device : threads_.devices()) {
        BatchRadioOutcome pending;
        pending.device = device;
        outcomes_.push_back(pending);
    }
}

void BatchWrite::start() {
    threads_.start(
        [this](int radio, const QString& device, StopSwitch& stop) { run(radio, device, stop); });
}

void BatchWrite::run(int radio, const QString& device, StopSwitch& stop) {
    // Each thread writes only the slot of its own index, so no lock is taken.
    outcomes_[size_t(radio)] = writeAndTell(radio, device, job_, stop, events_);
}

QList<BatchRadioOutcome> BatchWrite::wait() {
    // The threads are joined before the copy, so no slot is still being written.
    threads_.wait();
    return QList<BatchRadioOutcome>(outcomes_.begin(), outcomes_.end());
}

} // namespace vantrel

#include "radio/batch_write.h"

#include "radio/serial_link.h"

#include <QDeadlineTimer>
#include <QElapsedTimer>

namespace vantrel {

BatchRadioOutcome writeOneRadio(const QString& device, const BatchWriteJob& job, StopSwitch& stop,
                                const PhaseReport& progress, const BackupReport& backupSaved) {
    QElapsedTimer timer;
    timer.start();
    BatchRadioOutcome outcome;
    outcome.device = device;
    SerialLink link;
    const StopScope scope(stop, &link);
    if (const Result<> opened = link.open(device); !opened) {
        outcome.result = opened;
    } else {
        WriteGuard guard = job.guard;
        guard.device = device;
        const GuardedWriteOutcome written =
            guardedWrite(link, job.blocks, guard, progress, backupSaved, job.waits);
        outcome.result = written.result;
        outcome.backupPath = written.backupPath;
    }
    link.close();
    outcome.elapsedMs = timer.elapsed();
    return outcome;
}

BatchWrite::BatchWrite(const QStringList& devices, BatchWriteJob job, BatchEvents events)
    : job_(std::move(job)), events_(std::move(events)) {
    for (const QString& device : devices)
        if (!devices_.contains(device))
            devices_ << device;
    for (const QString& device : std::as_const(devices_)) {
        BatchRadioOutcome pending;
        pending.device = device;
        outcomes_.push_back(pending);
    }
}

BatchWrite::~BatchWrite() {
    stop();
    wait();
}

void BatchWrite::start() {
    if (!threads_.empty())
        return;
    for (int radio = 0; radio < devices_.size(); ++radio) {
        threads_.emplace_back(QThread::create([this, radio] {
            const PhaseReport progress = [this, radio](WritePhase phase, int percent) {
                if (events_.progress)
                    events_.progress(radio, phase, percent);
            };
            const BackupReport backup = [this, radio](const QString& path) {
                if (events_.backupSaved)
                    events_.backupSaved(radio, path);
            };
            outcomes_[size_t(radio)] =
                writeOneRadio(devices_.at(radio), job_, stop_, progress, backup);
            if (events_.finished)
                events_.finished(radio, outcomes_[size_t(radio)]);
        }));
    }
    for (const auto& thread : threads_)
        thread->start();
}

bool BatchWrite::ended(int ms) {
    const QDeadlineTimer deadline(ms);
    for (const auto& thread : threads_)
        if (!thread->wait(deadline))
            return false;
    return true;
}

QList<BatchRadioOutcome> BatchWrite::wait() {
    for (const auto& thread : threads_)
        thread->wait();
    return QList<BatchRadioOutcome>(outcomes_.begin(), outcomes_.end());
}

} // namespace vantrel

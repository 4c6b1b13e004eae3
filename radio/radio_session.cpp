/*
 * Serves one radio from a single worker thread that owns the serial link. open() and close() run
 * on that thread and block; each start call queues one exchange there and is refused while another
 * is busy. A generation counter ties every exchange to the session state it started in. close()
 * increases it and cancels the link, so the results and progress of an abandoned exchange are
 * dropped when they arrive. Results come back as queued signals on the session's thread, and only
 * a final delivery clears busy_.
 */
#include "radio/radio_session.h"

#include "radio/serial_link.h"

#include <memory>
#include <optional>

namespace vantrel {

RadioSession::RadioSession(QObject* parent) : QObject(parent) {
    worker_.moveToThread(&thread_);
    thread_.start();
}

RadioSession::~RadioSession() {
    close();
    thread_.quit();
    thread_.wait();
}

// This blocks, so the caller knows on return whether the port opened; the link is replaced under
// the mutex.
Result<> RadioSession::open(const QString& device) {
    device_ = device;
    Result<> opened;
    QMetaObject::invokeMethod(
        &worker_,
        [this, &opened] {
            QMutexLocker lock(&linkMutex_);
            link_ = std::make_unique<SerialLink>();
            opened = link_->open(device_);
        },
        Qt::BlockingQueuedConnection);
    return opened;
}

void RadioSession::close() {
    {
        QMutexLocker lock(&linkMutex_);
        // Increasing the generation invalidates every exchange already queued or running: its
        // deliveries, and through usableLink its start.
        ++generation_;
        if (link_)
            link_->cancel();
    }
    // busy_ is cleared here because the abandoned exchange's final deliver will fail the
    // generation check.
    busy_ = false;
    // Runs once the cancelled exchange has returned, so the port is closed on return.
    QMetaObject::invokeMethod(
        &worker_,
        [this] {
            QMutexLocker lock(&linkMutex_);
            link_.reset();
        },
        Qt::BlockingQueuedConnection);
}

SerialLink* RadioSession::usableLink(int generation) {
    QMutexLocker lock(&linkMutex_);
    // A job queued before close() sees a newer generation and never runs.
    if (generation != generation_)
        return nullptr;
    // A missing, closed or failed link is replaced and opened again, so the exchange after a
    // failure tries the port afresh; the result of open is not checked here.
    if (!link_ || !link_->isOpen() || link_->failed()) {
        link_ = std::make_unique<SerialLink>();
        link_->open(device_);
    }
    return link_.get();
}

template <typename Emit> void RadioSession::deliver(int generation, Emit emitter) {
    QMetaObject::invokeMethod(
        this,
        [this, generation, emitter] {
            // Dropped when close() ran after the exchange started; busy_ keeps the value close()
            // gave it.
            if (generation != generation_)
                return;
            busy_ = false;
            emitter();
        },
        Qt::QueuedConnection);
}

// Used for news during an exchange: the same generation check, but busy_ stays set because the
// exchange is still running.
template <typename Emit> void RadioSession::deliverNow(int generation, Emit emitter) {
    QMetaObject::invokeMethod(
        this,
        [this, generation, emitter] {
            if (generation == generation_)
                emitter();
        },
        Qt::QueuedConnection);
}

ProgressReport RadioSession::reporter(int generation) {
    return [this, generation](int percent) {
        deliverNow(generation, [this, percent] { emit progress(percent); });
    };
}

PhaseReport RadioSession::phaseReporter(int generation) {
    // Shared so that every copy of the reporter agrees on the last phase. It starts empty, so the
    // first call always tells its phase; phases A, A, B tell writePhase on the first and third
    // calls only.
    auto last = std::make_shared<std::optional<WritePhase>>();
    return [this, generation, last](WritePhase phase, int percent) {
        const bool changed = *last != phase;
        *last = phase;
        deliverNow(generation, [this, phase, percent, changed] {
            if (changed)
                emit writePhase(phase);
            emit progress(percent);
        });
    };
}

template <typename Job> bool RadioSession::start(Job job) {
    // One exchange at a time: a second start returns false until the first one's result is
    // delivered or close() runs.
    if (busy_)
        return false;
    busy_ = true;
    // The generation is taken now, so a close() before the worker reaches the job cancels it.
    const int generation = generation_;
    QMetaObject::invokeMethod(
        &worker_,
        [this, generation, job, waits = waits_] {
            if (SerialLink* link = usableLink(generation))
                job(*link, generation, waits);
        },
        Qt::QueuedConnection);
    return true;
}

bool RadioSession::startRead(const ReadStyle& style) {
    return start([this, style](SerialLink& link, int generation, LinkWaits waits) {
        RadioContent content;
        const Result<> outcome = readRadio(link, style, &content, reporter(generation), waits);
        // outcome and content are captured by value, so the signal carries the worker's result to
        // the session's thread.
        deliver(generation, [this, outcome, content] { emit readFinished(outcome, content); });
    });
}

bool RadioSession::startWrite(const WriteBlocks& blocks, const WriteGuard& guard) {
    WriteGuard guarded = guard;
    // An empty guard device falls back to the session's own device.
    if (guarded.device.isEmpty())
        guarded.device = device_;
    return start([this, blocks, guarded](SerialLink& link, int generation, LinkWaits waits) {
        const GuardedWriteOutcome outcome = guardedWrite(
            link, blocks, guarded, phaseReporter(generation),
            [this, generation](const QString& path) {
                deliverNow(generation, [this, path] { emit backupSaved(path); });
            },
            waits);
        deliver(generation, [this, outcome] { emit writeFinished(outcome); });
    });
}

bool RadioSession::startPowerRead() {
    return start([this](SerialLink& link, int generation, LinkWaits waits) {
        const PowerOutcome outcome = readCalibration(link, waits);
        deliver(generation, [this, outcome] { emit powerFinished(outcome); });
    });
}

bool RadioSession::startPowerWrite(const QString& blockDigits) {
    return start([this, blockDigits](SerialLink& link, int generation, LinkWaits waits) {
        const PowerOutcome outcome = writeCalibration(link, blockDigits, waits);
        deliver(generation, [this, outcome] { emit powerFinished(outcome); });
    });
}

} // namespace vantrel

/*
 * Gives each device a lane: a thread that also owns that device's serial link, so the port is
 * opened, used and closed on one thread. start() counts the run's jobs under a mutex and queues
 * the job on every lane. Each lane counts itself down when its job returns and wakes waitForJobs()
 * at zero, while the run counts the returns posted to its own thread. Links stay open between jobs
 * only while holdPorts() is in force. close() stops the run, waits for its jobs and resets every
 * link on its lane.
 */
#include "radio/radio_runner.h"

#include "ports/port_list.h"
#include "radio/serial_link.h"

#include <QDeadlineTimer>
#include <QThread>

namespace vantrel {

// A radio's thread, with the link that stays there between jobs: a serial port
// belongs to the thread that opened it.
struct RadioRunner::Lane {
    QThread thread;
    QObject context; // lives on thread; the jobs run in its context
    QString device;
    std::unique_ptr<SerialLink> link; // the lane's thread only
};

RadioRunner::RadioRunner(QObject* parent) : QObject(parent) {}

RadioRunner::~RadioRunner() {
    close();
    // close() has already waited for the jobs, so quitting a thread only ends its idle event loop.
    for (const auto& lane : lanes_) {
        lane->thread.quit();
        lane->thread.wait();
    }
}

void RadioRunner::setDevices(const QStringList& devices) {
    if (running())
        return;
    devices_ = distinctDevices(devices);
    // Lanes only grow. With a shorter device list, the extra lanes get an empty device, because
    // QStringList::value returns an empty string past the end, and they lose their links.
    while (lanes_.size() < size_t(devices_.size())) {
        lanes_.push_back(std::make_unique<Lane>());
        Lane& lane = *lanes_.back();
        lane.context.moveToThread(&lane.thread);
        lane.thread.start();
    }
    for (size_t i = 0; i < lanes_.size(); ++i) {
        Lane& lane = *lanes_[i];
        const QString device = devices_.value(int(i));
        // A lane whose device changed drops its link on its own thread, so the next job opens the
        // new device.
        if (lane.device != device)
            closeLink(lane);
        lane.device = device;
    }
}

Result<> RadioRunner::holdPorts() {
    holding_ = true;
    Result<> outcome;
    for (int i = 0; i < devices_.size(); ++i) {
        Lane& lane = *lanes_[size_t(i)];
        // This runs blocking, lane by lane. A link that is open and has not failed is kept; any
        // other link is replaced. Only the first failure is returned, since outcome is never
        // overwritten once it holds a problem.
        onLane(lane, [&lane, &outcome] {
            if (lane.link && lane.link->isOpen() && !lane.link->failed())
                return;
            lane.link = std::make_unique<SerialLink>();
            if (const Result<> opened = lane.link->open(lane.device); !opened && outcome)
                outcome = opened;
        });
    }
    return outcome;
}

RadioRun* RadioRunner::start(const RadioJob& job) {
    if (running() || devices_.isEmpty())
        return nullptr;
    // The run before may be telling its end right now: it goes once that is over.
    if (current_)
        current_->deleteLater();
    current_ = new RadioRun(devices_, this);
    {
        QMutexLocker lock(&jobsMutex_);
        // The jobs are counted before any of them is queued, so waitForJobs cannot see zero while
        // the lanes are still starting.
        activeJobs_ += int(devices_.size());
    }
    RadioRun* run = current_;
    for (int radio = 0; radio < devices_.size(); ++radio) {
        Lane& lane = *lanes_[size_t(radio)];
        QMetaObject::invokeMethod(
            &lane.context,
            [this, &lane, run, radio, job, waits = waits_] {
                runJob(lane, *run, radio, job, waits);
            },
            Qt::QueuedConnection);
    }
    emit started(run);
    return run;
}

void RadioRunner::runJob(Lane& lane, RadioRun& run, int radio, const RadioJob& job,
                         LinkWaits waits) {
    {
        RadioTask task(run, radio, lane.device, waits, lane.link);
        job(task);
    }
    // Unless the ports are held, each job leaves its lane without a link, so the port closes on
    // the lane's own thread right after the job.
    if (!holding_)
        lane.link.reset();
    // The return is posted to the run's thread and is dropped there if the run has been closed, so
    // a closed run never emits ended().
    run.post([](RadioRun& told) { told.jobReturned(); });
    QMutexLocker lock(&jobsMutex_);
    if (--activeJobs_ == 0)
        jobsReturned_.wakeAll();
}

bool RadioRunner::waitForJobs(int ms) {
    const QDeadlineTimer deadline =
        ms < 0 ? QDeadlineTimer(QDeadlineTimer::Forever) : QDeadlineTimer(ms);
    QMutexLocker lock(&jobsMutex_);
    while (activeJobs_ > 0)
        if (!jobsReturned_.wait(&jobsMutex_, deadline))
            return activeJobs_ == 0;
    return true;
}

void RadioRunner::close() {
    // Stopping first makes the jobs end at their next wait; closing makes their pending news drop.
    if (current_) {
        current_->stop();
        current_->close();
    }
    waitForJobs();
    holding_ = false;
    for (const auto& lane : lanes_)
        closeLink(*lane);
}

void RadioRunner::onLane(Lane& lane, const std::function<void()>& work) {
    // The caller blocks until the lane's thread has run the work. Called from that lane's own
    // thread, a blocking queued call would deadlock.
    QMetaObject::invokeMethod(&lane.context, work, Qt::BlockingQueuedConnection);
}

void RadioRunner::closeLink(Lane& lane) {
    onLane(lane, [&lane] { lane.link.reset(); });
}

} // namespace vantrel

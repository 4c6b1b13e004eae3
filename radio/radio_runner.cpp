#include "radio/radio_runner.h"

#include "radio/port_list.h"
#include "radio/serial_link.h"

#include <QDeadlineTimer>
#include <QEventLoop>
#include <QThread>
#include <QTimer>

namespace vantrel {

// A radio's thread, with the link that stays there between jobs: a serial port
// belongs to the thread that opened it.
struct RadioRunner::Lane {
    QThread thread;
    QObject context; // lives on thread; the jobs run in its context
    QString device;
    std::unique_ptr<SerialLink> link; // the lane's thread only
};

template <typename Show> void RadioRunner::post(int run, Show show) {
    QMetaObject::invokeMethod(
        this,
        [this, run, show] {
            if (run == run_)
                show(*this);
        },
        Qt::QueuedConnection);
}

RadioTask::RadioTask(RadioRunner& runner, int run, int radio, const QString& device,
                     LinkWaits waits, std::shared_ptr<StopSwitch> stop,
                     std::unique_ptr<SerialLink>& held)
    : runner_(runner), run_(run), radio_(radio), device_(device), waits_(waits),
      stop_(std::move(stop)), held_(held) {}

RadioTask::~RadioTask() {
    detach();
}

void RadioTask::detach() {
    if (attached_)
        stop_->detach(attached_);
    attached_ = nullptr;
}

Result<Link*> RadioTask::link(Open how) {
    if (!held_ || !held_->isOpen() || held_->failed()) {
        detach();
        held_ = std::make_unique<SerialLink>();
        stop_->attach(held_.get());
        attached_ = held_.get();
        if (how == Open::Quietly && !held_->openQuietly(device_))
            return Problem::linkFailed();
        if (how == Open::Diagnosed)
            if (const Result<> opened = held_->open(device_); !opened)
                return opened.problem();
    } else if (!attached_) {
        stop_->attach(held_.get());
        attached_ = held_.get();
    }
    return held_.get();
}

void RadioTask::closeLink() {
    detach();
    held_.reset();
}

void RadioTask::tellProgress(int percent) const {
    runner_.post(run_, [radio = radio_, percent](RadioRunner& runner) {
        emit runner.progress(radio, percent);
    });
}

void RadioTask::tellBackup(const QString& path) const {
    runner_.post(run_, [radio = radio_, path](RadioRunner& runner) {
        emit runner.backupSaved(radio, path);
    });
}

void RadioTask::tellState(LineState state) const {
    runner_.post(run_, [radio = radio_, state](RadioRunner& runner) {
        emit runner.lineStateChanged(radio, state);
    });
}

void RadioTask::tellOutcome(RadioOutcome outcome) const {
    outcome.device = device_;
    outcome.stopped = !outcome.result && stop_->stopped();
    runner_.post(run_, [radio = radio_, outcome](RadioRunner& runner) {
        emit runner.finished(radio, outcome);
    });
}

ProgressReport RadioTask::progressReport() const {
    return [this](int percent) { tellProgress(percent); };
}

PhaseReport RadioTask::phaseReport() const {
    auto last = std::make_shared<std::optional<WritePhase>>();
    return [this, last](WritePhase phase, int percent) {
        if (*last != phase)
            runner_.post(run_, [radio = radio_, phase](RadioRunner& runner) {
                emit runner.phaseChanged(radio, phase);
            });
        *last = phase;
        tellProgress(percent);
    };
}

RadioRunner::RadioRunner(QObject* parent) : QObject(parent) {}

RadioRunner::~RadioRunner() {
    close();
    for (const auto& lane : lanes_) {
        lane->thread.quit();
        lane->thread.wait();
    }
}

void RadioRunner::setDevices(const QStringList& devices) {
    if (running_)
        return;
    devices_ = distinctDevices(devices);
    while (lanes_.size() < size_t(devices_.size())) {
        lanes_.push_back(std::make_unique<Lane>());
        Lane& lane = *lanes_.back();
        lane.context.moveToThread(&lane.thread);
        lane.thread.start();
    }
    for (size_t i = 0; i < lanes_.size(); ++i) {
        Lane& lane = *lanes_[i];
        const QString device = devices_.value(int(i));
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

bool RadioRunner::start(const RadioJob& job) {
    if (running_ || devices_.isEmpty())
        return false;
    const int run = ++run_;
    running_ = true;
    unreported_ = int(devices_.size());
    stop_ = std::make_shared<StopSwitch>();
    {
        QMutexLocker lock(&jobsMutex_);
        activeJobs_ = unreported_;
    }
    for (int radio = 0; radio < devices_.size(); ++radio) {
        Lane& lane = *lanes_[size_t(radio)];
        QMetaObject::invokeMethod(
            &lane.context,
            [this, &lane, run, radio, job, stop = stop_, waits = waits_] {
                runJob(lane, run, radio, job, stop, waits);
            },
            Qt::QueuedConnection);
    }
    return true;
}

void RadioRunner::runJob(Lane& lane, int run, int radio, const RadioJob& job,
                         std::shared_ptr<StopSwitch> stop, LinkWaits waits) {
    {
        RadioTask task(*this, run, radio, lane.device, waits, std::move(stop), lane.link);
        job(task);
    }
    if (!holding_)
        lane.link.reset();
    post(run, [run](RadioRunner& runner) { runner.jobReturned(run); });
    QMutexLocker lock(&jobsMutex_);
    if (--activeJobs_ == 0)
        jobsReturned_.wakeAll();
}

void RadioRunner::jobReturned(int run) {
    if (run != run_ || --unreported_ > 0)
        return;
    running_ = false;
    emit runEnded();
}

void RadioRunner::stop() {
    stop_->stop();
}

bool RadioRunner::stopped() const {
    return stop_->stopped();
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

void RadioRunner::runToEnd(const std::function<bool()>& interrupted) {
    if (!running_)
        return;
    QEventLoop loop;
    connect(this, &RadioRunner::runEnded, &loop, &QEventLoop::quit);
    QTimer look;
    connect(&look, &QTimer::timeout, this, [this, &interrupted] {
        if (interrupted && interrupted() && !stopped())
            stop();
    });
    constexpr int kLookMs = 50;
    look.start(kLookMs);
    loop.exec();
}

void RadioRunner::close() {
    stop();
    waitForJobs();
    holding_ = false;
    for (const auto& lane : lanes_)
        closeLink(*lane);
    ++run_;
    running_ = false;
    unreported_ = 0;
}

void RadioRunner::onLane(Lane& lane, const std::function<void()>& work) {
    QMetaObject::invokeMethod(&lane.context, work, Qt::BlockingQueuedConnection);
}

void RadioRunner::closeLink(Lane& lane) {
    onLane(lane, [&lane] { lane.link.reset(); });
}

} // namespace vantrel

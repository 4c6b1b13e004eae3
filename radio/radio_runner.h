#pragma once

#include "radio/radio_task.h"

#include <QMutex>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QWaitCondition>
#include <atomic>
#include <memory>
#include <vector>

namespace vantrel {

// The one way radio work runs: every read, write, calibration exchange, connection
// test, batch of radios and production line, in the windows and on the command line.
// Each radio of a run has a thread of its own, so a dead or slow radio holds up only
// itself; a single radio is a batch of one. start() hands out the run's own handle
// (RadioRun): its news, its stop switch and its end. Stopping a run ends every job at
// its next wait: nothing more is sent, no end command after a failure, and the port is
// closed by its own thread.
class RadioRunner : public QObject {
    Q_OBJECT
public:
    explicit RadioRunner(QObject* parent = nullptr);
    // Closes: stops what runs and waits for its ports to close.
    ~RadioRunner() override;

    void setWaits(LinkWaits waits) { waits_ = waits; }
    // The radios of the coming runs; a device named twice, by one path or by two that
    // lead to it, is served once. Ignored while a run is going.
    void setDevices(const QStringList& devices);
    const QStringList& devices() const { return devices_; }

    // Opens every port now and keeps it open between runs until close(): a radio
    // dialog holds its port while it is shown. The problem of a port that does not
    // open; a job opens it again and says why.
    Result<> holdPorts();

    // Runs the job for every radio. The run's handle, kept until the next run or
    // close(); none while a run is going, or with no radio.
    RadioRun* start(const RadioJob& job);
    // Until the last news of the current run has been told.
    bool running() const { return current_ && !current_->isOver(); }
    // Waits at most ms milliseconds (-1: for ever) until every job has returned; true
    // when all have. Their news are told once the event loop runs.
    bool waitForJobs(int ms = -1);
    // Stops the run, waits for its jobs and closes every port; the news of the run not
    // told yet are dropped, its end with them.
    void close();

signals:
    // A run has started: for those who watch every run (the tests); the one who started
    // it has its handle already.
    void started(RadioRun* run);

private:
    struct Lane;

    // The radio's thread runs the job, then tells that it has returned.
    void runJob(Lane& lane, RadioRun& run, int radio, const RadioJob& job, LinkWaits waits);
    // Runs on the lane's thread and waits for it.
    void onLane(Lane& lane, const std::function<void()>& work);
    void closeLink(Lane& lane);

    std::vector<std::unique_ptr<Lane>> lanes_;
    QStringList devices_;
    LinkWaits waits_;
    std::atomic<bool> holding_{false}; // read by the lanes
    QPointer<RadioRun> current_;       // the runner's thread only
    // Jobs that have not returned yet, for the waits.
    QMutex jobsMutex_;
    QWaitCondition jobsReturned_;
    int activeJobs_ = 0;
};

} // namespace vantrel

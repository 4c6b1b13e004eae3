#pragma once

#include "radio/radio_job.h"

#include <QMutex>
#include <QObject>
#include <QStringList>
#include <QWaitCondition>
#include <atomic>
#include <memory>
#include <vector>

namespace vantrel {

// The one way radio work runs: every read, write, calibration exchange, connection
// test, batch of radios and production line, in the windows and on the command line.
// Each radio of a run has a thread of its own, so a dead or slow radio holds up only
// itself; a single radio is a batch of one. A run has one stop switch that ends every
// job at its next wait: nothing more is sent, no end command after a failure, and the
// port is closed by its own thread. The news of the jobs arrive as signals on the
// runner's thread; the news of a run closed meanwhile are dropped, here and nowhere
// else.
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

    // Runs the job for every radio; false while a run is going, or with no radio.
    bool start(const RadioJob& job);
    // Until the last news of the run has been told.
    bool running() const { return running_; }
    // Every job of the run ends at its next wait.
    void stop();
    bool stopped() const;
    // Waits at most ms milliseconds (-1: for ever) until every job of the run has
    // returned; true when all have. Their news are told once the event loop runs.
    bool waitForJobs(int ms = -1);
    // Runs the event loop until the run has ended and its news are told. interrupted
    // is asked now and then; true stops the run.
    void runToEnd(const std::function<bool()>& interrupted = {});
    // Stops the run, waits for its jobs and closes every port; the news not told yet
    // are dropped.
    void close();

signals:
    void progress(int radio, int percent);
    void phaseChanged(int radio, WritePhase phase);
    void backupSaved(int radio, const QString& path);
    void lineStateChanged(int radio, LineState state);
    void finished(int radio, const RadioOutcome& outcome);
    // The last news of a run: every job has returned.
    void runEnded();

private:
    friend class RadioTask;
    struct Lane;

    // The radio's thread runs the job, then tells that it has returned.
    void runJob(Lane& lane, int run, int radio, const RadioJob& job,
                std::shared_ptr<StopSwitch> stop, LinkWaits waits);
    // Any thread: shows on the runner's thread, unless the run is closed by then.
    template <typename Show> void post(int run, Show show);
    void jobReturned(int run);
    // Runs on the lane's thread and waits for it.
    void onLane(Lane& lane, const std::function<void()>& work);
    void closeLink(Lane& lane);

    std::vector<std::unique_ptr<Lane>> lanes_;
    QStringList devices_;
    LinkWaits waits_;
    std::atomic<bool> holding_{false}; // read by the lanes
    // The runner's thread only.
    int run_ = 0; // counts runs and closes: news of an earlier one are dropped
    bool running_ = false;
    int unreported_ = 0; // jobs of the run whose return has not been told
    std::shared_ptr<StopSwitch> stop_ = std::make_shared<StopSwitch>();
    // Jobs that have not returned yet, for the waits.
    QMutex jobsMutex_;
    QWaitCondition jobsReturned_;
    int activeJobs_ = 0;
};

} // namespace vantrel

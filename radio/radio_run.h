#pragma once

#include "radio/radio_outcome.h"

#include <QObject>
#include <QStringList>
#include <functional>
#include <memory>

namespace vantrel {

class StopSwitch;

// Where a port of the production line stands.
enum class LineState {
    Waiting, // armed: the next radio that answers is written
    Writing, // backup, write, check
    Done,    // the radio written still answers; unplugging it arms the port again
};

// One run of radio work, as RadioRunner::start hands it out: the news of its own jobs
// and of no other run, its stop switch, and its end. Whoever started it listens to it
// alone; every step that must follow the run (a question, the next run on the same
// port) hangs on ended(). The runner keeps it until its next run or its end.
class RadioRun : public QObject {
    Q_OBJECT
public:
    // The radios of the run by device, in the order of their numbers.
    const QStringList& devices() const { return devices_; }
    // Every job has returned and every news of the run has been told, or the run was
    // closed (RadioRunner::close) and its news dropped.
    bool isOver() const { return over_ || closed_; }
    // Every job of the run ends at its next wait.
    void stop();
    bool stopped() const;
    // Runs the step once the run has ended: now when it has, else on ended(), in the
    // context's thread while the context lives. A run closed drops it, as its news.
    void whenEnded(QObject* context, std::function<void()> step);
    // Runs the event loop until the run has ended. interrupted is asked now and then;
    // true stops the run.
    void runToEnd(const std::function<bool()>& interrupted = {});

signals:
    void progress(int radio, int percent);
    void phaseChanged(int radio, WritePhase phase);
    void backupSaved(int radio, const QString& path);
    void lineStateChanged(int radio, LineState state);
    // The end of one piece of a radio's work (the production line tells one per radio
    // written), on the signal of the job's kind.
    void finished(int radio, const RadioOutcome& outcome); // restore, connection test
    void readFinished(int radio, const ReadOutcome& outcome);
    void writeFinished(int radio, const WriteOutcome& outcome);
    void calibrationFinished(int radio, const CalibrationOutcome& outcome);
    // The last news of the run: every job has returned. Not told for a run closed.
    void ended();

private:
    friend class RadioRunner;
    friend class RadioTask;

    RadioRun(const QStringList& devices, QObject* parent);
    // Any thread: shows on the run's thread, unless the run has been closed by then.
    void post(std::function<void(RadioRun&)> show);
    void jobReturned();
    // The news not told yet are dropped, ended() with them.
    void close() { closed_ = true; }

    QStringList devices_;
    std::shared_ptr<StopSwitch> stop_;
    int unreported_ = 0; // jobs whose return has not been told
    bool over_ = false;
    bool closed_ = false;
};

// The signal that tells the outcomes of a kind.
template <typename Outcome> struct OutcomeSignal;
template <> struct OutcomeSignal<RadioOutcome> { static constexpr auto of = &RadioRun::finished; };
template <> struct OutcomeSignal<ReadOutcome> {
    static constexpr auto of = &RadioRun::readFinished;
};
template <> struct OutcomeSignal<WriteOutcome> {
    static constexpr auto of = &RadioRun::writeFinished;
};
template <> struct OutcomeSignal<CalibrationOutcome> {
    static constexpr auto of = &RadioRun::calibrationFinished;
};

} // namespace vantrel

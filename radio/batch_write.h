#pragma once

#include "radio/guarded_write.h"
#include "radio/radio_threads.h"

#include <QList>
#include <QStringList>
#include <functional>
#include <vector>

namespace vantrel {

// The same codeplug written to many radios at once, each on its own port, link and
// thread, each with its own backup, write and read-back. A dead or slow radio holds up
// only itself. stop() ends every radio at its next wait: nothing more is sent to it,
// no end command after a failure, and its port is closed.

// What one radio of a batch came to.
struct BatchRadioOutcome {
    QString device;
    Result<> result;
    QString backupPath; // empty when no backup was taken
    qint64 elapsedMs = 0;
    bool stopped = false; // failed because a stop was asked for
};

// What is written, and how: the guard's device is each radio's own.
struct BatchWriteJob {
    WriteBlocks blocks;
    WriteGuard guard;
    LinkWaits waits;
};

// News of one radio, numbered by its place in the list; told on that radio's thread.
struct BatchEvents {
    std::function<void(int radio, WritePhase phase, int percent)> progress;
    std::function<void(int radio, const QString& backupPath)> backupSaved;
    std::function<void(int radio, const BatchRadioOutcome& outcome)> finished;
};

// One guarded write on a link of its own to the device, attached to the stop switch
// while it runs, telling the events under the radio's number, the outcome too. The
// port is closed on return; the thread that calls it owns the port.
BatchRadioOutcome writeAndTell(int radio, const QString& device, const BatchWriteJob& job,
                               StopSwitch& stop, const BatchEvents& events);

class BatchWrite {
public:
    // A device named twice is written once.
    BatchWrite(const QStringList& devices, BatchWriteJob job, BatchEvents events = {});

    const QStringList& devices() const { return threads_.devices(); }
    // Starts every radio; once.
    void start();
    // Any thread, any time.
    void stop() { threads_.stop(); }
    bool stopped() const { return threads_.stopped(); }
    // Waits at most ms milliseconds for every radio to end; true when all have.
    bool ended(int ms) { return threads_.ended(ms); }
    // Waits until every radio has ended; their outcomes in the order of devices().
    QList<BatchRadioOutcome> wait();

private:
    void run(int radio, const QString& device, StopSwitch& stop);

    BatchWriteJob job_;
    BatchEvents events_;
    std::vector<BatchRadioOutcome> outcomes_; // each written only by its radio's thread
    RadioThreads threads_;                    // last: its end waits for the threads
};

} // namespace vantrel

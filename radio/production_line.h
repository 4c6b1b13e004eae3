#pragma once

#include "radio/batch_write.h"

namespace vantrel {

// The production line: one cable per port, radio after radio. An idle port asks about
// once a second whether a radio answers; when one does it is backed up, written and
// checked; the port arms again only once that radio has stopped answering, so a radio
// left on the cable is never written twice.

enum class LineState {
    Waiting, // armed: the next radio that answers is written
    Writing, // backup, write, check
    Done,    // the radio written still answers; unplugging it arms the port again
};

struct LineEvents : BatchEvents {
    std::function<void(int radio, LineState state)> state;
};

// Whether a radio answers on the device: one handshake request and one wait; an
// answer is followed by the end command, so the radio leaves programming mode at once.
// A port that cannot be opened has no radio.
bool radioAnswers(const QString& device, StopSwitch& stop, int waitMs);

class ProductionLine {
public:
    // How often an idle port asks whether a radio answers.
    static constexpr int ProbeIntervalMs = 1000;

    ProductionLine(const QStringList& devices, BatchWriteJob job, LineEvents events,
                   int probeIntervalMs = ProbeIntervalMs);

    const QStringList& devices() const { return threads_.devices(); }
    void start();
    // Any thread, any time: a write in progress stops at its next wait.
    void stop() { threads_.stop(); }
    bool stopped() const { return threads_.stopped(); }
    bool ended(int ms) { return threads_.ended(ms); }
    void wait() { threads_.wait(); }

private:
    void serve(int radio, const QString& device, StopSwitch& stop);
    void tell(int radio, LineState state) const;

    BatchWriteJob job_;
    LineEvents events_;
    int probeIntervalMs_;
    RadioThreads threads_; // last: its end waits for the threads
};

} // namespace vantrel

/*
 * Runs one serving loop per device on RadioThreads: each probes its port with a single handshake,
 * writes the radio through writeAndTell when the port is armed and a radio answers, and arms again
 * only after that radio stops answering. The StopSwitch given to each loop ends it between probes
 * or cuts a write short.
 */
#include "radio/production_line.h"

#include "radio/link_protocol.h"
#include "radio/serial_link.h"

#include <QElapsedTimer>
#include <algorithm>

namespace vantrel {

bool radioAnswers(const QString& device, StopSwitch& stop, int waitMs) {
    SerialLink link;
    const StopScope scope(stop, &link);
    if (!link.openQuietly(device))
        return false;
    const bool answered = handshake(link, waitMs, 1);
    if (answered)
        endProgramming(link);
    link.close();
    return answered;
}

ProductionLine::ProductionLine(const QStringList& devices, BatchWriteJob job, LineEvents events,
                               int probeIntervalMs)
    : job_(std::move(job)), events_(std::move(events)), probeIntervalMs_(probeIntervalMs),
      threads_(devices) {}

void ProductionLine::start() {
    threads_.start(
        [this](int radio, const QString& device, StopSwitch& stop) { serve(radio, device, stop); });
}

void ProductionLine::tell(int radio, LineState state) const {
    if (events_.state)
        events_.state(radio, state);
}

void ProductionLine::serve(int radio, const QString& device, StopSwitch& stop) {
    LineState state = LineState::Waiting;
    tell(radio, state);
    QElapsedTimer sinceQuestion;
    do {
        // The timer restarts with each probe, so the closing pause subtracts the probe's length:
        // with a 1000 ms interval a 550 ms probe leaves 450 ms, and a probe over 1000 ms leaves 0.
        sinceQuestion.start();
        const bool answers = radioAnswers(device, stop, job_.waits.longMs);
        if (stop.stopped())
            break;
        // Waiting without an answer and Done with an answer keep the state, so a radio still on
        // the cable after its write holds the port in Done.
        if (state == LineState::Waiting && answers) {
            tell(radio, LineState::Writing);
            writeAndTell(radio, device, job_, stop, events_);
            if (stop.stopped())
                break; // the write was cut short: the line is over, not waiting
            state = LineState::Done;
            tell(radio, state);
        } else if (state == LineState::Done && !answers) {
            state = LineState::Waiting;
            tell(radio, state);
        }
        // Questions start about once per interval, however long the last one waited.
    } while (stop.pause(std::max(0, probeIntervalMs_ - int(sinceQuestion.elapsed()))));
}

} // namespace vantrel

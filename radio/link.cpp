/*
 * Keeps the conversation state over an abstract transport: PrepareFrame fills PendingFrame,
 * output() sends it, and each batch from receive() passes through MSComm1Comm into ReceivedFlag
 * and ReceivedBytes. Each send and wait first calls usable(), which turns a pending cancel into a
 * recorded failure, so a stopped link sends nothing.
 */
#include "radio/link.h"

#include "memory_map/hex_text.h"
#include "ports/serial_errors.h"

#include <QElapsedTimer>

namespace vantrel {

bool Link::PrepareFrame(const QString& hex) {
    const auto bytes = bytesOfHex(hex);
    if (!bytes)
        return false;
    PendingFrame = *bytes;
    return true;
}

QString Link::ReplyHex() const {
    return hexOfBytes(ReceivedBytes);
}

void Link::setThreshold(int bytes) {
    if (usable())
        applyThreshold(bytes);
}

void Link::sendPending() {
    if (usable())
        output(PendingFrame);
}

void Link::sendCommand(int threshold) {
    setThreshold(threshold);
    sendPending();
}

void Link::sendAcknowledge() {
    setThreshold(1);
    if (usable())
        output(QByteArray(1, AckOut));
}

void Link::SysDelay(int ms) {
    if (!usable())
        return;
    // With the flag already set the receive is given a zero wait, so it only takes in bytes
    // already buffered and returns at once.
    if (const auto input = receive(ReceivedFlag ? 0 : ms))
        MSComm1Comm(CommEventReceive, *input);
}

void Link::SysDelayFull(int ms) {
    const qint64 end = nowMs() + ms;
    // The remaining time is recomputed from a fixed end, so receive events arriving early never
    // shorten the total wait.
    for (qint64 left = ms; left > 0 && usable(); left = end - nowMs()) {
        if (const auto input = receive(int(left)))
            MSComm1Comm(CommEventReceive, *input);
    }
}

bool Link::acknowledged() const {
    return !ReceivedBytes.isEmpty() && ReceivedBytes[0] == AckIn;
}

void Link::MSComm1Comm(int commEvent, const QByteArray& input) {
    if (commEvent != CommEventReceive)
        return;
    ReceivedFlag = true;
    ReceivedBytes = input;
}

qint64 Link::nowMs() const {
    static const QElapsedTimer clock = [] {
        QElapsedTimer started;
        started.start();
        return started;
    }();
    return clock.elapsed();
}

void Link::fail(const Problem& problem) {
    if (status_.ok())
        status_ = problem;
}

bool Link::usable() {
    if (cancelRequested_)
        fail(transferCancelled());
    return !failed();
}

} // namespace vantrel

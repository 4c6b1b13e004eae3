/*
 * Lets any thread stop every attached link and wake any sleeping pause at once.
 */
#include "radio/stop_switch.h"

#include "radio/link.h"

#include <QDeadlineTimer>

namespace vantrel {

void StopSwitch::stop() {
    QMutexLocker lock(&mutex_);
    stopped_ = true;
    for (Link* link : std::as_const(links_))
        link->cancel();
    stopping_.wakeAll();
}

bool StopSwitch::pause(int ms) {
    QMutexLocker lock(&mutex_);
    // stopped_ is tested and set under one mutex, so a stop cannot slip in between the test and
    // the wait unnoticed.
    if (!stopped_)
        stopping_.wait(&mutex_, QDeadlineTimer(ms));
    return !stopped_;
}

void StopSwitch::attach(Link* link) {
    QMutexLocker lock(&mutex_);
    links_.insert(link);
    // A link joining after the stop is cancelled at once.
    if (stopped_)
        link->cancel();
}

void StopSwitch::detach(Link* link) {
    QMutexLocker lock(&mutex_);
    links_.remove(link);
}

} // namespace vantrel

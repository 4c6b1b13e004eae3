#include "radio/stop_switch.h"

#include "radio/link.h"

namespace vantrel {

void StopSwitch::stop() {
    QMutexLocker lock(&mutex_);
    stopped_ = true;
    for (Link* link : std::as_const(links_))
        link->cancel();
}

void StopSwitch::attach(Link* link) {
    QMutexLocker lock(&mutex_);
    links_.insert(link);
    if (stopped_)
        link->cancel();
}

void StopSwitch::detach(Link* link) {
    QMutexLocker lock(&mutex_);
    links_.remove(link);
}

} // namespace vantrel

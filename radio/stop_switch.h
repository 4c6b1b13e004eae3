#pragma once

#include <QMutex>
#include <QSet>
#include <QWaitCondition>
#include <atomic>

namespace vantrel {

class Link;

// One stop for many radios, each on its own thread: stop() cancels every link attached
// now and every one attached later, so each transfer ends at its next wait, sends
// nothing more and its port is closed by its own thread.
class StopSwitch {
public:
    // Any thread.
    void stop();
    bool stopped() const { return stopped_; }
    // Sleeps ms milliseconds, or less when stopped meanwhile; false when stopped.
    bool pause(int ms);

    // A link joins while its transfer runs; a link attached after stop() is cancelled
    // at once. Detach it before it is destroyed.
    void attach(Link* link);
    void detach(Link* link);

private:
    QMutex mutex_;
    QSet<Link*> links_;
    QWaitCondition stopping_;
    std::atomic<bool> stopped_{false};
};

} // namespace vantrel

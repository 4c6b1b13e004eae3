#pragma once

#include "radio/stop_switch.h"

#include <QStringList>
#include <QThread>
#include <functional>
#include <memory>
#include <vector>

namespace vantrel {

// One thread per radio, all sharing one stop switch: each runs the same job for its
// own device (numbered by its place in the list), so a dead or slow radio holds up
// only its own thread.
class RadioThreads {
public:
    using Job = std::function<void(int radio, const QString& device, StopSwitch& stop)>;

    // A device named twice, by one path or by two that lead to it, is served once.
    explicit RadioThreads(const QStringList& devices);
    // Stops what runs and waits for it.
    ~RadioThreads();
    RadioThreads(const RadioThreads&) = delete;
    RadioThreads& operator=(const RadioThreads&) = delete;

    const QStringList& devices() const { return devices_; }
    // Starts the job on every device; once.
    void start(const Job& job);
    // Any thread, any time.
    void stop() { stop_.stop(); }
    bool stopped() const { return stop_.stopped(); }
    // Waits at most ms milliseconds for every thread to end; true when all have.
    bool ended(int ms);
    void wait();

private:
    QStringList devices_;
    StopSwitch stop_;
    std::vector<std::unique_ptr<QThread>> threads_;
};

} // namespace vantrel

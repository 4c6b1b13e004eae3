/*
 * Runs one job per distinct device, each on its own thread, all sharing one stop switch.
 */
#include "radio/radio_threads.h"

#include "radio/port_list.h"

#include <QDeadlineTimer>

namespace vantrel {

RadioThreads::RadioThreads(const QStringList& devices) : devices_(distinctDevices(devices)) {}

RadioThreads::~RadioThreads() {
    // Stop comes before wait so that jobs watching the switch can end.
    stop();
    wait();
}

void RadioThreads::start(const Job& job) {
    // A second call is ignored once threads exist.
    if (!threads_.empty())
        return;
    for (int radio = 0; radio < devices_.size(); ++radio)
        threads_.emplace_back(QThread::create(job, radio, devices_.at(radio), std::ref(stop_)));
    for (const auto& thread : threads_)
        thread->start();
}

bool RadioThreads::ended(int ms) {
    // One deadline for all threads, so the total wait stays within ms, not ms per thread.
    const QDeadlineTimer deadline(ms);
    for (const auto& thread : threads_)
        if (!thread->wait(deadline))
            return false;
    return true;
}

void RadioThreads::wait() {
    for (const auto& thread : threads_)
        thread->wait();
}

} // namespace vantrel

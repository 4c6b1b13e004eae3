/*
 * Holds one run's stop switch and counts down its jobs as each one posts its return. It tells news
 * on the run's thread unless the run has been closed by then. A caller waits for the end in one of
 * two ways: a step hung on ended(), or a local event loop in runToEnd().
 */
#include "radio/radio_run.h"

#include "radio/stop_switch.h"

#include <QEventLoop>
#include <QTimer>

namespace vantrel {

RadioRun::RadioRun(const QStringList& devices, QObject* parent)
    : QObject(parent), devices_(devices), stop_(std::make_shared<StopSwitch>()),
      unreported_(int(devices.size())) {}

void RadioRun::stop() {
    stop_->stop();
}

bool RadioRun::stopped() const {
    return stop_->stopped();
}

void RadioRun::post(std::function<void(RadioRun&)> show) {
    QMetaObject::invokeMethod(
        this,
        [this, show = std::move(show)] {
            if (!closed_)
                show(*this);
        },
        Qt::QueuedConnection);
}

void RadioRun::jobReturned() {
    // unreported_ starts at the number of devices. With three radios, ended() comes with the third
    // return.
    if (--unreported_ > 0)
        return;
    over_ = true;
    emit ended();
}

void RadioRun::whenEnded(QObject* context, std::function<void()> step) {
    if (closed_)
        return;
    if (over_)
        step();
    else
        connect(this, &RadioRun::ended, context, std::move(step), Qt::SingleShotConnection);
}

void RadioRun::runToEnd(const std::function<bool()>& interrupted) {
    if (over_ || closed_)
        return;
    QEventLoop loop;
    connect(this, &RadioRun::ended, &loop, &QEventLoop::quit);
    QTimer look;
    // The timer fires inside loop.exec(), so interrupted is asked every 50 ms while the loop
    // waits. The stopped() test keeps stop() from being called again.
    connect(&look, &QTimer::timeout, this, [this, &interrupted] {
        if (interrupted && interrupted() && !stopped())
            stop();
    });
    constexpr int kLookMs = 50;
    look.start(kLookMs);
    loop.exec();
}

} // namespace vantrel

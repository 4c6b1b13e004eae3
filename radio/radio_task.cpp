/*
 * Gives one radio's job its serial link and a way to post news back to the run. link() keeps the
 * runner-held SerialLink, replacing it when it is missing, closed or failed, and keeps the held
 * link attached to the run's stop switch so a stop cancels it. Each tell method posts a lambda
 * that emits the run's signal under this radio's number.
 */
#include "radio/radio_task.h"

#include "radio/serial_link.h"

#include <optional>

namespace vantrel {

RadioTask::RadioTask(RadioRun& run, int radio, const QString& device, LinkWaits waits,
                     std::unique_ptr<SerialLink>& held)
    : run_(run), radio_(radio), device_(device), waits_(waits), stop_(run.stop_), held_(held) {}

RadioTask::~RadioTask() {
    // The stop switch keeps a raw pointer to the link, so it is dropped here, where the task ends
    // and the held link may outlive it.
    detach();
}

void RadioTask::detach() {
    if (attached_)
        stop_->detach(attached_);
    attached_ = nullptr;
}

Result<Link*> RadioTask::link(Open how) {
    // A new link is made on each of the three conditions. The old one is detached first because
    // assigning held_ destroys it, and the switch must not keep its pointer.
    if (!held_ || !held_->isOpen() || held_->failed()) {
        detach();
        held_ = std::make_unique<SerialLink>();
        // Attaching before opening means a stop already given cancels the new link at once. A link
        // that fails to open stays held and attached, and the next call replaces it because it is
        // not open.
        stop_->attach(held_.get());
        attached_ = held_.get();
        if (how == Open::Quietly && !held_->openQuietly(device_))
            return Problem::linkFailed();
        if (how == Open::Diagnosed)
            if (const Result<> opened = held_->open(device_); !opened)
                return opened.problem();
    } else if (!attached_) {
        stop_->attach(held_.get());
        attached_ = held_.get();
    }
    return held_.get();
}

void RadioTask::closeLink() {
    detach();
    held_.reset();
}

void RadioTask::tellProgress(int percent) const {
    run_.post([radio = radio_, percent](RadioRun& run) { emit run.progress(radio, percent); });
}

void RadioTask::tellBackup(const QString& path) const {
    run_.post([radio = radio_, path](RadioRun& run) { emit run.backupSaved(radio, path); });
}

void RadioTask::tellState(LineState state) const {
    run_.post([radio = radio_, state](RadioRun& run) { emit run.lineStateChanged(radio, state); });
}

ProgressReport RadioTask::progressReport() const {
    // The report captures this, so it must not be called after the task is gone.
    return [this](int percent) { tellProgress(percent); };
}

PhaseReport RadioTask::phaseReport() const {
    // Shared, so every copy of the returned function compares against one last phase. It starts
    // empty, so the first call always posts a phase. For example, phases A, A, B post phaseChanged
    // twice and progress three times.
    auto last = std::make_shared<std::optional<WritePhase>>();
    return [this, last](WritePhase phase, int percent) {
        if (*last != phase)
            run_.post(
                [radio = radio_, phase](RadioRun& run) { emit run.phaseChanged(radio, phase); });
        *last = phase;
        tellProgress(percent);
    };
}

} // namespace vantrel

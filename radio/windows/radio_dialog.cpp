#include "radio/windows/radio_dialog.h"

#include "ports/port_caption.h"
#include "ports/serial_control.h"
#include "radio/radio_runner.h"

#include <QShowEvent>

namespace vantrel {

void RadioDialog::attachRadio(RadioRunner* runner, SerialControl* control) {
    runner_ = runner;
    control_ = control;
}

void RadioDialog::showEvent(QShowEvent* event) {
    StayOnTopDialog::showEvent(event);
    // A window shown again by the window system (after minimising) is not a new showing.
    if (!event->spontaneous())
        FormShow();
}

void RadioDialog::FormShow() {
    if (!control_)
        return;
    showPortInTitle();
    if (runner_ && !runner_->running()) {
        runner_->setDevices({control_->device()});
        // A port that does not open now is opened again by the job, which says why.
        static_cast<void>(runner_->holdPorts());
    }
}

void RadioDialog::showPortInTitle() {
    QString title = windowTitle();
    if (!portSuffix_.isEmpty() && title.endsWith(portSuffix_))
        title.chop(portSuffix_.size());
    portSuffix_ = QStringLiteral(" — ") + portTitle(*control_, control_->CommPort());
    setWindowTitle(title + portSuffix_);
}

void RadioDialog::FormClose() {
    if (runner_)
        runner_->close();
    StayOnTopDialog::FormClose();
}

RadioRun* RadioDialog::startJob(const RadioJob& job) {
    if (!runner_)
        return nullptr;
    if (control_)
        runner_->setDevices({control_->device()});
    return runner_->start(job);
}

} // namespace vantrel

/*
 * Ties a dialog to the radio session. Each show that the program makes names the port in the title
 * and opens the session on the control's device unless the session is busy; closing the dialog
 * closes the session.
 */
#include "radio/dialogs/radio_dialog.h"

#include "radio/port_caption.h"
#include "radio/radio_session.h"
#include "radio/serial_control.h"

#include <QShowEvent>

namespace vantrel {

void RadioDialog::attachRadio(RadioSession* session, SerialControl* control) {
    session_ = session;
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
    if (session_ && !session_->busy())
        session_->open(control_->device());
}

void RadioDialog::showPortInTitle() {
    QString title = windowTitle();
    // Only the suffix added last time is cut, so showing the dialog twice does not repeat the port
    // in the title.
    if (!portSuffix_.isEmpty() && title.endsWith(portSuffix_))
        title.chop(portSuffix_.size());
    portSuffix_ = QStringLiteral(" — ") + portTitle(*control_, control_->CommPort());
    setWindowTitle(title + portSuffix_);
}

void RadioDialog::FormClose() {
    if (session_)
        session_->close();
    StayOnTopDialog::FormClose();
}

} // namespace vantrel

#include "ui/stay_on_top_dialog.h"

#include "ui/dialog_frame.h"
#include "ui/screen_fit.h"

#include <QGuiApplication>
#include <QScreen>

namespace vantrel {

StayOnTopDialog::StayOnTopDialog(const QString& caption, QSize clientSize, QWidget* parent)
    : QDialog(parent, dialogFrame(true)) {
    setWindowTitle(caption);
    setFixedSize(clientSize);
}

void StayOnTopDialog::setLockedWindows(const QList<QWidget*>& windows) {
    locked_.clear();
    for (QWidget* window : windows)
        locked_ << window;
}

void StayOnTopDialog::lockWindows() {
    // Taken only while the windows are still enabled: a second lock finds no focus.
    if (!locked_.isEmpty() && locked_.first() && locked_.first()->isEnabled())
        lockedFocus_ = locked_.first()->window()->focusWidget();
    for (const QPointer<QWidget>& window : locked_)
        if (window)
            window->setEnabled(false);
}

void StayOnTopDialog::unlockWindows() {
    for (const QPointer<QWidget>& window : locked_)
        if (window)
            window->setEnabled(true);
    giveFocusBack();
}

void StayOnTopDialog::giveFocusBack() {
    QWidget* const focus = lockedFocus_;
    lockedFocus_.clear();
    // It shows once its window is active again.
    if (focus && focus->isVisible() && focus->isEnabled())
        focus->setFocus(Qt::OtherFocusReason);
}

void StayOnTopDialog::showCentred() {
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        // Centred, but never with its title bar above or left of the screen.
        const QRect place = fittedGeometry(size(), screen->availableGeometry(), QMargins());
        move(place.topLeft());
    }
    show();
    raise();
    activateWindow();
}

void StayOnTopDialog::done(int result) {
    const bool wasOpen = isVisible();
    QDialog::done(result);
    if (wasOpen)
        FormClose();
}

void StayOnTopDialog::FormClose() {
    unlockWindows();
    emit closed();
}

} // namespace vantrel

/*
 * Computes where a window's client area goes so that its frame stays inside the screen's available
 * area. placeOnScreen uses the real frame margins once they differ from the client geometry, and
 * sizeOnScreen uses only the size on the primary screen.
 */
#include "ui/screen_fit.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <algorithm>

namespace vantrel {

namespace {

// A window manager's usual title bar and border, until the real frame is known.
const QMargins kUsualFrame(4, 30, 4, 4);

} // namespace

QRect fittedGeometry(QSize designed, const QRect& available, const QMargins& frame) {
    const QRect inside = available.marginsRemoved(frame);
    // For designed 1200x900, available 1280x800 at 0,0 and the usual frame, the inside area is
    // 1272x766 at 4,30. The window gets 1200x766 at 40,30. The size never falls below 1x1.
    const QSize size = designed.boundedTo(inside.size()).expandedTo(QSize(1, 1));
    const QPoint centred(inside.left() + std::max(0, (inside.width() - size.width()) / 2),
                         inside.top() + std::max(0, (inside.height() - size.height()) / 2));
    return QRect(centred, size);
}

void placeOnScreen(QWidget& window, QSize designed) {
    const QScreen* screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect frame = window.frameGeometry();
    const QRect client = window.geometry();
    // Frame and client geometry are equal until the window system frames the window.
    const QMargins margins =
        frame == client
            ? kUsualFrame
            : QMargins(client.left() - frame.left(), client.top() - frame.top(),
                       frame.right() - client.right(), frame.bottom() - client.bottom());
    const QRect fitted = fittedGeometry(designed, screen->availableGeometry(), margins);
    window.resize(fitted.size());
    // move() places the frame's corner, so the left and top margins are taken off.
    window.move(fitted.topLeft() - QPoint(margins.left(), margins.top()));
}

QSize sizeOnScreen(QSize designed) {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? fittedGeometry(designed, screen->availableGeometry(), kUsualFrame).size()
                  : designed;
}

} // namespace vantrel

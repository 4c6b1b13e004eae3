#include "ui/mdi_child_window.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QMdiArea>
#include <QMenu>
#include <QTimer>
#include <algorithm>

namespace vantrel {

namespace {

// The client area: its designed size is what the frame opens around.
class ClientArea : public QWidget {
public:
    explicit ClientArea(QSize designed) : designed_(designed) {}
    QSize sizeHint() const override { return designed_; }

private:
    QSize designed_;
};

} // namespace

MdiChildWindow::MdiChildWindow(const QString& caption, QSize clientSize, QWidget* parent,
                               QSize minimumClientSize)
    : QMdiSubWindow(parent, Qt::SubWindow | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                                Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      client_(new ClientArea(clientSize)) {
    setAttribute(Qt::WA_DeleteOnClose, false);
    setWindowTitle(caption);
    client_->setMinimumSize(minimumClientSize.isValid() ? minimumClientSize : clientSize);
    client_->resize(clientSize);
    client_->installEventFilter(this);
    setWidget(client_);
    for (const QAction* action : systemMenu()->actions())
        menuItemSources_ << action->text().toUtf8();
}

bool MdiChildWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == client_ && event->type() == QEvent::Resize)
        clientResized(client_->size());
    return QMdiSubWindow::eventFilter(watched, event);
}

void MdiChildWindow::changeEvent(QEvent* event) {
    QMdiSubWindow::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        nameMenuItems();
}

void MdiChildWindow::nameMenuItems() {
    const QMenu* menu = systemMenu();
    if (!menu)
        return;
    const QList<QAction*> actions = menu->actions();
    for (qsizetype i = 0; i < actions.size() && i < menuItemSources_.size(); ++i)
        if (!menuItemSources_.at(i).isEmpty())
            actions.at(i)->setText(
                QCoreApplication::translate("QMdiSubWindow", menuItemSources_.at(i).constData()));
}

// Qt measures a child window it shows unsized from its size hints, and each of those
// lays out the title bar and its text again: the window is sized beforehand instead.
void MdiChildWindow::setVisible(bool visible) {
    if (visible && !sized_ && mdiArea()) {
        // The frame's title bar is known only once the window sits in the frame.
        ensurePolished();
        sized_ = true;
        const QMargins frame = contentsMargins();
        resize(client_->sizeHint() +
               QSize(frame.left() + frame.right(), frame.top() + frame.bottom()));
    }
    QMdiSubWindow::setVisible(visible);
}

void MdiChildWindow::showEvent(QShowEvent* event) {
    QMdiSubWindow::showEvent(event);
    // Each showing, once the frame has laid out its area (it may have shrunk since).
    QTimer::singleShot(0, this, &MdiChildWindow::fitInArea);
}

void MdiChildWindow::fitInArea() {
    const QMdiArea* area = mdiArea();
    if (!area || !area->isVisible() || isMaximized() || isMinimized())
        return;
    const QSize room = area->viewport()->size();
    // The minimum is asked for only when the window is too large: asking lays out the
    // title bar again.
    if (width() > room.width() || height() > room.height()) {
        const QSize fitted = size().boundedTo(room).expandedTo(minimumSizeHint());
        if (fitted != size())
            resize(fitted);
    }
    move(std::clamp(x(), 0, std::max(0, room.width() - width())),
         std::clamp(y(), 0, std::max(0, room.height() - height())));
}

void MdiChildWindow::bringBack() {
    if (hiddenByClose_ || isMinimized()) {
        hiddenByClose_ = false;
        showNormal();
    }
    show();
    raise();
    if (QMdiArea* area = mdiArea())
        area->setActiveSubWindow(this);
    takeFocus();
}

void MdiChildWindow::closeEvent(QCloseEvent* event) {
    event->ignore();
    hiddenByClose_ = true;
    hide();
}

void MdiChildWindow::resizeEvent(QResizeEvent* event) {
    QMdiSubWindow::resizeEvent(event);
    if (hiddenByClose_)
        hide();
}

} // namespace vantrel

#include "app/logo_mdi_area.h"

#include "ui/mdi_child_window.h"

#include <QMdiSubWindow>
#include <QPainter>

namespace vantrel {

LogoMdiArea::LogoMdiArea(const QPixmap& logo, QPoint logoPosition, QWidget* parent)
    : QMdiArea(parent), logo_(logo), logoPosition_(logoPosition) {
    setBackground(QColor(0x80, 0x80, 0x80));
    // A window larger than the area (a large scale on a small screen) can be scrolled to.
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
}

void LogoMdiArea::resizeEvent(QResizeEvent* event) {
    QMdiArea::resizeEvent(event);
    for (QMdiSubWindow* window : subWindowList())
        if (auto* child = qobject_cast<MdiChildWindow*>(window); child && child->isVisible())
            child->fitInArea();
}

void LogoMdiArea::paintEvent(QPaintEvent* event) {
    QMdiArea::paintEvent(event);
    QPainter painter(viewport());
    painter.drawPixmap(logoPosition_, logo_);
}

} // namespace vantrel

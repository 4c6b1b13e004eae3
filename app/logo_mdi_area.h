#pragma once

#include <QMdiArea>
#include <QPixmap>

namespace vantrel {

// The main frame's client area: grey, with the logo drawn unscaled at a fixed place
// behind the child windows.
class LogoMdiArea : public QMdiArea {
    Q_OBJECT
public:
    LogoMdiArea(const QPixmap& logo, QPoint logoPosition, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
    // The child windows keep inside the area as it shrinks (a large scale, a small screen).
    void resizeEvent(QResizeEvent* event) override;

private:
    QPixmap logo_;
    QPoint logoPosition_;
};

} // namespace vantrel

#include "ui/deferred_icon_style.h"

#include <QApplication>
#include <QIconEngine>
#include <QPainter>
#include <QPointer>
#include <QStyleFactory>
#include <QStyleOption>
#include <QWidget>
#include <optional>

namespace vantrel {

namespace {

// Stands for a standard icon of a style until it is needed, then passes each question
// to the icon the style makes.
class DeferredIconEngine final : public QIconEngine {
public:
    // The style and the widget are held to know whether they are still there; only read.
    DeferredIconEngine(const QStyle* style, QStyle::StandardPixmap which,
                       const QStyleOption* option, const QWidget* widget)
        : style_(const_cast<QStyle*>(style)), which_(which), widget_(const_cast<QWidget*>(widget)) {
        if (option) {
            option_ = *option;
            // It points to the widget for its animations, which an icon has none of.
            option_->styleObject = nullptr;
        }
    }

    QIconEngine* clone() const override { return new DeferredIconEngine(*this); }
    QString key() const override { return QStringLiteral("DeferredIconEngine"); }
    bool isNull() override { return icon().isNull(); }
    QString iconName() override { return icon().name(); }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
        return icon().availableSizes(mode, state);
    }

    // The icon's own engine is asked for the size given, in device pixels. QIcon asks
    // it so only at a pixel ratio of 1; above, the pixmap at that size has it.
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        if (icon().isNull())
            return QSize();
        if (qApp->devicePixelRatio() <= 1)
            return icon().actualSize(size, mode, state);
        return icon().pixmap(size, 1.0, mode, state).size();
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return icon().pixmap(size, 1.0, mode, state);
    }
    // QIcon asks for a device size that it made from a logical one: dividing it back
    // gives that logical size again.
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state,
                         qreal scale) override {
        return icon().pixmap(size / scale, scale, mode, state);
    }
    // As the pixmap engines paint: the rectangle is already the icon's own, and
    // aligning it again would shrink an icon that is not square.
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
               QIcon::State state) override {
        const QPaintDevice* device = painter->device();
        const qreal scale = device ? device->devicePixelRatio() : qApp->devicePixelRatio();
        painter->drawPixmap(rect, icon().pixmap(rect.size(), scale, mode, state));
    }

private:
    const QIcon& icon() {
        if (!made_) {
            made_ = true;
            const QStyle* style = style_ ? style_.data() : QApplication::style();
            icon_ = style->standardIcon(which_, option_ ? &*option_ : nullptr, widget_.data());
        }
        return icon_;
    }

    QPointer<QStyle> style_;
    QStyle::StandardPixmap which_;
    std::optional<QStyleOption> option_;
    QPointer<QWidget> widget_;
    bool made_ = false;
    QIcon icon_;
};

} // namespace

DeferredIconStyle::DeferredIconStyle(QStyle* style) : QProxyStyle(style) {}

QIcon DeferredIconStyle::standardIcon(StandardPixmap which, const QStyleOption* option,
                                      const QWidget* widget) const {
    // Kept for later, an option of a kind of its own would lose its own part.
    if (option && option->type != QStyleOption::SO_Default)
        return QProxyStyle::standardIcon(which, option, widget);
    return QIcon(new DeferredIconEngine(baseStyle(), which, option, widget));
}

void deferStandardIcons() {
    // The application's style goes when it is replaced: the same one is made again.
    if (QStyle* style = QStyleFactory::create(QApplication::style()->name()))
        QApplication::setStyle(new DeferredIconStyle(style));
}

} // namespace vantrel

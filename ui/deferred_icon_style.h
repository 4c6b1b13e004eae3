#pragma once

#include <QProxyStyle>

namespace vantrel {

// The application's style, whose standard icons are made the first time one is drawn
// or measured. Qt's styles read these icons from image files as they are asked for,
// and the first read loads every image plugin with the libraries they need. The menu
// bar, the tool bars and each child window ask for theirs as they are made, for
// buttons and menu items that the start does not show.
class DeferredIconStyle : public QProxyStyle {
public:
    // Takes the style it defers the icons of.
    explicit DeferredIconStyle(QStyle* style);

    QIcon standardIcon(StandardPixmap which, const QStyleOption* option = nullptr,
                       const QWidget* widget = nullptr) const override;
};

// Gives the application its own style with deferred icons; a style that cannot be made
// again by its name is kept as it is.
void deferStandardIcons();

} // namespace vantrel

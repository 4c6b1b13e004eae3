#pragma once

#include <QMargins>
#include <QRect>
#include <QSize>

class QWidget;

namespace vantrel {

// Where a window of the designed (client) size goes in the available screen area,
// given its frame: centred when it fits; otherwise shrunk to the area, so the title
// bar and the menus are never off the screen, at any scale.
QRect fittedGeometry(QSize designed, const QRect& available, const QMargins& frame);

// Sizes and places a top-level window on its screen by fittedGeometry. Before the
// window is first shown its frame is not known: a usual title bar and border is
// assumed.
void placeOnScreen(QWidget& window, QSize designed);

// The designed client size of a window not yet shown, shrunk to fit the primary
// screen's available area with a usual title bar and border.
QSize sizeOnScreen(QSize designed);

} // namespace vantrel

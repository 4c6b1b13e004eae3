#pragma once

#include <QIcon>
#include <QPixmap>
#include <QString>

namespace vantrel {

// The program's pictures. Each SVG drawing of app/images is rendered when the program
// is built, at every size a window shows it (":/pictures/NAME.WIDTHxHEIGHT"), and shown
// from where it lies in the program: reading and rendering the drawings took a fifth of
// the start, and copying and blending the logo's pixels still 4 ms.

// Every size NAME was rendered at, as one icon: Qt takes the size asked for at the
// screen's scale (a toolbar button, a title bar, the window system's icon).
QIcon pictureIcon(const QString& name);

// The one rendering of a picture kept at a single size (the logo); null if there is none.
QPixmap picturePixmap(const QString& name);

} // namespace vantrel

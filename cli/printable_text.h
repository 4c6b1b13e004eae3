#pragma once

#include <QString>

namespace vantrel {

// A text from a file or the system as it may be printed on a terminal: control
// characters (C0, DEL, C1) become "\x07", so a damaged or hostile file cannot move the
// cursor, ring, retitle the terminal or split a tab-separated line.
QString printableText(const QString& text);

} // namespace vantrel

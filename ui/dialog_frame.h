#pragma once

#include <Qt>

class QWidget;

namespace vantrel {

// The frame every dialog of the program gets: a title and a close box, nothing to
// minimise or maximise; with stayOnTop it stays in front of the main window.
Qt::WindowFlags dialogFrame(bool stayOnTop = false);
// Gives a dialog made elsewhere (a list or a report) that frame.
void useDialogFrame(QWidget& dialog);

} // namespace vantrel

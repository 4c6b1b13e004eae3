#include "ui/dialog_frame.h"

#include <QWidget>

namespace vantrel {

// CustomizeWindowHint makes the window manager show only the hints given, not its
// defaults (which include minimise and maximise).
Qt::WindowFlags dialogFrame(bool stayOnTop) {
    Qt::WindowFlags flags = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                            Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (stayOnTop)
        flags |= Qt::WindowStaysOnTopHint;
    return flags;
}

void useDialogFrame(QWidget& dialog) {
    dialog.setWindowFlags(dialogFrame(dialog.windowFlags().testFlag(Qt::WindowStaysOnTopHint)));
}

} // namespace vantrel

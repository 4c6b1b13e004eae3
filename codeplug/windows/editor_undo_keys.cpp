#include "codeplug/windows/editor_undo_keys.h"

#include <QKeyEvent>

namespace vantrel {

namespace {

enum class UndoKey { None, Undo, Redo };

UndoKey undoKeyOf(const QKeyEvent* event) {
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    if (event->key() == Qt::Key_Z && modifiers == Qt::ControlModifier)
        return UndoKey::Undo;
    if ((event->key() == Qt::Key_Z && modifiers == (Qt::ControlModifier | Qt::ShiftModifier)) ||
        (event->key() == Qt::Key_Y && modifiers == Qt::ControlModifier))
        return UndoKey::Redo;
    return UndoKey::None;
}

} // namespace

bool EditorUndoKeys::eventFilter(QObject* watched, QEvent* event) {
    const bool key = event->type() == QEvent::ShortcutOverride || event->type() == QEvent::KeyPress;
    if (!watched->isWidgetType() || !key)
        return false;
    auto* keyEvent = static_cast<QKeyEvent*>(event);
    const UndoKey undoKey = undoKeyOf(keyEvent);
    if (undoKey == UndoKey::None)
        return false;
    const bool own = undoKey == UndoKey::Undo && typingUnderWay && typingUnderWay();
    if (event->type() == QEvent::ShortcutOverride) {
        // Accepted, the key comes to the editor; ignored, the window's item takes it.
        // The line editor's own undo would take back part of the typing only.
        keyEvent->setAccepted(own);
        return true;
    }
    if (own && takeBackTyping)
        takeBackTyping();
    return true;
}

} // namespace vantrel

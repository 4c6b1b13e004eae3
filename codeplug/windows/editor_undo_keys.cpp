#include "codeplug/windows/editor_undo_keys.h"

#include <QKeyEvent>
#include <QLineEdit>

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

bool editorCan(const QLineEdit* editor, UndoKey key) {
    return key == UndoKey::Undo ? editor->isUndoAvailable() : editor->isRedoAvailable();
}

} // namespace

bool EditorUndoKeys::eventFilter(QObject* watched, QEvent* event) {
    auto* editor = qobject_cast<QLineEdit*>(watched);
    const bool key = event->type() == QEvent::ShortcutOverride || event->type() == QEvent::KeyPress;
    if (!editor || !key)
        return false;
    auto* keyEvent = static_cast<QKeyEvent*>(event);
    const UndoKey undoKey = undoKeyOf(keyEvent);
    if (undoKey == UndoKey::None)
        return false;
    const bool own = editorCan(editor, undoKey);
    if (event->type() == QEvent::ShortcutOverride) {
        // Accepted, the key comes to the editor; ignored, the window's item takes it.
        keyEvent->setAccepted(own);
        return true;
    }
    if (own) {
        if (undoKey == UndoKey::Undo)
            editor->undo();
        else
            editor->redo();
    }
    return true;
}

} // namespace vantrel

#pragma once

#include <QObject>

namespace vantrel {

// The undo and redo keys (Ctrl+Z; Ctrl+Y, Ctrl+Shift+Z) in a cell's line editor: they
// undo and redo the editor's own typing while it has some, and otherwise go on to the
// window's Undo and Redo items. Install it on the line editors of the cells.
class EditorUndoKeys : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

} // namespace vantrel

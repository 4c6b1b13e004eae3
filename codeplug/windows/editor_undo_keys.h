#pragma once

#include <QObject>
#include <functional>

namespace vantrel {

// The undo and redo keys (Ctrl+Z; Ctrl+Y, Ctrl+Shift+Z) in a cell's editor. Ctrl+Z
// takes back the whole typing under way in one step, never part of it: through the
// hooks below where the editor keeps its typing to itself, else through the window's
// Undo item (a cell that follows the typing is one held step there). Redo is always
// the window's. Install it on the cell's editor (and on the line editor inside it).
class EditorUndoKeys : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    // Whether the editor holds typing that has not reached its cell, and taking it
    // back; without them Ctrl+Z always goes to the window.
    std::function<bool()> typingUnderWay;
    std::function<void()> takeBackTyping;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

} // namespace vantrel

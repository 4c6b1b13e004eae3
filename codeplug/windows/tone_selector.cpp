#include "codeplug/windows/tone_selector.h"

#include "codeplug/tone_list.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QWheelEvent>

namespace vantrel {

ToneSelector::ToneSelector(const ToneList& tones, QWidget* parent)
    : QComboBox(parent), tones_(tones) {
    setObjectName(QStringLiteral("ComboBox1"));
    setEditable(true);
    setInsertPolicy(QComboBox::NoInsert);
    lineEdit()->setReadOnly(true);
    lineEdit()->installEventFilter(this);
    refill();
    connect(&tones_, &ToneList::changed, this, &ToneSelector::refill);
    // A choice made in the list ends the typing.
    connect(this, &QComboBox::activated, this, [this] { typed_.clear(); });
}

void ToneSelector::showText(const QString& text) {
    const QSignalBlocker blocker(this);
    setCurrentIndex(findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive));
    setEditText(text);
    typed_.clear();
    shown_ = text;
}

void ToneSelector::searchTyped(const QString& characters) {
    typed_ += characters;
    showTyped();
}

// A text that means no entry is shown as typed, so the user sees what will be refused.
void ToneSelector::showTyped() {
    const int found = tones_.entryFor(typed_);
    if (found >= 0) {
        setCurrentIndex(found);
        return;
    }
    const QSignalBlocker blocker(this);
    setCurrentIndex(-1);
    setEditText(typed_);
}

std::optional<QString> ToneSelector::choice() const {
    if (!typed_.isEmpty() && currentIndex() < 0)
        return std::nullopt;
    return currentText();
}

// Typing under way goes on in the new entries (the off word of another language).
void ToneSelector::refill() {
    const QString text = currentText();
    const QString typed = typed_;
    const QString shown = shown_;
    const QSignalBlocker blocker(this);
    clear();
    addItems(tones_.entries());
    showText(text);
    if (!typed.isEmpty()) {
        shown_ = shown;
        typed_ = typed;
        showTyped();
    }
}

// The keys that end or drop the choice, and typed characters; the rest (Up, Down,
// F4, Alt+Down) work as in any drop-down list.
bool ToneSelector::handleKey(const QKeyEvent* event) {
    const bool shift = event->modifiers() & Qt::ShiftModifier;
    switch (event->key()) {
    case Qt::Key_Tab:
        emit leftBy(shift ? Qt::Key_Backtab : Qt::Key_Tab);
        return true;
    case Qt::Key_Backtab:
    case Qt::Key_Left:
    case Qt::Key_Right:
        emit leftBy(event->key());
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        emit chosen();
        return true;
    case Qt::Key_Escape:
        emit cancelled();
        return true;
    case Qt::Key_Backspace:
        if (!typed_.isEmpty()) {
            typed_.chop(1);
            if (typed_.isEmpty())
                showText(shown_); // all typing taken back
            else
                showTyped();
        }
        return true;
    case Qt::Key_Delete:
        return true; // the text is never edited
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Home:
    case Qt::Key_End:
        typed_.clear(); // a choice from the list: typing starts anew after it
        return false;
    default:
        break;
    }
    if (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier))
        return false;
    const QString text = event->text();
    if (text.isEmpty() || !text.at(0).isPrint())
        return false;
    searchTyped(text);
    return true;
}

// The text field has the focus and gets the keys first.
bool ToneSelector::eventFilter(QObject* watched, QEvent* event) {
    if (watched == lineEdit() && event->type() == QEvent::KeyPress)
        return handleKey(static_cast<QKeyEvent*>(event));
    return QComboBox::eventFilter(watched, event);
}

// Keys sent to the selector itself; Tab is taken before the focus moves on with it.
bool ToneSelector::event(QEvent* event) {
    if (event->type() == QEvent::KeyPress && handleKey(static_cast<QKeyEvent*>(event)))
        return true;
    return QComboBox::event(event);
}

void ToneSelector::focusOutEvent(QFocusEvent* event) {
    QComboBox::focusOutEvent(event);
    // Its own drop-down list and a switch to another program are no exit. The list's
    // first opening hands it the focus for an ordinary reason, so where the focus went
    // decides.
    const QWidget* now = QApplication::focusWidget();
    const bool toOwnList = now && now->window() == view()->window();
    if (!toOwnList && event->reason() != Qt::PopupFocusReason &&
        event->reason() != Qt::ActiveWindowFocusReason)
        emit exited();
}

// Turning the wheel over the selector only moves, as over the grid: it chooses nothing.
void ToneSelector::wheelEvent(QWheelEvent* event) {
    event->ignore();
}

} // namespace vantrel

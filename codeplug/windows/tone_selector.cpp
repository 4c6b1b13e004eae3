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
}

void ToneSelector::showText(const QString& text) {
    const QSignalBlocker blocker(this);
    setCurrentIndex(findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive));
    setEditText(text);
    typed_.clear();
}

void ToneSelector::searchTyped(const QString& characters) {
    if (sinceTyped_.isValid() && sinceTyped_.elapsed() > QApplication::keyboardInputInterval())
        typed_.clear();
    sinceTyped_.start();
    int found = tones_.firstMatch(typed_ + characters);
    if (found >= 0) {
        typed_ += characters;
    } else {
        // A character that leads nowhere from the earlier ones starts a new search.
        found = tones_.firstMatch(characters);
        typed_ = found >= 0 ? characters : QString();
    }
    if (found >= 0)
        setCurrentIndex(found);
}

void ToneSelector::refill() {
    const QString text = currentText();
    const QSignalBlocker blocker(this);
    clear();
    addItems(tones_.entries());
    showText(text);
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
    case Qt::Key_Delete:
    case Qt::Key_Backspace:
        return true; // the text is never edited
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

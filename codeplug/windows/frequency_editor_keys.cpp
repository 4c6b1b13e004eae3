#include "codeplug/windows/frequency_editor_keys.h"

#include "codeplug/frequency_text.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <algorithm>

namespace vantrel {

namespace {

constexpr int kCharactersBeforeSeparator = 3;

bool isDecimalPoint(QChar typed, QChar separator) {
    return typed == QLatin1Char('.') || typed == QLatin1Char(',') || typed == separator;
}

bool isSign(QChar typed) {
    return typed == QLatin1Char('+') || typed == QLatin1Char('-');
}

bool isEnter(const QKeyEvent* event) {
    return event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
}

// Tab moves on and Delete edits: neither is a character of the text, though some
// platforms give them one ("\t", "\x7f").
bool producesNoCharacter(const QKeyEvent* event) {
    return event->text().isEmpty() || event->key() == Qt::Key_Delete;
}

// The editor's text as it is before the typed character replaces the selection.
QString textWithoutSelection(const QLineEdit& editor) {
    QString text = editor.text();
    if (editor.hasSelectedText())
        text.remove(editor.selectionStart(), editor.selectedText().size());
    return text;
}

int insertionPoint(const QLineEdit& editor) {
    return editor.hasSelectedText() ? editor.selectionStart() : editor.cursorPosition();
}

} // namespace

bool frequencyCharacterAccepted(const QString& text, int position, QChar typed, QChar separator,
                                bool offsetAllowed) {
    if (typed == QLatin1Char('\b') || (typed >= QLatin1Char('0') && typed <= QLatin1Char('9')))
        return true;
    const bool signed_ = !text.isEmpty() && isSign(text.at(0));
    if (isSign(typed))
        return offsetAllowed && position == 0 && !signed_;
    // ".", "," and the user's separator all mark the decimals, as the commit reads
    // them: a user of a comma format who types "+0.6" means 0.6 MHz.
    if (isDecimalPoint(typed, separator))
        return text.size() >= kCharactersBeforeSeparator - (signed_ ? 1 : 0) &&
               std::none_of(text.begin(), text.end(),
                            [separator](QChar c) { return isDecimalPoint(c, separator); });
    return false;
}

bool FrequencyKeyFilter::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyRelease) {
        emit keyReleased();
        return false;
    }
    if (event->type() != QEvent::KeyPress)
        return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    if (isEnter(key)) {
        emit enterPressed();
        return true;
    }
    if (key->key() == Qt::Key_Escape) {
        emit escapePressed();
        return true;
    }
    if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) {
        const bool back =
            key->key() == Qt::Key_Backtab || key->modifiers().testFlag(Qt::ShiftModifier);
        emit leftBy(back ? Qt::Key_Backtab : Qt::Key_Tab);
        return true;
    }
    if (producesNoCharacter(key))
        return false;
    const auto* editor = qobject_cast<QLineEdit*>(watched);
    if (!editor)
        return true;
    // Control characters (the clipboard shortcuts) count as refused characters.
    return !frequencyCharacterAccepted(textWithoutSelection(*editor), insertionPoint(*editor),
                                       key->text().at(0), userDecimalSeparator(), offsetAllowed_);
}

} // namespace vantrel

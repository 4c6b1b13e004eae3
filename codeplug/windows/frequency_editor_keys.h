#pragma once

#include <QChar>
#include <QObject>
#include <QString>

namespace vantrel {

// Whether the frequency editor takes a typed character, given its text without the
// selected part and the place the character goes in: digits and backspace always; a
// decimal point (".", "," or the user's decimal separator) only once and only after at
// least three characters (two after a sign); a sign ('+' or '-', an offset from RX) only where
// offsets are allowed, only first and only once; nothing else.
bool frequencyCharacterAccepted(const QString& text, int position, QChar typed, QChar separator,
                                bool offsetAllowed);

// The key rules of the frequency editor bsSkinEdit1, installed on the editor: it drops
// refused characters, turns Enter into enterPressed(), Escape into escapePressed() and
// Tab and Shift+Tab into leftBy(), and reports every key release. Keys that produce no
// character (Delete, arrows, Home, End) work as usual.
class FrequencyKeyFilter : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    // Whether the editor takes an offset from RX ("+0.6"): only in the TX cell.
    void setOffsetAllowed(bool allowed) { offsetAllowed_ = allowed; }

signals:
    void enterPressed();
    void escapePressed();
    // Qt::Key_Tab or Qt::Key_Backtab.
    void leftBy(int key);
    void keyReleased();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool offsetAllowed_ = false;
};

} // namespace vantrel

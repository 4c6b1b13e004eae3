#pragma once

#include <QComboBox>
#include <optional>

namespace vantrel {

class ToneList;

// ComboBox1, the tone selector: a drop-down list of the ToneList entries with a text
// field that shows the cell's text (also a tone outside the list) and is never edited:
// its text is always the cell's own or an entry chosen from the list. Up and Down
// choose the entry before or after; the whole text typed since it opened chooses the
// entry it means (see toneEntryFor), however slowly it was typed; Backspace takes back
// the last character typed.
class ToneSelector : public QComboBox {
    Q_OBJECT
public:
    ToneSelector(const ToneList& tones, QWidget* parent = nullptr);

    // Shows the text without choosing an entry for it, and starts a new typed text.
    void showText(const QString& text);
    // Adds the characters to the text typed so far and chooses the entry it means; a
    // text that means none is shown as typed and chooses nothing.
    void searchTyped(const QString& characters);
    // What the cell gets: the entry chosen or the text shown; nothing while the typed
    // text means no entry.
    std::optional<QString> choice() const;
    // The text typed since the selector opened.
    const QString& typedText() const { return typed_; }

signals:
    // Enter: the choice is made.
    void chosen();
    // Escape: the choice is dropped.
    void cancelled();
    // Tab, Shift+Tab (as Qt::Key_Backtab), Left or Right: the choice is made and the
    // key moves on in the grid.
    void leftBy(int key);
    // The selector lost the focus to another control.
    void exited();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool event(QEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    void refill();
    bool handleKey(const QKeyEvent* event);

    const ToneList& tones_;
    void showTyped();

    QString typed_;
    QString shown_; // the text showText gave
};

} // namespace vantrel

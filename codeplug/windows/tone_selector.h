#pragma once

#include <QComboBox>
#include <QElapsedTimer>

namespace vantrel {

class ToneList;

// ComboBox1, the tone selector: a drop-down list of the ToneList entries with a text
// field that shows the cell's text (also a tone outside the list) and is never edited:
// its text is always the cell's own or an entry chosen from the list. Up and Down
// choose the entry before or after; typed characters choose the first entry they begin
// (see ToneList::firstMatch), characters typed in quick succession adding up.
class ToneSelector : public QComboBox {
    Q_OBJECT
public:
    ToneSelector(const ToneList& tones, QWidget* parent = nullptr);

    // Shows the text without choosing an entry for it, and starts a new typed search.
    void showText(const QString& text);
    // Chooses the first entry the characters typed so far and these begin.
    void searchTyped(const QString& characters);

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
    QString typed_;
    QElapsedTimer sinceTyped_;
};

} // namespace vantrel

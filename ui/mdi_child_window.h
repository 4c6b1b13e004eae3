#pragma once

#include <QMdiSubWindow>

namespace vantrel {

// A child window of the main frame that lives until the program ends: closing it
// hides it (and remembers that), and the main window brings it back with its data.
// It opens at its designed size and can be resized down to its minimum.
class MdiChildWindow : public QMdiSubWindow {
    Q_OBJECT
public:
    // A minimum size left empty is the designed size: the window may only grow.
    MdiChildWindow(const QString& caption, QSize clientSize, QWidget* parent = nullptr,
                   QSize minimumClientSize = QSize());

    // True from the user closing the window until it is brought back.
    bool hiddenByClose() const { return hiddenByClose_; }
    void clearHiddenFlag() { hiddenByClose_ = false; }

    // Shows the window again in front, in its normal state after a close or when
    // minimised, with the focus given by takeFocus().
    void bringBack();

    // The widget that holds the window's controls, sized to the client area.
    QWidget* client() const { return client_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    // Gives the focus to the control that gets it whenever the window is shown.
    virtual void takeFocus() { setFocus(); }
    // The client area got a new size: move and stretch the controls to it.
    virtual void clientResized(QSize size) { Q_UNUSED(size) }

public:
    // Larger than the frame's free area, the window shrinks to it (down to its minimum)
    // and moves into it, so its edges and the buttons along them show.
    void fitInArea();

    void setVisible(bool visible) override;

private:
    // Qt names the items of the window's menu once, as it makes it.
    void nameMenuItems();

    QWidget* client_;
    // The items' names as Qt gave them, the keys of Qt's translations.
    QByteArrayList menuItemSources_;
    bool hiddenByClose_ = false;
    bool sized_ = false;
};

} // namespace vantrel

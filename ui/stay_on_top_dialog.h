#pragma once

#include <QDialog>
#include <QList>
#include <QPointer>

namespace vantrel {

// A small dialog that stays on top and acts as modal while it is open: opening it
// disables the main window and its child windows, closing it (by a button, the close
// box or Escape) enables them again, with the focus where it was.
class StayOnTopDialog : public QDialog {
    Q_OBJECT
public:
    StayOnTopDialog(const QString& caption, QSize clientSize, QWidget* parent = nullptr);

    // The windows to disable while this dialog is open, in the order to disable them.
    void setLockedWindows(const QList<QWidget*>& windows);
    void lockWindows();
    void unlockWindows();

    // Shows the dialog centred on the screen, in front.
    void showCentred();

    void done(int result) override;

signals:
    void closed();

protected:
    // The close step: every way of closing ends here.
    virtual void FormClose();

private:
    // Disabling a window takes the focus from its control, and enabling it again gives
    // it to none: typing would reach nothing until a click.
    void giveFocusBack();

    QList<QPointer<QWidget>> locked_;
    // The control that had the focus in the locked windows.
    QPointer<QWidget> lockedFocus_;
};

} // namespace vantrel

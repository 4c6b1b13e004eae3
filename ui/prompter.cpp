/*
 * Implements Prompter with real QMessageBox and QFileDialog calls, and keeps a replaceable pointer
 * so that prompter() returns either an installed prompter or a function-static MessageBoxPrompter.
 * Boxes with fixed buttons go through show, which returns the standard button that exec reports.
 * Lists of answers go through ask, which returns the index of the chosen answer.
 */
#include "ui/prompter.h"

#include "ui/dialog_frame.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QUrl>

namespace vantrel {

namespace {

class MessageBoxPrompter : public Prompter {
public:
    void information(QWidget* parent, const QString& caption, const QString& text) override {
        show(QMessageBox::Information, parent, caption, text, QMessageBox::Ok, QMessageBox::Ok);
    }
    bool confirm(QWidget* parent, const QString& caption, const QString& text) override {
        return show(QMessageBox::Question, parent, caption, text,
                    QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Cancel) == QMessageBox::Ok;
    }
    int choose(QWidget* parent, const QString& caption, const QString& text,
               const QStringList& answers) override {
        // choose defaults to the first answer, while warn defaults to the last one, the same
        // answer that Escape gives.
        return ask(QMessageBox::Question, parent, caption, text, answers, 0);
    }
    int warn(QWidget* parent, const QString& caption, const QString& text,
             const QStringList& answers) override {
        return ask(QMessageBox::Warning, parent, caption, text, answers, answers.size() - 1);
    }
    void showFile(const QString& path) override {
        // Opens the folder that holds the file, not the file itself: for "/a/b/log.txt" the URL is
        // that of "/a/b".
        QDesktopServices::openUrl(QUrl::fromLocalFile(QFileInfo(path).absolutePath()));
    }
    // Every box has the dialogs' frame: a title and a close box.
    static int show(QMessageBox::Icon icon, QWidget* parent, const QString& caption,
                    const QString& text, QMessageBox::StandardButtons buttons,
                    QMessageBox::StandardButton defaultButton) {
        QMessageBox box(icon, caption, text, buttons, parent);
        useDialogFrame(box);
        box.setDefaultButton(defaultButton);
        return box.exec();
    }
    static int ask(QMessageBox::Icon icon, QWidget* parent, const QString& caption,
                   const QString& text, const QStringList& answers, qsizetype defaultAnswer) {
        // The answers become buttons in list order, the first with AcceptRole and the rest with
        // ActionRole. The returned index refers to this order.
        QMessageBox box(icon, caption, text, QMessageBox::NoButton, parent);
        useDialogFrame(box);
        QList<QAbstractButton*> buttons;
        for (const QString& answer : answers)
            buttons << box.addButton(answer, buttons.isEmpty() ? QMessageBox::AcceptRole
                                                               : QMessageBox::ActionRole);
        // With no answers there is no button to make the default, so -1 is returned without
        // showing the box.
        if (buttons.isEmpty())
            return -1;
        // defaultAnswer must be a valid index; warn passes size - 1, which is not negative once
        // the list holds a button.
        box.setDefaultButton(qobject_cast<QPushButton*>(buttons.at(defaultAnswer)));
        box.setEscapeButton(buttons.last());
        box.exec();
        // Any result not found among the buttons gives -1 and counts as the last answer: with
        // three answers, that returns 2.
        const qsizetype chosen = buttons.indexOf(box.clickedButton());
        return int(chosen < 0 ? buttons.size() - 1 : chosen);
    }
    void error(QWidget* parent, const QString& text) override {
        show(QMessageBox::Critical, parent, QApplication::applicationName(), text, QMessageBox::Ok,
             QMessageBox::Ok);
    }
    QString openFileName(QWidget* parent, const QString& filter) override {
        return QFileDialog::getOpenFileName(parent, QString(), QString(), filter);
    }
    QString saveFileName(QWidget* parent, const QString& filter, const QString& start) override {
        // Turning off Qt's own overwrite question is what lets saving replace a file without
        // asking.
        return QFileDialog::getSaveFileName(parent, QString(), start, filter, nullptr,
                                            QFileDialog::DontConfirmOverwrite);
    }
};

// Only stored, never owned: an installed prompter must outlive its use or be replaced by nullptr
// first.
Prompter* installed = nullptr;

} // namespace

Prompter& prompter() {
    static MessageBoxPrompter messageBoxes;
    return installed ? *installed : messageBoxes;
}

void setPrompter(Prompter* replacement) {
    installed = replacement;
}

} // namespace vantrel

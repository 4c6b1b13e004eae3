#pragma once

#include <QString>
#include <QStringList>

class QWidget;

namespace vantrel {

// Every message box and file dialog of the program goes through here, so that tests
// can answer them instead of a user (and no test ever waits on a box).
class Prompter {
public:
    virtual ~Prompter() = default;
    // An information box with one OK button.
    virtual void information(QWidget* parent, const QString& caption, const QString& text) = 0;
    // A question with OK and Cancel before a step that clears, writes or stops
    // something; true for OK. Cancel is the default: Enter and Escape both keep things
    // as they are.
    virtual bool confirm(QWidget* parent, const QString& caption, const QString& text) = 0;
    // A question with a button for each answer, the first one the default and the last
    // one what Escape and the close box answer; the index of the answer.
    virtual int choose(QWidget* parent, const QString& caption, const QString& text,
                       const QStringList& answers) = 0;
    // The same with a warning sign: something failed and the answers offer a way out.
    // The last answer (closing) is the default as well: a way out that reaches the
    // radio again is taken only on purpose.
    virtual int warn(QWidget* parent, const QString& caption, const QString& text,
                     const QStringList& answers) = 0;
    // Shows a file in the desktop's file manager (its folder).
    virtual void showFile(const QString& path) = 0;
    // An error box for a failed command (file, number conversion, link).
    virtual void error(QWidget* parent, const QString& text) = 0;
    // A file to open or to save to, chosen with a filter in Qt's form ("Name (*.ext)");
    // empty when the user cancels. Saving replaces a file without asking; its dialog
    // starts at the given file or folder (empty: where the dialog chooses).
    virtual QString openFileName(QWidget* parent, const QString& filter) = 0;
    virtual QString saveFileName(QWidget* parent, const QString& filter,
                                 const QString& start = QString()) = 0;
};

// The prompter in use: real message boxes unless a test installed its own.
Prompter& prompter();
// Installs a prompter (not owned); nullptr goes back to the real message boxes.
void setPrompter(Prompter* replacement);

} // namespace vantrel

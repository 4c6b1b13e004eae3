#pragma once

#include <QDialog>

class QTextBrowser;

namespace vantrel {

// Help → Contents: the user guide in the applied language, beside the main window.
class HelpWindow : public QDialog {
    Q_OBJECT
public:
    explicit HelpWindow(QWidget* parent = nullptr);

    // Shows the guide of "chinese" or "english" under the given caption, in front.
    void showGuide(const QString& language, const QString& caption);

    // The guide's resource path for a language.
    static QString guidePath(const QString& language);

private:
    QTextBrowser* browser_;
    bool placed_ = false;
};

} // namespace vantrel

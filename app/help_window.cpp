/*
 * Shows the user guide, an HTML page compiled into the program, in a text browser that fills a
 * top-level dialog. The constructor registers the guide's resource before anything reads it. Each
 * call to showGuide reloads the page for the language and sets the caption. It places the window
 * on the screen only the first time, then brings the window to the front.
 */
#include "app/help_window.h"

#include "ui/screen_fit.h"

#include <QFile>
#include <QTextBrowser>
#include <QVBoxLayout>

// The guide is compiled into a static library: register it by hand (outside any
// namespace, where the resource's initialiser is declared).
static void registerGuide() {
    Q_INIT_RESOURCE(guide);
}

namespace vantrel {

namespace {

constexpr QSize kGuideSize(640, 540);

} // namespace

HelpWindow::HelpWindow(QWidget* parent)
    : QDialog(parent, Qt::Window), browser_(new QTextBrowser(this)) {
    registerGuide();
    setObjectName(QStringLiteral("HelpWindow"));
    browser_->setObjectName(QStringLiteral("GuideText"));
    // Links outside the guide open in the system's browser.
    browser_->setOpenExternalLinks(true);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(browser_);
}

QString HelpWindow::guidePath(const QString& language) {
    // Every language other than "english" gets guide_zh.html.
    return language == QLatin1String("english") ? QStringLiteral(":/guide/guide_en.html")
                                                : QStringLiteral(":/guide/guide_zh.html");
}

void HelpWindow::showGuide(const QString& language, const QString& caption) {
    QFile guide(guidePath(language));
    guide.open(QIODevice::ReadOnly);
    browser_->setHtml(QString::fromUtf8(guide.readAll()));
    setWindowTitle(caption);
    // Placed only once, so later calls leave the window where the user moved it.
    if (!placed_) {
        placed_ = true;
        placeOnScreen(*this, kGuideSize);
    }
    show();
    raise();
    activateWindow();
}

} // namespace vantrel

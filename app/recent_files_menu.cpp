/*
 * Keeps the Recent files submenu in step with RecentFiles: each rebuild clears the menu and adds
 * one numbered item per path, and triggering an item emits chosen with its path. The menu is the
 * QObject parent and so owns this object.
 */
#include "app/recent_files_menu.h"

#include "settings/recent_files.h"

#include <QAction>
#include <QDir>
#include <QMenu>

namespace vantrel {

RecentFilesMenu::RecentFilesMenu(const RecentFiles& files, QMenu* menu)
    : QObject(menu), files_(files), menu_(menu) {
    rebuild();
}

void RecentFilesMenu::rebuild() {
    menu_->clear();
    int number = 0;
    for (const QString& path : files_.paths()) {
        ++number;
        // "&&": an ampersand in a file name is shown, not taken as the item's letter.
        QString shown = QDir::toNativeSeparators(path);
        shown.replace(QLatin1Char('&'), QStringLiteral("&&"));
        // Numbering starts at 1, so a path "a&b.qcf" becomes "&1 a&&b.qcf", with 1 as the
        // accelerator.
        QAction* item = menu_->addAction(QStringLiteral("&%1 %2").arg(number).arg(shown));
        item->setObjectName(QStringLiteral("RecentFile%1").arg(number));
        connect(item, &QAction::triggered, this, [this, path] { emit chosen(path); });
    }
    // An empty list leaves number at 0, which disables the submenu.
    menu_->setEnabled(number > 0);
}

} // namespace vantrel

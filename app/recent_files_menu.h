#pragma once

#include <QObject>

class QMenu;

namespace vantrel {

class RecentFiles;

// File -> Recent files: an item "&1 path" for each recent file, newest first; the menu
// is disabled while the list is empty. Missing files are listed too: choosing one
// tells the user (see TForm1::openRecent).
class RecentFilesMenu : public QObject {
    Q_OBJECT
public:
    RecentFilesMenu(const RecentFiles& files, QMenu* menu);

    // Lists the files again, after the list changed.
    void rebuild();
    QMenu* menu() const { return menu_; }

signals:
    void chosen(const QString& path);

private:
    const RecentFiles& files_;
    QMenu* menu_;
};

} // namespace vantrel

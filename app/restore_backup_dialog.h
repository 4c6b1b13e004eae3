#pragma once

#include <QDialog>

class QDialogButtonBox;
class QLabel;
class QTreeWidget;

namespace vantrel {

class BackupStore;

// File -> Restore from backup: the backups taken before each write, newest first, with
// when they were taken, the port and the band, to pick one to open.
class RestoreBackupDialog : public QDialog {
    Q_OBJECT
public:
    explicit RestoreBackupDialog(const BackupStore& store, QWidget* parent = nullptr);

    // The path of the backup picked; empty when none is.
    QString chosenPath() const;

    // Shows the dialog until the user picks a backup or cancels; the backup's path, or
    // the empty text.
    static QString choose(const BackupStore& store, QWidget* parent);

private:
    void list(const BackupStore& store);

    QLabel* FolderLabel;
    QTreeWidget* BackupList;
    QLabel* NoBackupsLabel;
    QDialogButtonBox* Buttons;
};

} // namespace vantrel

#pragma once

#include <QDialog>

class QDialogButtonBox;
class QLabel;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace vantrel {

class BackupStore;

// File -> Restore from backup: the backups taken before each write, newest first, with
// when they were taken, the port and the band, to pick one to open into the windows or
// to write back to the radio exactly as it was.
class RestoreBackupDialog : public QDialog {
    Q_OBJECT
public:
    explicit RestoreBackupDialog(const BackupStore& store, QWidget* parent = nullptr);

    // What the user picked: the backup's codeplug file to open, or its image to write
    // to the radio; an empty path when the user cancelled.
    struct Choice {
        QString path;
        bool writeToRadio = false;
    };
    Choice choice() const;

    // Shows the dialog until the user picks a backup or cancels.
    static Choice choose(const BackupStore& store, QWidget* parent);

private:
    void list(const BackupStore& store);
    // Open needs the codeplug file, Write to radio the image.
    void offerFor(const QTreeWidgetItem* item);

    QLabel* FolderLabel;
    QTreeWidget* BackupList;
    QLabel* NoBackupsLabel;
    QDialogButtonBox* Buttons;
    QPushButton* OpenButton;
    QPushButton* WriteButton;
    bool writeToRadio_ = false;
};

} // namespace vantrel

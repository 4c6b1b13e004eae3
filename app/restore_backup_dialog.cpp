#include "app/restore_backup_dialog.h"

#include "file/backup_store.h"
#include "file/qcf_file.h"
#include "i18n/program_texts.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace vantrel {

namespace {

enum Column { Taken, Port, Band };

// The band a backup holds; "?" when the file cannot be read.
QString bandOf(const QString& path) {
    QcfFile file;
    return file.load(path) ? file.band : QStringLiteral("?");
}

} // namespace

RestoreBackupDialog::RestoreBackupDialog(const BackupStore& store, QWidget* parent)
    : QDialog(parent), FolderLabel(new QLabel(this)), BackupList(new QTreeWidget(this)),
      NoBackupsLabel(new QLabel(programText(ProgramText::NoBackupsYet), this)),
      Buttons(new QDialogButtonBox(this)) {
    setObjectName(QStringLiteral("RestoreBackup"));
    setWindowTitle(programText(ProgramText::RestoreBackupCaption));
    FolderLabel->setObjectName(QStringLiteral("FolderLabel"));
    FolderLabel->setText(
        programText(ProgramText::BackupFolderLabel).arg(QDir::toNativeSeparators(store.folder())));
    FolderLabel->setWordWrap(true);
    BackupList->setObjectName(QStringLiteral("BackupList"));
    BackupList->setRootIsDecorated(false);
    BackupList->setHeaderLabels({programText(ProgramText::BackupTakenHeading),
                                 programText(ProgramText::BackupPortHeading),
                                 programText(ProgramText::BackupBandHeading)});
    NoBackupsLabel->setObjectName(QStringLiteral("NoBackupsLabel"));
    NoBackupsLabel->setWordWrap(true);
    QPushButton* open = Buttons->addButton(programText(ProgramText::OpenBackupAnswer),
                                           QDialogButtonBox::AcceptRole);
    open->setObjectName(QStringLiteral("OpenButton"));
    Buttons->addButton(programText(ProgramText::CancelAnswer), QDialogButtonBox::RejectRole)
        ->setObjectName(QStringLiteral("CancelButton"));
    connect(Buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(Buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(BackupList, &QTreeWidget::itemDoubleClicked, this, &QDialog::accept);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(FolderLabel);
    layout->addWidget(BackupList);
    layout->addWidget(NoBackupsLabel);
    layout->addWidget(Buttons);
    resize(520, 360);
    list(store);
}

void RestoreBackupDialog::list(const BackupStore& store) {
    for (const BackupStore::Entry& entry : store.entries()) {
        auto* item = new QTreeWidgetItem(BackupList);
        item->setText(Taken, entry.taken.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")));
        item->setText(Port, entry.port);
        item->setText(Band, bandOf(entry.path));
        item->setData(Taken, Qt::UserRole, entry.path);
    }
    const bool any = BackupList->topLevelItemCount() > 0;
    BackupList->setVisible(any);
    NoBackupsLabel->setVisible(!any);
    for (QAbstractButton* button : Buttons->buttons())
        if (Buttons->buttonRole(button) == QDialogButtonBox::AcceptRole)
            button->setEnabled(any);
    if (any) {
        BackupList->setCurrentItem(BackupList->topLevelItem(0));
        BackupList->header()->resizeSections(QHeaderView::ResizeToContents);
    }
}

QString RestoreBackupDialog::chosenPath() const {
    const QTreeWidgetItem* item = BackupList->currentItem();
    return result() == Accepted && item ? item->data(Taken, Qt::UserRole).toString() : QString();
}

QString RestoreBackupDialog::choose(const BackupStore& store, QWidget* parent) {
    RestoreBackupDialog dialog(store, parent);
    dialog.exec();
    return dialog.chosenPath();
}

} // namespace vantrel

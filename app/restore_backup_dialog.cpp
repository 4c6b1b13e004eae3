/*
 * Shows a BackupStore's entries in a three-column list and returns the pick as a path plus a flag.
 * Each row keeps its codeplug path and its image path under two roles on its first column. The
 * current row decides which buttons are enabled, and the button that closed the dialog decides
 * which of the two paths choice returns. choose runs the dialog modally and reads the choice after
 * exec.
 */
#include "app/restore_backup_dialog.h"

#include "file/backup_store.h"
#include "file/qcf_file.h"
#include "i18n/program_texts.h"
#include "ui/dialog_frame.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace vantrel {

namespace {

// Column indexes in header order; the Taken cell also carries the two paths.
enum Column { Taken, Port, Band };
// Where an item keeps its backup's two files.
constexpr int kCodeplugRole = Qt::UserRole;
// The next role after Qt::UserRole, the first role Qt leaves for application data.
constexpr int kImageRole = Qt::UserRole + 1;

// The band a backup holds; "?" when the file cannot be read, or the image is alone.
QString bandOf(const QString& path) {
    // An empty path (a backup with only its image) is not loaded; a file that fails to load also
    // gives "?".
    QcfFile file;
    return !path.isEmpty() && file.load(path) ? file.band : QStringLiteral("?");
}

} // namespace

// Buttons is built before OpenButton and WriteButton use it, which holds because the members are
// declared in that order.
RestoreBackupDialog::RestoreBackupDialog(const BackupStore& store, QWidget* parent)
    : QDialog(parent), FolderLabel(new QLabel(this)), BackupList(new QTreeWidget(this)),
      NoBackupsLabel(new QLabel(programText(ProgramText::NoBackupsYet), this)),
      Buttons(new QDialogButtonBox(this)),
      OpenButton(Buttons->addButton(programText(ProgramText::OpenBackupAnswer),
                                    QDialogButtonBox::AcceptRole)),
      WriteButton(Buttons->addButton(programText(ProgramText::WriteToRadioAnswer),
                                     QDialogButtonBox::ActionRole)) {
    setObjectName(QStringLiteral("RestoreBackup"));
    useDialogFrame(*this);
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
    OpenButton->setObjectName(QStringLiteral("OpenButton"));
    WriteButton->setObjectName(QStringLiteral("WriteButton"));
    // ActionRole does not close the dialog, so Write sets the flag and accepts by hand; Open, in
    // AcceptRole, reaches accept through accepted with the flag left false.
    connect(WriteButton, &QPushButton::clicked, this, [this] {
        writeToRadio_ = true;
        accept();
    });
    connect(BackupList, &QTreeWidget::currentItemChanged, this,
            [this](const QTreeWidgetItem* item) { offerFor(item); });
    Buttons->addButton(programText(ProgramText::CancelAnswer), QDialogButtonBox::RejectRole)
        ->setObjectName(QStringLiteral("CancelButton"));
    connect(Buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(Buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // A double-click opens only under the same condition as the Open button: the row has a
    // codeplug path.
    connect(BackupList, &QTreeWidget::itemDoubleClicked, this, [this] {
        if (OpenButton->isEnabled())
            accept();
    });

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(FolderLabel);
    layout->addWidget(BackupList);
    layout->addWidget(NoBackupsLabel);
    layout->addWidget(Buttons);
    resize(520, 360);
    // The rows are listed after the connections, so selecting the first row fires
    // currentItemChanged and sets its buttons.
    list(store);
}

void RestoreBackupDialog::list(const BackupStore& store) {
    for (const BackupStore::Entry& entry : store.entries()) {
        auto* item = new QTreeWidgetItem(BackupList);
        item->setText(Taken, entry.taken.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")));
        item->setText(Port, entry.port);
        item->setText(Band, bandOf(entry.path));
        item->setData(Taken, kCodeplugRole, entry.path);
        item->setData(Taken, kImageRole, entry.imagePath);
    }
    const bool any = BackupList->topLevelItemCount() > 0;
    BackupList->setVisible(any);
    NoBackupsLabel->setVisible(!any);
    // Both buttons start disabled; with no backups they stay that way and only Cancel works.
    offerFor(nullptr);
    if (any) {
        BackupList->setCurrentItem(BackupList->topLevelItem(0));
        BackupList->header()->resizeSections(QHeaderView::ResizeToContents);
    }
}

void RestoreBackupDialog::offerFor(const QTreeWidgetItem* item) {
    // For a row with an image path but an empty codeplug path, Open is disabled and Write is
    // enabled.
    OpenButton->setEnabled(item && !item->data(Taken, kCodeplugRole).toString().isEmpty());
    WriteButton->setEnabled(item && !item->data(Taken, kImageRole).toString().isEmpty());
}

RestoreBackupDialog::Choice RestoreBackupDialog::choice() const {
    const QTreeWidgetItem* item = BackupList->currentItem();
    // A cancel, a closed window or no current row gives an empty Choice: empty path, writeToRadio
    // false.
    if (result() != Accepted || !item)
        return {};
    return {item->data(Taken, writeToRadio_ ? kImageRole : kCodeplugRole).toString(),
            writeToRadio_};
}

RestoreBackupDialog::Choice RestoreBackupDialog::choose(const BackupStore& store, QWidget* parent) {
    RestoreBackupDialog dialog(store, parent);
    // exec blocks until the dialog closes; the dialog still exists when choice reads its result
    // and current row.
    dialog.exec();
    return dialog.choice();
}

} // namespace vantrel

/*
 * Shows a list of codeplug differences as a read-only three-column table: where, the windows'
 * value, and the other side's value. The table is created with one row per difference, so the loop
 * only fills cells. Only the third heading comes from the caller, naming the file or the radio.
 * The dialog deletes itself when closed.
 */
#include "app/compare_dialog.h"

#include "i18n/program_texts.h"
#include "ui/dialog_frame.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QTableWidget>
#include <QVBoxLayout>

namespace vantrel {

namespace {

// The first size, applied after the layout is set up.
const QSize kStartSize(560, 360);

QTableWidgetItem* readOnlyItem(const QString& text) {
    auto* item = new QTableWidgetItem(text);
    // ItemIsEditable is left out, so cells can be selected but not edited.
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    return item;
}

} // namespace

CompareDialog::CompareDialog(const QList<CodeplugDifference>& differences,
                             const QString& otherHeading, QWidget* parent)
    : QDialog(parent), table_(new QTableWidget(int(differences.size()), 3, this)) {
    setObjectName(QStringLiteral("CompareDialog1"));
    // Lets the caller show it with new and forget it.
    setAttribute(Qt::WA_DeleteOnClose);
    useDialogFrame(*this);
    setWindowTitle(programText(ProgramText::CompareCaption));
    table_->setObjectName(QStringLiteral("TableWidget1"));
    table_->setHorizontalHeaderLabels({programText(ProgramText::CompareWhereHeading),
                                       programText(ProgramText::CompareWindowsHeading),
                                       otherHeading});
    table_->verticalHeader()->hide();
    table_->horizontalHeader()->setStretchLastSection(true);
    for (int row = 0; row < differences.size(); ++row) {
        const CodeplugDifference& difference = differences.at(row);
        table_->setItem(row, 0, readOnlyItem(difference.place()));
        table_->setItem(row, 1, readOnlyItem(difference.shownLeft()));
        table_->setItem(row, 2, readOnlyItem(difference.shownRight()));
    }
    // Columns are sized to their contents first; the last one then stretches to the window's
    // width.
    table_->resizeColumnsToContents();
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    // The Close button emits rejected; routing it to close() brings WA_DeleteOnClose into effect.
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::close);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(table_);
    layout->addWidget(buttons);
    resize(kStartSize);
}

} // namespace vantrel

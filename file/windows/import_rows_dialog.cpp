/*
 * Lists the rows read from a generic channel CSV, each with a check box, so the user can tick
 * which rows to import. The constructor adds one item per row, ticking the rows
 * firstImportableRows picks. showLanding then derives each ticked row's channel from
 * landingChannels and refreshes the accessible texts, the count and the OK button. Every tick
 * change goes through tickChanged, which refuses a tick past the channel count. Space pressed in
 * the list toggles the current row through the event filter.
 */
#include "file/windows/import_rows_dialog.h"

#include "codeplug/channel_table.h"
#include "file/generic_import.h"
#include "i18n/problem_text.h"
#include "i18n/program_texts.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace vantrel {

namespace {

constexpr int kChannels = ChannelTable::ChannelCount;
// Stored on the channel column of each item; tickedRows and showLanding read it back instead of
// relying on the item's position.
constexpr int kRowRole = Qt::UserRole; // the row's index among the rows read

// One header per Column value in enum order; the array size ties it to ColumnCount.
constexpr ProgramText kHeaders[ImportRowsDialog::ColumnCount] = {
    ProgramText::ImportColumnChannel, ProgramText::ImportColumnLocation,
    ProgramText::ImportColumnName,    ProgramText::ImportColumnFrequency,
    ProgramText::ImportColumnDuplex,  ProgramText::ImportColumnTones,
    ProgramText::ImportColumnMode,    ProgramText::ImportColumnRemark};

// "- 0.600000": the duplex and the offset where the duplex uses one.
QString duplexAndOffset(const GenericCsvRow& row) {
    // Compared in lower case, so "Split" or "SPLIT" also shows the offset, while the row's own
    // spelling is displayed.
    const QString duplex = row.duplex.toLower();
    if (duplex == QLatin1String("+") || duplex == QLatin1String("-") ||
        duplex == QLatin1String("split"))
        return row.duplex + QLatin1Char(' ') + row.offset;
    // Any other duplex, an empty one included, is shown without the offset.
    return row.duplex;
}

// The reason a row cannot be imported, or the note on how it was read.
QString remarkOf(const GenericCsvRow& row) {
    if (row.reason)
        return programText(ProgramText::ImportRowRefused).arg(describe(*row.reason));
    return row.note ? describe(*row.note) : QString();
}

} // namespace

ImportRowsDialog::ImportRowsDialog(const QList<GenericCsvRow>& rows, QWidget* parent)
    : QDialog(parent), Intro(new QLabel(programText(ProgramText::ImportRowsIntro), this)),
      RowList(new QTreeWidget(this)), Status(new QLabel(this)), Buttons(new QDialogButtonBox(this)),
      OkButton(Buttons->addButton(programText(ProgramText::ImportOkAnswer),
                                  QDialogButtonBox::AcceptRole)),
      rows_(rows) {
    setObjectName(QStringLiteral("ImportRows"));
    setWindowTitle(programText(ProgramText::ImportRowsCaption));
    Intro->setWordWrap(true);
    RowList->setObjectName(QStringLiteral("RowList"));
    RowList->setAccessibleName(programText(ProgramText::ImportRowsList));
    RowList->setAccessibleDescription(Intro->text());
    RowList->setRootIsDecorated(false);
    RowList->setUniformRowHeights(true);
    RowList->setAllColumnsShowFocus(true);
    QStringList headers;
    for (ProgramText header : kHeaders)
        headers << programText(header);
    RowList->setHeaderLabels(headers);
    RowList->installEventFilter(this);
    Intro->setBuddy(RowList);
    Status->setObjectName(QStringLiteral("Status"));
    Status->setWordWrap(true);
    OkButton->setObjectName(QStringLiteral("OkButton"));
    OkButton->setAccessibleName(OkButton->text());
    OkButton->setDefault(true);
    QPushButton* cancel =
        Buttons->addButton(programText(ProgramText::CancelAnswer), QDialogButtonBox::RejectRole);
    cancel->setObjectName(QStringLiteral("CancelButton"));
    cancel->setAccessibleName(cancel->text());
    connect(Buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(Buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    // The rows to tick at the start; addRow is told for each index whether it is among them.
    const QList<int> first = firstImportableRows(rows_);
    for (int i = 0; i < rows_.size(); ++i)
        addRow(i, first.contains(i));
    // Connected only after the items exist, so filling the list does not run tickChanged for every
    // initial tick.
    connect(RowList, &QTreeWidget::itemChanged, this,
            [this](QTreeWidgetItem* item) { tickChanged(item); });
    // Fills the channel column before the columns are sized, so resizeColumnToContents sees the
    // numbers.
    showLanding();
    for (int column = 0; column < ColumnCount; ++column)
        RowList->resizeColumnToContents(column);
    // Room for the check box and any channel number, however few rows are ticked now.
    const int widest = RowList->fontMetrics().horizontalAdvance(QStringLiteral("16")) +
                       style()->pixelMetric(QStyle::PM_IndicatorWidth) * 3;
    RowList->setColumnWidth(ChannelColumn, qMax(RowList->columnWidth(ChannelColumn), widest));
    if (RowList->topLevelItemCount() > 0)
        RowList->setCurrentItem(RowList->topLevelItem(0));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Intro);
    layout->addWidget(RowList, 1);
    layout->addWidget(Status);
    layout->addWidget(Buttons);
    resize(900, 460);
    RowList->setFocus();
}

QList<int> ImportRowsDialog::tickedRows() const {
    QList<int> ticked;
    // Walks the items in the order addRow added them, so the indexes come out in file order.
    for (int i = 0; i < RowList->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* item = RowList->topLevelItem(i);
        if (item->checkState(ChannelColumn) == Qt::Checked)
            ticked << item->data(ChannelColumn, kRowRole).toInt();
    }
    return ticked;
}

void ImportRowsDialog::addRow(int index, bool ticked) {
    const GenericCsvRow& row = rows_.at(index);
    auto* item = new QTreeWidgetItem(RowList);
    item->setData(ChannelColumn, kRowRole, index);
    item->setText(LocationColumn, row.location);
    item->setText(NameColumn, row.name);
    item->setText(FrequencyColumn, row.frequency);
    item->setText(DuplexColumn, duplexAndOffset(row));
    item->setText(TonesColumn, row.tones);
    item->setText(ModeColumn, row.mode);
    item->setText(RemarkColumn, remarkOf(row));
    // The same remark is the tooltip of every cell, so hovering anywhere on a refused row shows
    // its reason.
    const QString remark = remarkOf(row);
    for (int column = 0; column < ColumnCount; ++column)
        item->setToolTip(column, remark);
    // Importable rows get a check box and return here; everything below greys the rest.
    if (row.importable()) {
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(ChannelColumn, ticked ? Qt::Checked : Qt::Unchecked);
        return;
    }
    // Greyed, yet reachable by keyboard so that its reason can be read.
    item->setFlags(item->flags() & ~Qt::ItemIsUserCheckable);
    const QBrush grey = palette().brush(QPalette::Disabled, QPalette::Text);
    for (int column = 0; column < ColumnCount; ++column)
        item->setForeground(column, grey);
}

bool ImportRowsDialog::eventFilter(QObject* watched, QEvent* event) {
    // Space ticks the current row whichever cell has the focus.
    if (watched == RowList && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Space) {
        QTreeWidgetItem* item = RowList->currentItem();
        // Only a row with a check box toggles; a greyed row, or no current row, beeps instead.
        if (item && (item->flags() & Qt::ItemIsUserCheckable))
            item->setCheckState(ChannelColumn, item->checkState(ChannelColumn) == Qt::Checked
                                                   ? Qt::Unchecked
                                                   : Qt::Checked);
        else
            QApplication::beep();
        // The key is consumed in both cases, so the tree's own Space handling never runs.
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void ImportRowsDialog::tickChanged(QTreeWidgetItem* item) {
    // Cleared on every change, so the refusal note shown by showLanding lasts only until the next
    // change.
    refusedLast_ = false;
    // Counted after the tick: with kChannels rows already ticked, a new tick makes kChannels + 1
    // and is undone.
    if (item->checkState(ChannelColumn) == Qt::Checked && tickedRows().size() > kChannels) {
        // Blocks itemChanged so that undoing the tick does not re-enter tickChanged and clear
        // refusedLast_.
        const QSignalBlocker quiet(RowList);
        item->setCheckState(ChannelColumn, Qt::Unchecked);
        refusedLast_ = true;
        QApplication::beep();
    }
    showLanding();
}

void ImportRowsDialog::showLanding() {
    const QList<int> ticked = tickedRows();
    // Read in step with ticked: channels.at(k) is taken as the landing channel of row
    // ticked.at(k).
    const QList<int> channels = landingChannels(rows_, ticked, Placement::OwnNumbers);
    // Setting texts and data would emit itemChanged; blocking keeps tickChanged from running
    // inside this refresh.
    const QSignalBlocker quiet(RowList);
    for (int i = 0; i < RowList->topLevelItemCount(); ++i) {
        QTreeWidgetItem* item = RowList->topLevelItem(i);
        const int index = item->data(ChannelColumn, kRowRole).toInt();
        const GenericCsvRow& row = rows_.at(index);
        const int at = ticked.indexOf(index);
        // An unticked row, or a ticked one given channel 0, shows an empty channel cell.
        const int channel = at >= 0 ? channels.at(at) : 0;
        item->setText(ChannelColumn, channel > 0 ? QString::number(channel) : QString());
        // The spoken state: a refused row gives its reason, a ticked row its channel, any other
        // row says it is not ticked.
        const QString state = row.reason    ? remarkOf(row)
                              : channel > 0 ? programText(ProgramText::ImportRowTicked).arg(channel)
                                            : programText(ProgramText::ImportRowNotTicked);
        // A blank name or mode is spoken as "-" or "FM", so the sentence has no gaps.
        const QString name = row.name.isEmpty() ? QStringLiteral("-") : row.name;
        const QString mode = row.mode.isEmpty() ? QStringLiteral("FM") : row.mode;
        QString text = programText(ProgramText::ImportRowAccessible)
                           .arg(row.location, name, row.frequency, mode, state);
        if (row.note)
            text += QLatin1String("; ") + describe(*row.note);
        item->setData(ChannelColumn, Qt::AccessibleTextRole, text);
    }
    const QString count = ticked.isEmpty()
                              ? programText(ProgramText::ImportNoRowTicked)
                              : programText(ProgramText::ImportTickedCount).arg(ticked.size());
    // After a refused tick, the note comes first and the count follows.
    Status->setText(refusedLast_
                        ? programText(ProgramText::ImportSixteenAtMost) + QLatin1Char(' ') + count
                        : count);
    OkButton->setEnabled(!ticked.isEmpty());
}

} // namespace vantrel

/*
 * A table of the batch dialog's radios, one row per cable. Each row holds a checkable port label
 * that keeps the device in its user data, a progress bar, the phase and the result. setPorts
 * builds every cell of each row, and the other methods reach cells by row without checking, so
 * they need a row that setPorts made. The dialog checks rows, locks them with lockChecks while
 * writing, and feeds each row its phase, progress, state and result.
 */
#include "radio/dialogs/batch_rows.h"

#include "i18n/problem_text.h"
#include "i18n/program_texts.h"
#include "radio/port_list.h"

#include <QHeaderView>
#include <QProgressBar>

namespace vantrel {

namespace {

const QColor kSucceededColour(0x1B, 0x7F, 0x2A);
const QColor kFailedColour(0xC0, 0x1C, 0x1C);

} // namespace

BatchRows::BatchRows(QWidget* parent) : QTableWidget(0, ColumnCount, parent) {
    setObjectName(QStringLiteral("BatchRows"));
    setSelectionMode(QAbstractItemView::NoSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The arrows move between rows and Space checks one; Tab leaves for the buttons.
    setTabKeyNavigation(false);
    verticalHeader()->hide();
    horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    // Port, progress and phase keep the widths set below; the result column, last, takes the rest.
    horizontalHeader()->setStretchLastSection(true);
    setColumnWidth(PortColumn, 200);
    setColumnWidth(ProgressColumn, 140);
    setColumnWidth(PhaseColumn, 220);
    applyTexts();
}

void BatchRows::applyTexts() {
    setHorizontalHeaderLabels(
        {programText(ProgramText::BatchPortColumn), programText(ProgramText::BatchProgressColumn),
         programText(ProgramText::BatchPhaseColumn), programText(ProgramText::BatchResultColumn)});
}

void BatchRows::setPorts(const QList<BatchPort>& ports) {
    setRowCount(0);
    QStringList devices;
    for (const BatchPort& port : ports)
        devices << port.device;
    // One row per cable, however many names lead to it: two rows would write it twice.
    QStringList unlisted = distinctDevices(devices);
    // removeOne succeeds only the first time a port names a device still in unlisted. That port's
    // label is the one shown, and later ports for the same device, or devices distinctDevices left
    // out, get no row: two ports naming one device give one row, under the first port's label.
    for (const BatchPort& port : ports) {
        if (!unlisted.removeOne(port.device))
            continue;
        const int row = rowCount();
        insertRow(row);
        auto* item = new QTableWidgetItem(port.label);
        // The label is what the user sees; the device, kept in the user data and the tooltip, is
        // what device() returns for the run.
        item->setData(Qt::UserRole, port.device);
        item->setToolTip(port.device);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
        setItem(row, PortColumn, item);
        auto* bar = new QProgressBar;
        bar->setRange(0, 100);
        bar->setValue(0);
        setCellWidget(row, ProgressColumn, bar);
        // Empty items now, so setText and textAt never meet a missing cell.
        for (int column : {PhaseColumn, ResultColumn})
            setItem(row, column, new QTableWidgetItem);
    }
}

QList<int> BatchRows::checkedRows() const {
    QList<int> rows;
    for (int row = 0; row < rowCount(); ++row)
        if (item(row, PortColumn)->checkState() == Qt::Checked)
            rows << row;
    return rows;
}

QString BatchRows::device(int row) const {
    return item(row, PortColumn)->data(Qt::UserRole).toString();
}

void BatchRows::setChecked(int row, bool checked) {
    item(row, PortColumn)->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
}

// Locked rows keep their check marks visible but drop ItemIsUserCheckable, so the set being
// written cannot change; unlocking restores the flags setPorts gave.
void BatchRows::lockChecks(bool locked) {
    for (int row = 0; row < rowCount(); ++row)
        item(row, PortColumn)
            ->setFlags(locked ? Qt::ItemIsEnabled : Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
}

void BatchRows::clearRow(int row) {
    static_cast<QProgressBar*>(cellWidget(row, ProgressColumn))->setValue(0);
    setText(row, PhaseColumn, QString());
    setText(row, ResultColumn, QString());
    item(row, ResultColumn)->setToolTip(QString());
}

void BatchRows::showPhase(int row, WritePhase phase) {
    // Qualified: the member phaseText(row) hides the phase names.
    setText(row, PhaseColumn, programText(vantrel::phaseText(phase)));
}

void BatchRows::showProgress(int row, int percent) {
    static_cast<QProgressBar*>(cellWidget(row, ProgressColumn))->setValue(percent);
}

// Waiting zeroes the bar and says so. Writing clears the whole row, including an earlier radio's
// result. Any other state only says the next radio is awaited, leaving bar and result as they
// were.
void BatchRows::showState(int row, LineState state) {
    if (state == LineState::Waiting) {
        static_cast<QProgressBar*>(cellWidget(row, ProgressColumn))->setValue(0);
        setText(row, PhaseColumn, programText(ProgramText::BatchWaitingRadio));
    } else if (state == LineState::Writing) {
        clearRow(row);
    } else {
        setText(row, PhaseColumn, programText(ProgramText::BatchNextRadio));
    }
}

void BatchRows::showResult(int row, const Result<>& result, bool stopped) {
    // A success reads succeeded; otherwise stopped wins over failed, but both get the cross and
    // the red colour.
    const QString word = result    ? programText(ProgramText::BatchSucceeded)
                         : stopped ? programText(ProgramText::BatchStopped)
                                   : programText(ProgramText::BatchFailed);
    setText(row, ResultColumn, (result ? QStringLiteral("✓ ") : QStringLiteral("✗ ")) + word);
    // A failure keeps the phase it stopped in on show.
    if (result)
        setText(row, PhaseColumn, QString());
    QTableWidgetItem* cell = item(row, ResultColumn);
    cell->setForeground(result ? kSucceededColour : kFailedColour);
    QFont font = cell->font();
    font.setBold(true);
    cell->setFont(font);
    // The tooltip holds the failure's full description; a success empties it.
    cell->setToolTip(result ? QString() : describe(result.problem()));
}

QString BatchRows::phaseText(int row) const {
    return textAt(row, PhaseColumn);
}

QString BatchRows::resultText(int row) const {
    return textAt(row, ResultColumn);
}

int BatchRows::progress(int row) const {
    return static_cast<QProgressBar*>(cellWidget(row, ProgressColumn))->value();
}

void BatchRows::setText(int row, int column, const QString& text) {
    item(row, column)->setText(text);
}

QString BatchRows::textAt(int row, int column) const {
    return item(row, column)->text();
}

} // namespace vantrel

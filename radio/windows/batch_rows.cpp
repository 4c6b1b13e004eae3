/*
 * Keeps one table row per distinct device: a checkable port cell, a progress bar widget, and
 * phase, result and backup cells. The dialog fills it with setPorts and reads the checked rows and
 * their devices. During a run it updates each row by index through clearRow, the show methods and
 * the readers. The last phase shown is also kept as data on the phase cell, so showResult can name
 * where a failed radio stopped. Result and backup cells show short text, keep the fuller text in
 * the tool tip and accessible text, and details gathers it.
 */
#include "radio/windows/batch_rows.h"

#include "i18n/problem_text.h"
#include "i18n/program_texts.h"
#include "ports/port_list.h"

#include "ui/accessibility.h"

#include <QAccessible>
#include <QDir>
#include <QFileInfo>
#include <QHeaderView>
#include <QProgressBar>

namespace vantrel {

namespace {

// Result text colours: green for a success, red for any other ending, stopped radios included,
// since showResult picks by the result alone.
const QColor kSucceededColour(0x1B, 0x7F, 0x2A);
const QColor kFailedColour(0xC0, 0x1C, 0x1C);

// The phase shown last, kept on the phase's item; none before the first.
constexpr int kPhaseRole = Qt::UserRole;
// Marks a row whose phase cell has shown no phase yet; failedIn turns it into the opening failure
// text.
constexpr int kNoPhase = -1;

// Where a radio failed: in the phase it was in, or before it, at the port.
ProgramText failedIn(int phase) {
    // Any value outside the range Backup..Verify, kNoPhase included, is reported as a failure
    // while opening the port.
    if (phase < int(WritePhase::Backup) || phase > int(WritePhase::Verify))
        return ProgramText::BatchFailedOpening;
    return failedPhaseText(WritePhase(phase));
}

// A reason on one line, for a cell: its paragraphs joined by spaces.
QString oneLine(const QString& text) {
    // Blank lines vanish too: "Port lost.\n\nRetry." becomes "Port lost. Retry."; showResult keeps
    // the full text in the tool tip.
    return text.split(QLatin1Char('\n'), Qt::SkipEmptyParts).join(QLatin1Char(' '));
}

} // namespace

// Starts with no rows and the five columns; rows arrive only through setPorts.
BatchRows::BatchRows(QWidget* parent) : QTableWidget(0, ColumnCount, parent) {
    setObjectName(QStringLiteral("BatchRows"));
    // Nothing can be selected or edited: a port cell's check box is the only thing a user changes.
    setSelectionMode(QAbstractItemView::NoSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The arrows move between rows and Space checks one; Tab leaves for the buttons.
    setTabKeyNavigation(false);
    verticalHeader()->hide();
    horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    horizontalHeader()->setStretchLastSection(true);
    setColumnWidth(PortColumn, 150);
    setColumnWidth(ProgressColumn, 70);
    setColumnWidth(PhaseColumn, 130);
    setColumnWidth(ResultColumn, 160);
    applyTexts();
}

void BatchRows::applyTexts() {
    setHorizontalHeaderLabels(
        {programText(ProgramText::BatchPortColumn), programText(ProgramText::BatchProgressColumn),
         programText(ProgramText::BatchPhaseColumn), programText(ProgramText::BatchResultColumn),
         programText(ProgramText::BatchBackupColumn)});
    setAccessibleName(programText(ProgramText::BatchDialogTitle));
    // Each row's progress bar was named in the language in force at setPorts, so every bar is
    // renamed after its port's text.
    for (int row = 0; row < rowCount(); ++row)
        cellWidget(row, ProgressColumn)
            ->setAccessibleName(programText(ProgramText::BatchProgressColumn) + QLatin1Char(' ') +
                                item(row, PortColumn)->text());
}

void BatchRows::setPorts(const QList<BatchPort>& ports) {
    // Dropping all rows also drops their items and bars, so results of an earlier run vanish.
    setRowCount(0);
    QStringList devices;
    for (const BatchPort& port : ports)
        devices << port.device;
    // One row per cable, however many names lead to it: two rows would write it twice.
    QStringList unlisted = distinctDevices(devices);
    // Each device in unlisted is taken by the first port naming it. A later port with the same
    // device, or with a device distinctDevices did not return, finds nothing to remove and gets no
    // row.
    for (const BatchPort& port : ports) {
        if (!unlisted.removeOne(port.device))
            continue;
        const int row = rowCount();
        insertRow(row);
        auto* item = new QTableWidgetItem(port.label);
        // The device travels in the item's user data, where device(row) reads it back; the label
        // is only what shows.
        item->setData(Qt::UserRole, port.device);
        item->setToolTip(port.device);
        // Enabled and checkable but neither selectable nor editable; lockChecks toggles only the
        // checkable flag.
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
        setItem(row, PortColumn, item);
        auto* bar = new QProgressBar;
        bar->setRange(0, 100);
        bar->setValue(0);
        // Numbered by row, so each bar can be found by its name.
        bar->setObjectName(QStringLiteral("ProgressBar%1").arg(row));
        bar->setAccessibleName(programText(ProgramText::BatchProgressColumn) + QLatin1Char(' ') +
                               port.label);
        setCellWidget(row, ProgressColumn, bar);
        // Every status cell gets an empty item at once, so setText, showBackup and the readers
        // call item() without meeting a null.
        for (int column : {PhaseColumn, ResultColumn, BackupColumn})
            setItem(row, column, new QTableWidgetItem);
        // No phase yet: a failure now is reported as one at opening the port.
        this->item(row, PhaseColumn)->setData(kPhaseRole, kNoPhase);
    }
}

// Rows come in table order; start copies this list to runRows_, whose order numbers the run's
// radios.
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

void BatchRows::lockChecks(bool locked) {
    // Only the checkable flag changes, so the checks chosen before a run stay as they were.
    for (int row = 0; row < rowCount(); ++row)
        item(row, PortColumn)
            ->setFlags(locked ? Qt::ItemIsEnabled : Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
}

void BatchRows::clearRow(int row) {
    // Every status cell and the phase data are reset, so a failure in the new run cannot be placed
    // in a phase left over from the last.
    static_cast<QProgressBar*>(cellWidget(row, ProgressColumn))->setValue(0);
    setText(row, PhaseColumn, QString());
    item(row, PhaseColumn)->setData(kPhaseRole, kNoPhase);
    setText(row, ResultColumn, QString());
    item(row, ResultColumn)->setToolTip(QString());
    item(row, ResultColumn)->setData(Qt::AccessibleTextRole, QVariant());
    showBackup(row, QString());
}

void BatchRows::showPhase(int row, WritePhase phase) {
    // Qualified: the member phaseText(row) hides the phase names.
    setText(row, PhaseColumn, programText(vantrel::phaseText(phase)));
    // The phase is also kept as a number, because the cell's text is replaced later and failedIn
    // needs the phase itself.
    item(row, PhaseColumn)->setData(kPhaseRole, int(phase));
}

void BatchRows::showProgress(int row, int percent) {
    static_cast<QProgressBar*>(cellWidget(row, ProgressColumn))->setValue(percent);
}

void BatchRows::showState(int row, LineState state) {
    // Waiting resets the bar and says a radio is awaited; Writing clears the whole row for the new
    // radio; any other state shows the next-radio text and leaves the last result in place.
    if (state == LineState::Waiting) {
        static_cast<QProgressBar*>(cellWidget(row, ProgressColumn))->setValue(0);
        setText(row, PhaseColumn, programText(ProgramText::BatchWaitingRadio));
        announceCell(row, PhaseColumn);
    } else if (state == LineState::Writing) {
        clearRow(row);
    } else {
        setText(row, PhaseColumn, programText(ProgramText::BatchNextRadio));
        announceCell(row, PhaseColumn);
    }
}

void BatchRows::showBackup(int row, const QString& path) {
    QTableWidgetItem* cell = item(row, BackupColumn);
    // A path such as /backups/r1.bin shows as r1.bin; backupPath reads the full path back from the
    // user data.
    cell->setText(QFileInfo(path).fileName());
    cell->setData(Qt::UserRole, path);
    const QString full = QDir::toNativeSeparators(path);
    cell->setToolTip(full);
    // An empty path removes the accessible text rather than setting an empty one; file name, data
    // and tool tip become empty too.
    cell->setData(Qt::AccessibleTextRole, path.isEmpty() ? QVariant() : QVariant(full));
}

void BatchRows::showResult(int row, const WriteOutcome& outcome) {
    const Result<>& result = outcome.result;
    // A success wins; a failure with stopped set reads as stopped, any other as failed.
    const QString word = result            ? programText(ProgramText::BatchSucceeded)
                         : outcome.stopped ? programText(ProgramText::BatchStopped)
                                           : programText(ProgramText::BatchFailed);
    const QString mark = result ? QStringLiteral("✓ ") : QStringLiteral("✗ ");
    QTableWidgetItem* cell = item(row, ResultColumn);
    if (result) {
        setText(row, ResultColumn, mark + word);
        setText(row, PhaseColumn, QString());
        cell->setToolTip(QString());
        cell->setData(Qt::AccessibleTextRole, QVariant());
    } else {
        // The cell shows the reason on one line; the tool tip and accessible text keep its
        // paragraphs. For a failure that was not stopped, the phase kept by showPhase is read
        // before the phase text is overwritten.
        const QString reason = describe(result.problem());
        setText(row, ResultColumn,
                mark + programText(ProgramText::BatchResultReason).arg(word, oneLine(reason)));
        cell->setToolTip(reason);
        cell->setData(
            Qt::AccessibleTextRole,
            QString(mark + programText(ProgramText::BatchResultReason).arg(word, reason)));
        // A stopped radio keeps the phase it was stopped in; a failed one says where.
        if (!outcome.stopped)
            setText(row, PhaseColumn,
                    programText(failedIn(item(row, PhaseColumn)->data(kPhaseRole).toInt())));
    }
    // Only a path carried by the outcome replaces the cell, so a backup shown earlier through
    // backupSaved stays when the outcome has none.
    if (!outcome.write.backupPath.isEmpty())
        showBackup(row, outcome.write.backupPath);
    // Read out only after both result and phase text are final.
    announceCell(row, ResultColumn);
    // Colour and bold are set on each result; clearRow empties the text but leaves these.
    cell->setForeground(result ? kSucceededColour : kFailedColour);
    QFont font = cell->font();
    font.setBold(true);
    cell->setFont(font);
}

QString BatchRows::phaseText(int row) const {
    return textAt(row, PhaseColumn);
}

QString BatchRows::resultText(int row) const {
    return textAt(row, ResultColumn);
}

QString BatchRows::backupPath(int row) const {
    return item(row, BackupColumn)->data(Qt::UserRole).toString();
}

QString BatchRows::details(int row) const {
    // Out-of-range rows, including -1 when no cell is current, give an empty string.
    if (row < 0 || row >= rowCount())
        return {};
    QStringList lines{item(row, PortColumn)->text()};
    const QTableWidgetItem* result = item(row, ResultColumn);
    // The accessible text holds the whole reason of a failure; after a success it is empty, so the
    // shown mark and word are used instead.
    const QString fullResult = result->data(Qt::AccessibleTextRole).toString();
    if (!fullResult.isEmpty())
        lines << fullResult;
    else if (!result->text().isEmpty())
        lines << result->text();
    if (!backupPath(row).isEmpty())
        lines << programText(ProgramText::BackupSavedAs)
                     .arg(QDir::toNativeSeparators(backupPath(row)));
    return lines.join(QLatin1Char('\n'));
}

int BatchRows::progress(int row) const {
    return static_cast<QProgressBar*>(cellWidget(row, ProgressColumn))->value();
}

void BatchRows::setText(int row, int column, const QString& text) {
    item(row, column)->setText(text);
}

// A cell that tells how a radio is getting on is read out, the port first.
void BatchRows::announceCell(int row, int column) {
    QAccessibleInterface* table = QAccessible::queryAccessibleInterface(this);
    // Without an accessible table interface nothing is announced.
    if (table && table->tableInterface())
        announce(table->tableInterface()->cellAt(row, column));
}

QString BatchRows::textAt(int row, int column) const {
    return item(row, column)->text();
}

} // namespace vantrel

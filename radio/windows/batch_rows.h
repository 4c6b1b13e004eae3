#pragma once

#include "radio/guarded_write.h"
#include "radio/radio_task.h"

#include <QTableWidget>

namespace vantrel {

// One port offered for programming several radios: its name and its device.
struct BatchPort {
    QString label; // "COM1 (/dev/ttyUSB0)", or the device path itself
    QString device;
};

// The table of the ports: a check box per port, then its progress bar, phase, the
// result of its last radio (a clear ✓ or ✗ followed by the reason, also in the tool
// tip) and its backup (the file's name; the full path in the tool tip and the item's
// accessible text). A failed radio's phase says where it failed.
class BatchRows : public QTableWidget {
    Q_OBJECT
public:
    enum Column {
        PortColumn,
        ProgressColumn,
        PhaseColumn,
        ResultColumn,
        BackupColumn,
        ColumnCount
    };

    explicit BatchRows(QWidget* parent = nullptr);

    // One row per device, in order; a device named twice gets one row. Rows start
    // unchecked.
    void setPorts(const QList<BatchPort>& ports);
    // The rows checked, and their devices.
    QList<int> checkedRows() const;
    QString device(int row) const;
    void setChecked(int row, bool checked);
    // Check boxes cannot change while radios are being written.
    void lockChecks(bool locked);

    // Headers in the language applied.
    void applyTexts();

    // A row made ready for a run: no progress, phase, result or backup.
    void clearRow(int row);
    void showPhase(int row, WritePhase phase);
    void showProgress(int row, int percent);
    void showState(int row, LineState state);
    void showBackup(int row, const QString& path);
    void showResult(int row, const WriteOutcome& outcome);

    QString phaseText(int row) const;
    QString resultText(int row) const;
    QString backupPath(int row) const;
    int progress(int row) const;
    // All the row says, in full, a line each: the port, the result with its whole
    // reason, the backup's path.
    QString details(int row) const;

private:
    void setText(int row, int column, const QString& text);
    QString textAt(int row, int column) const;
    void announceCell(int row, int column);
};

} // namespace vantrel

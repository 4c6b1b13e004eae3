#pragma once

#include "file/batch_log.h"
#include "radio/radio_jobs.h"
#include "radio/radio_runner.h"
#include "radio/windows/batch_rows.h"
#include "ui/stay_on_top_dialog.h"

#include <QPointer>
#include <functional>
#include <optional>

class QCheckBox;
class QLabel;
class QPushButton;

namespace vantrel {

struct Codeplug;
class SerialControl;

// Edit → Program several radios: the codeplug the windows hold, written to every
// checked port at once, each radio with its own backup, write and check. In
// production-line mode each checked port instead waits for radio after radio (see
// productionLineJob). A batch log beside the backups names every radio that ended;
// closing the dialog stops every radio cleanly.
class BatchWriteDialog : public StayOnTopDialog {
    Q_OBJECT
public:
    explicit BatchWriteDialog(QWidget* parent = nullptr);
    ~BatchWriteDialog() override;

    // The file the windows hold, as the top of the dialog names it: its path (empty:
    // none) and whether the windows hold changes not saved to it.
    struct SourceFile {
        QString path;
        bool modified = false;
    };

    // What is written; the cell being edited is committed first. The file is asked
    // for each time the dialog names what it writes.
    void setWriteSource(const Codeplug* codeplug, std::function<bool()> commitEdit,
                        std::function<SourceFile()> file = {});
    // What the top of the dialog says is written: the file or the windows' data, the
    // model and the channels in use.
    QString sourceText() const;
    // Where the backups and the batch log go; none: no backups, the log in the usual
    // folder.
    void setBackupFolder(const std::optional<QString>& folder) { backupFolder_ = folder; }
    // The ports offered, each a row.
    void setPorts(const QList<BatchPort>& ports);
    // The ports 1 to 4 of the serial control by their devices, then every other
    // serial port present.
    static QList<BatchPort> portsOf(const SerialControl& control);
    // How often an idle production-line port asks whether a radio answers.
    void setProbeInterval(int ms) { probeIntervalMs_ = ms; }

    BatchRows* rows() const { return rows_; }
    bool running() const { return running_; }
    // The log of the last run; empty before the first.
    QString logPath() const { return log_ ? log_->path() : QString(); }
    int succeeded() const { return succeeded_; }
    int failed() const { return failed_; }

    // "Write to all checked": after the same checks as Write, starts every checked
    // port, in production-line mode when its box is ticked.
    void writeAll();
    // Stops every radio at its next wait; the rows show which ones were finished.
    void stopAll();

protected:
    void showEvent(QShowEvent* event) override;
    // Stops every radio and waits until each port is closed.
    void FormClose() override;

private:
    void applyTexts();
    void showCounter();
    void showSource();
    // The row the keyboard is on, in full below the table.
    void showDetails();
    // Starts the job of the mode chosen on the checked rows.
    void start(const QList<int>& rows, const WriteBlocks& blocks, const BatchLog& log);
    // The run's news, each under its radio's number.
    void followRun(RadioRun* run);
    void radioEnded(int radio, const WriteOutcome& outcome);
    void setRunning(bool running);

    QLabel* SourceLabel;
    BatchRows* rows_;
    QLabel* DetailsLabel;
    QCheckBox* ProductionLineBox;
    QPushButton* WriteAllButton;
    QPushButton* StopButton;
    QLabel* CounterLabel;
    const Codeplug* codeplug_ = nullptr;
    std::function<bool()> commitEdit_;
    std::function<SourceFile()> sourceFile_;
    std::optional<QString> backupFolder_ = BackupStore::defaultFolder();
    int probeIntervalMs_ = LineProbeIntervalMs;
    bool running_ = false;
    QList<int> runRows_; // the row of each radio of the run
    int succeeded_ = 0;
    int failed_ = 0;
    std::optional<BatchLog> log_;
    std::optional<Problem> logProblem_; // why the log of this run missed a radio
    // Last: it ends (stopping and waiting for its threads) before the rest goes.
    RadioRunner runner_;
    QPointer<RadioRun> run_; // the runner's last run; none before the first
};

} // namespace vantrel

#pragma once

#include "radio/guarded_write.h"
#include "radio/radio_task.h"
#include "radio/windows/transfer_dialog.h"

#include <functional>
#include <optional>

class QLabel;

namespace vantrel {

struct Codeplug;

// Form3, the write-to-radio dialog. It only reads the program's data.
class TForm3 : public TransferDialog, public WindowTextsView {
    Q_OBJECT
public:
    explicit TForm3(QWidget* parent = nullptr);

    // What is written, and how the cell being edited is committed first (false when
    // it cannot be; the editor has said why). Nothing to commit by default.
    void setWriteSource(const Codeplug* codeplug);
    std::function<bool()> commitEdit = [] { return true; };
    // Where the backup before each write goes; none: no backup.
    void setBackupFolder(const std::optional<QString>& folder) { backupFolder_ = folder; }

    void Button1Click() override;
    // Restore from backup → Write to radio, and "Write the backup back" after a failed
    // write: the backup's exact image into the radio, checked by reading it back.
    void writeBackup(const QString& backupPath);
    // Escape and the close box ask first while blocks are being written.
    void done(int result) override;

    // Texts 18, 68, 76 and 77: the title, the product line, the button and the
    // count's label.
    void applyTexts(const WindowTexts& texts) override;

signals:
    // The radio now holds what was written and checked.
    void written();

protected:
    // The radio is left half written: the user must know to write again.
    void transferStopped() override;

private:
    // The news of a write's run: its phases, its backup, its end.
    void followWrite(RadioRun* run);
    void writeFinished(RadioRun& run, const WriteOutcome& outcome);
    // The end of a write or a restore, shown.
    void showEnd(RadioRun& run, const RadioOutcome& outcome);
    void askToWriteAnyway(const WriteOutcome& outcome);
    // The failure said plainly, with the way back to what the radio held, offered once
    // the failed run has ended.
    void tellFailure(RadioRun& run, const Result<>& failure, const QString& backupPath);
    void showPhase(WritePhase phase);
    void showBackup(const QString& path);

    QLabel* PhaseLabel;  // the phase running
    QLabel* BackupLabel; // the backup taken before the write
    const Codeplug* codeplug_ = nullptr;
    std::optional<QString> backupFolder_ = BackupStore::defaultFolder();
    WritePhase phase_ = WritePhase::Backup;
    WriteBlocks blocks_; // of the write running
    WriteGuard guard_;
    QString backupPath_;
    bool restoring_ = false; // the job running writes a backup back
};

} // namespace vantrel

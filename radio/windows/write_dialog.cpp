#include "radio/windows/write_dialog.h"

#include "codeplug/codeplug.h"
#include "file/image_file.h"
#include "i18n/problem_text.h"
#include "radio/radio_jobs.h"
#include "radio/transfer_messages.h"
#include "radio/windows/write_source.h"
#include "ui/accessibility.h"
#include "ui/prompter.h"

#include <QDir>
#include <QFileInfo>
#include <QLabel>

namespace vantrel {

namespace {

QLabel* makeLine(QWidget* parent, const char* name, QRect geometry) {
    auto* label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    label->setGeometry(geometry);
    return label;
}

} // namespace

TForm3::TForm3(QWidget* parent)
    : TransferDialog(QStringLiteral("写频"), QSize(355, 176), QStringLiteral("写频(&W)"),
                     QRect(136, 8, 65, 25), 305, parent),
      // Below the progress: the phase, then how the write ended, in up to two lines.
      PhaseLabel(makeLine(this, "PhaseLabel", QRect(24, 84, 305, 36))),
      BackupLabel(makeLine(this, "BackupLabel", QRect(24, 122, 305, 18))) {
    setObjectName(QStringLiteral("Form3"));
    PhaseLabel->setWordWrap(true);
    PhaseLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void TForm3::setWriteSource(const Codeplug* codeplug) {
    codeplug_ = codeplug;
}

void TForm3::followWrite(RadioRun* run) {
    connect(run, &RadioRun::phaseChanged, this,
            [this](int, WritePhase phase) { showPhase(phase); });
    connect(run, &RadioRun::backupSaved, this,
            [this](int, const QString& path) { showBackup(path); });
    connect(run, &RadioRun::writeFinished, this,
            [this, run](int, const WriteOutcome& outcome) { writeFinished(*run, outcome); });
}

void TForm3::writeFinished(RadioRun& run, const WriteOutcome& outcome) {
    // Asked once the run has ended, so that the write can start on the same port.
    if (outcome.write.awaitsConsent) {
        run.whenEnded(this, [this, outcome] { askToWriteAnyway(outcome); });
        return;
    }
    showEnd(run, outcome);
}

void TForm3::showEnd(RadioRun& run, const RadioOutcome& outcome) {
    if (outcome.result) {
        PhaseLabel->setText(programText(restoring_ ? ProgramText::RestoredAndChecked
                                                   : ProgramText::WrittenAndChecked));
        announce(PhaseLabel);
        finish(outcome.result);
        if (!restoring_)
            emit written();
        return;
    }
    PhaseLabel->setText(programText(failedPhaseText(phase_)));
    announce(PhaseLabel);
    abandon(); // no stale percentage
    tellFailure(run, outcome.exchangeResult(), restoring_ ? QString() : backupPath_);
}

void TForm3::tellFailure(RadioRun& run, const Result<>& failure, const QString& backupPath) {
    const QString text = describe(failure.problem());
    // Only an exact image can be written back.
    const bool exact =
        !backupPath.isEmpty() &&
        QFileInfo::exists(isImageOnly(backupPath) ? backupPath
                                                  : BackupStore::imagePathOf(backupPath));
    if (!exact) {
        prompter().warn(this, windowTitle(), text, {programText(ProgramText::CloseAnswer)});
        return;
    }
    const int answer = prompter().warn(this, windowTitle(), text,
                                       {programText(ProgramText::WriteBackupBackAnswer),
                                        programText(ProgramText::ShowBackupAnswer),
                                        programText(ProgramText::CloseAnswer)});
    if (answer == 1)
        prompter().showFile(backupPath);
    // Started once the failed run has ended, on the same port: a box that waits for the
    // user lets the end through meanwhile, one answered at once does not.
    if (answer == 0)
        run.whenEnded(this, [this, backupPath] { writeBackup(backupPath); });
}

void TForm3::writeBackup(const QString& backupPath) {
    if (running())
        return;
    const Result<RadioImage> image = loadImageFile(backupPath);
    if (!image) {
        prompter().warn(this, windowTitle(), describe(image.problem()),
                        {programText(ProgramText::CloseAnswer)});
        return;
    }
    if (RadioRun* run = begin(restoreJob(*image))) {
        connect(run, &RadioRun::phaseChanged, this,
                [this](int, WritePhase phase) { showPhase(phase); });
        connect(run, &RadioRun::finished, this,
                [this, run](int, const RadioOutcome& outcome) { showEnd(*run, outcome); });
        restoring_ = true;
        showBackup(backupPath);
        showPhase(WritePhase::Write);
    }
}

void TForm3::done(int result) {
    if (running() && phase_ == WritePhase::Write &&
        !prompter().confirm(this, windowTitle(), programText(ProgramText::StopWriteQuestion)))
        return;
    TransferDialog::done(result);
}

void TForm3::applyTexts(const WindowTexts& texts) {
    applyTransferTexts(texts, 18, 76);
}

// Everything is encoded before the radio is called: a cell that cannot be written
// stops the write with nothing sent.
void TForm3::Button1Click() {
    if (!codeplug_)
        return;
    const std::optional<WriteBlocks> blocks =
        blocksToWrite(this, windowTitle(), *codeplug_, commitEdit);
    if (!blocks)
        return;
    WriteGuard guard = writeGuardOf(*codeplug_, backupFolder_);
    guard.writeUndecodable = false; // asked first: see askToWriteAnyway
    if (RadioRun* run = begin(writeJob(*blocks, guard))) {
        followWrite(run);
        restoring_ = false;
        blocks_ = *blocks;
        guard_ = guard;
        backupPath_.clear();
        BackupLabel->clear();
        BackupLabel->setToolTip(QString());
        showPhase(guard.backups ? WritePhase::Backup : WritePhase::Write);
    }
}

// The radio's memory could not be read as channels: its image alone is the backup. The
// write goes on only when the user says so, without a second backup.
void TForm3::askToWriteAnyway(const WriteOutcome& outcome) {
    if (prompter().confirm(this, windowTitle(), describe(outcome.result.problem()))) {
        WriteGuard guard = guard_;
        guard.backups.reset();
        guard.takenBackup = outcome.write.backupPath;
        if (RadioRun* run = startJob(writeJob(blocks_, guard))) {
            followProgress(run);
            followWrite(run);
            return;
        }
    }
    abandon();
}

void TForm3::showPhase(WritePhase phase) {
    phase_ = phase;
    PhaseLabel->setText(programText(phaseText(phase)));
    announce(PhaseLabel);
}

void TForm3::showBackup(const QString& path) {
    backupPath_ = path;
    BackupLabel->setText(programText(ProgramText::BackupSavedAs).arg(QFileInfo(path).fileName()));
    BackupLabel->setToolTip(QDir::toNativeSeparators(path));
}

// Stopped while backing up, the radio is as it was; while writing it may hold part of
// the data; while checking every block has been written and acknowledged.
void TForm3::transferStopped() {
    if (phase_ == WritePhase::Backup)
        return;
    const QString text = phase_ == WritePhase::Verify
                             ? programText(ProgramText::CheckNotFinished)
                             : describe(writeStopped(restoring_ ? QString() : backupPath_));
    prompter().information(this, windowTitle(), text);
}

} // namespace vantrel

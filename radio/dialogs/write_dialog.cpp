#include "radio/dialogs/write_dialog.h"

#include "codeplug/codeplug.h"
#include "file/image_file.h"
#include "i18n/problem_text.h"
#include "radio/dialogs/write_source.h"
#include "radio/radio_jobs.h"
#include "radio/radio_runner.h"
#include "radio/transfer_messages.h"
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
    connect(runner_, &RadioRunner::phaseChanged, this, [this](int, WritePhase phase) {
        if (running())
            showPhase(phase);
    });
    connect(runner_, &RadioRunner::backupSaved, this, [this](int, const QString& path) {
        if (running())
            showBackup(path);
    });
    connect(runner_, &RadioRunner::finished, this,
            [this](int, const RadioOutcome& outcome) { writeFinished(outcome); });
}

void TForm3::writeFinished(const RadioOutcome& outcome) {
    if (!running())
        return;
    // Asked once the run has ended, so that the write can start on the same port.
    if (outcome.awaitsConsent) {
        QMetaObject::invokeMethod(
            this, [this, outcome] { askToWriteAnyway(outcome); }, Qt::QueuedConnection);
        return;
    }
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
    tellFailure(outcome.exchangeResult(), restoring_ ? QString() : backupPath_);
}

void TForm3::tellFailure(const Result<>& failure, const QString& backupPath) {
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
    // Started once the failed run has ended, on the same port.
    if (answer == 0)
        QMetaObject::invokeMethod(
            this, [this, backupPath] { writeBackup(backupPath); }, Qt::QueuedConnection);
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
    if (begin(restoreJob(*image))) {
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
    if (begin(writeJob(*blocks, guard))) {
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
void TForm3::askToWriteAnyway(const RadioOutcome& outcome) {
    if (!running())
        return;
    if (prompter().confirm(this, windowTitle(), describe(outcome.result.problem()))) {
        WriteGuard guard = guard_;
        guard.backups.reset();
        guard.takenBackup = outcome.backupPath;
        if (startJob(writeJob(blocks_, guard)))
            return;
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

#include "radio/dialogs/write_dialog.h"

#include "codeplug/codeplug.h"
#include "i18n/problem_text.h"
#include "radio/dialogs/write_source.h"
#include "radio/radio_jobs.h"
#include "radio/radio_runner.h"
#include "radio/transfer_messages.h"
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
    : TransferDialog(QStringLiteral("写频"), QSize(355, 144), QStringLiteral("写频(&W)"),
                     QRect(136, 8, 65, 25), 305, parent),
      PhaseLabel(makeLine(this, "PhaseLabel", QRect(24, 36, 305, 18))),
      BackupLabel(makeLine(this, "BackupLabel", QRect(24, 88, 305, 18))) {
    setObjectName(QStringLiteral("Form3"));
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
    connect(runner_, &RadioRunner::finished, this, [this](int, const RadioOutcome& outcome) {
        if (!running())
            return;
        // Asked once the run has ended, so that the write can start on the same port.
        if (outcome.awaitsConsent) {
            QMetaObject::invokeMethod(
                this, [this, outcome] { askToWriteAnyway(outcome); }, Qt::QueuedConnection);
            return;
        }
        // A failure keeps the phase it stopped in on show.
        if (outcome.result)
            PhaseLabel->clear();
        finish(outcome.exchangeResult());
        if (outcome.result)
            emit written();
    });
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
}

void TForm3::showBackup(const QString& path) {
    backupPath_ = path;
    BackupLabel->setText(programText(ProgramText::BackupSavedAs).arg(QFileInfo(path).fileName()));
    BackupLabel->setToolTip(QDir::toNativeSeparators(path));
}

// Stopped while backing up, the radio is as it was; later it may hold part of the data.
void TForm3::transferStopped() {
    if (phase_ == WritePhase::Backup)
        return;
    prompter().information(this, windowTitle(), describe(writeStopped(backupPath_)));
}

} // namespace vantrel

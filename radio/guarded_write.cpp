#include "radio/guarded_write.h"

#include "file/qcf_file.h"
#include "radio/transfer_messages.h"
#include "radio/write_check.h"

#include <QDateTime>

namespace vantrel {

namespace {

// The share of each phase in the whole write's progress, by the bytes it moves: a read
// and a write move about as many.
struct PhasePlan {
    bool backup;
    bool verify;

    int count() const { return 1 + int(backup) + int(verify); }
    int index(WritePhase phase) const {
        switch (phase) {
        case WritePhase::Backup:
            return 0;
        case WritePhase::Write:
            return int(backup);
        case WritePhase::Verify:
            return int(backup) + 1;
        }
        return 0;
    }
    ProgressReport reporter(WritePhase phase, const PhaseReport& progress) const {
        if (!progress)
            return {};
        return [this, phase, progress](int percent) {
            progress(phase, (index(phase) * 100 + percent) / count());
        };
    }
};

// Reads the radio and saves it in the store; the path of the file, or why not.
Result<QString> takeBackup(Link& link, const WriteGuard& guard, const ProgressReport& progress,
                           LinkWaits waits) {
    RadioContent content;
    const Result<> read = readRadio(link, guard.backupStyle, &content, progress, waits);
    if (!read)
        return read.problem();
    const Result<QString> path = guard.backups->newPath(guard.device, QDateTime::currentDateTime());
    if (!path)
        return path.problem();
    const Result<> saved = qcfOfRead(content, guard.optionEntries).save(*path);
    if (!saved)
        return saved.problem();
    guard.backups->prune();
    return *path;
}

Result<> verifyWrite(Link& link, const WriteBlocks& blocks, const ProgressReport& progress,
                     LinkWaits waits) {
    RadioContent content;
    const Result<> read = readRadio(link, {vocabularyOf(Language::English), QLatin1Char('.')},
                                    &content, progress, waits);
    if (!read)
        return read;
    return checkWritten(blocks, content);
}

} // namespace

WriteGuard writeGuard(const std::optional<QString>& backupFolder, const VocabularyWords& words,
                      const FunctionOptions::Lists& optionEntries, bool verify) {
    WriteGuard guard;
    if (backupFolder)
        guard.backups = BackupStore(*backupFolder);
    guard.backupStyle = {words, QLatin1Char('.')};
    guard.optionEntries = optionEntries;
    guard.verify = verify;
    return guard;
}

ProgramText phaseText(WritePhase phase) {
    constexpr ProgramText kTexts[] = {ProgramText::PhaseBackup, ProgramText::PhaseWrite,
                                      ProgramText::PhaseVerify};
    return kTexts[int(phase)];
}

GuardedWriteOutcome guardedWrite(Link& link, const WriteBlocks& blocks, const WriteGuard& guard,
                                 const PhaseReport& progress, const BackupReport& backupSaved,
                                 LinkWaits waits) {
    const PhasePlan plan{guard.backups.has_value(), guard.verify};
    GuardedWriteOutcome outcome;
    if (plan.backup) {
        const Result<QString> backup =
            takeBackup(link, guard, plan.reporter(WritePhase::Backup, progress), waits);
        if (!backup) {
            outcome.result = Problem(ProgramText::BackupFailed).withReason(backup.problem());
            return outcome;
        }
        outcome.backupPath = *backup;
        if (backupSaved)
            backupSaved(outcome.backupPath);
    }
    // The first block goes out once the handshake has been reported: before that the
    // radio holds what it held.
    bool begun = false;
    const ProgressReport writeProgress = plan.reporter(WritePhase::Write, progress);
    const Result<> written = writeRadio(
        link, blocks,
        [&begun, &writeProgress](int percent) {
            begun = begun || percent > 0;
            if (writeProgress)
                writeProgress(percent);
        },
        waits);
    if (!written) {
        outcome.result = begun ? writeStopped(outcome.backupPath).withReason(written.problem())
                               : written.problem();
        return outcome;
    }
    if (plan.verify) {
        const Result<> checked =
            verifyWrite(link, blocks, plan.reporter(WritePhase::Verify, progress), waits);
        if (!checked)
            outcome.result = writeNotConfirmed(outcome.backupPath).withReason(checked.problem());
    }
    return outcome;
}

} // namespace vantrel

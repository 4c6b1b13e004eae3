#include "radio/guarded_write.h"

#include "file/file_io.h"
#include "file/qcf_file.h"
#include "i18n/system_reason.h"
#include "memory_map/hex_text.h"
#include "memory_map/radio_image.h"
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

// Saves the image, and the codeplug file beside it when the image reads as channels;
// the path named to the user: the codeplug file, or the image alone.
Result<QString> saveBackup(const RadioImage& image, const WriteGuard& guard) {
    const Result<QString> path = guard.backups->newPath(guard.device, QDateTime::currentDateTime());
    if (!path)
        return path.problem();
    const QString imagePath = BackupStore::imagePathOf(*path);
    if (const Result<> saved = writeFileAtomically(imagePath, image.encode()); !saved)
        return Problem(ProgramText::UnableToWrite, {imagePath})
            .withReason(withoutFileName(saved.problem()));
    const Result<RadioContent> content = image.decode(guard.backupStyle);
    if (content) {
        if (const Result<> saved = qcfOfRead(*content, guard.optionEntries).save(*path); !saved)
            return saved.problem();
    }
    guard.backups->prune();
    return content ? *path : imagePath;
}

// Reads the radio's image and saves it in the store; fills the outcome's backup, or
// its failure.
bool takeBackup(Link& link, const WriteGuard& guard, const ProgressReport& progress,
                LinkWaits waits, GuardedWriteOutcome& outcome) {
    RadioImage image;
    if (const Result<> read = readImage(link, &image, progress, waits); !read) {
        outcome.result = Problem(ProgramText::BackupFailed).withReason(read.problem());
        return false;
    }
    const Result<QString> saved = saveBackup(image, guard);
    if (!saved) {
        outcome.backupNotSaved = true;
        outcome.result = Problem(ProgramText::BackupFailed).withReason(saved.problem());
        return false;
    }
    outcome.backupPath = *saved;
    outcome.imageOnly = isImageOnly(*saved);
    return true;
}

// Reads the radio back after a write; the problem names what it does not hold.
using Check = std::function<Result<>(Link& link, const ProgressReport& progress, LinkWaits waits)>;

// Every block as written, byte for byte.
Result<> verifyImage(Link& link, const RadioImage& image, const ProgressReport& progress,
                     LinkWaits waits) {
    RadioImage held;
    if (const Result<> read = readImage(link, &held, progress, waits); !read)
        return read;
    for (int address : RadioImage::addresses())
        if (held.blockDigits(address) != image.blockDigits(address))
            return Problem(ProgramText::RestoreDiffers,
                           {QString(QStringLiteral("0x") + hexAddress(address)),
                            held.blockDigits(address), image.blockDigits(address)});
    return Result<>();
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

// The write, then its check when the plan has one. A failure once the first block went
// out says the radio may hold part of the new data, naming the backup when there is one.
Result<> writeThenCheck(Link& link, const WriteBlocks& blocks, const PhasePlan& plan,
                        const Check& check, const QString& backupPath, const PhaseReport& progress,
                        LinkWaits waits) {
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
    if (!written)
        return begun ? writeStopped(backupPath).withReason(written.problem()) : written.problem();
    if (!plan.verify)
        return Result<>();
    const Result<> checked = check(link, plan.reporter(WritePhase::Verify, progress), waits);
    if (!checked)
        return writeNotConfirmed(backupPath).withReason(checked.problem());
    return Result<>();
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

bool isImageOnly(const QString& backupPath) {
    return backupPath.endsWith(QStringLiteral(".img"));
}

ProgramText phaseText(WritePhase phase) {
    constexpr ProgramText kTexts[] = {ProgramText::PhaseBackup, ProgramText::PhaseWrite,
                                      ProgramText::PhaseVerify};
    return kTexts[int(phase)];
}

ProgramText failedPhaseText(WritePhase phase) {
    constexpr ProgramText kTexts[] = {ProgramText::BatchFailedBackup, ProgramText::BatchFailedWrite,
                                      ProgramText::BatchFailedVerify};
    return kTexts[int(phase)];
}

GuardedWriteOutcome guardedWrite(Link& link, const WriteBlocks& blocks, const WriteGuard& guard,
                                 const PhaseReport& progress, const BackupReport& backupSaved,
                                 LinkWaits waits) {
    const PhasePlan plan{guard.backups.has_value(), guard.verify};
    GuardedWriteOutcome outcome;
    outcome.backupPath = guard.takenBackup;
    if (plan.backup) {
        if (!takeBackup(link, guard, plan.reporter(WritePhase::Backup, progress), waits, outcome))
            return outcome;
        if (backupSaved)
            backupSaved(outcome.backupPath);
        if (outcome.imageOnly && !guard.writeUndecodable) {
            outcome.awaitsConsent = true;
            outcome.result = Problem(ProgramText::UndecodableWriteQuestion, {outcome.backupPath});
            return outcome;
        }
    }
    const Check check = [&blocks](Link& checked, const ProgressReport& report, LinkWaits within) {
        return verifyWrite(checked, blocks, report, within);
    };
    outcome.result = writeThenCheck(link, blocks, plan, check, outcome.backupPath, progress, waits);
    return outcome;
}

Result<> restoreImage(Link& link, const RadioImage& image, const PhaseReport& progress,
                      LinkWaits waits) {
    const Check check = [&image](Link& checked, const ProgressReport& report, LinkWaits within) {
        return verifyImage(checked, image, report, within);
    };
    return writeThenCheck(link, image.writeBlocks(), {false, true}, check, QString(), progress,
                          waits);
}

} // namespace vantrel

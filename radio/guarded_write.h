#pragma once

#include "file/backup_store.h"
#include "i18n/program_texts.h"
#include "radio/radio_content.h"
#include "radio/transfer_sequences.h"

#include <functional>
#include <optional>

namespace vantrel {

// A write with its safety net: the radio is first read and its exact bytes saved as a
// backup (with a readable codeplug file beside them when they can be read as
// channels), then written, then read back and compared with what was sent. The
// progress covers the three phases and names them.

enum class WritePhase { Backup, Write, Verify };

// How the write dialog, the rows of several radios and the command line name a phase.
ProgramText phaseText(WritePhase phase);
// How they name a write that failed in that phase ("Failed while checking").
ProgramText failedPhaseText(WritePhase phase);

// Told the phase running and the progress of the whole write (0..100).
using PhaseReport = std::function<void(WritePhase phase, int percent)>;
// Told the path of the backup as soon as it is saved.
using BackupReport = std::function<void(const QString& path)>;

struct WriteGuard {
    // Where the backup goes; none: no backup is taken.
    std::optional<BackupStore> backups;
    // The device of the radio, named in the backup's file name.
    QString device;
    // The words of the backup's cells, and the texts of the option lists written
    // beside the indexes.
    ReadStyle backupStyle;
    FunctionOptions::Lists optionEntries;
    // Whether the radio is read back and compared after the write.
    bool verify = true;
    // A radio whose memory cannot be read as channels (erased or damaged) is written
    // after its image was kept; the windows ask first, so they stop there.
    bool writeUndecodable = true;
    // A backup taken before this write began (the windows' question came between);
    // named when the write fails.
    QString takenBackup;
};

// The guard of every write, in the windows, for several radios and on the command
// line: backups into the folder (none: no backup); their cells in the given words,
// with the dot as decimal separator as the file's own numbers have it, so that the
// same radio backs up to the same bytes wherever it is written; the texts of the
// option lists beside the indexes.
WriteGuard writeGuard(const std::optional<QString>& backupFolder, const VocabularyWords& words,
                      const FunctionOptions::Lists& optionEntries, bool verify = true);

struct GuardedWriteOutcome {
    Result<> result;
    QString backupPath; // the backup taken before the write; empty when none
    // The radio could not be read as channels: the backup is its image alone.
    bool imageOnly = false;
    // The backup was read but could not be saved: nothing was written.
    bool backupNotSaved = false;
    // Stopped after an image-only backup, nothing written, for the user to decide.
    bool awaitsConsent = false;
};

// Whether a backup is the radio's image alone: it could not be read as channels.
bool isImageOnly(const QString& backupPath);

// Backs up, writes, checks. A failed backup writes nothing; a failure once the write
// has begun says the radio may hold part of the new data and names the backup.
GuardedWriteOutcome guardedWrite(Link& link, const WriteBlocks& blocks, const WriteGuard& guard,
                                 const PhaseReport& progress = {},
                                 const BackupReport& backupSaved = {}, LinkWaits waits = {});

// Writes a backup's image back exactly, with the write's frames, and checks it by
// reading the radio's image back: the radio then holds what it held when the backup
// was taken, odd values and bytes the program does not decode included.
Result<> restoreImage(Link& link, const RadioImage& image, const PhaseReport& progress = {},
                      LinkWaits waits = {});

} // namespace vantrel

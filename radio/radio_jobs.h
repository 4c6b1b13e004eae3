#pragma once

#include "file/batch_log.h"
#include "memory_map/radio_image.h"
#include "radio/radio_task.h"

#include <optional>

namespace vantrel {

// The jobs a RadioRunner runs for each radio. Each opens the radio's link, does its
// work over it, and tells one outcome (the production line one per radio written).

// The whole radio, told as a ReadOutcome.
RadioJob readJob(const ReadStyle& style);

// The write with its backup and check (see guardedWrite); the backup is named by each
// radio's device. With a log, each radio that ended gets its line at once, on its own
// thread, so a run cut short still names every radio that finished.
// Told as a WriteOutcome.
RadioJob writeJob(const WriteBlocks& blocks, const WriteGuard& guard,
                  const std::optional<BatchLog>& log = std::nullopt);

// A new log for a run of several radios, beside the guard's backups (in the usual
// backup folder when it takes none), named by the time the run begins.
Result<BatchLog> batchLogBeside(const WriteGuard& guard);

// A backup's image written back exactly, and checked (see restoreImage); told as the
// plain RadioOutcome.
RadioJob restoreJob(const RadioImage& image);

// The calibration block read or written, told as a CalibrationOutcome.
RadioJob calibrationReadJob();
RadioJob calibrationWriteJob(const QString& blockDigits);

// Whether a radio answers, opened as a read opens (handshake as often as a read asks,
// then the acknowledge); the end command follows once it has.
RadioJob connectionTestJob();

// The production line: radio after radio on each port. An idle port asks about once
// per interval whether a radio answers; when one does it is written as writeJob
// writes; the port arms again only once that radio has left two polls in a row
// unanswered, so a radio left on the cable is never written twice, even when one poll
// goes astray. It runs until the run is stopped.
RadioJob productionLineJob(const WriteBlocks& blocks, const WriteGuard& guard,
                           const std::optional<BatchLog>& log, int probeIntervalMs);
// How often an idle port of the line asks whether a radio answers.
constexpr int LineProbeIntervalMs = 1000;

} // namespace vantrel

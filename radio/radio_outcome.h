#pragma once

#include "i18n/result.h"
#include "radio/guarded_write.h"
#include "radio/transfer_sequences.h"

#include <QString>
#include <optional>

namespace vantrel {

// What one radio's job came to, the part every job has: which radio, whether its port
// opened, whether it succeeded or was stopped, and how long it took. A job that knows
// more has an outcome of its own that adds it (a read its content, a write its guarded
// write); the restore and the connection test know no more than this.
struct RadioOutcome {
    QString device;
    Result<> result = Problem::linkFailed(); // an outcome no job filled is no success
    bool opened = false;                     // the port opened; if not, result says why
    bool stopped = false;                    // failed because a stop was asked for
    qint64 elapsedMs = 0;

    // The result as the radio dialogs tell it: a port that did not open is a failed
    // exchange, with the reason behind it.
    Result<> exchangeResult() const;
};

// A read: what the radio holds.
struct ReadOutcome : RadioOutcome {
    RadioContent content;
};

// A write with its safety net: the guarded write's own outcome, whole (its backup,
// whether the radio read as channels, whether it waits for the user's consent).
struct WriteOutcome : RadioOutcome {
    GuardedWriteOutcome write;
    // A write of several radios: why its line of the batch log is missing.
    std::optional<Problem> logIssue;
};

// A calibration read or write: the exchange as the power dialog shows it.
struct CalibrationOutcome : RadioOutcome {
    PowerOutcome exchange;
};

} // namespace vantrel

#pragma once

#include "i18n/result.h"
#include "memory_map/calibration_codec.h"
#include "memory_map/memory_blocks.h"
#include "radio/link.h"
#include "radio/link_protocol.h"

#include <QString>
#include <functional>

namespace vantrel {

class RadioImage;

// The read, the write and the power exchanges with the radio, step by step over a
// link. They touch no window and no model: the read fills a staged copy that the
// caller applies once it is complete, the write sends blocks encoded beforehand. What
// the blocks hold (RadioContent, WriteBlocks, ReadStyle) is the memory map's.

// The two wait lengths of the exchanges; tests shorten them.
struct LinkWaits {
    int longMs = frames::LongWaitMs;
    int shortMs = frames::ShortWaitMs;
};

// Told the progress (0..100) after each finished stage.
using ProgressReport = std::function<void(int)>;

// How an exchange ends. A failed one's problem is Problem::linkFailed(), with the
// reason behind it when there is one: a reply that cannot be read, a lost port, a
// cancel.

// The read: handshake, band, sixteen channels, options, end command. On success
// *content holds everything; on failure nothing has been sent after the failed step.
Result<> readRadio(Link& link, const ReadStyle& style, RadioContent* content,
                   const ProgressReport& progress = {}, LinkWaits waits = {});

// The same frames, keeping the exact bytes of every block instead of decoding them:
// the backup before a write, which an erased or damaged radio must not stop. On
// success *image holds all the blocks a write touches.
Result<> readImage(Link& link, RadioImage* image, const ProgressReport& progress = {},
                   LinkWaits waits = {});

// The write: handshake, thirty-two channel blocks, options, band, end command. Every
// block must be answered by a fresh 0x06; a failure names the block that was not (or
// that could not be sent) and nothing more is sent.
Result<> writeRadio(Link& link, const WriteBlocks& blocks, const ProgressReport& progress = {},
                    LinkWaits waits = {});

// The power dialog's read of the calibration block. handshakeOk tells whether the
// radio answered the handshake (which offers the write even when the rest failed).
struct PowerOutcome {
    Result<> result;
    bool handshakeOk = false;
    Calibration values;
};
PowerOutcome readCalibration(Link& link, LinkWaits waits = {});

// The power dialog's write of the calibration block (values checked beforehand).
// handshakeOk tells whether handshake and first acknowledge succeeded. A block that is
// not answered by a fresh 0x06 fails, naming the block, and nothing more is sent (no
// end command); an acknowledged block is followed by the end command.
PowerOutcome writeCalibration(Link& link, const QString& blockDigits, LinkWaits waits = {});

} // namespace vantrel

#pragma once

#include "codeplug/channel_row.h"
#include "codeplug/function_options.h"
#include "i18n/result.h"
#include "i18n/vocabulary.h"
#include "radio/calibration_codec.h"
#include "radio/link.h"
#include "radio/link_protocol.h"

#include <QChar>
#include <QString>
#include <array>
#include <functional>

namespace vantrel {

// The read, the write and the power exchanges with the radio, step by step over a
// link. They touch no window and no model: the read fills a staged copy that the
// caller applies once it is complete, the write sends blocks encoded beforehand.

// The two wait lengths of the exchanges; tests shorten them.
struct LinkWaits {
    int longMs = frames::LongWaitMs;
    int shortMs = frames::ShortWaitMs;
};

// Told the progress (0..100) after each finished stage.
using ProgressReport = std::function<void(int)>;

// What a complete read brought from the radio.
struct RadioContent {
    QString band;
    ChannelRows channels;
    FunctionOptions::Indexes options = FunctionOptions::ClearedIndexes;
};

// What the read needs to know to turn replies into cell texts.
struct ReadStyle {
    VocabularyWords words;
    QChar separator = QLatin1Char('.');
};

// How an exchange ends. A failed one's problem is Problem::linkFailed(), with the
// reason behind it when there is one: a reply that cannot be read, a lost port, a
// cancel.

// The read: handshake, band, sixteen channels, options, end command. On success
// *content holds everything; on failure nothing has been sent after the failed step.
Result<> readRadio(Link& link, const ReadStyle& style, RadioContent* content,
                   const ProgressReport& progress = {}, LinkWaits waits = {});

// The cells of one channel from the read replies of its two blocks, as the read shows
// them: an erased first frequency is an empty channel whatever the rest holds. An error
// is the first field that cannot be read.
Result<ChannelRow> decodeChannel(const QString& frequencyReply, const QString& toneReply,
                                 const ReadStyle& style);

// The blocks a write sends, each as its sixteen data digits.
struct WriteBlocks {
    std::array<QString, 16> frequency;
    std::array<QString, 16> tone;
    QString options;
    QString band;
};

// Encodes the channels, options and band for the write. Each channel cell holding a
// vocabulary word of either language is written as that word's meaning. An error
// names the first channel cell, option or band that cannot be written; no band at all
// is an error too.
Result<WriteBlocks> encodeWrite(const ChannelTable& channels,
                                const FunctionOptions::Indexes& options, const QString& band);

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
// not answered by a fresh 0x06 fails, naming the block.
PowerOutcome writeCalibration(Link& link, const QString& blockDigits, LinkWaits waits = {});

} // namespace vantrel

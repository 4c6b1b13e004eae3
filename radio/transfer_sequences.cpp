#include "radio/transfer_sequences.h"

#include "codeplug/channel_table.h"
#include "memory_map/band_codec.h"
#include "memory_map/frequency_codec.h"
#include "memory_map/memory_layout.h"
#include "memory_map/memory_map_messages.h"
#include "memory_map/options_codec.h"
#include "memory_map/radio_image.h"
#include "radio/link_protocol.h"

#include <optional>
#include <utility>

namespace vantrel {

namespace {

constexpr int kStage = 5;

// The running state of one exchange: the progress, and the end of it.
class Exchange {
public:
    // The report is kept by value: callers may hand over a temporary.
    Exchange(Link& link, ProgressReport progress) : link_(link), progress_(std::move(progress)) {}

    // A test of a step: true to go on. A link that stopped working fails every test.
    bool check(bool test) const { return test && !link_.failed(); }
    bool ackedAndFresh() const { return check(link_.acknowledged() && link_.fresh()); }

    void advance(int stages = 1) {
        progress_value_ += kStage * stages;
        report();
    }
    void report() const {
        if (progress_)
            progress_(progress_value_);
    }

    // The problem of a failed step; a port problem or cancel outranks the step's reason.
    Problem failure(std::optional<Problem> reason = std::nullopt) const {
        if (link_.failed())
            reason = link_.status().problem();
        return reason ? Problem::linkFailed().withReason(*reason) : Problem::linkFailed();
    }
    Result<> success() const {
        if (link_.failed())
            return failure();
        return Result<>();
    }

private:
    Link& link_;
    ProgressReport progress_;
    int progress_value_ = 0;
};

// What a read makes of the replies: the Read turns each into values at once and stops
// at the first it cannot read; the image of a backup keeps every reply as it came, so
// an erased or damaged radio is backed up too. The frames on the line are the same.
struct ReplyUse {
    const ReadStyle* style = nullptr; // none: nothing is decoded
    RadioContent* content = nullptr;  // the values, with a style
    RadioImage* image = nullptr;      // the replies kept, when given
};

Result<> useBandReply(const ReplyUse& use, const QString& reply) {
    if (use.image && !use.image->setReply(BandBlockAddress, reply))
        return unreadableReply(MapField::Band, reply);
    if (!use.style)
        return Result<>();
    const Result<QString> band = decodeBand(reply);
    if (!band)
        return band.problem();
    use.content->band = *band;
    return Result<>();
}

Result<> useOptionsReply(const ReplyUse& use, const QString& reply) {
    if (use.image && !use.image->setReply(OptionsBlockAddress, reply))
        return unreadableReply(MapField::Options, reply);
    if (!use.style)
        return Result<>();
    const Result<FunctionOptions::Indexes> options = decodeOptions(reply);
    if (!options)
        return options.problem();
    use.content->options = *options;
    return Result<>();
}

Result<> useChannelReplies(const ReplyUse& use, int row, const QString& frequencyReply,
                           bool toneAnswered, const QString& toneReply) {
    if (use.image) {
        if (!use.image->setReply(frequencyBlockAddress(row), frequencyReply))
            return unreadableReply(MapField::Frequency, frequencyReply);
        if (!toneAnswered)
            return noBlockReply(MapField::Tone);
        if (!use.image->setReply(toneBlockAddress(row), toneReply))
            return unreadableReply(MapField::Tone, toneReply);
    }
    if (!use.style)
        return Result<>();
    const auto frequency1 =
        decodeFrequency(frequencyReply, Frequency1ReplyPosition, use.style->separator);
    if (!frequency1)
        return frequency1.problem();
    // An erased first frequency is an empty channel, whatever the rest holds.
    if (!frequency1->isEmpty() && !toneAnswered)
        return noBlockReply(MapField::Tone);
    const Result<ChannelRow> decoded = decodeChannel(frequencyReply, toneReply, *use.style);
    if (!decoded)
        return decoded.problem();
    use.content->channels[row - 1] = *decoded;
    return Result<>();
}

// Reads one channel's two replies, acknowledging each. The first is taken whether or
// not it is fresh; without a fresh second one, the tone's data are the acknowledge
// byte of the step before.
Result<> readChannel(Link& link, Exchange& exchange, int row, const ReplyUse& use,
                     LinkWaits waits) {
    if (!exchange.ackedAndFresh())
        return exchange.failure();
    sendAndAwait(link, FrameStep::read(frequencyBlockAddress(row), waits.shortMs));
    const QString frequencyReply = link.ReplyHex();
    sendAndAwait(link, FrameStep::acknowledge(waits.shortMs));
    if (!exchange.ackedAndFresh())
        return exchange.failure();
    const bool toneAnswered =
        sendAndAwait(link, FrameStep::read(toneBlockAddress(row), waits.shortMs));
    const QString toneReply = link.ReplyHex();
    if (const Result<> used = useChannelReplies(use, row, frequencyReply, toneAnswered, toneReply);
        !used)
        return exchange.failure(channelProblem(row, used.problem()));
    sendAndAwait(link, FrameStep::acknowledge(waits.shortMs));
    exchange.advance();
    return exchange.success();
}

// The band and the options: a block read once the step before was acknowledged, and
// its reply used.
using UseReply = Result<> (*)(const ReplyUse& use, const QString& reply);
Result<> readSingleBlock(Link& link, const Exchange& exchange, int address, int waitMs,
                         const ReplyUse& use, UseReply useReply) {
    if (!exchange.check(link.acknowledged()) ||
        !exchange.check(sendAndAwait(link, FrameStep::read(address, waitMs))))
        return exchange.failure();
    if (const Result<> used = useReply(use, link.ReplyHex()); !used)
        return exchange.failure(used.problem());
    return Result<>();
}

// The read: handshake, band, sixteen channels, options, end command. Each block is
// acknowledged; the answer is tested by the step after, and not at all after the
// options.
Result<> readWith(Link& link, const ReplyUse& use, const ProgressReport& progress,
                  LinkWaits waits) {
    Exchange exchange(link, progress);
    exchange.report();
    if (!exchange.check(handshake(link, waits.longMs)))
        return exchange.failure();
    exchange.advance();
    if (!exchange.check(acknowledgeHandshake(link, waits.longMs)))
        return exchange.failure();
    const Result<> band =
        readSingleBlock(link, exchange, BandBlockAddress, waits.longMs, use, useBandReply);
    if (!band)
        return band;
    exchange.advance();
    sendAndAwait(link, FrameStep::acknowledge(waits.shortMs));
    for (int row = 1; row <= ChannelTable::ChannelCount; ++row) {
        if (const Result<> channel = readChannel(link, exchange, row, use, waits); !channel)
            return channel;
    }
    const Result<> options =
        readSingleBlock(link, exchange, OptionsBlockAddress, waits.shortMs, use, useOptionsReply);
    if (!options)
        return options;
    sendAndAwait(link, FrameStep::acknowledge(waits.shortMs));
    exchange.advance();
    endProgramming(link);
    exchange.advance();
    return exchange.success();
}

} // namespace

Result<> readRadio(Link& link, const ReadStyle& style, RadioContent* content,
                   const ProgressReport& progress, LinkWaits waits) {
    RadioContent read;
    const Result<> outcome = readWith(link, {&style, &read, nullptr}, progress, waits);
    if (outcome && content)
        *content = read;
    return outcome;
}

Result<> readImage(Link& link, RadioImage* image, const ProgressReport& progress, LinkWaits waits) {
    RadioImage read;
    const Result<> outcome = readWith(link, {nullptr, nullptr, &read}, progress, waits);
    if (outcome && image)
        *image = read;
    return outcome;
}

namespace {

// Sends one block and takes the radio's answer, which must be a fresh 0x06: an
// acknowledge still held from the step before must not pass for it. The problem of a
// failure names the block: one that cannot be sent (nothing goes out), or the one
// given for a missing or wrong answer.
Result<> writeBlock(Link& link, const Exchange& exchange, int address, const QString& digits,
                    int waitMs, const Problem& unacknowledged) {
    if (!writeTransaction(link, address, digits, waitMs))
        return exchange.failure(unsendableBlock(address, digits));
    if (!exchange.ackedAndFresh())
        return exchange.failure(unacknowledged);
    return Result<>();
}

// The two blocks of one channel row.
Result<> writeChannel(Link& link, const Exchange& exchange, int row, const WriteBlocks& blocks,
                      int waitMs) {
    const Result<> frequency =
        writeBlock(link, exchange, frequencyBlockAddress(row), blocks.frequency[row - 1], waitMs,
                   channelProblem(row, writeNotAcknowledged(MapField::Frequency)));
    if (!frequency)
        return frequency;
    return writeBlock(link, exchange, toneBlockAddress(row), blocks.tone[row - 1], waitMs,
                      channelProblem(row, writeNotAcknowledged(MapField::Tone)));
}

} // namespace

// On a failure nothing more is sent, not even the end command: as in the read.
Result<> writeRadio(Link& link, const WriteBlocks& blocks, const ProgressReport& progress,
                    LinkWaits waits) {
    Exchange exchange(link, progress);
    exchange.report();
    if (!exchange.check(handshake(link, waits.shortMs)))
        return exchange.failure();
    exchange.advance();
    if (!exchange.check(acknowledgeHandshake(link, waits.shortMs)))
        return exchange.failure();

    for (int row = 1; row <= ChannelTable::ChannelCount; ++row) {
        const Result<> channel = writeChannel(link, exchange, row, blocks, waits.shortMs);
        if (!channel)
            return channel;
        exchange.advance();
    }
    const Result<> options = writeBlock(link, exchange, OptionsBlockAddress, blocks.options,
                                        waits.shortMs, writeNotAcknowledged(MapField::Options));
    if (!options)
        return options;
    exchange.advance();
    // The band goes last, with the long wait.
    exchange.advance();
    const Result<> band = writeBlock(link, exchange, BandBlockAddress, blocks.band, waits.longMs,
                                     writeNotAcknowledged(MapField::Band));
    if (!band)
        return band;
    link.ReceivedFlag = false;
    exchange.advance();
    endProgramming(link);
    return exchange.success();
}

namespace {

// The power dialog's opening: handshake, then the acknowledge byte whatever came of it.
bool enterPowerExchange(Link& link, LinkWaits waits) {
    const bool entered = powerHandshake(link, waits.shortMs);
    sendAndAwait(link, FrameStep::acknowledge(waits.shortMs, FrameStep::Wait::Full));
    return entered && !link.failed();
}

} // namespace

PowerOutcome readCalibration(Link& link, LinkWaits waits) {
    Exchange exchange(link, {});
    PowerOutcome outcome;
    outcome.handshakeOk = enterPowerExchange(link, waits);
    if (!outcome.handshakeOk || !exchange.check(link.acknowledged())) {
        outcome.result = exchange.failure();
        return outcome;
    }
    // Only a fresh reply counts: the acknowledge byte may still be held.
    const bool answered = sendAndAwait(
        link, FrameStep::read(CalibrationBlockAddress, waits.shortMs, FrameStep::Wait::Full));
    const auto values = decodeCalibration(link.ReplyHex());
    // The exchange itself went through: the radio leaves programming mode either way.
    endProgramming(link);
    if (!answered || !values) {
        outcome.result =
            exchange.failure(answered ? values.problem() : noBlockReply(MapField::Calibration));
        return outcome;
    }
    outcome.values = *values;
    outcome.result = exchange.success();
    return outcome;
}

PowerOutcome writeCalibration(Link& link, const QString& blockDigits, LinkWaits waits) {
    Exchange exchange(link, {});
    PowerOutcome outcome;
    // A block that cannot be sent goes nowhere, not even the handshake before it.
    if (!isBlockDigits(blockDigits)) {
        outcome.result = exchange.failure(unsendableBlock(CalibrationBlockAddress, blockDigits));
        return outcome;
    }
    outcome.handshakeOk = enterPowerExchange(link, waits) && exchange.check(link.acknowledged());
    if (!outcome.handshakeOk) {
        outcome.result = exchange.failure();
        return outcome;
    }
    // Only a fresh 0x06 counts, not the acknowledge of the opening. A block the radio
    // refused (0x15), answered otherwise or did not answer ends the exchange there:
    // nothing more goes out, not even the end command, as in every other write.
    sendAndAwait(link, FrameStep::write(CalibrationBlockAddress, blockDigits, waits.shortMs,
                                        FrameStep::Wait::Full));
    if (!exchange.ackedAndFresh()) {
        outcome.result = exchange.failure(writeNotAcknowledged(MapField::Calibration));
        return outcome;
    }
    endProgramming(link);
    outcome.result = exchange.success();
    return outcome;
}

} // namespace vantrel

/*
 * Builds the hex frames of the read and write commands and runs each exchange as one step:
 * sendAndAwait clears the received flag, sends a command or the acknowledge byte, waits, and
 * reports a fresh answer on a working link. The handshakes repeat a request step and compare the
 * reply hex; writeTransaction and endProgramming serve the write.
 */
#include "radio/link_protocol.h"

#include "memory_map/hex_text.h"

namespace vantrel {

namespace {
QString blockHeader(const char* command, int address) {
    return QLatin1String(command) + hexAddress(address) + hexByte(frames::BlockSize);
}
} // namespace

QString frames::readCommand(int address) {
    return blockHeader("52", address);
}

QString frames::writeCommand(int address, const QString& blockDigits) {
    return blockHeader("57", address) + blockDigits;
}

FrameStep FrameStep::acknowledge(int waitMs, Wait wait) {
    return {QString(), frames::WriteThreshold, waitMs, wait};
}

FrameStep FrameStep::read(int address, int waitMs, Wait wait) {
    return {frames::readCommand(address), frames::ReadThreshold, waitMs, wait};
}

FrameStep FrameStep::write(int address, const QString& blockDigits, int waitMs, Wait wait) {
    return {frames::writeCommand(address, blockDigits), frames::WriteThreshold, waitMs, wait};
}

bool sendAndAwait(Link& link, const FrameStep& step) {
    const bool acknowledge = step.frame.isEmpty();
    if (!acknowledge && !link.PrepareFrame(step.frame))
        return false;
    // Cleared before sending so that only an answer to this frame counts as fresh; a flag left set
    // by an earlier exchange would pass the final test and would also make SysDelay return at
    // once.
    link.ReceivedFlag = false;
    if (acknowledge)
        link.sendAcknowledge();
    else
        link.sendCommand(step.threshold);
    if (step.wait == FrameStep::Wait::Full)
        link.SysDelayFull(step.waitMs);
    else
        link.SysDelay(step.waitMs);
    return link.fresh() && !link.failed();
}

bool handshake(Link& link, int waitMs, int attempts) {
    const FrameStep request{frames::HandshakeRequest, frames::HandshakeThreshold, waitMs};
    // A failed link (cancelled or port lost) ends the loop without using the remaining attempts.
    for (int attempt = 0; attempt < attempts && !link.failed(); ++attempt) {
        if (!sendAndAwait(link, request))
            continue;
        link.ReceivedFlag = false;
        if (link.ReplyHex() == frames::HandshakeReply)
            return true;
    }
    return false;
}

bool acknowledgeHandshake(Link& link, int waitMs) {
    // The handshake reply starts with 0x06 too: only a fresh answer counts.
    return sendAndAwait(link, FrameStep::acknowledge(waitMs)) && link.acknowledged();
}

bool powerHandshake(Link& link, int waitMs) {
    const FrameStep request{frames::HandshakeRequest, frames::HandshakeThreshold, waitMs,
                            FrameStep::Wait::Full};
    for (int attempt = 0; attempt < frames::HandshakeAttempts && !link.failed(); ++attempt) {
        // The step's result is dropped; the failed() test below keeps a link that stopped during
        // the wait from counting an old matching reply.
        sendAndAwait(link, request);
        link.ReceivedFlag = false;
        if (link.ReplyHex() == frames::HandshakeReply && !link.failed())
            return true;
    }
    return false;
}

bool isBlockDigits(const QString& blockDigits) {
    return blockDigits.size() == 2 * frames::BlockSize && bytesOfHex(blockDigits).has_value();
}

bool writeTransaction(Link& link, int address, const QString& blockDigits, int waitMs) {
    if (!isBlockDigits(blockDigits))
        return false;
    // The exchange's outcome is dropped, so false only ever means bad digits; whether the radio
    // acknowledged is read by the caller from fresh() and acknowledged().
    sendAndAwait(link, FrameStep::write(address, blockDigits, waitMs));
    return true;
}

void endProgramming(Link& link) {
    // The received flag is not cleared and no wait follows, so the link still holds the last
    // answer after this call.
    link.PrepareFrame(frames::EndCommand);
    link.sendPending();
}

} // namespace vantrel

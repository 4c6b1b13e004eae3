/*
 * Plays the radio's half of the programming protocol on a byte stream. feed appends incoming bytes
 * and asks frameLength how the head of the buffer splits: a known frame, one stray byte, or wait
 * for more. take cuts that off, counts frames, applies the hang-up and silence faults, and asks
 * answer for the reply. Handshake and end frames open and close the session, while reads and
 * writes reach the shared SimMemory through readReply and writeReply. Counters of frames,
 * handshakes and per-session writes drive the fault settings.
 */
#include "sim/sim_radio.h"

namespace vantrel {

namespace {
const QByteArray kHandshakeRequest = QByteArray::fromHex("02515542746F7A");
const QByteArray kHandshakeReply = QByteArray::fromHex("0620706172766578");
const QByteArray kWrongHandshakeReply = QByteArray::fromHex("0620504152564558");
const QByteArray kJunk = QByteArray::fromHex("55AA");
constexpr char kAck = 0x06;
constexpr char kRefusal = 0x15;
constexpr char kRead = 0x52;
constexpr char kWrite = 0x57;
constexpr char kEnd = 0x64;
constexpr char kEndSecond = 0x6F;
constexpr char kHandshake = 0x02;
constexpr unsigned char kGarbageMask = 0x5A;

// The length of each frame by its first byte.
struct FrameKind {
    char lead;
    int length;
};
// Lengths include the lead byte: a write is the lead, two address bytes, a length and eight data
// bytes, which makes 12.
constexpr FrameKind kFrames[] = {{kHandshake, 7}, {kAck, 1}, {kRead, 4}, {kWrite, 12}, {kEnd, 2}};

int addressOf(const QByteArray& frame) {
    // The address is big-endian in bytes 1 and 2: 0x03 then 0xC8 gives 0x03C8.
    return (static_cast<unsigned char>(frame[1]) << 8) | static_cast<unsigned char>(frame[2]);
}
} // namespace

SimRadio::SimRadio(SimMemory& memory, const SimFaults& faults) : memory_(memory), faults_(faults) {}

std::vector<SimStep> SimRadio::feed(const QByteArray& bytes) {
    input_ += bytes;
    std::vector<SimStep> steps;
    // The loop stops when frameLength needs more bytes (-1) or the buffer is empty; a 0 still
    // makes take drop one byte.
    for (int length = frameLength(); length >= 0 && !input_.isEmpty(); length = frameLength())
        steps.push_back(take(length));
    return steps;
}

int SimRadio::frameLength() const {
    if (input_.isEmpty())
        return -1;
    const char lead = input_[0];
    // Outside a session, each byte that is not a handshake lead is dropped, one at a time.
    if (!session_ && lead != kHandshake)
        return 0;
    for (const FrameKind& kind : kFrames) {
        if (kind.lead != lead)
            continue;
        if (input_.size() < kind.length)
            return -1;
        // A 0x02 that does not start the request is line noise, not a handshake.
        return lead == kHandshake && !input_.startsWith(kHandshakeRequest) ? 0 : kind.length;
    }
    return 0;
}

SimStep SimRadio::take(int length) {
    SimStep step;
    const bool frame = length > 0;
    // A non-frame drops just one byte, so the next pass can resynchronise on the byte after it.
    step.received = input_.left(frame ? length : 1);
    input_.remove(0, step.received.size());
    step.isFrame = frame;
    if (!step.isFrame)
        return step;
    ++frames_;
    // The cable is pulled when the frame after the last served one comes in.
    step.hangup = faults_.hangupAfter >= 0 && frames_ > faults_.hangupAfter;
    if (step.hangup)
        return step;
    const QByteArray reply = answer(step.received, step);
    // The answer is computed even when stopped or silent, so writes are still stored and the
    // session still changes state without any reply.
    const bool stopped = faults_.stopAfter >= 0 && frames_ > faults_.stopAfter;
    if (!faults_.silent && !stopped)
        step.answer = reply;
    return step;
}

QByteArray SimRadio::answer(const QByteArray& frame, SimStep& step) {
    switch (frame[0]) {
    case kHandshake:
        ++handshakes_;
        // A missed request never reached the radio: it stays out of programming mode.
        if (faults_.missHandshake > 0 && handshakes_ >= faults_.missHandshake &&
            handshakes_ < faults_.missHandshake + faults_.missedHandshakes)
            return {};
        session_ = true;
        // writes_ restarts at each accepted handshake, so dropWrite and badAck count within one
        // session.
        writes_ = 0;
        if (faults_.badHandshake)
            return kWrongHandshakeReply;
        return faults_.extraBytes ? kHandshakeReply + kJunk : kHandshakeReply;
    case kAck:
        return faults_.noAck ? QByteArray() : QByteArray(1, kAck);
    case kRead:
        return frame[3] == SimMemory::BlockSize ? readReply(addressOf(frame)) : QByteArray();
    case kWrite:
        return writeReply(frame);
    case kEnd:
        // An end frame with any other second byte gets no answer and leaves the session open.
        if (frame[1] != kEndSecond)
            return {};
        session_ = false;
        step.end = true;
        return {};
    }
    return {};
}

QByteArray SimRadio::writeReply(const QByteArray& frame) {
    ++writes_;
    if (frame[3] != SimMemory::BlockSize || !memory_.holdsBlock(addressOf(frame)))
        return {};
    // A dropped write never reached the radio; a refused one was not taken.
    if (writes_ == faults_.dropWrite)
        return {};
    if (writes_ == faults_.badAck)
        return QByteArray(1, kRefusal);
    if (!faults_.forgetWrites)
        memory_.setBlock(addressOf(frame), frame.mid(4));
    return faults_.noAck ? QByteArray() : QByteArray(1, kAck);
}

QByteArray SimRadio::readReply(int address) const {
    if (!memory_.holdsBlock(address))
        return {};
    QByteArray data = memory_.block(address);
    if (faults_.garbage) {
        for (char& byte : data)
            byte = char(static_cast<unsigned char>(byte) ^ kGarbageMask);
    }
    // The four header bytes echo the command; the host does not look at them.
    return QByteArray(1, kWrite) + char(address >> 8) + char(address & 0xFF) +
           char(SimMemory::BlockSize) + data;
}

} // namespace vantrel

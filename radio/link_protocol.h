#pragma once

#include "radio/link.h"

#include <QString>

namespace vantrel {

// The frames of the conversation with the radio and the steps built from them. Each
// step follows the host-paced rhythm: set the threshold, send, wait, test.
namespace frames {
inline const QString HandshakeRequest = QStringLiteral("02515542746F7A");
inline const QString HandshakeReply = QStringLiteral("0620706172766578");
inline const QString EndCommand = QStringLiteral("646F");

// Receive thresholds: the length of the reply each command awaits.
constexpr int HandshakeThreshold = 8;
constexpr int ReadThreshold = 12;
constexpr int WriteThreshold = 1;
constexpr int HandshakeAttempts = 6;
// Every read and write moves one block of this many bytes.
constexpr int BlockSize = 8;

// The waits of the read, of the write and of every power dialog step.
constexpr int LongWaitMs = 550;
constexpr int ShortWaitMs = 250;

// "52" + four address digits + "08".
QString readCommand(int address);
// "57" + four address digits + "08" + the sixteen data digits.
QString writeCommand(int address, const QString& blockDigits);
} // namespace frames

// One step of every exchange: the frame sent and how its answer is awaited.
struct FrameStep {
    // How long a wait lasts: until the answer is in (the read and the write), or its
    // whole time whatever arrives (the power dialog).
    enum class Wait { UntilAnswer, Full };

    QString frame; // hex text; empty: the acknowledge byte
    int threshold = frames::WriteThreshold;
    int waitMs = frames::ShortWaitMs;
    Wait wait = Wait::UntilAnswer;

    // The acknowledge byte, answered by one byte.
    static FrameStep acknowledge(int waitMs, Wait wait = Wait::UntilAnswer);
    // A block's read command, answered by the block.
    static FrameStep read(int address, int waitMs, Wait wait = Wait::UntilAnswer);
    // A block's write command, answered by one byte.
    static FrameStep write(int address, const QString& blockDigits, int waitMs,
                           Wait wait = Wait::UntilAnswer);
};

// Sends a step's frame and awaits the answer: clears the received flag, sets the
// threshold, sends, waits. True when a fresh answer came over a link that still works;
// the answer is then in ReceivedBytes, and the flag stays set for the next test. A
// frame that is not hex text sends nothing.
bool sendAndAwait(Link& link, const FrameStep& step);

// The handshake of the read and the write: up to six requests, each followed by a
// wait that ends early on data; succeeds on the first fresh reply that is exactly the
// programming-mode reply (no more, no less). Fewer attempts ask whether a radio is
// there at all.
bool handshake(Link& link, int waitMs, int attempts = frames::HandshakeAttempts);

// The step after a successful handshake of a read: sends the acknowledge byte and
// waits for the radio's answer; true when it is a fresh 0x06. The radio is then in
// programming mode and awaits the first command (or the end command).
bool acknowledgeHandshake(Link& link, int waitMs);

// The handshake of the power dialog: full waits, and the reply compared whether or not
// it is fresh.
bool powerHandshake(Link& link, int waitMs = frames::ShortWaitMs);

// Whether the text is one block's data: sixteen hex digits.
bool isBlockDigits(const QString& blockDigits);

// One block write: sends the write command (threshold 1) and waits for the radio's
// 0x06, which the next step tests. False, with nothing sent, when the
// block is not sixteen hex digits.
bool writeTransaction(Link& link, int address, const QString& blockDigits, int waitMs);

// Leaves programming mode: sends the end command without touching the threshold and
// without waiting for anything.
void endProgramming(Link& link);

} // namespace vantrel

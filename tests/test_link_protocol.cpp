/*
 * Exercises the link protocol's primitives against ScriptedRadio. That radio records each sent
 * frame with its receive threshold, advances a simulated clock instead of sleeping, and replays
 * queued answers one per wait. Data-driven tests cover the handshake retry loop and sendAndAwait.
 * The other tests each pin down one rule: the power handshake's fixed wait, first-byte
 * acknowledgement, deferred sending of prepared frames, hex parsing, early-ending waits, write
 * validation, the unawaited end command and cancellation. Every test builds its own radio, so no
 * state carries between them.
 */
#include "radio/link_protocol.h"
#include "support/problem_text.h"
#include "support/scripted_radio.h"

#include <QtTest>

using namespace vantrel;

namespace {
// The answer that makes the handshake succeed; the rows compare against it byte for byte, so extra
// or changed bytes fail.
const QByteArray kReply = QByteArray::fromHex("0620706172766578");
// The single acknowledge byte 0x06, which acknowledged() accepts by its first byte alone.
const QByteArray kAck(1, 0x06);
// A read reply: header, then eight data bytes.
const QByteArray kBlockReply = QByteArray::fromHex("5700100800005014FFFFFFFF");
} // namespace

// The building blocks of every radio operation, step by step against a scripted radio.
class TestLinkProtocol : public QObject {
    Q_OBJECT
private slots:
    void handshake_data();
    void handshake();
    void powerHandshakeWaitsFullTimeAndTakesOldData();
    void acknowledgedLooksAtTheFirstByteOnly();
    void preparedFrameIsSentOnlyByTheNextSend();
    void prepareFrameReadsPairs();
    void waitsEndEarlyOnlyOnData();
    void sendAndAwait_data();
    void sendAndAwait();
    void writeTransaction();
    void endCommandIsNotAwaited();
    void cancelStopsWaitsAndSends();
};

void TestLinkProtocol::handshake_data() {
    QTest::addColumn<QList<QByteArray>>("answers");
    QTest::addColumn<bool>("entered");
    QTest::addColumn<int>("requests");
    QTest::addColumn<int>("elapsedMs");
    const QByteArray none;
    QTest::newRow("first attempt") << QList<QByteArray>{kReply} << true << 1 << 0;
    // Five silent attempts each cost 550 ms of simulated clock, and the sixth is answered at once,
    // so the clock reads 5 * 550 = 2750.
    QTest::newRow("sixth attempt")
        << QList<QByteArray>{none, none, none, none, none, kReply} << true << 6 << 5 * 550;
    // Six silent attempts use up the retries: six requests, 6 * 550 = 3300 ms elapsed, and the
    // handshake reports failure.
    QTest::newRow("silent radio") << QList<QByteArray>(6, none) << false << 6 << 6 * 550;
    // The trailing bytes make every answer unequal to kReply, so all six attempts fail; the clock
    // stays 0 because each arriving answer ends its wait at once.
    QTest::newRow("reply with extra bytes")
        << QList<QByteArray>(6, kReply + "\x55\xAA") << false << 6 << 0;
    // An answer of the right length but different bytes is refused, and the next attempt is made
    // at no cost in time.
    QTest::newRow("wrong reply, then right")
        << QList<QByteArray>{QByteArray::fromHex("0620504152564558"), kReply} << true << 2 << 0;
}

void TestLinkProtocol::handshake() {
    QFETCH(QList<QByteArray>, answers);
    QFETCH(bool, entered);
    QFETCH(int, requests);
    QFETCH(int, elapsedMs);
    ScriptedRadio radio;
    radio.answers = answers;
    QCOMPARE(::handshake(radio, frames::LongWaitMs), entered);
    // Every attempt sends the same request frame, each with the handshake threshold checked below.
    QCOMPARE(radio.sentHex(), QStringList(requests, frames::HandshakeRequest));
    for (const auto& s : radio.sent)
        QCOMPARE(s.threshold, frames::HandshakeThreshold);
    QCOMPARE(radio.clock, elapsedMs);
    // The received flag is cleared when the handshake returns, whether it entered or not.
    QVERIFY(!radio.ReceivedFlag);
}

void TestLinkProtocol::powerHandshakeWaitsFullTimeAndTakesOldData() {
    ScriptedRadio radio;
    radio.answers = {kReply};
    QVERIFY(powerHandshake(radio));
    // Although the answer is there at once, the power handshake still runs the whole short wait.
    QCOMPARE(radio.clock, frames::ShortWaitMs);

    // The comparison does not ask for fresh data: the reply of before still counts.
    ScriptedRadio stale;
    // Bytes held from before, with no fresh flag set, still satisfy the comparison after the
    // single request.
    stale.ReceivedBytes = kReply;
    QVERIFY(powerHandshake(stale));
    QCOMPARE(stale.sent.size(), 1);
}

void TestLinkProtocol::acknowledgedLooksAtTheFirstByteOnly() {
    ScriptedRadio radio;
    QVERIFY(!radio.acknowledged()); // nothing ever received: fails, no fault
    QVERIFY(!radio.fresh());
    // Only a CommEventReceive stores bytes and sets the fresh flag; a first byte of 0x06 counts as
    // acknowledgement whatever follows it.
    radio.MSComm1Comm(Link::CommEventReceive, QByteArray::fromHex("0615FF"));
    QVERIFY(radio.acknowledged());
    QVERIFY(radio.fresh());
    // A later receive replaces the held bytes, and a first byte other than 0x06 is no
    // acknowledgement.
    radio.MSComm1Comm(Link::CommEventReceive, QByteArray::fromHex("1506"));
    QVERIFY(!radio.acknowledged());
    // Other event codes change nothing.
    radio.ReceivedFlag = false;
    radio.MSComm1Comm(1, kAck);
    QVERIFY(!radio.fresh());
    // The held reply is still that of the last receive event, not the 0x06 passed with the ignored
    // code.
    QCOMPARE(radio.ReplyHex(), "1506");
}

void TestLinkProtocol::preparedFrameIsSentOnlyByTheNextSend() {
    ScriptedRadio radio;
    // Preparing only stores the frame; nothing goes out until a send call.
    radio.PrepareFrame(frames::readCommand(0x0020));
    QVERIFY(radio.sent.isEmpty());
    // sendAcknowledge sends the lone 0x06 with threshold 1 and leaves the prepared frame pending.
    radio.sendAcknowledge();
    QCOMPARE(radio.sentHex(), QStringList{"06"});
    QCOMPARE(radio.sent.last().threshold, 1);
    // sendCommand then sends the prepared read frame with the threshold it is given.
    radio.sendCommand(frames::ReadThreshold);
    QCOMPARE(radio.sentHex(), (QStringList{"06", "52002008"}));
    QCOMPARE(radio.sent.last().threshold, frames::ReadThreshold);
}

void TestLinkProtocol::prepareFrameReadsPairs() {
    ScriptedRadio radio;
    // Digits are read in pairs, and an odd last digit is dropped: "5703c8a" gives the three bytes
    // 57 03 C8.
    QVERIFY(radio.PrepareFrame(QStringLiteral("5703c8a")));
    QCOMPARE(radio.PendingFrame, QByteArray::fromHex("5703C8"));
    // One non-hex pair refuses the whole string and keeps the frame prepared before.
    QVERIFY(!radio.PrepareFrame(QStringLiteral("57G1")));
    QCOMPARE(radio.PendingFrame, QByteArray::fromHex("5703C8"));
    // An empty string is accepted and clears the pending frame.
    QVERIFY(radio.PrepareFrame(QString()));
    QVERIFY(radio.PendingFrame.isEmpty());
}

void TestLinkProtocol::waitsEndEarlyOnlyOnData() {
    ScriptedRadio radio;
    // With no data arriving, the wait runs its full 250 ms.
    radio.SysDelay(250);
    QCOMPARE(radio.clock, 250);
    // Data arriving during the next wait ends it at once, so the clock stays at 250.
    radio.arrive(kAck);
    radio.SysDelay(250);
    QCOMPARE(radio.clock, 250);
    QVERIFY(radio.fresh());
    // A flag already set ends the wait at once.
    radio.SysDelay(250);
    QCOMPARE(radio.clock, 250);

    radio.arrive(kAck);
    // SysDelayFull ignores the arrival and runs the whole 250 ms, taking the clock to 500, while
    // the data is still received.
    radio.SysDelayFull(250);
    QCOMPARE(radio.clock, 500);
    QCOMPARE(radio.ReplyHex(), "06");
}

void TestLinkProtocol::sendAndAwait_data() {
    QTest::addColumn<QString>("frame"); // empty: the acknowledge byte
    QTest::addColumn<int>("threshold");
    QTest::addColumn<bool>("fullWait");
    QTest::addColumn<QByteArray>("heldBefore"); // a fresh answer of the step before
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<QStringList>("sent");
    QTest::addColumn<bool>("answered");
    QTest::addColumn<int>("elapsedMs");
    const QString read = frames::readCommand(0x0010);
    const QStringList readSent{"52001008"};
    // The 0x06 held from the step before is cleared first, so only the 12-byte block reply
    // answers, and it arrives at once.
    QTest::newRow("read answered")
        << read << 12 << false << kAck << kBlockReply << readSent << true << 0;
    QTest::newRow("read silent: the held 0x06 is no answer")
        << read << 12 << false << kAck << QByteArray() << readSent << false << 250;
    // Fewer than 12 bytes never make a receive event.
    QTest::newRow("read answered short")
        << read << 12 << false << kAck << kBlockReply.left(11) << readSent << false << 250;
    // With a full wait, the answer is taken but the whole 250 ms still passes.
    QTest::newRow("read with full wait")
        << read << 12 << true << kAck << kBlockReply << readSent << true << 250;
    // An empty frame sends the acknowledge byte, and any single byte meets threshold 1, replacing
    // the block held before.
    QTest::newRow("acknowledge") << QString() << 1 << false << kBlockReply << kAck
                                 << QStringList{"06"} << true << 0;
    QTest::newRow("write") << frames::writeCommand(0x03C8, "A032F2FFFFFFFFFF") << 1 << false << kAck
                           << kAck << QStringList{"5703C808A032F2FFFFFFFFFF"} << true << 0;
    // One non-hex pair stops the step before it sends or waits, so the clock stays 0.
    QTest::newRow("frame not hex: nothing sent")
        << QStringLiteral("5703C808A032F2FFFFFFFFFG") << 1 << false << kAck << kAck << QStringList()
        << false << 0;
}

void TestLinkProtocol::sendAndAwait() {
    QFETCH(QString, frame);
    QFETCH(int, threshold);
    QFETCH(bool, fullWait);
    QFETCH(QByteArray, heldBefore);
    QFETCH(QByteArray, answer);
    QFETCH(QStringList, sent);
    QFETCH(bool, answered);
    QFETCH(int, elapsedMs);
    ScriptedRadio radio;
    // Primes the radio with a fresh answer, as if left over from the previous step.
    radio.MSComm1Comm(Link::CommEventReceive, heldBefore);
    radio.answers = {answer};
    // A step bundles the frame, the receive threshold, the wait length, and whether to wait the
    // full time or only until an answer.
    const FrameStep step{frame, threshold, frames::ShortWaitMs,
                         fullWait ? FrameStep::Wait::Full : FrameStep::Wait::UntilAnswer};
    QCOMPARE(::sendAndAwait(radio, step), answered);
    QCOMPARE(radio.sentHex(), sent);
    for (const auto& s : radio.sent)
        QCOMPARE(s.threshold, threshold);
    QCOMPARE(radio.clock, elapsedMs);
    if (!sent.isEmpty())
        QCOMPARE(radio.fresh(), answered); // the held answer was cleared before sending
    if (answered)
        QCOMPARE(radio.ReceivedBytes, answer);
}

void TestLinkProtocol::writeTransaction() {
    ScriptedRadio radio;
    radio.answers = {kAck};
    // The single frame carries the address 03C8 and then the 16 hex digits of data; a one-byte
    // acknowledge completes the write.
    QVERIFY(::writeTransaction(radio, 0x03C8, QStringLiteral("A032F2FFFFFFFFFF"), 250));
    QCOMPARE(radio.sentHex(), QStringList{"5703C808A032F2FFFFFFFFFF"});
    QCOMPARE(radio.sent[0].threshold, 1);
    QVERIFY(radio.acknowledged() && radio.fresh());

    // Data that is too short, too long or not hex is refused before anything is sent.
    for (const QString bad : {"A032F2FFFFFFFF", "A032F2FFFFFFFFFFFF", "A032F2FFFFFFFFFG"}) {
        ScriptedRadio refused;
        QVERIFY(!::writeTransaction(refused, 0x03C8, bad, 250));
        QVERIFY(refused.sent.isEmpty());
    }
}

void TestLinkProtocol::endCommandIsNotAwaited() {
    ScriptedRadio radio;
    // The threshold left by an earlier step stays in force: the end command goes out with 12, and
    // no wait follows, so the clock stays 0.
    radio.setThreshold(12);
    endProgramming(radio);
    QCOMPARE(radio.sentHex(), QStringList{"646F"});
    QCOMPARE(radio.sent[0].threshold, 12);
    QCOMPARE(radio.clock, 0);
}

void TestLinkProtocol::cancelStopsWaitsAndSends() {
    ScriptedRadio radio;
    // A cancel made beforehand makes the handshake fail without sending or waiting, and the
    // radio's status becomes the stopped-transfer problem.
    radio.cancel();
    QVERIFY(!::handshake(radio, frames::LongWaitMs));
    QVERIFY(radio.sent.isEmpty());
    QCOMPARE(radio.clock, 0);
    QVERIFY(radio.failed());
    QCOMPARE(problemText(radio.status()), QStringLiteral("The transfer was stopped."));
}

QTEST_GUILESS_MAIN(TestLinkProtocol)
#include "test_link_protocol.moc"

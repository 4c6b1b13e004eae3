/*
 * Exercises the serial link end to end: each test opens a real QSerialPort on the pseudo-terminal
 * of a simulated radio, a bare pseudo-terminal or the standalone simulator program, and drives the
 * frame protocol through it. The helpers enter and readBlock chain the protocol calls in the order
 * a real session needs: open, handshake, acknowledge the handshake, then for each block a read
 * frame followed by an acknowledgement. The link's state is checked through failed(), status(),
 * fresh(), acknowledged() and isOpen(). Failures are compared as the text problemText makes of
 * them, so the wording a user sees is pinned.
 */
#include "memory_map/band_codec.h"
#include "ports/port_probe.h"
#include "radio/link_protocol.h"
#include "radio/serial_link.h"
#include "support/problem_text.h"
#include "support/simulated_radio.h"
#include "support/test_pty.h"

#include <QProcess>
#include <QtTest>
#include <unistd.h>

using namespace vantrel;

namespace {
// The exact bytes the simulated radio sends back for a handshake; the paced test expects
// ReceivedBytes to equal them once HandshakeThreshold bytes have come in.
const QByteArray kHandshakeReply = QByteArray::fromHex("0620706172766578");
// Eight bytes of channel data as sixteen upper-case hex digits: written at 0x0010, then found
// again in the read reply after its first eight hex digits and in the simulator's memory at byte
// 0x10.
const QString kChannel1 = QStringLiteral("0000501425066044");

// Opens the link on the radio and enters programming mode, acknowledged.
bool enter(SerialLink& link, const QString& device) {
    // The && chain stops at the first step that fails, so on a false return link.status()
    // describes that step, which the callers print.
    return link.open(device) && handshake(link, frames::LongWaitMs) &&
           acknowledgeHandshake(link, frames::LongWaitMs);
}

// Reads a block and acknowledges the reply, as the read does; the reply when one came.
std::optional<QString> readBlock(SerialLink& link, int address, int waitMs) {
    // The reply is copied before the acknowledgement goes out, because the acknowledgement's own
    // one-byte answer replaces what the link holds as received.
    if (!sendAndAwait(link, FrameStep::read(address, waitMs)))
        return std::nullopt;
    const QString reply = link.ReplyHex();
    // The acknowledgement's result is not checked; the block's reply is returned either way.
    sendAndAwait(link, FrameStep::acknowledge(waitMs));
    return reply;
}
} // namespace

// The serial adapters through the real QSerialPort against the simulated radio on a
// pseudo-terminal.
class TestSerialLink : public QObject {
    Q_OBJECT
private slots:
    void handshakeAndBlockRead();
    void blockWriteReadsBack();
    void handshakeWithJunkAfterTheReplyFails();
    void deviceBusy();
    void deviceMissing();
    void neverOpenedLinkSendsNothing();
    void hangupFailsTheLinkOnce_data();
    void hangupFailsTheLinkOnce();
    void replyComesWholeAtItsThreshold();
    void staleInputIsDroppedOnOpen();
    void simulatorProgramSavesItsImage();
};

void TestSerialLink::handshakeAndBlockRead() {
    SimulatedRadio radio;
    QVERIFY2(radio.error().isEmpty(), qPrintable(radio.error()));
    SerialLink link;
    QVERIFY2(enter(link, radio.device()), qPrintable(problemText(link.status())));
    // Block 0x03E0 is read here, and decodeBand of its reply must give the simulator's band,
    // 136-174MHz.
    const auto band = readBlock(link, 0x03E0, frames::LongWaitMs);
    QVERIFY(band);
    QCOMPARE(decodeBand(*band).value(), "136-174MHz");
    QVERIFY(link.acknowledged() && link.fresh());
    // Leaving programming mode must not mark the link as failed.
    endProgramming(link);
    QVERIFY(!link.failed());
}

void TestSerialLink::blockWriteReadsBack() {
    SimulatedRadio radio;
    SerialLink link;
    QVERIFY2(enter(link, radio.device()), qPrintable(problemText(link.status())));
    QVERIFY(writeTransaction(link, 0x0010, kChannel1, frames::ShortWaitMs));
    QVERIFY(link.acknowledged() && link.fresh());
    const auto reply = readBlock(link, 0x0010, frames::ShortWaitMs);
    QVERIFY(reply);
    QCOMPARE(reply->mid(8), kChannel1);
    // The simulator's memory is checked directly: block address 0x0010 is byte offset 0x10, and
    // the bytes there must be the written channel.
    QCOMPARE(radio.memory().mid(0x10, 8).toHex().toUpper(), kChannel1.toLatin1());
}

void TestSerialLink::handshakeWithJunkAfterTheReplyFails() {
    // With extraBytes the simulator sends more than the handshake reply, so the handshake must be
    // refused although the port itself works.
    SimulatedRadio radio(simWithFaults([](SimFaults& f) { f.extraBytes = true; }));
    SerialLink link;
    QVERIFY(link.open(radio.device()));
    QVERIFY(!handshake(link, 100));
    QVERIFY(!link.failed()); // a wrong answer is no fault of the port
}

void TestSerialLink::deviceBusy() {
    SimulatedRadio radio;
    SerialLink first;
    QVERIFY(first.open(radio.device()));
    SerialLink second;
    // Only one link may hold the device; the second open fails with a reason that names the
    // holder.
    QVERIFY(!second.open(radio.device()));
    const QString busy = problemText(second.status());
    QVERIFY2(busy.contains("is in use by"), qPrintable(busy));
    // probePort must word a busy port exactly as the failed open does.
    QCOMPARE(problemText(probePort(radio.device())), busy);
    // Once the holder lets go, the port is free again.
    first.close();
    QVERIFY(probePort(radio.device()));
}

void TestSerialLink::deviceMissing() {
    SerialLink link;
    QVERIFY(!link.open(QStringLiteral("/dev/ttyNoSuchRadio7")));
    QVERIFY2(problemText(link.status()).contains("does not exist"),
             qPrintable(problemText(link.status())));
    // The reason of the failed open stays: nothing goes out on a port never opened.
    const QString reason = problemText(link.status());
    // Sending on a port that never opened must not replace the open's reason with another one.
    link.sendAcknowledge();
    QCOMPARE(problemText(link.status()), reason);
}

void TestSerialLink::neverOpenedLinkSendsNothing() {
    SerialLink link;
    // With no earlier failure to keep, sending on a never-opened link marks it failed with a
    // not-open reason.
    link.sendAcknowledge();
    QVERIFY(link.failed());
    QVERIFY2(problemText(link.status()).contains("not open"),
             qPrintable(problemText(link.status())));
}

void TestSerialLink::hangupFailsTheLinkOnce_data() {
    QTest::addColumn<int>("hangupAfter"); // frames the radio answers before the cable goes
    // With 0 the cable goes before the handshake is answered; with 2 it goes after two frames are
    // answered, later in the exchange.
    QTest::newRow("at the handshake") << 0;
    QTest::newRow("mid exchange") << 2;
}

void TestSerialLink::hangupFailsTheLinkOnce() {
    QFETCH(int, hangupAfter);
    SimulatedRadio radio(
        simWithFaults([hangupAfter](SimFaults& f) { f.hangupAfter = hangupAfter; }));
    SerialLink link;
    // Depending on the row, either entering or the block read fails; the combined expression
    // covers both.
    QVERIFY(!(enter(link, radio.device()) && readBlock(link, 0x03E0, frames::LongWaitMs)));
    QVERIFY(link.failed());
    const QString lost = problemText(link.status());
    QVERIFY2(lost.contains("lost"), qPrintable(lost));
    QVERIFY(!link.isOpen());
    // Nothing more goes out, no wait lingers on a dead port, and the port's later
    // errors change nothing: the loss is reported once.
    const QString first = problemText(link.status());
    link.sendAcknowledge();
    link.SysDelay(60000);
    link.SysDelayFull(60000);
    // The short event-loop wait lets late error signals from the dead port arrive before the
    // status is compared again.
    QTest::qWait(100);
    QCOMPARE(problemText(link.status()), first);
}

// On a line paced at 9600 baud a reply trickles in; the wait ends only once the
// threshold number of bytes is there, and hands them over in one piece.
void TestSerialLink::replyComesWholeAtItsThreshold() {
    SimOptions paced;
    // pace makes the simulator send at the line's real speed, so a reply arrives in pieces rather
    // than at once.
    paced.pace = true;
    SimulatedRadio radio(paced);
    SerialLink link;
    QVERIFY2(link.open(radio.device()), qPrintable(problemText(link.status())));
    link.PrepareFrame(frames::HandshakeRequest);
    // The threshold given with the command sets how many bytes complete the reply; SysDelay then
    // waits up to 2000 ms for them.
    link.sendCommand(frames::HandshakeThreshold);
    link.SysDelay(2000);
    QVERIFY(link.fresh());
    QCOMPARE(link.ReceivedBytes, kHandshakeReply);

    // ReceivedFlag is cleared before each further exchange so the previous reply is not taken for
    // the next one.
    link.ReceivedFlag = false;
    link.sendAcknowledge();
    link.SysDelay(2000);
    // The acknowledgement is answered with the single byte 0x06.
    QCOMPARE(link.ReceivedBytes, QByteArray(1, 0x06));

    link.ReceivedFlag = false;
    link.PrepareFrame(frames::readCommand(0x03C8));
    link.sendCommand(frames::ReadThreshold);
    link.SysDelay(2000);
    QVERIFY(link.fresh());
    QCOMPARE(link.ReplyHex(), QStringLiteral("5703C808A032F2FFFFFFFFFF"));

    link.close();
    QVERIFY(!link.isOpen());
    // After close the device probes as free, so close releases the port.
    QVERIFY(probePort(radio.device()).ok());
}

void TestSerialLink::staleInputIsDroppedOnOpen() {
    TestPty pty;
    // Bytes written to the master side before the open play the part of leftovers; open must drop
    // them, so only the later 0x06 arrives.
    QVERIFY(::write(pty.masterFd(), "stale", 5) == 5);
    SerialLink link;
    QVERIFY(link.open(pty.device()));
    QVERIFY(::write(pty.masterFd(), "\x06", 1) == 1);
    // A threshold of 1 lets a single byte end the wait.
    link.setThreshold(1);
    link.SysDelay(2000);
    QCOMPARE(link.ReceivedBytes, QByteArray(1, 0x06));
}

void TestSerialLink::simulatorProgramSavesItsImage() {
    QTemporaryDir dir;
    const QString image = dir.filePath(QStringLiteral("radio.img"));
    const QString log = dir.filePath(QStringLiteral("radio.log"));
    QProcess sim;
    sim.start(QStringLiteral(VANTREL_BIN_DIR "/vantrel-radio-sim"),
              {"--once", "--pace", "--image", image, "--log", log});
    QVERIFY(sim.waitForReadyRead(5000));
    // The simulator's first line of output is the device it serves, read before the link opens it.
    const QString device = QString::fromLocal8Bit(sim.readLine()).trimmed();

    SerialLink link;
    QVERIFY2(enter(link, device), qPrintable(problemText(link.status())));
    QVERIFY(writeTransaction(link, 0x0010, kChannel1, frames::ShortWaitMs));
    QVERIFY(link.acknowledged() && link.fresh());
    endProgramming(link);
    QVERIFY(sim.waitForFinished(5000));
    // With --once the simulator ends after the session, so its exit code 0 shows the session
    // closed as expected.
    QCOMPARE(sim.exitCode(), 0);

    QFile saved(image);
    QVERIFY(saved.open(QIODevice::ReadOnly));
    const QByteArray memory = saved.readAll();
    // The image holds the whole 1024-byte memory, with the written channel at byte 0x10.
    QCOMPARE(memory.size(), 1024);
    QCOMPARE(memory.mid(0x10, 8).toHex().toUpper(), kChannel1.toLatin1());
    QFile logFile(log);
    QVERIFY(logFile.open(QIODevice::ReadOnly));
    const QByteArray lines = logFile.readAll();
    // In the log, lines starting with > are frames sent to the radio and lines starting with < are
    // its answers, as hex; the session opens with the handshake, its reply and the two
    // acknowledgements.
    QVERIFY(lines.startsWith("> 02515542746F7A\n< 0620706172766578\n> 06\n< 06\n"));
    // The closing frame from endProgramming is the last line, with no answer logged after it.
    QVERIFY(lines.endsWith("> 646F\n"));
}

QTEST_GUILESS_MAIN(TestSerialLink)
#include "test_serial_link.moc"

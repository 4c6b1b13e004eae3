/*
 * Feeds byte frames to a SimRadio over a fresh SimMemory and checks what it sends back. Faults are
 * parsed from the same command-line words the simulator takes. The table-driven test pairs each
 * fed frame with the bytes expected for it, an empty entry meaning no reply, and joins the answers
 * of all steps one feed returns. Separate tests cover frames that arrive in pieces after noise,
 * and which fault options parse or are refused with an error.
 */
#include "sim/sim_options.h"
#include "sim/sim_radio.h"

#include <QtTest>

using namespace vantrel;

namespace {
// Lets frames be written as hex text in the rows below, so expected bytes can be compared as they
// appear.
QByteArray hex(const char* text) {
    return QByteArray::fromHex(text);
}
// Kept at file scope because both the table and the split-frame test send this exact handshake.
const char* const kHandshake = "02515542746F7A";
} // namespace

// The simulated radio's side of the conversation, frame by frame, with its faults.
class TestRadioSim : public QObject {
    Q_OBJECT
private slots:
    void answers_data();
    void answers();
    void framesMaySplitAcrossReads();
    void faultOptionsParse();
};

void TestRadioSim::answers_data() {
    QTest::addColumn<QString>("fault");
    QTest::addColumn<QByteArrayList>("frames");
    QTest::addColumn<QByteArrayList>("answers");
    const QByteArray handshake = hex(kHandshake);
    const QByteArray reply = hex("0620706172766578");
    const QByteArray ack = hex("06");
    const QByteArray readBand = hex("5203E008");
    const QByteArray band = hex("5703E00860134017FFFFFFFF");
    const QByteArray write = hex("5700100800005014FFFFFFFF");
    const QByteArray end = hex("646F");
    // After the end frame the session is over, so neither the end frame nor the ack after it gets
    // any reply.
    QTest::newRow("session") << "" << QByteArrayList{handshake, ack, readBand, write, end, ack}
                             << QByteArrayList{reply, ack, band, ack, {}, {}};
    // Before a handshake, acks and reads are ignored; only the handshake itself is answered.
    QTest::newRow("nothing but the handshake outside a session")
        << "" << QByteArrayList{ack, readBand, handshake} << QByteArrayList{{}, {}, reply};
    // The expected answer is rebuilt from the write frame's bytes after its first four, so the
    // data written comes back unchanged from memory.
    QTest::newRow("write is read back")
        << "" << QByteArrayList{handshake, write, hex("52001008")}
        << QByteArrayList{reply, ack, hex("57001008") + write.mid(4)};
    QTest::newRow("silent") << "silent" << QByteArrayList{handshake} << QByteArrayList{{}};
    QTest::newRow("bad-handshake")
        << "bad-handshake" << QByteArrayList{handshake} << QByteArrayList{hex("0620504152564558")};
    QTest::newRow("extra-bytes") << "extra-bytes" << QByteArrayList{handshake}
                                 << QByteArrayList{reply + hex("55AA")};
    // Acks and writes go unanswered, but reads still are, and the band read shows the same bytes
    // as in a fault-free run.
    QTest::newRow("no-ack") << "no-ack" << QByteArrayList{handshake, ack, write, readBand}
                            << QByteArrayList{reply, {}, {}, band};
    // The first four bytes match an honest band answer; only the bytes after them differ.
    QTest::newRow("garbage") << "garbage" << QByteArrayList{handshake, readBand}
                             << QByteArrayList{reply, hex("5703E0083A491A4DA5A5A5A5")};
    // With a limit of 2, the first two frames are answered and the third gets nothing.
    QTest::newRow("stop-after") << "stop-after=2" << QByteArrayList{handshake, ack, ack}
                                << QByteArrayList{reply, ack, {}};
    const QByteArray readChannel1 = hex("52001008");
    const QByteArray erased = hex("57001008FFFFFFFFFFFFFFFF");
    // The write is acknowledged, yet reading the same place returns the erased pattern because
    // nothing was kept.
    QTest::newRow("forget-writes")
        << "forget-writes" << QByteArrayList{handshake, write, readChannel1}
        << QByteArrayList{reply, ack, erased};
    // Only write frames count, from 1 in each session; the dropped one is not stored.
    const QByteArray writeOtherBand = hex("5703E00800400047FFFFFFFF");
    // Write #1 is kept and acknowledged and the plain ack between writes is answered, but write #2
    // gets no reply. The band read still returns its original bytes.
    QTest::newRow("drop-write") << "drop-write=2"
                                << QByteArrayList{handshake,      write,        ack,
                                                  writeOtherBand, readChannel1, readBand}
                                << QByteArrayList{
                                       reply, ack, ack, {}, hex("57001008") + write.mid(4), band};
    // The second handshake restarts the count, so the first write of each session is dropped and
    // the final read finds erased memory.
    QTest::newRow("drop-write counts each session anew")
        << "drop-write=1" << QByteArrayList{handshake, write, end, handshake, write, readChannel1}
        << QByteArrayList{reply, {}, {}, reply, {}, erased};
    // The second write is answered with a single different byte instead of the ack, and the band
    // read afterwards still shows the original bytes, so that write was not kept.
    QTest::newRow("bad-ack") << "bad-ack=2"
                             << QByteArrayList{handshake, write, writeOtherBand, readBand}
                             << QByteArrayList{reply, ack, hex("15"), band};
}

void TestRadioSim::answers() {
    QFETCH(QString, fault);
    QFETCH(QByteArrayList, frames);
    QFETCH(QByteArrayList, answers);
    QString error;
    QStringList arguments;
    // Rows with an empty fault parse an empty argument list, giving options with no faults at all.
    if (!fault.isEmpty())
        arguments << "--fault" << fault;
    const auto options = parseSimOptions(arguments, &error);
    QVERIFY2(options, qPrintable(error));
    SimMemory memory;
    SimRadio radio(memory, options->faults);
    for (int i = 0; i < frames.size(); ++i) {
        QByteArray answered;
        // One feed can return zero, one or several steps; their answers are joined, so a frame
        // with no reply compares equal to an empty entry.
        for (const SimStep& step : radio.feed(frames[i]))
            answered += step.answer;
        // Compared as hex so a failure prints readable bytes rather than raw binary.
        QCOMPARE(answered.toHex(), answers[i].toHex());
    }
}

void TestRadioSim::framesMaySplitAcrossReads() {
    SimMemory memory;
    SimRadio radio(memory, {});
    // Noise before the handshake is dropped byte by byte; a frame in two pieces is
    // answered once whole.
    const QByteArray request = hex(kHandshake);
    // The leading noise byte comes back as one step that is not a frame, while the three handshake
    // bytes wait for the rest of the frame.
    auto steps = radio.feed(hex("FF") + request.left(3));
    QCOMPARE(steps.size(), size_t(1));
    QVERIFY(!steps[0].isFrame);
    // The handshake is still incomplete after five bytes, so no step is produced at all.
    QVERIFY(radio.feed(request.mid(3, 2)).empty());
    // Completing the handshake gives exactly one step; the two bytes after it begin the next frame
    // and stay buffered without an answer.
    steps = radio.feed(request.mid(5) + hex("5203"));
    QCOMPARE(steps.size(), size_t(1));
    steps = radio.feed(hex("C808"));
    QCOMPARE(steps.size(), size_t(1));
    // Memory is fresh, so this read answer shows SimMemory's starting contents for the requested
    // place.
    QCOMPARE(steps[0].answer.toHex().toUpper(), "5703C808A032F2FFFFFFFFFF");
}

void TestRadioSim::faultOptionsParse() {
    QString error;
    // Repeated --fault flags add up: each sets its own field, and --once and --image are read
    // alongside them.
    const auto options = parseSimOptions(
        {"--fault", "slow=20", "--fault", "hangup-after=3", "--once", "--image", "x.img"}, &error);
    QVERIFY(options);
    QCOMPARE(options->faults.slowMs, 20);
    QCOMPARE(options->faults.hangupAfter, 3);
    QVERIFY(options->once);
    QCOMPARE(options->imagePath, "x.img");
    const auto writes = parseSimOptions({"--fault", "forget-writes", "--fault", "drop-write=3",
                                         "--fault", "bad-ack=4", "--fault", "miss-handshake=5",
                                         "--fault", "missed-handshakes=2"},
                                        &error);
    QVERIFY(writes);
    QCOMPARE(writes->faults.missHandshake, 5);
    QCOMPARE(writes->faults.missedHandshakes, 2);
    QVERIFY(writes->faults.forgetWrites);
    QCOMPARE(writes->faults.dropWrite, 3);
    QCOMPARE(writes->faults.badAck, 4);
    // Refused in turn: an unknown fault, a non-number value, a value on a fault that takes none,
    // --image with no path, a counted fault with no number, and a flag fault given a number. Each
    // must leave an error text.
    for (const QStringList& bad :
         {QStringList{"--fault", "loud"}, QStringList{"--fault", "slow=x"},
          QStringList{"--fault", "silent=1"}, QStringList{"--image"},
          QStringList{"--fault", "drop-write"}, QStringList{"--fault", "forget-writes=1"}}) {
        QVERIFY(!parseSimOptions(bad, &error));
        QVERIFY(!error.isEmpty());
    }
}

QTEST_GUILESS_MAIN(TestRadioSim)
#include "test_radio_sim.moc"

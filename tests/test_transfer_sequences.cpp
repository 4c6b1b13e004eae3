#include "codeplug/channel_table.h"
#include "i18n/language_library.h"
#include "radio/link_protocol.h"
#include "radio/serial_link.h"
#include "radio/transfer_sequences.h"
#include "sim/sim_options.h"
#include "support/problem_text.h"
#include "support/sim_transcript.h"
#include "support/simulated_radio.h"

#include <QtTest>
#include <memory>

using namespace vantrel;

namespace {
const VocabularyWords& english() {
    return vocabularyOf(Language::English);
}

// Channel 1: 145.00000 / 446.00625, tones 67.0 and D023N, low power, A off, B on.
const char kChannel1Frequencies[] = "0000501425066044";
const char kChannel1Tones[] = "70062380F4FFFFFF";

SimMemory programmedRadio() {
    SimMemory memory;
    memory.setBlock(0x0010, block(kChannel1Frequencies));
    memory.setBlock(0x0018, block(kChannel1Tones));
    // Channel 3: first frequency erased, the rest holding data.
    memory.setBlock(0x0030, block("FFFFFFFF25066044"));
    memory.setBlock(0x0038, block(kChannel1Tones));
    memory.setBlock(0x03E0, block("00400047FFFFFFFF")); // 400-470MHz
    return memory;
}

void setRow(ChannelTable& table, int row, const QStringList& cells) {
    for (int column = 1; column <= cells.size(); ++column)
        table.setCell(column, row, cells.at(column - 1));
}

QString hexOf(const QByteArray& bytes) {
    return QString::fromLatin1(bytes.toHex().toUpper());
}

// The reason a failed exchange gives beyond the link failure itself, in words.
QString reasonOf(const Result<>& outcome) {
    const Problem* reason = outcome ? nullptr : outcome.problem().reason();
    return reason ? describe(*reason) : QString();
}

// The two-digit address of a channel row's block in a command: "0010" .. "0108".
QString rowAddress(int row, int offset) {
    return QStringLiteral("%1").arg(0x10 * row + offset, 4, 16, QLatin1Char('0')).toUpper();
}

// A read, with short waits, of a radio that answers only its first stopAfter frames
// (-1: all). The radio stays until the end of the test: it may log the last frame a
// moment after the read returns.
struct StoppingRead {
    SimTranscript transcript;
    std::unique_ptr<SimulatedRadio> radio;

    Result<> run(const SimMemory& memory, int stopAfter) {
        SimFaults faults;
        faults.stopAfter = stopAfter;
        radio = std::make_unique<SimulatedRadio>(transcript.options(memory, faults));
        SerialLink link;
        if (const Result<> opened = link.open(radio->device()); !opened)
            return opened;
        RadioContent content;
        return readRadio(link, {english(), QLatin1Char('.')}, &content, {}, {300, 150});
    }
};

// Every frame of a whole read, in order.
QStringList readFrames() {
    QStringList frames{QStringLiteral("02515542746F7A"), QStringLiteral("06"),
                       QStringLiteral("5203E008"), QStringLiteral("06")};
    for (int row = 1; row <= 16; ++row)
        frames << QStringLiteral("52") + rowAddress(row, 0) + QStringLiteral("08")
               << QStringLiteral("06")
               << QStringLiteral("52") + rowAddress(row, 8) + QStringLiteral("08")
               << QStringLiteral("06");
    frames << QStringLiteral("5203C008") << QStringLiteral("06") << QStringLiteral("646F");
    return frames;
}
} // namespace

// The read, the write and the power exchanges, frame by frame against the simulated
// radio over a real serial port.
class TestTransferSequences : public QObject {
    Q_OBJECT
private slots:
    void readGoldenTranscript();
    void writeGoldenTranscript();
    void writeStopsAtABlockThatCannotBeSent_data();
    void writeStopsAtABlockThatCannotBeSent();
    void writeStopsAtABlockNotAcknowledged_data();
    void writeStopsAtABlockNotAcknowledged();
    void readSendsNothingAfterAFailedStep_data();
    void readSendsNothingAfterAFailedStep();
    void readKeepsOddValuesAsTheRadioHoldsThem();
    void readNamesTheChannelOfABadReply_data();
    void readNamesTheChannelOfABadReply();
    void aFailureSpeaksTheLanguageAppliedWhenShown();
    void calibrationReadAndWrite();
    void calibrationFailures();
    void calibrationWriteNotAcknowledged_data();
    void calibrationWriteNotAcknowledged();
};

void TestTransferSequences::readGoldenTranscript() {
    SimTranscript transcript;
    SimulatedRadio radio(transcript.options(programmedRadio()));
    QVERIFY2(radio.error().isEmpty(), qPrintable(radio.error()));
    SerialLink link;
    QVERIFY(link.open(radio.device()));
    QList<int> stages;
    RadioContent content;
    const Result<> outcome = readRadio(link, {english(), QLatin1Char(',')}, &content,
                                       [&stages](int percent) { stages << percent; });
    QVERIFY2(outcome, qPrintable(problemText(outcome)));

    // The end command is not awaited: the radio may log it a moment later.
    QTRY_COMPARE(transcript.hostFrames(), readFrames());

    QCOMPARE(content.band, QStringLiteral("400-470MHz"));
    const ChannelRow channel1{"145,00000", "67.0", "446,00625", "D023N", "Low", "OFF", "ON"};
    QCOMPARE(content.channels[0], channel1);
    QCOMPARE(content.channels[2], ChannelRow{}); // erased first frequency: empty row
    QCOMPARE(content.channels[15], ChannelRow{});
    QCOMPARE(content.options, (FunctionOptions::Indexes{2, 1, 4, 0, 1, 1, 1}));
    QCOMPARE(stages.first(), 0);
    QCOMPARE(stages.last(), 100);
    QCOMPARE(stages.size(), 1 + 1 + 1 + 16 + 1 + 1);
}

void TestTransferSequences::writeGoldenTranscript() {
    SimTranscript transcript;
    SimulatedRadio radio(transcript.options());
    ChannelTable table;
    setRow(table, 1, {"145.00000", "67.0", "446.00625", "D023N", "Low", "OFF", "ON"});
    const auto blocks = encodeWrite(table, {2, 1, 4, 0, 1, 1, 1}, QStringLiteral("400-470MHz"));
    QVERIFY2(blocks, qPrintable(problemText(blocks)));
    SerialLink link;
    QVERIFY(link.open(radio.device()));
    int last = -1;
    const Result<> outcome = writeRadio(link, *blocks, [&last](int percent) { last = percent; });
    QVERIFY2(outcome, qPrintable(problemText(outcome)));
    QCOMPARE(last, 100);

    const QString erased = QStringLiteral("FFFFFFFFFFFFFFFF");
    QStringList expected{QStringLiteral("02515542746F7A"), QStringLiteral("06")};
    for (int row = 1; row <= 16; ++row) {
        const bool first = row == 1;
        expected << QStringLiteral("57") + rowAddress(row, 0) + QStringLiteral("08") +
                        (first ? QLatin1String(kChannel1Frequencies) : erased)
                 << QStringLiteral("57") + rowAddress(row, 8) + QStringLiteral("08") +
                        (first ? QLatin1String(kChannel1Tones) : erased);
    }
    expected << QStringLiteral("5703C008FF02FF04FF00FFFF")
             << QStringLiteral("5703E00800400047FFFFFFFF") << QStringLiteral("646F");
    // The end command is not awaited: the radio may log it a moment later.
    QTRY_COMPARE(transcript.hostFrames(), expected);
    QCOMPARE(hexOf(radio.memory().mid(0x10, 16)),
             QLatin1String(kChannel1Frequencies) + QLatin1String(kChannel1Tones));
}

void TestTransferSequences::writeStopsAtABlockThatCannotBeSent_data() {
    QTest::addColumn<int>("block"); // 0..15 frequencies, 16..31 tones, 32 options, 33 band
    QTest::addColumn<QString>("digits");
    QTest::addColumn<int>("framesSent");
    QTest::newRow("frequency of channel 3, not hex") << 2 << "00005014250660XY" << 6;
    // Named as it is, though it looks like a placeholder of the message.
    QTest::newRow("frequency of channel 2, a percent sign") << 1 << "0000501425066%2" << 4;
    QTest::newRow("tones of channel 5, too short") << 20 << "7006" << 11;
    QTest::newRow("options, empty") << 32 << "" << 34;
    QTest::newRow("band, too long") << 33 << "00400047FFFFFFFF00" << 35;
}

// The radio's answer to the block before must not pass for the missing block's answer:
// the write stops with a message, sends nothing more and no end command.
void TestTransferSequences::writeStopsAtABlockThatCannotBeSent() {
    QFETCH(int, block);
    QFETCH(QString, digits);
    QFETCH(int, framesSent);
    const auto encoded =
        encodeWrite(ChannelTable(), FunctionOptions::ClearedIndexes, QStringLiteral("400-470MHz"));
    QVERIFY(encoded);
    WriteBlocks blocks = *encoded;
    QString* target = block < 16    ? &blocks.frequency[block]
                      : block < 32  ? &blocks.tone[block - 16]
                      : block == 32 ? &blocks.options
                                    : &blocks.band;
    *target = digits;
    SimTranscript transcript;
    SimulatedRadio radio(transcript.options());
    SerialLink link;
    QVERIFY(link.open(radio.device()));
    const QString reason = reasonOf(writeRadio(link, blocks, {}, {300, 150}));
    QVERIFY2(reason.contains(QStringLiteral("cannot be sent")) && reason.contains(digits),
             qPrintable(reason));
    QTest::qWait(50);
    QCOMPARE(transcript.hostFrames().size(), framesSent);
    QVERIFY(!transcript.hostFrames().contains(QStringLiteral("646F")));
}

void TestTransferSequences::writeStopsAtABlockNotAcknowledged_data() {
    QTest::addColumn<QString>("fault");
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("framesSent"); // the handshake, its acknowledge, the writes
    // Write frames: 2k-1 and 2k are the two blocks of channel k, 33 the options, 34 the
    // band. An answer missing after the second block of a row once let the 0x06 of
    // the first one pass for it.
    const QString frequency = QStringLiteral("The radio did not acknowledge the write of the "
                                             "frequency block.");
    const QString tone = QStringLiteral("The radio did not acknowledge the write of the "
                                        "squelch tone block.");
    QTest::newRow("no answer, first block of channel 1") << "drop-write=1"
                                                         << "Channel 1: " + frequency << 3;
    QTest::newRow("no answer, second block of channel 1") << "drop-write=2"
                                                          << "Channel 1: " + tone << 4;
    QTest::newRow("no answer, second block of channel 4") << "drop-write=8"
                                                          << "Channel 4: " + tone << 10;
    QTest::newRow("no answer, first block of channel 16") << "drop-write=31"
                                                          << "Channel 16: " + frequency << 33;
    QTest::newRow("no answer, options")
        << "drop-write=33"
        << "The radio did not acknowledge the write of the function options block." << 35;
    QTest::newRow("no answer, band")
        << "drop-write=34"
        << "The radio did not acknowledge the write of the model block." << 36;
    QTest::newRow("wrong answer, first block of channel 2") << "bad-ack=3"
                                                            << "Channel 2: " + frequency << 5;
    QTest::newRow("wrong answer, second block of channel 9") << "bad-ack=18"
                                                             << "Channel 9: " + tone << 20;
    QTest::newRow("wrong answer, options")
        << "bad-ack=33"
        << "The radio did not acknowledge the write of the function options block." << 35;
    QTest::newRow("wrong answer, band")
        << "bad-ack=34"
        << "The radio did not acknowledge the write of the model block." << 36;
}

// The write stops at once with a message naming the block: nothing more goes out, not
// even the end command.
void TestTransferSequences::writeStopsAtABlockNotAcknowledged() {
    QFETCH(QString, fault);
    QFETCH(QString, message);
    QFETCH(int, framesSent);
    QString error;
    const auto sim = parseSimOptions({QStringLiteral("--fault"), fault}, &error);
    QVERIFY2(sim, qPrintable(error));
    const auto blocks =
        encodeWrite(ChannelTable(), FunctionOptions::ClearedIndexes, QStringLiteral("400-470MHz"));
    QVERIFY(blocks);
    SimTranscript transcript;
    SimulatedRadio radio(transcript.options(SimMemory(), sim->faults));
    SerialLink link;
    QVERIFY(link.open(radio.device()));
    const Result<> outcome = writeRadio(link, *blocks, {}, {300, 150});
    QVERIFY(!outcome);
    QCOMPARE(reasonOf(outcome), message);
    QTest::qWait(50);
    QCOMPARE(transcript.hostFrames().size(), framesSent);
    QVERIFY(!transcript.hostFrames().contains(QStringLiteral("646F")));
}

void TestTransferSequences::readSendsNothingAfterAFailedStep_data() {
    QTest::addColumn<int>("stopAfter"); // frames the radio answers; -1: all
    QTest::addColumn<QString>("band");  // the band block's data
    QTest::addColumn<int>("sent");      // frames the host sends
    QTest::addColumn<bool>("answered");
    const QString band = QStringLiteral("00400047FFFFFFFF");
    QTest::newRow("handshake not acknowledged") << 1 << band << 2 << false;
    QTest::newRow("band not answered") << 2 << band << 3 << false;
    QTest::newRow("band unreadable: not acknowledged")
        << -1 << QStringLiteral("0040A047FFFFFFFF") << 3 << false;
    QTest::newRow("frequencies of channel 1 not acknowledged") << 5 << band << 6 << false;
    QTest::newRow("tones of channel 1 not answered") << 6 << band << 7 << false;
    QTest::newRow("tones of channel 1 not acknowledged") << 7 << band << 8 << false;
    QTest::newRow("options not answered") << 68 << band << 69 << false;
    // The answer to the last acknowledge is not examined.
    QTest::newRow("options not acknowledged") << 69 << band << 71 << true;
}

void TestTransferSequences::readSendsNothingAfterAFailedStep() {
    QFETCH(int, stopAfter);
    QFETCH(QString, band);
    QFETCH(int, sent);
    QFETCH(bool, answered);
    SimMemory memory = programmedRadio();
    memory.setBlock(0x03E0, block(band.toLatin1().constData()));
    StoppingRead read;
    QCOMPARE(bool(read.run(memory, stopAfter)), answered);
    QTRY_COMPARE(read.transcript.hostFrames(), readFrames().mid(0, sent));
    QTest::qWait(50);
    QCOMPARE(read.transcript.hostFrames().size(), sent);
}

// A DCS code with an 8 or a 9 and an option its list lacks do not fail the read: they
// come as the memory map gives them.
void TestTransferSequences::readKeepsOddValuesAsTheRadioHoldsThem() {
    SimMemory memory = programmedRadio();
    memory.setBlock(0x0018, block("90C80088F4FFFFFF")); // D890I, D800N
    memory.setBlock(0x03C0, block("FF02FF08FF05FFFF")); // time-out 8, voice 5
    SimTranscript transcript;
    SimulatedRadio radio(transcript.options(memory));
    SerialLink link;
    QVERIFY(link.open(radio.device()));
    RadioContent content;
    const Result<> outcome = readRadio(link, {english(), QLatin1Char('.')}, &content);
    QVERIFY2(outcome, qPrintable(problemText(outcome)));
    QCOMPARE(content.channels[0].cell(ChannelTable::Tone1), QStringLiteral("D890I"));
    QCOMPARE(content.channels[0].cell(ChannelTable::Tone2), QStringLiteral("D800N"));
    QCOMPARE(content.options, (FunctionOptions::Indexes{2, 1, 8, 5, 1, 1, 1}));
}

void TestTransferSequences::readNamesTheChannelOfABadReply_data() {
    QTest::addColumn<int>("address");
    QTest::addColumn<QString>("content");
    QTest::addColumn<int>("stopAfter");
    QTest::addColumn<QString>("message");
    QTest::newRow("tones of channel 1 never answered")
        << 0x0010 << kChannel1Frequencies << 6
        << "Channel 1: The radio did not answer the read of the squelch tone block.";
    QTest::newRow("unreadable frequency of channel 4")
        << 0x0040 << "1234567A25066044" << -1
        << "Channel 4: The radio sent a frequency that cannot be read";
    QTest::newRow("unreadable tone of channel 2")
        << 0x0028 << "7006A380F4FFFFFF" << -1
        << "Channel 2: The radio sent a squelch tone that cannot be read";
    QTest::newRow("letter in a DCS code of channel 2")
        << 0x0028 << "70062A80F4FFFFFF" << -1
        << "Channel 2: The radio sent a squelch tone that cannot be read";
}

void TestTransferSequences::readNamesTheChannelOfABadReply() {
    QFETCH(int, address);
    QFETCH(QString, content);
    QFETCH(int, stopAfter);
    QFETCH(QString, message);
    SimMemory memory = programmedRadio();
    memory.setBlock(address, block(content.toLatin1().constData()));
    if (address == 0x0028)
        memory.setBlock(0x0020, block(kChannel1Frequencies));
    StoppingRead read;
    const QString reason = reasonOf(read.run(memory, stopAfter));
    QVERIFY2(reason.startsWith(message), qPrintable(reason));
}

// A failure keeps the numbers of its texts, not words: one that happened while Chinese
// was applied reads in the language applied when it is shown, down to its reason and
// the field named in it.
void TestTransferSequences::aFailureSpeaksTheLanguageAppliedWhenShown() {
    const QStringList folders = {QStringLiteral(VANTREL_BIN_DIR)};
    const std::optional<LanguageLibrary> chineseTexts = LanguageLibrary::open("chinese", folders);
    const std::optional<LanguageLibrary> englishTexts = LanguageLibrary::open("english", folders);
    QVERIFY(chineseTexts && englishTexts);
    SimMemory memory = programmedRadio();
    memory.setBlock(0x0020, block(kChannel1Frequencies));
    memory.setBlock(0x0028, block("7006A380F4FFFFFF")); // the second tone is no tone
    SimTranscript transcript;
    SimulatedRadio radio(transcript.options(memory));
    SerialLink link;
    QVERIFY(link.open(radio.device()));
    loadProgramTexts(*chineseTexts);
    RadioContent read;
    const Result<> outcome = readRadio(link, {english(), QLatin1Char('.')}, &read, {}, {300, 150});
    QVERIFY(!outcome);

    loadProgramTexts(*englishTexts);
    QCOMPARE(
        problemText(outcome),
        QStringLiteral("The radio did not answer as expected.\n\n"
                       "Channel 2: The radio sent a squelch tone that cannot be read (A380)."));
    loadProgramTexts(*chineseTexts);
    QCOMPARE(reasonOf(outcome), QStringLiteral("信道 2：无法读取对讲机发来的亚音数据（A380）。"));
    loadProgramTexts(*englishTexts);
}

void TestTransferSequences::calibrationReadAndWrite() {
    SimTranscript transcript;
    SimulatedRadio radio(transcript.options()); // the factory block A0 32 F2
    SerialLink link;
    QVERIFY(link.open(radio.device()));
    const LinkWaits fast{300, 150};
    const PowerOutcome read = readCalibration(link, fast);
    QVERIFY2(read.result, qPrintable(problemText(read.result)));
    QVERIFY(read.handshakeOk);
    QCOMPARE(read.values, (Calibration{160, 50, 2}));

    const PowerOutcome written =
        writeCalibration(link, encodeCalibration(read.values).value(), fast);
    QVERIFY2(written.result, qPrintable(problemText(written.result)));
    QVERIFY(written.handshakeOk);
    QTRY_COMPARE(transcript.hostFrames(),
                 (QStringList{"02515542746F7A", "06", "5203C808", "646F", "02515542746F7A", "06",
                              "5703C808A032F2FFFFFFFFFF", "646F"}));
}

// A block reply that never came, and a block that cannot be sent.
void TestTransferSequences::calibrationFailures() {
    SimTranscript transcript;
    SimulatedRadio radio(transcript.options(
        SimMemory(), simWithFaults([](SimFaults& f) { f.stopAfter = 2; }).faults));
    SerialLink link;
    QVERIFY(link.open(radio.device()));
    const LinkWaits fast{300, 150};
    const PowerOutcome read = readCalibration(link, fast);
    QVERIFY(read.handshakeOk && !read.result);
    QCOMPARE(reasonOf(read.result),
             QStringLiteral("The radio did not answer the read of the power calibration block."));

    QTest::qWait(50);
    const int sent = transcript.hostFrames().size();
    const PowerOutcome written = writeCalibration(link, QStringLiteral("A032F2"), fast);
    QVERIFY(!written.result && !written.handshakeOk);
    QVERIFY2(reasonOf(written.result).contains(QStringLiteral("A032F2")),
             qPrintable(problemText(written.result)));
    QTest::qWait(50);
    QCOMPARE(transcript.hostFrames().size(), sent); // nothing went out, not even a handshake
}

void TestTransferSequences::calibrationWriteNotAcknowledged_data() {
    QTest::addColumn<QString>("fault");
    QTest::newRow("no answer") << "drop-write=1";
    QTest::newRow("wrong answer") << "bad-ack=1";
}

// The acknowledge of the opening must not pass for the block's: the write fails naming
// the block, and nothing follows the refused or unanswered block, not even the end
// command, as in every other write.
void TestTransferSequences::calibrationWriteNotAcknowledged() {
    QFETCH(QString, fault);
    QString error;
    const auto sim = parseSimOptions({QStringLiteral("--fault"), fault}, &error);
    QVERIFY2(sim, qPrintable(error));
    SimTranscript transcript;
    SimulatedRadio radio(transcript.options(SimMemory(), sim->faults));
    SerialLink link;
    QVERIFY(link.open(radio.device()));
    const QByteArray factory = radio.memory().mid(0x3C8, 8);
    const PowerOutcome written =
        writeCalibration(link, encodeCalibration({200, 40, 0}).value(), {300, 150});
    QVERIFY(written.handshakeOk && !written.result);
    QCOMPARE(reasonOf(written.result),
             QStringLiteral("The radio did not acknowledge the write of the power calibration "
                            "block."));
    QTRY_COMPARE(transcript.hostFrames(),
                 (QStringList{"02515542746F7A", "06", "5703C808C828F0FFFFFFFFFF"}));
    QTest::qWait(50);
    QVERIFY(!transcript.hostFrames().contains(QStringLiteral("646F")));
    QCOMPARE(radio.memory().mid(0x3C8, 8), factory);
}

QTEST_GUILESS_MAIN(TestTransferSequences)
#include "test_transfer_sequences.moc"

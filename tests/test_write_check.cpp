/*
 * Checks the comparison of what a write sent with what a radio reads back as holding. Each case
 * builds the sent blocks from one channel, a set of option indexes and a band, starts from a
 * read-back that matches them, changes one or more values, and checks the message `problemText`
 * makes of `checkWritten`'s result. The message names the first difference and counts the rest.
 * One case reads it in Chinese. One case runs a real write and read against a simulated radio that
 * acknowledges but keeps nothing.
 */
#include "codeplug/channel_table.h"
#include "i18n/language_library.h"
#include "radio/serial_link.h"
#include "radio/transfer_sequences.h"
#include "radio/write_check.h"
#include "support/problem_text.h"
#include "support/simulated_radio.h"

#include <QtTest>

using namespace vantrel;

namespace {

// Cells in table column order, from the first frequency to the last switch; channel 1 of every
// case.
const ChannelRow kChannel1{"145.00000", "67.0", "446.00625", "D023N", "Low", "OFF", "ON"};
const FunctionOptions::Indexes kOptions{2, 1, 4, 0, 1, 1, 1};
const QString kBand = QStringLiteral("400-470MHz");

// What the write sends: channel 1 as above, the rest erased.
WriteBlocks sentBlocks() {
    // Table row 1 becomes `channels[0]` on the read side and "Channel 1" in messages, and every
    // other row stays empty.
    ChannelTable table;
    for (int column = ChannelTable::Frequency1; column <= ChannelTable::SwitchB; ++column)
        table.setCell(column, 1, kChannel1.cell(column));
    // `value()` is taken unchecked; these fixed cells are expected to encode.
    return encodeWrite(table, kOptions, kBand).value();
}

// What a read of a radio that took the write gives, written out by hand.
RadioContent heldContent() {
    // Channels not set here stay empty, matching the erased rows that `sentBlocks` sends.
    RadioContent content;
    content.channels[0] = kChannel1;
    content.options = kOptions;
    content.band = kBand;
    return content;
}

} // namespace

// The comparison of what a write sent with what the radio holds afterwards.
class TestWriteCheck : public QObject {
    Q_OBJECT
private slots:
    void namesTheFirstDifference_data();
    void namesTheFirstDifference();
    void anErasedChannelOnlyComparesItsFirstFrequency();
    void fieldNamesInChinese();
    void aRadioThatForgetsTheWriteFailsTheCheck();
};

void TestWriteCheck::namesTheFirstDifference_data() {
    // Rows count from 1, as in the messages.
    QTest::addColumn<int>("row");       // 0: no channel changed
    QTest::addColumn<int>("column");    // of the channel table
    QTest::addColumn<QString>("holds"); // the cell as read back
    QTest::addColumn<int>("option");    // -1: no option changed
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("band"); // empty: the band as written
    QTest::addColumn<QString>("message");
    QTest::newRow("everything as written") << 0 << 0 << "" << -1 << 0 << ""
                                           << "";
    QTest::newRow("RX frequency") << 1 << 1 << "145.00500" << -1 << 0 << ""
                                  << "Channel 1, RX frequency: wrote 145.00000, the radio holds "
                                     "145.00500";
    QTest::newRow("RX tone") << 1 << 2 << "OFF" << -1 << 0 << ""
                             << "Channel 1, RX tone: wrote 67.0, the radio holds OFF";
    // An empty cell is written "(empty)" in the message.
    QTest::newRow("TX frequency") << 1 << 3 << "" << -1 << 0 << ""
                                  << "Channel 1, TX frequency: wrote 446.00625, the radio holds "
                                     "(empty)";
    QTest::newRow("TX tone") << 1 << 4 << "D023I" << -1 << 0 << ""
                             << "Channel 1, TX tone: wrote D023N, the radio holds D023I";
    QTest::newRow("power") << 1 << 5 << "High" << -1 << 0 << ""
                           << "Channel 1, power: wrote Low, the radio holds High";
    QTest::newRow("scan add") << 1 << 6 << "ON" << -1 << 0 << ""
                              << "Channel 1, scan add: wrote OFF, the radio holds ON";
    QTest::newRow("busy lock") << 1 << 7 << "OFF" << -1 << 0 << ""
                               << "Channel 1, busy lock: wrote ON, the radio holds OFF";
    // Channel 5 was sent erased, so its written value shows as "(empty)".
    QTest::newRow("a channel written erased holds one")
        << 5 << 1 << "146.00000" << -1 << 0 << ""
        << "Channel 5, RX frequency: wrote (empty), the radio holds 146.00000";
    // `kOptions` gives voice prompt entry 0, which the read-back here changes to 2.
    QTest::newRow("option") << 0 << 0 << "" << int(FunctionOptions::Voice) << 2 << ""
                            << "Option voice prompt: wrote entry 0, the radio holds entry 2";
    QTest::newRow("band") << 0 << 0 << "" << -1 << 0 << "136-174MHz"
                          << "Model: wrote 400-470MHz, the radio holds 136-174MHz";
    // Three differences, reported in the order channel, option, band: the channel is named and the
    // other two are counted as "2 more".
    QTest::newRow("a channel, an option and the band: the first and how many more")
        << 1 << 4 << "OFF" << int(FunctionOptions::Squelch) << 9 << "136-174MHz"
        << "Channel 1, TX tone: wrote D023N, the radio holds OFF (and 2 more)";
}

void TestWriteCheck::namesTheFirstDifference() {
    QFETCH(int, row);
    QFETCH(int, column);
    QFETCH(QString, holds);
    QFETCH(int, option);
    QFETCH(int, index);
    QFETCH(QString, band);
    QFETCH(QString, message);
    RadioContent readBack = heldContent();
    if (row > 0)
        readBack.channels[row - 1].setCell(column, holds);
    if (option >= 0)
        readBack.options[option] = index;
    if (!band.isEmpty())
        readBack.band = band;
    const Result<> checked = checkWritten(sentBlocks(), readBack);
    QCOMPARE(problemText(checked), message);
    // The problem's place carries the same 1-based channel number that the message shows.
    if (row > 0)
        QCOMPARE(checked.problem().place().channel, row);
}

// A channel sent without a first frequency reads back empty whatever its tone block
// held; a radio holding a channel there differs in that one cell only.
void TestWriteCheck::anErasedChannelOnlyComparesItsFirstFrequency() {
    WriteBlocks sent = sentBlocks();
    // Only the tone block of channel 3 (index 2), whose first frequency stays empty, is filled.
    sent.tone[2] = QStringLiteral("70062380F4FFFFFF");
    // Passing shows that the tone block of an erased channel is ignored.
    QVERIFY2(checkWritten(sent, heldContent()), "tone data of an erased channel");
    RadioContent readBack = heldContent();
    // Channel 3 now holds a full channel, but only its RX frequency is reported.
    readBack.channels[2] = kChannel1;
    QCOMPARE(problemText(checkWritten(sent, readBack)),
             QStringLiteral("Channel 3, RX frequency: wrote (empty), the radio holds 145.00000"));
}

void TestWriteCheck::fieldNamesInChinese() {
    // The language libraries are looked for in the build's output folder.
    const QStringList folders = {QStringLiteral(VANTREL_BIN_DIR)};
    const std::optional<LanguageLibrary> chineseTexts = LanguageLibrary::open("chinese", folders);
    const std::optional<LanguageLibrary> englishTexts = LanguageLibrary::open("english", folders);
    QVERIFY(chineseTexts && englishTexts);
    RadioContent readBack = heldContent();
    // One channel difference and the band below give "1 more" in the message.
    readBack.channels[0].setCell(ChannelTable::Tone1, QStringLiteral("OFF"));
    readBack.band = QStringLiteral("136-174MHz");
    const Result<> checked = checkWritten(sentBlocks(), readBack);
    loadProgramTexts(*chineseTexts);
    // The text is made while the Chinese texts are loaded. English is restored before the
    // comparison, so a failure leaves the later tests in English.
    const QString text = problemText(checked);
    loadProgramTexts(*englishTexts);
    QCOMPARE(text, QStringLiteral(
                       "信道 1 的接收亚音：写入的是“67.0”，对讲机中是“OFF”（另有 1 处不一致）。"));
}

// The radio acknowledges every block but keeps none: the write succeeds, the read
// back finds the difference.
void TestWriteCheck::aRadioThatForgetsTheWriteFailsTheCheck() {
    // The simulated radio answers each block as written and then discards it.
    SimulatedRadio radio(simWithFaults([](SimFaults& f) { f.forgetWrites = true; }));
    QVERIFY2(radio.error().isEmpty(), qPrintable(radio.error()));
    SerialLink link;
    QVERIFY(link.open(radio.device()));
    const WriteBlocks sent = sentBlocks();
    // Short link waits keep the test fast against the simulated radio.
    const LinkWaits fast{300, 150};
    const Result<> written = writeRadio(link, sent, {}, fast);
    QVERIFY2(written, qPrintable(problemText(written)));
    RadioContent readBack;
    // The read is decoded with the English vocabulary and '.' as the given separator.
    const Result<> read =
        readRadio(link, {vocabularyOf(Language::English), QLatin1Char('.')}, &readBack, {}, fast);
    QVERIFY2(read, qPrintable(problemText(read)));
    const QString text = problemText(checkWritten(sent, readBack));
    // Only the start is compared: the other cells that read back differently only change the count
    // after "and".
    QVERIFY2(text.startsWith(QStringLiteral(
                 "Channel 1, RX frequency: wrote 145.00000, the radio holds (empty) (and ")),
             qPrintable(text));
}

QTEST_GUILESS_MAIN(TestWriteCheck)
#include "test_write_check.moc"

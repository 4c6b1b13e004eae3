/*
 * Checks the codecs that turn the radio's memory blocks, held as strings of hex digits, into
 * channel-table cell texts and option indexes, and back again. Most checks come in pairs. A _data
 * slot lists rows of stored digits and expected text, and "!" or an empty string marks an expected
 * failure. The matching slot fetches each row, runs the codec and compares. Decoders get their
 * data behind the fixed header that reply() adds. The last tests cover encodeWrite, which builds
 * all write blocks from a whole table, and the image file format, where numberedImage gives every
 * block distinct bytes so that a lost or swapped block shows up.
 */
#include "codeplug/channel_table.h"
#include "codeplug/tone_list.h"
#include "memory_map/band_codec.h"
#include "memory_map/calibration_codec.h"
#include "memory_map/channel_flags_codec.h"
#include "memory_map/frequency_codec.h"
#include "memory_map/memory_blocks.h"
#include "memory_map/memory_map_messages.h"
#include "memory_map/options_codec.h"
#include "memory_map/radio_image.h"
#include "memory_map/tone_codec.h"
#include "support/problem_text.h"

#include <QtTest>

using namespace vantrel;

namespace {
// Fixed switch and power words passed to the codecs in place of a full vocabulary; flag and tone
// cells are compared against exactly these spellings.
const VocabularyWords kWords{QStringLiteral("Off"), QStringLiteral("High"), QStringLiteral("Low"),
                             QStringLiteral("On")};

// A channel row holding the given texts from the column on.
ChannelRow rowWith(int column, const QStringList& texts) {
    ChannelRow row;
    // Text i goes to column column + i, so rowWith(Frequency1, {a, b}) fills Frequency1 and the
    // column after it.
    for (int i = 0; i < texts.size(); ++i)
        row.setCell(column + i, texts.at(i));
    return row;
}

// A read reply: four header bytes, then the sixteen data digits.
QString reply(const QString& data) {
    // The data digits follow these eight header digits, so the positions the frequency decoder
    // takes count the header too.
    return QStringLiteral("52001008") + data;
}

// Both languages' vocabularies, used to show that Write matches the words of either.
const VocabularyWords& english() {
    return vocabularyOf(Language::English);
}
const VocabularyWords& chinese() {
    return vocabularyOf(Language::Chinese);
}

// cells[0] lands in column 1 and cells[6] in column 7; row 0 is left for headings.
void setRow(ChannelTable& table, int row, const QStringList& cells) {
    for (int column = 1; column <= cells.size(); ++column)
        table.setCell(column, row, cells.at(column - 1));
}
} // namespace

// The conversions between the radio's memory blocks and the texts the user edits.
class TestMemoryMap : public QObject {
    Q_OBJECT
private slots:
    // QtTest runs each slot ending in _data first to fill its rows, then the slot of the same name
    // once per row.
    void imageFileKeepsEveryByteAndRefusesTheRest_data();
    void imageFileKeepsEveryByteAndRefusesTheRest();
    void frequencyDecodes_data();
    void frequencyDecodes();
    void frequencyEncodes_data();
    void frequencyEncodes();
    void everyListedToneRoundTrips();
    void toneDecodes_data();
    void toneDecodes();
    void toneEncodes_data();
    void toneEncodes();
    void channelFlagsDecode_data();
    void channelFlagsDecode();
    void channelFlagsEncode_data();
    void channelFlagsEncode();
    void optionsDecode_data();
    void optionsDecode();
    void optionsRoundTrip();
    void optionsOutsideTheirListsDoNotEncode();
    void bandEncodes_data();
    void bandEncodes();
    void bandDecodes_data();
    void bandDecodes();
    void calibrationCodes_data();
    void calibrationCodes();
    void calibrationErrors();
    void writeRefusesWhatCannotBeEncoded_data();
    void writeRefusesWhatCannotBeEncoded();
    void wordsOfEitherLanguageWriteTheSameBlocks();
};

// Both frequencies sit in one eight-byte block as decimal digits with the byte order reversed:
// 00005014 read as the bytes 14 50 00 00 gives 145.00000, and 25066044 gives 446.00625. Position
// 15 picks the first half and 23 the second, eight digits apart.
void TestMemoryMap::frequencyDecodes_data() {
    QTest::addColumn<QString>("data");
    QTest::addColumn<int>("position");
    QTest::addColumn<QChar>("separator");
    QTest::addColumn<QString>("cell"); // "!" for a decode error
    const QString both = QStringLiteral("0000501425066044");
    QTest::newRow("145.00000") << both << 15 << QChar('.') << "145.00000";
    QTest::newRow("446.00625 second") << both << 23 << QChar('.') << "446.00625";
    QTest::newRow("comma separator") << both << 15 << QChar(',') << "145,00000";
    // An all-F half means no frequency and reads as an empty cell, while a half only partly F
    // fails like any other non-digit.
    QTest::newRow("erased") << "FFFFFFFF25066044" << 15 << QChar('.') << "";
    QTest::newRow("erased second") << "00005014FFFFFFFF" << 23 << QChar('.') << "";
    QTest::newRow("letter digit") << "0000501A25066044" << 15 << QChar('.') << "!";
    QTest::newRow("half erased") << "FFFF501425066044" << 15 << QChar('.') << "!";
    // The twelve data digits end before the second frequency would, so the read runs short.
    QTest::newRow("short reply") << "000050142506" << 23 << QChar('.') << "!";
}

void TestMemoryMap::frequencyDecodes() {
    QFETCH(QString, data);
    QFETCH(int, position);
    QFETCH(QChar, separator);
    QFETCH(QString, cell);
    // A failed decode must also yield a non-empty problem text, which the else branch checks.
    const auto decoded = decodeFrequency(reply(data), position, separator);
    QCOMPARE(decoded.ok(), cell != "!");
    if (decoded)
        QCOMPARE(decoded.value(), cell);
    else
        QVERIFY(!problemText(decoded).isEmpty());
}

// Encoding reverses the decode: three digits, a separator and five digits, with '.' or ',' stored
// alike, and an empty cell stored as erased; four decimals or a letter fail.
void TestMemoryMap::frequencyEncodes_data() {
    QTest::addColumn<QString>("cell");
    QTest::addColumn<QString>("stored"); // empty for an encode error
    QTest::newRow("145.00000") << "145.00000"
                               << "00005014";
    QTest::newRow("446.00625") << "446.00625"
                               << "25066044";
    QTest::newRow("comma writes the same") << "446,00625"
                                           << "25066044";
    QTest::newRow("empty is erased") << ""
                                     << "FFFFFFFF";
    QTest::newRow("too short") << "145.0000"
                               << "";
    QTest::newRow("letter") << "14x.00000"
                            << "";
}

void TestMemoryMap::frequencyEncodes() {
    QFETCH(QString, cell);
    QFETCH(QString, stored);
    // Frequency2 serves only as the column the encoder reads from the row.
    const ChannelRow row = rowWith(ChannelTable::Frequency2, {cell});
    QCOMPARE(encodeFrequency(row, ChannelTable::Frequency2).value_or(QString()), stored);
}

// Every tone offered to the user must encode to four digits and decode to the same text; the tone
// is named in the failure message.
void TestMemoryMap::everyListedToneRoundTrips() {
    for (const QString& tone : ToneList::tones()) {
        const auto stored =
            encodeTone(rowWith(ChannelTable::Tone1, {tone}), ChannelTable::Tone1, kWords.OffWord);
        QVERIFY2(stored && stored->size() == 4, qPrintable(tone));
        QCOMPARE(decodeTone(*stored, kWords.OffWord).value(), tone);
    }
}

// A tone is two bytes stored low byte first: 7006 reads as 0670, giving 67.0, and 1813 gives
// 131.8. A leading 8 nibble marks a normal DCS code and C an inverted one, so 2380 is D023N and
// 54C7, read as C754, is D754I. FFFF reads as the off word.
void TestMemoryMap::toneDecodes_data() {
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("text"); // "!" for a decode error
    QTest::newRow("67.0") << "7006"
                          << "67.0";
    QTest::newRow("131.8") << "1813"
                           << "131.8";
    QTest::newRow("D023N") << "2380"
                           << "D023N";
    QTest::newRow("D754I") << "54C7"
                           << "D754I";
    QTest::newRow("no tone") << "FFFF"
                             << "Off";
    QTest::newRow("lead 4 reads as below 100 Hz") << "6745"
                                                  << "56.7";
    QTest::newRow("letter in a CTCSS tone") << "7A06"
                                            << "!";
    // A code with an 8 or a 9 reads as it is stored: Write refuses it by name.
    QTest::newRow("8 in a DCS code") << "2880"
                                     << "D028N";
    QTest::newRow("0x8800") << "0088"
                            << "D800N";
    QTest::newRow("0xC890") << "90C8"
                            << "D890I";
    QTest::newRow("letter in a DCS code") << "2A80"
                                          << "!";
    // 0FC8 reads as C80F, and its F is not a digit.
    QTest::newRow("letter in an inverted code") << "0FC8"
                                                << "!";
    QTest::newRow("short") << "700"
                           << "!";
}

void TestMemoryMap::toneDecodes() {
    QFETCH(QString, stored);
    QFETCH(QString, text);
    const auto decoded = decodeTone(stored, kWords.OffWord);
    QCOMPARE(decoded.ok(), text != "!");
    if (decoded)
        QCOMPARE(decoded.value(), text);
}

// Blanks around the text are trimmed. Only an empty cell or the given off word in its exact case
// store FFFF. A CTCSS tone needs its decimal, and a DCS code needs octal digits.
void TestMemoryMap::toneEncodes_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("stored"); // empty for an encode error
    QTest::newRow("empty") << ""
                           << "FFFF";
    QTest::newRow("off word") << "Off"
                              << "FFFF";
    QTest::newRow("blanks around") << " 67.0 "
                                   << "7006";
    QTest::newRow("other language's off word") << "OFF"
                                               << "";
    QTest::newRow("no decimal") << "67"
                                << "";
    QTest::newRow("DCS not octal") << "D028N"
                                   << "";
    QTest::newRow("too long") << "1318.8"
                              << "";
}

void TestMemoryMap::toneEncodes() {
    QFETCH(QString, text);
    QFETCH(QString, stored);
    const ChannelRow row = rowWith(ChannelTable::Tone2, {text});
    QCOMPARE(encodeTone(row, ChannelTable::Tone2, kWords.OffWord).value_or(QString()), stored);
}

// The digit is the low digit of the flags byte. With its 4 bit set, the 8 bit gives High, the 2
// bit makes the middle cell On, and a clear 1 bit makes the last cell On: D (1101) reads High,
// Off, Off. The loop shows that a digit with the 4 bit clear reads Low, Off, On, whatever else it
// holds.
void TestMemoryMap::channelFlagsDecode_data() {
    QTest::addColumn<QChar>("digit");
    QTest::addColumn<QStringList>("cells");
    QTest::newRow("F4") << QChar('4') << QStringList{"Low", "Off", "On"};
    QTest::newRow("FF") << QChar('F') << QStringList{"High", "On", "Off"};
    QTest::newRow("FD") << QChar('D') << QStringList{"High", "Off", "Off"};
    QTest::newRow("F6") << QChar('6') << QStringList{"Low", "On", "On"};
    for (const char digit : {'0', '3', '8', 'B'})
        QTest::newRow(qPrintable(QStringLiteral("low digit %1").arg(digit)))
            << QChar(digit) << QStringList{"Low", "Off", "On"};
}

void TestMemoryMap::channelFlagsDecode() {
    QFETCH(QChar, digit);
    QFETCH(QStringList, cells);
    // The cells set beforehand must survive, and the three flags land from Power on, four columns
    // after Frequency1, leaving the two columns between empty.
    ChannelRow row = rowWith(ChannelTable::Frequency1, {"145.00000", "67.0"});
    decodeChannelFlags(digit, row, kWords);
    QCOMPARE(row,
             rowWith(ChannelTable::Frequency1, QStringList{"145.00000", "67.0", "", ""} + cells));
}

// The stored text is the whole flags byte with a high digit of F. Empty cells give the defaults
// FF. The last row shows that words not matching kWords exactly store as the opposite settings,
// not as the defaults.
void TestMemoryMap::channelFlagsEncode_data() {
    QTest::addColumn<QStringList>("cells");
    QTest::addColumn<QString>("stored");
    QTest::newRow("new channel defaults") << QStringList{"High", "On", "Off"} << "FF";
    QTest::newRow("all opposite") << QStringList{"Low", "Off", "On"} << "F4";
    QTest::newRow("high, off, on") << QStringList{"High", "Off", "On"} << "FC";
    QTest::newRow("all empty") << QStringList{"", "", ""} << "FF";
    QTest::newRow("words of another case") << QStringList{"HIGH", "on", "off"} << "F4";
}

void TestMemoryMap::channelFlagsEncode() {
    QFETCH(QStringList, cells);
    QFETCH(QString, stored);
    QCOMPARE(encodeChannelFlags(rowWith(ChannelTable::Power, cells), kWords), stored);
}

// From the rows: byte 1 holds the squelch, byte 3 the time-out and byte 5 the voice, each as one
// digit. Byte 0 carries the BatSave, PromptTone and AlarmKey bits, and a low digit below 8, as in
// F5, reads all three as 0. Byte 6 reads Scan as 1 only when it is FF.
void TestMemoryMap::optionsDecode_data() {
    using Indexes = FunctionOptions::Indexes;
    QTest::addColumn<QString>("data");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<Indexes>("indexes"); // Squelch BatSave TimeOut Voice PromptTone AlarmKey Scan
    QTest::newRow("fresh radio") << "FF02FF04FF00FFFF" << true << Indexes{2, 1, 4, 0, 1, 1, 1};
    QTest::newRow("all bits, scan on")
        << "FD09FF07FF04FEFF" << true << Indexes{9, 1, 7, 4, 0, 1, 0};
    QTest::newRow("byte 0 below 8") << "F503FF01FF02FFFF" << true << Indexes{3, 0, 1, 2, 0, 0, 1};
    QTest::newRow("byte 6 neither FF nor FE")
        << "F800FF00FF0012FF" << true << Indexes{0, 0, 0, 0, 0, 0, 0};
    QTest::newRow("erased block") << "FFFFFFFFFFFFFFFF" << false << Indexes{};
    // A digit its list lacks is kept: the options window flags it, Write refuses it.
    QTest::newRow("time-out 8 not in list")
        << "F800FF08FF00FFFF" << true << Indexes{0, 0, 8, 0, 0, 0, 1};
    QTest::newRow("voice 5 not in list")
        << "F800FF00FF05FFFF" << true << Indexes{0, 0, 0, 5, 0, 0, 1};
    QTest::newRow("voice 9 not in list")
        << "F800FF00FF09FEFF" << true << Indexes{0, 0, 0, 9, 0, 0, 0};
    // A digit field holding a letter fails the whole decode, unlike a digit its list lacks.
    QTest::newRow("letter in the time-out") << "F800FF0BFF00FFFF" << false << Indexes{};
    QTest::newRow("letter in the voice") << "F800FF00FF0AFFFF" << false << Indexes{};
    QTest::newRow("letter in the squelch") << "F80CFF00FF00FFFF" << false << Indexes{};
    QTest::newRow("short reply") << "F800FF00FF" << false << Indexes{};
}

void TestMemoryMap::optionsDecode() {
    QFETCH(QString, data);
    QFETCH(bool, ok);
    QFETCH(FunctionOptions::Indexes, indexes);
    const auto decoded = decodeOptions(reply(data));
    QCOMPARE(decoded.ok(), ok);
    if (ok)
        QVERIFY(decoded.value() == indexes);
    else
        QVERIFY(!problemText(decoded).isEmpty());
}

// Each case must encode to sixteen digits and decode back to itself. The two fixed strings pin the
// layout: all-zero indexes put F8 in byte 0 and FE in byte 6.
void TestMemoryMap::optionsRoundTrip() {
    const FunctionOptions::Indexes cases[] = {FunctionOptions::StartIndexes,
                                              {0, 0, 0, 0, 0, 0, 0},
                                              {9, 1, 7, 4, 1, 1, 1},
                                              {5, 0, 2, 3, 1, 0, 0}};
    for (const auto& indexes : cases) {
        const auto block = encodeOptions(indexes);
        QVERIFY(block);
        QCOMPARE(block.value().size(), 16);
        QVERIFY(decodeOptions(reply(*block)).value() == indexes);
    }
    QCOMPARE(encodeOptions(FunctionOptions::StartIndexes).value(), "FF02FF04FF00FFFF");
    QCOMPARE(encodeOptions({0, 0, 0, 0, 0, 0, 0}).value(), "F800FF00FF00FEFF");
}

void TestMemoryMap::optionsOutsideTheirListsDoNotEncode() {
    // For every field, one index below its list and one past its end both refuse to encode, with
    // the other fields at their start values.
    for (int field = 0; field < FunctionOptions::FieldCount; ++field) {
        FunctionOptions::Indexes indexes = FunctionOptions::StartIndexes;
        indexes[field] = -1;
        QVERIFY(!encodeOptions(indexes));
        indexes[field] = int(FunctionOptions::designEntries(field).size());
        QVERIFY(!encodeOptions(indexes));
    }
    // A value a read kept (voice 5) is refused naming the option and the value.
    FunctionOptions::Indexes read = FunctionOptions::StartIndexes;
    read[FunctionOptions::Voice] = 5;
    // problemText of the failed encode must name the option and the kept value.
    const QString message = problemText(encodeOptions(read));
    QVERIFY2(
        message.startsWith(QStringLiteral("The voice prompt setting holds 5, a value its list")),
        qPrintable(message));
}

// A band stores its two ends in tenths of a MHz, each as two bytes low byte first: 136 becomes
// 1360, stored 6013, and 174 becomes 1740, stored 4017, with the rest erased. Only the exact form
// NNN-NNNMHz encodes.
void TestMemoryMap::bandEncodes_data() {
    QTest::addColumn<QString>("band");
    QTest::addColumn<QString>("stored"); // empty for an encode error
    QTest::newRow("136-174MHz") << "136-174MHz"
                                << "60134017FFFFFFFF";
    QTest::newRow("400-470MHz") << "400-470MHz"
                                << "00400047FFFFFFFF";
    QTest::newRow("no band selected") << ""
                                      << "";
    QTest::newRow("not the form") << "136-174 MHz"
                                  << "";
    QTest::newRow("letter") << "1x6-174MHz"
                            << "";
}

void TestMemoryMap::bandEncodes() {
    QFETCH(QString, band);
    QFETCH(QString, stored);
    const auto encoded = encodeBand(band);
    QCOMPARE(encoded.ok(), !stored.isEmpty());
    if (encoded)
        QCOMPARE(encoded.value(), stored);
}

// Decoding keeps only whole MHz, so 65134917, read as 1365 and 1749, still gives 136-174MHz.
void TestMemoryMap::bandDecodes_data() {
    QTest::addColumn<QString>("data");
    QTest::addColumn<QString>("band"); // empty for a decode error
    QTest::newRow("136-174MHz") << "60134017FFFFFFFF"
                                << "136-174MHz";
    QTest::newRow("400-470MHz") << "00400047FFFFFFFF"
                                << "400-470MHz";
    QTest::newRow("100 kHz digit dropped") << "65134917FFFFFFFF"
                                           << "136-174MHz";
    QTest::newRow("erased") << "FFFFFFFFFFFFFFFF"
                            << "";
    QTest::newRow("short") << "601340"
                           << "";
}

void TestMemoryMap::bandDecodes() {
    QFETCH(QString, data);
    QFETCH(QString, band);
    const auto decoded = decodeBand(reply(data));
    QCOMPARE(decoded.ok(), !band.isEmpty());
    if (decoded)
        QCOMPARE(decoded.value(), band);
}

// High and low take bytes 0 and 1, and the level takes the low digit of byte 2 under an F: 160, 50
// and 2 store as A0, 32 and F2.
void TestMemoryMap::calibrationCodes_data() {
    QTest::addColumn<int>("high");
    QTest::addColumn<int>("low");
    QTest::addColumn<int>("level");
    QTest::addColumn<QString>("stored");
    QTest::newRow("factory") << 160 << 50 << 2 << "A032F2FFFFFFFFFF";
    QTest::newRow("0 and 255") << 0 << 255 << 0 << "00FFF0FFFFFFFFFF";
}

void TestMemoryMap::calibrationCodes() {
    QFETCH(int, high);
    QFETCH(int, low);
    QFETCH(int, level);
    QFETCH(QString, stored);
    const Calibration values{high, low, level};
    QCOMPARE(encodeCalibration(values).value(), stored);
    QVERIFY(decodeCalibration(reply(stored)).value() == values);
}

// High and low must each fit a byte, 0 to 255, and the level must be 0 to 2. A level digit of 3,
// an erased block or a short reply fail to decode.
void TestMemoryMap::calibrationErrors() {
    QVERIFY(!encodeCalibration({256, 0, 0}));
    QVERIFY(!encodeCalibration({0, -1, 0}));
    QVERIFY(!encodeCalibration({0, 0, 3}));
    QVERIFY(!decodeCalibration(reply("FFFFFFFFFFFFFFFF")));
    QVERIFY(!decodeCalibration(reply("A032F3FFFFFFFFFF")));
    QVERIFY(!decodeCalibration(reply("A032F")));
}

// Each row overwrites one cell of channel 2 in a row that otherwise writes. A column with a
// heading in row 0 is named by it, others by number. The accepted range is 100 to 550 MHz
// inclusive, as the lowest and highest rows show. An empty message marks a row that must write.
void TestMemoryMap::writeRefusesWhatCannotBeEncoded_data() {
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("band");
    QTest::addColumn<QString>("message"); // empty: written
    QTest::newRow("short frequency") << 1 << "145.0"
                                     << "136-174MHz"
                                     << "Channel 2, column 1";
    QTest::newRow("no tone") << 2 << "67"
                             << "136-174MHz"
                             << "Channel 2, column 2";
    QTest::newRow("named by its heading") << 3 << "12.5"
                                          << "136-174MHz"
                                          << "Channel 2, TX frequency: \"12.5\"";
    QTest::newRow("word of neither language") << 5 << "Hoch"
                                              << "136-174MHz"
                                              << "Channel 2, column 5";
    QTest::newRow("switch word in the power column") << 5 << "ON"
                                                     << "136-174MHz"
                                                     << "Channel 2, column 5";
    QTest::newRow("TX frequency above the radio's range")
        << 3 << "999.99999"
        << "136-174MHz"
        << "Channel 2, TX frequency: \"999.99999\" cannot be written to the radio, which "
           "tunes only 100 to 550 MHz.";
    QTest::newRow("RX frequency below the radio's range")
        << 1 << "099.99500"
        << "136-174MHz"
        << "Channel 2, column 1: \"099.99500\" cannot be written to the radio, which tunes";
    QTest::newRow("lowest frequency") << 1 << "100.00000"
                                      << "136-174MHz"
                                      << "";
    QTest::newRow("highest frequency") << 3 << "550.00000"
                                       << "136-174MHz"
                                       << "";
    QTest::newRow("DCS code with an 8, as read")
        << 4 << "D800N"
        << "136-174MHz"
        << "Channel 2, column 4: \"D800N\" cannot be written to the radio: a DCS code has only "
           "the digits 0 to 7.";
    QTest::newRow("no band selected") << 1 << "145.00000"
                                      << "" << describe(noBandSelected());
    // A band text not in the NNN-NNNMHz form is refused, and the message quotes it.
    QTest::newRow("band of another shape") << 1 << "145.00000"
                                           << "136-174"
                                           << "136-174";
}

void TestMemoryMap::writeRefusesWhatCannotBeEncoded() {
    QFETCH(int, column);
    QFETCH(QString, text);
    QFETCH(QString, band);
    QFETCH(QString, message);
    ChannelTable table;
    // Only Frequency2 gets a heading, so only that column's errors read "TX frequency".
    table.setCell(ChannelTable::Frequency2, 0, QStringLiteral("TX frequency"));
    setRow(table, 2, {"145.00000", "67.0", "", "", "High", "ON", "OFF"});
    table.setCell(column, 2, text);
    // The rows with an empty message write, which shows that ClearedIndexes encode. contains()
    // with an empty message holds for any text, so those rows rest on ok() alone.
    const auto blocks = encodeWrite(table, FunctionOptions::ClearedIndexes, band);
    QCOMPARE(blocks.ok(), message.isEmpty());
    QVERIFY2(problemText(blocks).contains(message), qPrintable(problemText(blocks)));
}

// The same two channels, once in English words and once with Chinese or differently cased words,
// must give the same tone blocks.
void TestMemoryMap::wordsOfEitherLanguageWriteTheSameBlocks() {
    ChannelTable inEnglish;
    ChannelTable mixed;
    setRow(inEnglish, 1, {"145.00000", english().OffWord, "", "", "High", "ON", "OFF"});
    setRow(inEnglish, 2, {"146.00000", "D754I", "", "", "Low", "OFF", "ON"});
    setRow(mixed, 1,
           {"145.00000", chinese().OffWord, "", "", chinese().HighWord, "ON", chinese().OffWord});
    setRow(mixed, 2, {"146.00000", "D754I", "", "", chinese().LowWord, chinese().OffWord, "ON"});
    const auto expected =
        encodeWrite(inEnglish, FunctionOptions::ClearedIndexes, QStringLiteral("136-174MHz"));
    const auto actual =
        encodeWrite(mixed, FunctionOptions::ClearedIndexes, QStringLiteral("136-174MHz"));
    QVERIFY(expected && actual);
    QCOMPARE(actual->tone, expected->tone);
    QCOMPARE(expected->tone[0], QStringLiteral("FFFFFFFFFFFFFFFF")); // high, A on, B off
    // Channel 2's tone block: D754I as 54C7, an empty TX tone as FFFF, then the flags F4 for Low,
    // Off, On, and the rest erased.
    QCOMPARE(expected->tone[1], QStringLiteral("54C7FFFFF4FFFFFF"));
}

// A full image: block n holds the bytes n, n+1, … so that every block differs.
RadioImage numberedImage() {
    RadioImage image;
    int n = 0;
    for (int address : RadioImage::addresses()) {
        QString reply = QStringLiteral("57000008");
        for (int i = 0; i < RadioImage::BlockSize; ++i)
            reply += QStringLiteral("%1").arg((n + i) & 0xFF, 2, 16, QLatin1Char('0')).toUpper();
        image.setReply(address, reply);
        ++n;
    }
    return image;
}

// encode() writes CRLF lines: a first line holding IMAGE 1, then one line per block, "address
// digits", in address order with upper-case digits, ending at 03E0. Each row but the first breaks
// one of these rules and must be refused.
void TestMemoryMap::imageFileKeepsEveryByteAndRefusesTheRest_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("read");
    const QByteArray good = numberedImage().encode();
    QTest::newRow("as written") << good << true;
    QTest::newRow("LF line ends") << QByteArray(good).replace("\r\n", "\n") << false;
    QTest::newRow("another first line") << QByteArray(good).replace("IMAGE 1", "IMAGE 2") << false;
    // Cuts from the last "03C0" on, losing that block's line and everything after it.
    QTest::newRow("a block missing") << good.left(good.lastIndexOf("03C0")) << false;
    QTest::newRow("lower-case digits") << QByteArray(good).replace("0A", "0a") << false;
    // XXXX holds 0010 aside so that the two addresses trade places.
    QTest::newRow("two blocks swapped") << QByteArray(good)
                                               .replace("0010 ", "XXXX ")
                                               .replace("0018 ", "0010 ")
                                               .replace("XXXX ", "0018 ")
                                        << false;
    QTest::newRow("more after the end") << good + "03E0 0000000000000000\r\n" << false;
}

void TestMemoryMap::imageFileKeepsEveryByteAndRefusesTheRest() {
    QFETCH(QByteArray, bytes);
    QFETCH(bool, read);
    const Result<RadioImage> image = RadioImage::parse(bytes, QStringLiteral("a.img"));
    // Every refused row gives the same problem, ImageUnreadable, whatever the rule it broke.
    QCOMPARE(image.ok(), read);
    if (!read) {
        QCOMPARE(image.problem().textId(), int(ProgramText::ImageUnreadable));
        return;
    }
    QVERIFY(image->isComplete());
    QVERIFY(*image == numberedImage());
    // A file that reads must give the same image and encode back to the very same bytes;
    // writeBlocks takes its band block from address 03E0.
    QCOMPARE(image->encode(), bytes);
    QCOMPARE(image->writeBlocks().band, numberedImage().blockDigits(0x03E0));
}

// Runs without a GUI application. The class is declared in this .cpp, so its moc output is
// included below.
QTEST_GUILESS_MAIN(TestMemoryMap)
#include "test_memory_map.moc"

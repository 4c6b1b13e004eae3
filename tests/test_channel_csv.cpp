/*
 * Tests that turn a channel table into CSV text and back. channelsToCsv either returns the bytes
 * or a problem naming the channel and column. channelsFromCsv fills a ChannelRows target, using
 * the decimal separator it is given for frequencies. Each *_data slot feeds rows to the slot of
 * the same name. Most import checks start from sentinel(), so a refused import can be shown to
 * leave the target exactly as it was.
 */
#include "file/channel_csv.h"
#include "support/problem_text.h"

#include <QtTest>

using namespace vantrel;

// The channel table as CSV: export, import and its checks.
class ChannelCsvTest : public QObject {
    Q_OBJECT
private slots:
    void exportThenImport_roundTrip();
    void exportHostileCell_readsBackOrRefuses_data();
    void exportHostileCell_readsBackOrRefuses();
    void import_acceptsSpreadsheetForms_data();
    void import_acceptsSpreadsheetForms();
    void importError_namesPlaceAndChangesNothing_data();
    void importError_namesPlaceAndChangesNothing();
};

namespace {

// Export writes this exact header with a CRLF ending, and import demands it first. Every expected
// CSV below is this header followed by data rows.
const QByteArray kHeader = "Channel,Frequency1,Tone1,Frequency2,Tone2,Power,SwitchA,SwitchB\r\n";

// Cells that differ from an empty table, to see that a failed import changed nothing.
ChannelRows sentinel() {
    ChannelRows cells;
    // Index 7 is channel 8, a row that no import test writes. Its presence or absence therefore
    // shows whether the target was touched.
    cells[7] = {"440.00000", "D754I", "", "OFF", "Low", "OFF", "ON"};
    return cells;
}

} // namespace

void ChannelCsvTest::exportThenImport_roundTrip() {
    ChannelRows cells;
    // The cells use the comma decimal separator and Chinese words. Export turns them into points
    // and the English words OFF, High, ON and Low, as the expected CSV shows.
    cells[0] = {"145,00000", "禁用", "145,00000", "88.5", "高功率", "启用", "禁用"};
    cells[4] = {"136,00625", "D023I", "", "禁用", "低功率", "禁用", "启用"};
    cells[15] = {"550,00000", "OFF", "100,00000", "254.1", "High", "ON", "ON"};
    // This row has no first frequency, so export skips it. The remaining rows are numbered index +
    // 1, giving channels 1, 5 and 16.
    cells[9] = {"", "88.5", "", "", "", "", ""}; // not a channel: not exported

    const Result<QByteArray> exported = channelsToCsv(cells);
    QVERIFY2(exported.ok(), qPrintable(problemText(exported)));
    const QByteArray csv = *exported;
    QCOMPARE(csv, kHeader + "1,145.00000,OFF,145.00000,88.5,High,ON,OFF\r\n"
                            "5,136.00625,D023I,,OFF,Low,OFF,ON\r\n"
                            "16,550.00000,OFF,100.00000,254.1,High,ON,ON\r\n");

    // The import starts from the sentinel, yet the expected table has no channel 8. So a
    // successful import replaces the whole table rather than merging into it.
    ChannelRows read = sentinel();
    // With ',' as the separator, import writes frequencies back as 145,00000 while the words stay
    // English. Row 15 was already in that form, so it reads back equal to itself.
    const Result<> result = channelsFromCsv(csv, QLatin1Char(','), read);
    QVERIFY2(result.ok(), qPrintable(problemText(result)));
    ChannelRows expected;
    expected[0] = {"145,00000", "OFF", "145,00000", "88.5", "High", "ON", "OFF"};
    expected[4] = {"136,00625", "D023I", "", "OFF", "Low", "OFF", "ON"};
    expected[15] = cells[15];
    QVERIFY(read == expected);
}

void ChannelCsvTest::exportHostileCell_readsBackOrRefuses_data() {
    QTest::addColumn<int>("column"); // of the table, 1..7
    QTest::addColumn<QString>("cell");
    QTest::addColumn<QByteArray>("field"); // as exported; empty: the export refuses
    QTest::addColumn<QString>("message");  // of the refusal; empty: the cell reads back
    QTest::addColumn<QString>("readBack");

    // The CSV column is the table column + 1, because CSV column 1 is the channel number. For
    // example, table column 2 (Tone1) is reported as column 3.
    const QString notTone = "Line 2, column %1: '%2' is not OFF or a tone of the tone list";
    // Export puts a quote mark before the leading '='. Because the cell also holds commas and
    // quotes, the field is wrapped in quotes and its inner quotes are doubled. Import keeps the
    // quote mark as part of the value, so the tone check refuses it.
    QTest::newRow("a formula in a tone cell")
        << 2 << "=HYPERLINK(\"http://x\",\"y\")"
        << QByteArray("\"'=HYPERLINK(\"\"http://x\"\",\"\"y\"\")\"")
        << notTone.arg(3).arg("'=HYPERLINK(\"http://x\",\"y\")") << "";
    QTest::newRow("plus in a power cell") << 5 << "+SUM(A1:A9)" << QByteArray("'+SUM(A1:A9)")
                                          << "Line 2, column 6: ''+SUM(A1:A9)' is not High or Low"
                                          << "";
    QTest::newRow("minus in a frequency cell")
        << 3 << "-5" << QByteArray("'-5")
        << "Line 2, column 4: ''-5' is not a frequency from 100.00000 to 550.00000 MHz"
        << "";
    QTest::newRow("at sign in a switch cell")
        << 6 << "@cmd" << QByteArray("'@cmd") << "Line 2, column 7: ''@cmd' is not ON or OFF"
        << "";
    // The quote mark goes before the blanks, so leading spaces do not let a formula through
    // unmarked.
    QTest::newRow("a formula after blanks")
        << 7 << "  =1" << QByteArray("'  =1") << "Line 2, column 8: ''  =1' is not ON or OFF"
        << "";
    QTest::newRow("a TAB before a formula")
        << 4 << "\t=1" << QByteArray("'\t=1") << notTone.arg(5).arg("'\t=1") << "";
    // A TAB before something that is not a formula gets no quote mark. Import drops the TAB, and
    // the tone reads back as D023N.
    QTest::newRow("a TAB before a valid tone is left alone")
        << 4 << "\tD023N" << QByteArray("\tD023N") << ""
        << "D023N";
    QTest::newRow("a comma is quoted")
        << 2 << "1,2" << QByteArray("\"1,2\"") << notTone.arg(3).arg("1,2") << "";
    const QString breaks =
        "Channel 1, %1: the cell holds a line break or a NUL character, which would break "
        "the CSV row";
    // CR, LF and NUL cannot be written into a row at all. Export refuses and names the channel and
    // the header word of the column. An empty field marks this case.
    QTest::newRow("CR inside") << 2 << "88.5\r=1" << QByteArray() << breaks.arg("Tone1") << "";
    QTest::newRow("CR first") << 7 << "\r=1" << QByteArray() << breaks.arg("SwitchB") << "";
    QTest::newRow("LF") << 1 << "145.00000\n2,146" << QByteArray() << breaks.arg("Frequency1")
                        << "";
    // The explicit length 6 keeps the NUL and the 'x' that follow it inside the string.
    QTest::newRow("NUL") << 5 << QString::fromUtf16(u"High\0x", 6) << QByteArray()
                         << breaks.arg("Power") << "";
}

// Whatever export writes, import reads back or refuses with a message naming the place.
void ChannelCsvTest::exportHostileCell_readsBackOrRefuses() {
    QFETCH(int, column);
    QFETCH(QString, cell);
    QFETCH(QByteArray, field);
    QFETCH(QString, message);
    QFETCH(QString, readBack);
    ChannelRows cells;
    cells[0] = {"145.00000", "OFF", "", "OFF", "High", "ON", "OFF"};
    // The data counts columns from 1; values counts from 0.
    cells[0].values[column - 1] = cell;

    const Result<QByteArray> csv = channelsToCsv(cells);
    if (field.isEmpty()) {
        QCOMPARE(problemText(csv), message);
        return;
    }
    QVERIFY2(csv.ok(), qPrintable(problemText(csv)));
    // Index 0 is the channel number, so row[column] is where the hostile cell's field lands.
    QList<QByteArray> row = {"1", "145.00000", "OFF", "", "OFF", "High", "ON", "OFF"};
    row[column] = field;
    QCOMPARE(*csv, kHeader + row.join(',') + "\r\n");

    ChannelRows read = sentinel();
    // With '.' as the separator, frequencies read back with points, just as they were exported.
    const Result<> result = channelsFromCsv(*csv, QLatin1Char('.'), read);
    if (!message.isEmpty()) {
        QCOMPARE(problemText(result), message);
        // The refusal must leave the sentinel unchanged.
        QVERIFY(read == sentinel());
        return;
    }
    QVERIFY2(result.ok(), qPrintable(problemText(result)));
    QCOMPARE(read[0].values[column - 1], readBack);
}

void ChannelCsvTest::import_acceptsSpreadsheetForms_data() {
    QTest::addColumn<QByteArray>("csv");
    QTest::addColumn<QStringList>("row");
    const QStringList plain = {"145.10000", "OFF", "145.10000", "D023N", "Low", "ON", "OFF"};
    // Trailing zeros may be missing, and are padded back to five decimals. Words match in any case
    // and are stored in their canonical form.
    QTest::newRow("trailing zeros dropped, lower-case words")
        << kHeader + "1,145.1,off,145.1000,d023n,low,on,Off\r\n"
        << plain;
    // A BOM is skipped. trimmed() removes the header's CRLF, so every line here ends in LF only.
    // Blank lines are ignored, as are spaces around quoted and unquoted fields.
    QTest::newRow("quotes, blanks, BOM, LF ends, blank lines")
        << "\xEF\xBB\xBF" + kHeader.trimmed() +
               "\n\n \"1\" ,\"145.1\",OFF, 145.10000 ,D023N,Low,ON,OFF\n\n"
        << plain;
    // There is no final line ending. Digits typed without the dot read as they do in the tone
    // selector: 885 gives 88.5 and 250 gives 250.3.
    QTest::newRow("tones read as typed in the tone selector")
        << kHeader + "1,145.1,885,145.1,250,Low,ON,OFF"
        << QStringList{"145.10000", "88.5", "145.10000", "250.3", "Low", "ON", "OFF"};
    // Both ends of the range, 100 and 550 MHz, are accepted and padded to five decimals.
    QTest::newRow("whole MHz at both ends of the range")
        << kHeader + "1,550,OFF,100,OFF,High,ON,OFF"
        << QStringList{"550.00000", "OFF", "100.00000", "OFF", "High", "ON", "OFF"};
}

void ChannelCsvTest::import_acceptsSpreadsheetForms() {
    QFETCH(QByteArray, csv);
    QFETCH(QStringList, row);
    ChannelRows cells;
    const Result<> result = channelsFromCsv(csv, QLatin1Char('.'), cells);
    QVERIFY2(result.ok(), qPrintable(problemText(result)));
    // Copying into a QStringList lets QCOMPARE print both rows when they differ.
    QCOMPARE(QStringList(cells[0].values.begin(), cells[0].values.end()), row);
}

void ChannelCsvTest::importError_namesPlaceAndChangesNothing_data() {
    QTest::addColumn<QByteArray>("csv");
    QTest::addColumn<QString>("message");
    const QByteArray good = "1,145.00000,OFF,145.00000,OFF,High,ON,OFF\r\n"
                            "2,146.00000,88.5,,D023N,Low,OFF,ON\r\n"
                            "3,147.00000,OFF,147.00000,OFF,High,ON,OFF\r\n";
    auto line5 = [&good](const QByteArray& row) -> QByteArray {
        return kHeader + good + row + "\r\n";
    };

    QTest::newRow("frequency shape")
        << line5("4,145.000001,OFF,,OFF,High,ON,OFF")
        << "Line 5, column 2: '145.000001' is not a frequency from 100.00000 to 550.00000 MHz";
    // With '.' as the separator, a comma frequency is refused even when the field is quoted.
    QTest::newRow("comma in a frequency")
        << line5("4,\"145,00000\",OFF,,OFF,High,ON,OFF")
        << "Line 5, column 2: '145,00000' is not a frequency from 100.00000 to 550.00000 MHz";
    QTest::newRow("below the range")
        << line5("4,99.99999,OFF,,OFF,High,ON,OFF")
        << "Line 5, column 2: '99.99999' is not a frequency from 100.00000 to 550.00000 MHz";
    QTest::newRow("above the range")
        << line5("4,145.00000,OFF,550.00001,OFF,High,ON,OFF")
        << "Line 5, column 4: '550.00001' is not a frequency from 100.00000 to 550.00000 MHz";
    QTest::newRow("no first frequency") << line5("4,,OFF,145.00000,OFF,High,ON,OFF")
                                        << "Line 5, column 2: a channel needs its first frequency";
    QTest::newRow("tone not in the list")
        << line5("4,145.00000,OFF,,88.6,High,ON,OFF")
        << "Line 5, column 5: '88.6' is not OFF or a tone of the tone list";
    // Digits that begin no tone in the list are refused, just like a tone that is missing from the
    // list.
    QTest::newRow("code digits no tone begins")
        << line5("4,145.00000,OFF,,000,High,ON,OFF")
        << "Line 5, column 5: '000' is not OFF or a tone of the tone list";
    QTest::newRow("empty tone") << line5("4,145.00000,,,OFF,High,ON,OFF")
                                << "Line 5, column 3: '' is not OFF or a tone of the tone list";
    QTest::newRow("Chinese word") << line5("4,145.00000,OFF,,OFF,高功率,ON,OFF")
                                  << "Line 5, column 6: '高功率' is not High or Low";
    QTest::newRow("switch word") << line5("4,145.00000,OFF,,OFF,High,ON,yes")
                                 << "Line 5, column 8: 'yes' is not ON or OFF";
    QTest::newRow("channel 17") << line5("17,145.00000,OFF,,OFF,High,ON,OFF")
                                << "Line 5, column 1: '17' is not a channel number from 1 to 16";
    QTest::newRow("channel 0") << line5("0,145.00000,OFF,,OFF,High,ON,OFF")
                               << "Line 5, column 1: '0' is not a channel number from 1 to 16";
    QTest::newRow("channel twice") << line5("2,145.00000,OFF,,OFF,High,ON,OFF")
                                   << "Line 5, column 1: channel 2 appears more than once";
    // The column reported is the first one missing or extra: 8 when a field is missing, 9 when
    // there is one too many.
    QTest::newRow("field missing")
        << line5("4,145.00000,OFF,,OFF,High,ON") << "Line 5, column 8: expected 8 fields, found 7";
    QTest::newRow("field too many") << line5("4,145.00000,OFF,,OFF,High,ON,OFF,x")
                                    << "Line 5, column 9: expected 8 fields, found 9";
    QTest::newRow("unclosed quote") << line5("4,145.00000,\"OFF,,OFF,High,ON,OFF")
                                    << "Line 5, column 3: a quoted field is not closed";
    // The wrong header is reported at column 2, the first field that differs from the expected
    // header.
    QTest::newRow("header") << QByteArray("Channel,Freq1\r\n") + good
                            << "Line 1, column 2: expected the header row "
                               "Channel,Frequency1,Tone1,Frequency2,Tone2,Power,SwitchA,SwitchB";
    QTest::newRow("empty file")
        << QByteArray()
        << "Line 1, column 1: expected the header row "
           "Channel,Frequency1,Tone1,Frequency2,Tone2,Power,SwitchA,SwitchB";
    // An invalid byte is reported against the whole line, at column 1, not at its field.
    QTest::newRow("not UTF-8") << kHeader + "1,145.00000,\xff,,OFF,High,ON,OFF\r\n"
                               << "Line 2, column 1: the line is not UTF-8 text";
    // A sequence cut off by the line's end was once dropped without a word.
    QTest::newRow("a cut sequence at a line's end")
        << kHeader + "1,145.00000,OFF,,OFF,High,ON,OFF\xe4\r\n2,146.00000,OFF,,OFF,High,ON,OFF\r\n"
        << "Line 2, column 1: the line is not UTF-8 text";
    QTest::newRow("a lone lead byte at the file's end")
        << kHeader + "1,145.00000,OFF,,OFF,High,ON,OFF\r\n2,146.00000,OFF,,OFF,High,ON,OFF\xc3"
        << "Line 3, column 1: the line is not UTF-8 text";
}

void ChannelCsvTest::importError_namesPlaceAndChangesNothing() {
    QFETCH(QByteArray, csv);
    QFETCH(QString, message);
    ChannelRows cells = sentinel();
    // The whole check is one comparison of the problem text, followed by proof that the target
    // kept the sentinel.
    QCOMPARE(problemText(channelsFromCsv(csv, QLatin1Char('.'), cells)), message);
    QVERIFY(cells == sentinel());
}

// The tests open no window, so a GUI-less application is enough.
QTEST_GUILESS_MAIN(ChannelCsvTest)
#include "test_channel_csv.moc"

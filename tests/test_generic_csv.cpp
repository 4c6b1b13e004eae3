#include "codeplug/cell_words.h"
#include "file/generic_csv.h"
#include "i18n/vocabulary.h"
#include "support/problem_text.h"

#include <QtTest>

using namespace vantrel;

Q_DECLARE_METATYPE(vantrel::ChannelRow)

// The generic channel CSV of amateur tools: each tone mode and duplex both ways.
class GenericCsvTest : public QObject {
    Q_OBJECT
private slots:
    void modes_importAndExportAlike_data();
    void modes_importAndExportAlike();
    void import_acceptsOtherToolsForms_data();
    void import_acceptsOtherToolsForms();
    void exportThenImport_changesNothing();
    void badLines_eachNamedWithLineAndColumn();
    void badLines_pastTwentyCounted();
    void moreThanSixteen_firstSixteenAndTheRestNamed();
    void locationsOutsideTheChannels_fileOrder();
    void export_refusesAToneOutsideTheList();
    void layoutIsToldByItsHeader();
};

namespace {

const QString kHeader = QStringLiteral(
    "Location,Name,Frequency,Duplex,Offset,Tone,rToneFreq,cToneFreq,DtcsCode,DtcsPolarity,"
    "RxDtcsCode,CrossMode,Mode,TStep,Skip,Power,Comment,URCALL,RPT1CALL,RPT2CALL,DVCODE");

// A generic line as our export writes it: the given columns over the values the
// export gives an unused column.
QString line(const QHash<QString, QString>& given) {
    const QHash<QString, QString> defaults = {{"Location", "1"},     {"Offset", "0.000000"},
                                              {"rToneFreq", "88.5"}, {"cToneFreq", "88.5"},
                                              {"DtcsCode", "023"},   {"DtcsPolarity", "NN"},
                                              {"RxDtcsCode", "023"}, {"CrossMode", "Tone->Tone"},
                                              {"Mode", "FM"},        {"TStep", "5.00"},
                                              {"Power", "High"}};
    QStringList fields;
    for (const QString& column : kHeader.split(QLatin1Char(',')))
        fields << given.value(column, defaults.value(column));
    return fields.join(QLatin1Char(','));
}

QByteArray csvOf(const QStringList& lines) {
    return (QStringList{kHeader} + lines).join(QStringLiteral("\r\n")).toUtf8() + "\r\n";
}

GenericCsvChannels imported(const QByteArray& csv) {
    const Result<GenericCsvChannels> read = channelsFromGenericCsv(csv, QLatin1Char('.'));
    if (!read)
        qWarning() << problemText(read);
    return read ? *read : GenericCsvChannels{};
}

} // namespace

void GenericCsvTest::modes_importAndExportAlike_data() {
    QTest::addColumn<QString>("generic");
    QTest::addColumn<ChannelRow>("channel"); // RX frequency, RX tone, TX frequency, TX tone, ...
    QTest::newRow("simplex") << line({{"Frequency", "146.520000"}})
                             << ChannelRow{"146.52000", "OFF", "146.52000", "OFF",
                                           "High",      "ON",  "OFF"};
    QTest::newRow("repeater +, Tone")
        << line({{"Frequency", "145.150000"},
                 {"Duplex", "+"},
                 {"Offset", "0.600000"},
                 {"Tone", "Tone"},
                 {"rToneFreq", "100.0"}})
        << ChannelRow{"145.15000", "OFF", "145.75000", "100.0", "High", "ON", "OFF"};
    QTest::newRow("repeater -, TSQL, low, skipped")
        << line({{"Frequency", "442.000000"},
                 {"Duplex", "-"},
                 {"Offset", "5.000000"},
                 {"Tone", "TSQL"},
                 {"cToneFreq", "151.4"},
                 {"Skip", "S"},
                 {"Power", "Low"}})
        << ChannelRow{"442.00000", "151.4", "437.00000", "151.4", "Low", "OFF", "OFF"};
    QTest::newRow("split")
        << line({{"Frequency", "145.000000"}, {"Duplex", "split"}, {"Offset", "435.006250"}})
        << ChannelRow{"145.00000", "OFF", "435.00625", "OFF", "High", "ON", "OFF"};
    QTest::newRow("receive only") << line({{"Frequency", "162.550000"}, {"Duplex", "off"}})
                                  << ChannelRow{"162.55000", "OFF", "", "OFF", "High", "ON", "OFF"};
    QTest::newRow("DTCS")
        << line({{"Frequency", "446.006250"}, {"Tone", "DTCS"}, {"DtcsCode", "754"}})
        << ChannelRow{"446.00625", "D754N", "446.00625", "D754N", "High", "ON", "OFF"};
    QTest::newRow("DTCS reversed both ways")
        << line({{"Frequency", "446.000000"},
                 {"Tone", "DTCS"},
                 {"DtcsCode", "023"},
                 {"DtcsPolarity", "RR"}})
        << ChannelRow{"446.00000", "D023I", "446.00000", "D023I", "High", "ON", "OFF"};
    QTest::newRow("DTCS reversed on receive")
        << line({{"Frequency", "446.000000"},
                 {"Tone", "DTCS"},
                 {"DtcsCode", "125"},
                 {"DtcsPolarity", "NR"}})
        << ChannelRow{"446.00000", "D125I", "446.00000", "D125N", "High", "ON", "OFF"};
    QTest::newRow("Tone->DTCS") << line({{"Frequency", "145.500000"},
                                         {"Tone", "Cross"},
                                         {"CrossMode", "Tone->DTCS"},
                                         {"rToneFreq", "67.0"},
                                         {"RxDtcsCode", "244"},
                                         {"DtcsPolarity", "NR"}})
                                << ChannelRow{"145.50000", "D244I", "145.50000", "67.0",
                                              "High",      "ON",    "OFF"};
    QTest::newRow("DTCS->Tone") << line({{"Frequency", "145.500000"},
                                         {"Tone", "Cross"},
                                         {"CrossMode", "DTCS->Tone"},
                                         {"DtcsCode", "244"},
                                         {"cToneFreq", "67.0"}})
                                << ChannelRow{"145.50000", "67.0", "145.50000", "D244N",
                                              "High",      "ON",   "OFF"};
    QTest::newRow("Tone->Tone") << line({{"Frequency", "145.500000"},
                                         {"Tone", "Cross"},
                                         {"rToneFreq", "67.0"},
                                         {"cToneFreq", "254.1"}})
                                << ChannelRow{"145.50000", "254.1", "145.50000", "67.0",
                                              "High",      "ON",    "OFF"};
    QTest::newRow("DTCS->DTCS") << line({{"Frequency", "145.500000"},
                                         {"Tone", "Cross"},
                                         {"CrossMode", "DTCS->DTCS"},
                                         {"DtcsCode", "031"},
                                         {"RxDtcsCode", "732"},
                                         {"DtcsPolarity", "RN"}})
                                << ChannelRow{"145.50000", "D732N", "145.50000", "D031I",
                                              "High",      "ON",    "OFF"};
    QTest::newRow("->Tone") << line({{"Frequency", "145.500000"},
                                     {"Tone", "Cross"},
                                     {"CrossMode", "->Tone"},
                                     {"cToneFreq", "100.0"}})
                            << ChannelRow{"145.50000", "100.0", "145.50000", "OFF",
                                          "High",      "ON",    "OFF"};
    QTest::newRow("->DTCS") << line({{"Frequency", "145.500000"},
                                     {"Tone", "Cross"},
                                     {"CrossMode", "->DTCS"},
                                     {"RxDtcsCode", "071"}})
                            << ChannelRow{"145.50000", "D071N", "145.50000", "OFF",
                                          "High",      "ON",    "OFF"};
    QTest::newRow("DTCS->") << line({{"Frequency", "145.500000"},
                                     {"Tone", "Cross"},
                                     {"CrossMode", "DTCS->"},
                                     {"DtcsCode", "071"},
                                     {"DtcsPolarity", "RN"}})
                            << ChannelRow{"145.50000", "OFF", "145.50000", "D071I",
                                          "High",      "ON",  "OFF"};
}

// Each line imports into the exact channel and exports back to the same columns.
void GenericCsvTest::modes_importAndExportAlike() {
    QFETCH(QString, generic);
    QFETCH(ChannelRow, channel);
    const GenericCsvChannels read = imported(csvOf({generic}));
    QCOMPARE(read.rows[0].values, channel.values);
    QVERIFY(!read.leftOut);

    ChannelRows rows;
    rows[0] = channel;
    const Result<QByteArray> exported = channelsToGenericCsv(rows);
    QVERIFY2(exported.ok(), qPrintable(problemText(exported)));
    QCOMPARE(QString::fromUtf8(*exported), QString::fromUtf8(csvOf({generic})));
}

void GenericCsvTest::import_acceptsOtherToolsForms_data() {
    QTest::addColumn<QString>("generic");
    QTest::addColumn<ChannelRow>("channel");
    const QString header = QStringLiteral("Location,Frequency,Duplex,Offset,Tone,rToneFreq,"
                                          "DtcsCode,DtcsPolarity,Skip,Power,Extra\r\n");
    QTest::newRow("few decimals, code without zeros, wattage")
        << header + "1,145.5,+,0.6,DTCS,,23,NN,,5.0W,x"
        << ChannelRow{"145.50000", "D023N", "146.10000", "D023N", "High", "ON", "OFF"};
    QTest::newRow("low wattage, lower case words")
        << header + "1,145.500000,-,0.600000,tone,88.50,,,s,2W,"
        << ChannelRow{"145.50000", "OFF", "144.90000", "88.5", "Low", "OFF", "OFF"};
    QTest::newRow("power word starting with L")
        << header + "1,145.500000,,,,,,,,L,"
        << ChannelRow{"145.50000", "OFF", "145.50000", "OFF", "Low", "ON", "OFF"};
    QTest::newRow("columns in another order, only the needed ones")
        << QStringLiteral("Frequency,Location\r\n430.025,1")
        << ChannelRow{"430.02500", "OFF", "430.02500", "OFF", "High", "ON", "OFF"};
}

void GenericCsvTest::import_acceptsOtherToolsForms() {
    QFETCH(QString, generic);
    QFETCH(ChannelRow, channel);
    const Result<GenericCsvChannels> read =
        channelsFromGenericCsv(generic.toUtf8(), QLatin1Char(','));
    QVERIFY2(read.ok(), qPrintable(problemText(read)));
    channel.values[0].replace(QLatin1Char('.'), QLatin1Char(','));
    channel.values[2].replace(QLatin1Char('.'), QLatin1Char(','));
    QCOMPARE(read->rows[0].values, channel.values);
}

// A codeplug in Chinese words, written with a comma, goes out and comes back as it was.
void GenericCsvTest::exportThenImport_changesNothing() {
    ChannelRows rows;
    rows[0] = {"145,15000", "禁用", "145,75000", "88.5", "高功率", "启用", "禁用"};
    rows[3] = {"446,00625", "D023I", "446,00625", "D023N", "低功率", "禁用", "禁用"};
    rows[7] = {"136,00000", "67.0", "", "禁用", "高功率", "启用", "禁用"};
    rows[15] = {"550,00000", "D754N", "100,00000", "254.1", "低功率", "启用", "禁用"};
    const Result<QByteArray> exported = channelsToGenericCsv(rows);
    QVERIFY2(exported.ok(), qPrintable(problemText(exported)));
    const GenericCsvChannels read = imported(*exported);
    ChannelRows english = read.rows;
    for (ChannelRow& row : english)
        for (int column : {0, 2})
            row.values[column].replace(QLatin1Char('.'), QLatin1Char(','));
    QVERIFY(carryWords(english, vocabularyOf(Language::Chinese)) == rows);
    QCOMPARE(*channelsToGenericCsv(read.rows), *exported);
}

void GenericCsvTest::badLines_eachNamedWithLineAndColumn() {
    const QByteArray csv = csvOf({
        line({{"Frequency", "145.000000"}}),
        line({{"Frequency", "999.000000"}}),
        line({{"Frequency", "145.000000"}, {"Tone", "TSQL"}, {"cToneFreq", "88.6"}}),
        line({{"Frequency", "145.000000"}, {"Duplex", "+"}, {"Offset", "500.000000"}}),
        line({{"Frequency", "145.000000"}, {"Tone", "DTCS"}, {"DtcsPolarity", "NX"}}),
        line({{"Frequency", "145.000000"}, {"Tone", "Cross"}, {"CrossMode", "Tone->Nothing"}}),
        line({{"Frequency", "145.000000"}, {"Duplex", "sideways"}}),
        line({{"Frequency", "145.000000"}, {"Tone", "Tone"}, {"rToneFreq", "88.5"}}),
    });
    const Result<GenericCsvChannels> read = channelsFromGenericCsv(csv, QLatin1Char('.'));
    QCOMPARE(problemText(read),
             QStringLiteral(
                 "Line 3, column 3: '999.000000' is not a frequency from 100.00000 to 550.00000 "
                 "MHz\n"
                 "Line 4, column 8: '88.6' is not OFF or a tone of the tone list\n"
                 "Line 5, column 5: '500.000000' does not give a transmit frequency from 100 to "
                 "550 MHz\n"
                 "Line 6, column 10: 'NX' is not a DCS polarity (NN, NR, RN or RR)\n"
                 "Line 7, column 12: 'Tone->Nothing' is not a cross mode such as Tone->DTCS\n"
                 "Line 8, column 4: 'sideways' is not a duplex of the generic channel CSV "
                 "(empty, +, -, split or off)"));
}

void GenericCsvTest::badLines_pastTwentyCounted() {
    QStringList lines;
    for (int i = 0; i < 23; ++i)
        lines << line({{"Frequency", "50.000000"}});
    const QString text = problemText(channelsFromGenericCsv(csvOf(lines), QLatin1Char('.')));
    QCOMPARE(text.count(QLatin1Char('\n')), 20);
    QVERIFY(text.contains(QStringLiteral("Line 21, column 3")));
    QVERIFY(!text.contains(QStringLiteral("Line 22,")));
    QVERIFY(text.endsWith(QStringLiteral("... and 3 more bad lines")));
}

void GenericCsvTest::moreThanSixteen_firstSixteenAndTheRestNamed() {
    QStringList lines;
    for (int location = 0; location < 18; ++location)
        lines << line({{"Location", QString::number(location)},
                       {"Frequency", QStringLiteral("%1.000000").arg(400 + location)}});
    const GenericCsvChannels read = imported(csvOf(lines));
    QCOMPARE(read.rows[0].values[0], QStringLiteral("400.00000"));
    QCOMPARE(read.rows[15].values[0], QStringLiteral("415.00000"));
    QVERIFY(read.leftOut);
    QCOMPARE(describe(*read.leftOut),
             QStringLiteral("The file holds 18 channels and the radio 16: locations 16, 17 were "
                            "left out"));
}

void GenericCsvTest::locationsOutsideTheChannels_fileOrder() {
    // Locations 1..16 keep their places; a location outside them puts all in file order.
    const GenericCsvChannels placed =
        imported(csvOf({line({{"Location", "9"}, {"Frequency", "145.000000"}}),
                        line({{"Location", "2"}, {"Frequency", "146.000000"}})}));
    QCOMPARE(placed.rows[8].values[0], QStringLiteral("145.00000"));
    QCOMPARE(placed.rows[1].values[0], QStringLiteral("146.00000"));
    QVERIFY(!placed.rows[0].exists());
    const GenericCsvChannels ordered =
        imported(csvOf({line({{"Location", "9"}, {"Frequency", "145.000000"}}),
                        line({{"Location", "20"}, {"Frequency", "146.000000"}})}));
    QCOMPARE(ordered.rows[0].values[0], QStringLiteral("145.00000"));
    QCOMPARE(ordered.rows[1].values[0], QStringLiteral("146.00000"));
    QVERIFY(!ordered.rows[8].exists());
    QVERIFY(!ordered.leftOut);
}

void GenericCsvTest::export_refusesAToneOutsideTheList() {
    ChannelRows rows;
    rows[2] = {"145.00000", "OFF", "145.00000", "D800N", "High", "ON", "OFF"};
    QCOMPARE(problemText(channelsToGenericCsv(rows)),
             QStringLiteral("Channel 3, TX tone: 'D800N' has no form in the generic channel CSV"));
}

void GenericCsvTest::layoutIsToldByItsHeader() {
    QVERIFY(isGenericCsv(csvOf({})));
    QVERIFY(isGenericCsv("\xEF\xBB\xBFlocation,FREQUENCY\n"));
    QVERIFY(!isGenericCsv("Channel,Frequency1,Tone1,Frequency2,Tone2,Power,SwitchA,SwitchB\r\n"));
    QVERIFY(!isGenericCsv("Frequency\n"));
}

QTEST_GUILESS_MAIN(GenericCsvTest)
#include "test_generic_csv.moc"

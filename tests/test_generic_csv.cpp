/*
 * Tests the generic channel CSV in both directions. genericCsvRows reads a file into rows that
 * carry their source line, location, name and either a channel or a reason, plus an optional note.
 * rowsOfLocations and landingChannels choose rows and their channels, importRows and
 * importFirstRows fill a ChannelRows table, and channelsToGenericCsv writes one back. The helpers
 * build input in the export's own form: line fills kHeader's columns, csvOf adds the header and
 * CRLF line ends, and rowsOf and imported read with a '.' separator. Round-trip tests compare the
 * export with that same input byte for byte.
 */
#include "codeplug/cell_words.h"
#include "codeplug/channel_table.h"
#include "file/generic_csv.h"
#include "file/generic_import.h"
#include "i18n/problem_text.h"
#include "i18n/vocabulary.h"
#include "support/problem_text.h"

#include <QtTest>

using namespace vantrel;

// ChannelRow is used as a QTest data column, which needs it registered as a metatype.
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
    void rowRules_data();
    void rowRules();
    void fixture_skipsTheBadRowsAndNamesThem();
    void reader_data();
    void reader();
    void locations_data();
    void locations();
    void landing_followsTheChoice();
    void moreThanSixteen_firstSixteenAndTheRestNamed();
    void locationsOutsideTheChannels_fileOrder();
    void export_refusesAToneOutsideTheList();
    void layoutIsToldByItsHeader();
};

namespace {

// This is the full column order the export writes, so a line built from it can be compared with
// exported text directly.
const QString kHeader = QStringLiteral(
    "Location,Name,Frequency,Duplex,Offset,Tone,rToneFreq,cToneFreq,DtcsCode,DtcsPolarity,"
    "RxDtcsCode,CrossMode,Mode,TStep,Skip,Power,Comment,URCALL,RPT1CALL,RPT2CALL,DVCODE");

// A generic line as our export writes it: the given columns over the values the
// export gives an unused column.
QString line(const QHash<QString, QString>& given) {
    // These are the values an exported row carries in columns its channel does not use, such as
    // the 88.5 tone frequencies when no tone is set.
    const QHash<QString, QString> defaults = {{"Location", "1"},     {"Offset", "0.000000"},
                                              {"rToneFreq", "88.5"}, {"cToneFreq", "88.5"},
                                              {"DtcsCode", "023"},   {"DtcsPolarity", "NN"},
                                              {"RxDtcsCode", "023"}, {"CrossMode", "Tone->Tone"},
                                              {"Mode", "FM"},        {"TStep", "5.00"},
                                              {"Power", "High"}};
    QStringList fields;
    // A column in neither hash, such as Name or Skip, falls back to QHash::value's default, an
    // empty string.
    for (const QString& column : kHeader.split(QLatin1Char(',')))
        fields << given.value(column, defaults.value(column));
    return fields.join(QLatin1Char(','));
}

QByteArray csvOf(const QStringList& lines) {
    // With no lines this yields the header alone followed by CRLF.
    return (QStringList{kHeader} + lines).join(QStringLiteral("\r\n")).toUtf8() + "\r\n";
}

// A failed read is only warned about and yields no rows, so the test then fails on its
// comparisons.
QList<GenericCsvRow> rowsOf(const QByteArray& csv, QChar separator = QLatin1Char('.')) {
    const Result<QList<GenericCsvRow>> read = genericCsvRows(csv, separator);
    if (!read)
        qWarning() << problemText(read);
    return read ? *read : QList<GenericCsvRow>{};
}

GenericImport imported(const QByteArray& csv) {
    return importFirstRows(rowsOf(csv));
}

QStringList texts(const QList<Problem>& problems) {
    QStringList lines;
    for (const Problem& problem : problems)
        lines << describe(problem);
    return lines;
}

QByteArray fixture(const char* name) {
    // A missing fixture reads as an empty array instead of stopping the test.
    QFile file(QStringLiteral(VANTREL_TEST_DATA "/csv/") + QLatin1String(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

void GenericCsvTest::modes_importAndExportAlike_data() {
    QTest::addColumn<QString>("generic");
    QTest::addColumn<ChannelRow>("channel"); // RX frequency, RX tone, TX frequency, TX tone, ...
    // An empty Duplex makes the transmit frequency equal to the receive one, and an empty Skip
    // leaves the sixth value ON.
    QTest::newRow("simplex") << line({{"Frequency", "146.520000"}})
                             << ChannelRow{"146.52000", "OFF", "146.52000", "OFF",
                                           "High",      "ON",  "OFF"};
    // With Duplex + the offset is added, so 145.15 + 0.6 gives 145.75000. In Tone mode rToneFreq
    // goes to the transmit tone only.
    QTest::newRow("repeater +, Tone")
        << line({{"Frequency", "145.150000"},
                 {"Duplex", "+"},
                 {"Offset", "0.600000"},
                 {"Tone", "Tone"},
                 {"rToneFreq", "100.0"}})
        << ChannelRow{"145.15000", "OFF", "145.75000", "100.0", "High", "ON", "OFF"};
    // TSQL puts cToneFreq on both sides, and 442 - 5 gives 437.00000. Skip S turns the sixth value
    // OFF.
    QTest::newRow("repeater -, TSQL, low, skipped")
        << line({{"Frequency", "442.000000"},
                 {"Duplex", "-"},
                 {"Offset", "5.000000"},
                 {"Tone", "TSQL"},
                 {"cToneFreq", "151.4"},
                 {"Skip", "S"},
                 {"Power", "Low"}})
        << ChannelRow{"442.00000", "151.4", "437.00000", "151.4", "Low", "OFF", "OFF"};
    // With split, Offset holds the transmit frequency itself, not a difference.
    QTest::newRow("split")
        << line({{"Frequency", "145.000000"}, {"Duplex", "split"}, {"Offset", "435.006250"}})
        << ChannelRow{"145.00000", "OFF", "435.00625", "OFF", "High", "ON", "OFF"};
    // Duplex off leaves the transmit frequency empty.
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
    // The first polarity letter belongs to transmit and the second to receive, so NR reverses only
    // the receive code, giving D125I there.
    QTest::newRow("DTCS reversed on receive")
        << line({{"Frequency", "446.000000"},
                 {"Tone", "DTCS"},
                 {"DtcsCode", "125"},
                 {"DtcsPolarity", "NR"}})
        << ChannelRow{"446.00000", "D125I", "446.00000", "D125N", "High", "ON", "OFF"};
    // Tone->DTCS sends rToneFreq and receives RxDtcsCode with the second polarity letter, so NR
    // gives D244I.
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
    // The default CrossMode from line() is Tone->Tone: rToneFreq is sent and cToneFreq received.
    QTest::newRow("Tone->Tone") << line({{"Frequency", "145.500000"},
                                         {"Tone", "Cross"},
                                         {"rToneFreq", "67.0"},
                                         {"cToneFreq", "254.1"}})
                                << ChannelRow{"145.50000", "254.1", "145.50000", "67.0",
                                              "High",      "ON",    "OFF"};
    // DTCS->DTCS sends DtcsCode with the first letter (R, so D031I) and receives RxDtcsCode with
    // the second (N, so D732N).
    QTest::newRow("DTCS->DTCS") << line({{"Frequency", "145.500000"},
                                         {"Tone", "Cross"},
                                         {"CrossMode", "DTCS->DTCS"},
                                         {"DtcsCode", "031"},
                                         {"RxDtcsCode", "732"},
                                         {"DtcsPolarity", "RN"}})
                                << ChannelRow{"145.50000", "D732N", "145.50000", "D031I",
                                              "High",      "ON",    "OFF"};
    // An empty side of the arrow leaves that side OFF.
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
    const GenericImport read = imported(csvOf({generic}));
    // Location 1 lands on the first channel.
    QCOMPARE(read.channels[0].values, channel.values);
    QVERIFY(read.notes.isEmpty());

    ChannelRows rows;
    rows[0] = channel;
    const Result<QByteArray> exported = channelsToGenericCsv(rows);
    QVERIFY2(exported.ok(), qPrintable(problemText(exported)));
    // The export must write back the defaults line() filled in, or the texts would differ.
    QCOMPARE(QString::fromUtf8(*exported), QString::fromUtf8(csvOf({generic})));
}

void GenericCsvTest::import_acceptsOtherToolsForms_data() {
    QTest::addColumn<QString>("generic");
    QTest::addColumn<ChannelRow>("channel");
    // This header has fewer columns, in another order, plus an unknown Extra column that must be
    // ignored.
    const QString header = QStringLiteral("Location,Frequency,Duplex,Offset,Tone,rToneFreq,"
                                          "DtcsCode,DtcsPolarity,Skip,Power,Extra\r\n");
    // 145.5 + 0.6 gives 146.10000. Code 23 is read as 023, and 5.0W is read as High.
    QTest::newRow("few decimals, code without zeros, wattage")
        << header + "1,145.5,+,0.6,DTCS,,23,NN,,5.0W,x"
        << ChannelRow{"145.50000", "D023N", "146.10000", "D023N", "High", "ON", "OFF"};
    // Words are read case-insensitively, "88.50" becomes the listed tone "88.5", "s" skips, and 2W
    // is read as Low.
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
    // Reading with ',' yields frequencies written with a comma, so the expected frequency columns
    // are converted to match. The tone values keep their '.'.
    const GenericImport read = importFirstRows(rowsOf(generic.toUtf8(), QLatin1Char(',')));
    QVERIFY2(read.skipped.isEmpty(), qPrintable(texts(read.skipped).join('\n')));
    channel.values[0].replace(QLatin1Char('.'), QLatin1Char(','));
    channel.values[2].replace(QLatin1Char('.'), QLatin1Char(','));
    QCOMPARE(read.channels[0].values, channel.values);
}

// A codeplug in Chinese words, written with a comma, goes out and comes back as it was.
void GenericCsvTest::exportThenImport_changesNothing() {
    ChannelRows rows;
    // The frequencies are written with a comma and the words are Chinese. Row 7 has no transmit
    // frequency.
    rows[0] = {"145,15000", "禁用", "145,75000", "88.5", "高功率", "启用", "禁用"};
    rows[3] = {"446,00625", "D023I", "446,00625", "D023N", "低功率", "禁用", "禁用"};
    rows[7] = {"136,00000", "67.0", "", "禁用", "高功率", "启用", "禁用"};
    rows[15] = {"550,00000", "D754N", "100,00000", "254.1", "低功率", "启用", "禁用"};
    const Result<QByteArray> exported = channelsToGenericCsv(rows);
    QVERIFY2(exported.ok(), qPrintable(problemText(exported)));
    // Reading back with '.' gives English words and '.' frequencies. These are changed back to
    // ',', and carryWords maps the words into Chinese before comparing.
    const GenericImport read = imported(*exported);
    ChannelRows english = read.channels;
    for (ChannelRow& row : english)
        for (int column : {0, 2})
            row.values[column].replace(QLatin1Char('.'), QLatin1Char(','));
    QVERIFY(carryWords(english, vocabularyOf(Language::Chinese)) == rows);
    // Exporting the re-imported English channels must give the same bytes, so the export does not
    // depend on the table's language or separator.
    QCOMPARE(*channelsToGenericCsv(read.channels), *exported);
}

void GenericCsvTest::rowRules_data() {
    QTest::addColumn<QString>("generic");
    // An empty reason means the row imports.
    QTest::addColumn<QString>("reason"); // empty: the row imports
    QTest::addColumn<QString>("note");
    QTest::addColumn<QString>("transmit"); // the TX frequency of an imported row
    QTest::newRow("FM") << line({{"Frequency", "145.000000"}}) << ""
                        << ""
                        << "145.00000";
    QTest::newRow("NFM, lower case") << line({{"Frequency", "145.000000"}, {"Mode", "nfm"}}) << ""
                                     << ""
                                     << "145.00000";
    QTest::newRow("no mode") << line({{"Frequency", "145.000000"}, {"Mode", ""}}) << ""
                             << ""
                             << "145.00000";
    QTest::newRow("AM") << line({{"Frequency", "121.500000"}, {"Mode", "AM"}})
                        << "mode AM; the radio is FM only"
                        << ""
                        << "";
    QTest::newRow("DV") << line({{"Frequency", "145.375000"}, {"Mode", "DV"}})
                        << "mode DV; the radio is FM only"
                        << ""
                        << "";
    QTest::newRow("DMR") << line({{"Frequency", "438.200000"}, {"Mode", "DMR"}})
                         << "mode DMR; the radio is FM only"
                         << ""
                         << "";
    QTest::newRow("WFM") << line({{"Frequency", "145.000000"}, {"Mode", "WFM"}})
                         << "mode WFM; the radio is FM only"
                         << ""
                         << "";
    // A negative offset is taken by its size with a note: 438.5 - 7.6 gives 430.90000.
    QTest::newRow("negative offset with -")
        << line({{"Frequency", "438.500000"}, {"Duplex", "-"}, {"Offset", "-7.6000"}}) << ""
        << "offset -7.6000 with duplex - read as 7.600000 MHz"
        << "430.90000";
    QTest::newRow("negative offset with +")
        << line({{"Frequency", "145.000000"}, {"Duplex", "+"}, {"Offset", "-0.6"}}) << ""
        << "offset -0.6 with duplex + read as 0.600000 MHz"
        << "145.60000";
    // With split a negative offset cannot be a frequency, so the row is refused, not noted.
    QTest::newRow("negative split is no frequency")
        << line({{"Frequency", "145.000000"}, {"Duplex", "split"}, {"Offset", "-435.0"}})
        << "'-435.0' does not give a transmit frequency from 100 to 550 MHz"
        << ""
        << "";
    // 545 + 10 gives 555, which is past 550, so the offset is blamed.
    QTest::newRow("transmit out of range after the offset")
        << line({{"Frequency", "545.000000"}, {"Duplex", "+"}, {"Offset", "10.000000"}})
        << "'10.000000' does not give a transmit frequency from 100 to 550 MHz"
        << ""
        << "";
    QTest::newRow("receive out of range")
        << line({{"Frequency", "999.000000"}})
        << "'999.000000' is not a frequency from 100.00000 to 550.00000 MHz"
        << ""
        << "";
    QTest::newRow("tone outside the list")
        << line({{"Frequency", "145.000000"}, {"Tone", "TSQL"}, {"cToneFreq", "88.6"}})
        << "'88.6' is not OFF or a tone of the tone list"
        << ""
        << "";
    QTest::newRow("bad polarity") << line({{"Frequency", "145.000000"},
                                           {"Tone", "DTCS"},
                                           {"DtcsPolarity", "NX"}})
                                  << "'NX' is not a DCS polarity (NN, NR, RN or RR)"
                                  << ""
                                  << "";
    QTest::newRow("bad duplex") << line({{"Frequency", "145.000000"}, {"Duplex", "sideways"}})
                                << "'sideways' is not a duplex of the generic channel CSV "
                                   "(empty, +, -, split or off)"
                                << ""
                                << "";
}

// Each row is judged alone: it imports, imports with a note, or is refused by name.
void GenericCsvTest::rowRules() {
    QFETCH(QString, generic);
    QFETCH(QString, reason);
    QFETCH(QString, note);
    QFETCH(QString, transmit);
    const QList<GenericCsvRow> rows = rowsOf(csvOf({generic}));
    QCOMPARE(rows.size(), 1);
    const GenericCsvRow& row = rows.first();
    QCOMPARE(row.line, 2);
    QCOMPARE(row.importable(), reason.isEmpty());
    QCOMPARE(row.reason ? describe(*row.reason) : QString(), reason);
    QCOMPARE(row.note ? describe(*row.note) : QString(), note);
    // The channel is only read when the row imports.
    if (row.importable())
        QCOMPARE(row.channel->cell(ChannelTable::Frequency2), transmit);
}

// The fixture shows each rule once: the bad rows are skipped and named with their
// location and line (a quoted line break makes a row two lines), the good ones come in
// in file order, the slips with a note.
void GenericCsvTest::fixture_skipsTheBadRowsAndNamesThem() {
    const QList<GenericCsvRow> rows = rowsOf(fixture("generic_rules.csv"));
    QCOMPARE(rows.size(), 9);
    QCOMPARE(rows.first().line, 2);
    QCOMPARE(rows.at(1).line, 4);
    const GenericImport read = importFirstRows(rows);
    // Four of the nine rows are refused, so five channels are filled. Their locations lie outside
    // 1..16, so they fill channels 0 to 4 in file order and channel 5 stays empty.
    QCOMPARE(read.count, 5);
    QCOMPARE(texts(read.skipped),
             QStringList({"location 103: mode AM; the radio is FM only (line 5)",
                          "location 104: mode DV; the radio is FM only (line 6)",
                          "location 105: mode DMR; the radio is FM only (line 7)",
                          "location 109: '99.9' is not OFF or a tone of the tone list (line 11)"}));
    QCOMPARE(texts(read.notes),
             QStringList(
                 {"location 102: offset -0.600000 with duplex - read as 0.600000 MHz (line 4)",
                  "location 108: offset -7.600000 with duplex - read as 7.600000 MHz (line 10)"}));
    QCOMPARE(read.channels[0].cell(ChannelTable::Frequency1), QStringLiteral("145.15000"));
    QCOMPARE(read.channels[1].cell(ChannelTable::Frequency2), QStringLiteral("144.75000"));
    QCOMPARE(read.channels[4].cell(ChannelTable::Tone1), QStringLiteral("D125N"));
    QVERIFY(!read.channels[5].exists());
}

void GenericCsvTest::reader_data() {
    QTest::addColumn<QByteArray>("csv");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QList<int>>("lines");
    QTest::newRow("CR only") << fixture("generic_cr_only.csv")
                             << QStringList{"Net", "Repeater", "Air"} << QList<int>{2, 3, 4};
    QTest::newRow("LF, quoted line break and quotes")
        << QByteArray("Location,Name,Frequency\n1,\"two\nlines\",145\n2,\"say \"\"hi\"\"\",146\n")
        << QStringList{"two\nlines", "say \"hi\""} << QList<int>{2, 4};
    QTest::newRow("CR LF inside quotes, blank line, no end")
        << QByteArray("Location,Name,Frequency\r\n1,\"a\r\nb\",145\r\n\r\n2,c,146")
        << QStringList{"a\nb", "c"} << QList<int>{2, 5};
    // An unclosed quote runs to the end of the file as a single field.
    QTest::newRow("quote never closed")
        << QByteArray("Location,Name,Frequency\n1,\"open,145\n2,x,146\n")
        << QStringList{"open,145\n2,x,146"} << QList<int>{2};
}

// Records after RFC 4180 with any line end; a row keeps the line it starts on.
void GenericCsvTest::reader() {
    QFETCH(QByteArray, csv);
    QFETCH(QStringList, names);
    QFETCH(QList<int>, lines);
    QVERIFY(isGenericCsv(csv));
    const QList<GenericCsvRow> rows = rowsOf(csv);
    QStringList readNames;
    QList<int> readLines;
    for (const GenericCsvRow& row : rows) {
        readNames << row.name;
        readLines << row.line;
    }
    QCOMPARE(readNames, names);
    QCOMPARE(readLines, lines);
}

void GenericCsvTest::locations_data() {
    QTest::addColumn<QString>("list");
    // An empty error means the list is accepted.
    QTest::addColumn<QStringList>("picked"); // locations of the rows picked, in order
    QTest::addColumn<QString>("error");
    QTest::newRow("ranges and single ones")
        << "3-5,1, 9" << QStringList{"3", "4", "5", "1", "9"} << "";
    // A typed location matches the file's "07" by number.
    QTest::newRow("leading zeros in the file") << "7" << QStringList{"07"} << "";
    // Choosing does not check importability, so the AM row can still be chosen.
    QTest::newRow("a row that cannot be imported is picked") << "8" << QStringList{"8"} << "";
    QTest::newRow("not a list") << "1-" << QStringList{}
                                << "'1-' is not a list of locations such as 1-5,12,58";
    QTest::newRow("backwards range")
        << "5-3" << QStringList{} << "'5-3' is not a list of locations such as 1-5,12,58";
    QTest::newRow("empty") << "" << QStringList{}
                           << "'' is not a list of locations such as 1-5,12,58";
    QTest::newRow("not in the file") << "1,42" << QStringList{} << "location 42 is not in the file";
    QTest::newRow("twice") << "1-3,2" << QStringList{} << "location 2 is named twice in the list";
    QTest::newRow("more than sixteen")
        << "1-17" << QStringList{} << "the list names 17 locations; the radio holds 16 channels";
}

void GenericCsvTest::locations() {
    QFETCH(QString, list);
    QFETCH(QStringList, picked);
    QFETCH(QString, error);
    QStringList lines;
    // Twenty rows: location 7 is written "07" and location 8 is in AM.
    for (int location = 1; location <= 20; ++location)
        lines << line({{"Location", location == 7 ? QString("07") : QString::number(location)},
                       {"Frequency", "145.000000"},
                       {"Mode", location == 8 ? QString("AM") : QString("FM")}});
    const QList<GenericCsvRow> rows = rowsOf(csvOf(lines));
    const Result<QList<int>> chosen = rowsOfLocations(rows, list);
    QCOMPARE(chosen ? QString() : describe(chosen.problem()), error);
    QStringList locations;
    // The chosen values are indexes into rows, mapped back to the location text as written in the
    // file.
    for (int index : chosen ? *chosen : QList<int>{})
        locations << rows.at(index).location;
    QCOMPARE(locations, picked);
}

// Picked rows land in the list's order on channels 1, 2, …, a refused one taking none;
// without a list, rows numbered 1..16 keep their numbers.
void GenericCsvTest::landing_followsTheChoice() {
    QStringList lines;
    // These make row indexes 0..3 for locations 22, 3, 5 and 9. The frequencies are 14(location %
    // 10), so 142, 143, 145 and 149 MHz.
    for (int location : {22, 3, 5, 9})
        lines << line({{"Location", QString::number(location)},
                       {"Frequency", QStringLiteral("14%1.000000").arg(location % 10)},
                       {"Mode", location == 5 ? QString("AM") : QString("FM")}});
    const QList<GenericCsvRow> rows = rowsOf(csvOf(lines));
    // The result gives one channel number per pick, counted from 1, with 0 for a refused row. So
    // row 3 gets 1, the AM row 2 gets 0, row 0 gets 2 and row 1 gets 3.
    QCOMPARE(landingChannels(rows, {3, 2, 0, 1}, Placement::InOrder), QList<int>({1, 0, 2, 3}));
    QCOMPARE(landingChannels(rows, {1, 3}, Placement::OwnNumbers), QList<int>({3, 9}));
    // Location 22 is outside 1..16, so own numbers fall back to list order, giving 1 and 2.
    QCOMPARE(landingChannels(rows, {0, 1}, Placement::OwnNumbers), QList<int>({1, 2}));
    // The AM row takes no channel, so location 9 (149) lands first and location 22 (142) second.
    const GenericImport read = importRows(rows, {3, 2, 0}, Placement::InOrder);
    QCOMPARE(read.count, 2);
    QCOMPARE(read.channels[0].cell(ChannelTable::Frequency1), QStringLiteral("149.00000"));
    QCOMPARE(read.channels[1].cell(ChannelTable::Frequency1), QStringLiteral("142.00000"));
    QVERIFY(!read.channels[2].exists());
}

void GenericCsvTest::moreThanSixteen_firstSixteenAndTheRestNamed() {
    QStringList lines;
    // Location 0 lies outside 1..16, so the 18 rows go in file order and only the first 16 fit.
    for (int location = 0; location < 18; ++location)
        lines << line({{"Location", QString::number(location)},
                       {"Frequency", QStringLiteral("%1.000000").arg(400 + location)}});
    const GenericImport read = imported(csvOf(lines));
    QCOMPARE(read.channels[0].values[0], QStringLiteral("400.00000"));
    QCOMPARE(read.channels[15].values[0], QStringLiteral("415.00000"));
    QCOMPARE(read.notes.size(), 1);
    QCOMPARE(describe(read.notes.first()),
             QStringLiteral("The file holds 18 channels and the radio 16: locations 16, 17 were "
                            "left out"));
}

void GenericCsvTest::locationsOutsideTheChannels_fileOrder() {
    // Locations 1..16 keep their places; a location outside them puts all in file order.
    const GenericImport placed =
        imported(csvOf({line({{"Location", "9"}, {"Frequency", "145.000000"}}),
                        line({{"Location", "2"}, {"Frequency", "146.000000"}})}));
    QCOMPARE(placed.channels[8].values[0], QStringLiteral("145.00000"));
    QCOMPARE(placed.channels[1].values[0], QStringLiteral("146.00000"));
    QVERIFY(!placed.channels[0].exists());
    // Location 20 is outside 1..16, so both rows go in file order. Two rows fit, so no note is
    // given.
    const GenericImport ordered =
        imported(csvOf({line({{"Location", "9"}, {"Frequency", "145.000000"}}),
                        line({{"Location", "20"}, {"Frequency", "146.000000"}})}));
    QCOMPARE(ordered.channels[0].values[0], QStringLiteral("145.00000"));
    QCOMPARE(ordered.channels[1].values[0], QStringLiteral("146.00000"));
    QVERIFY(!ordered.channels[8].exists());
    QVERIFY(ordered.notes.isEmpty());
}

void GenericCsvTest::export_refusesAToneOutsideTheList() {
    ChannelRows rows;
    rows[2] = {"145.00000", "OFF", "145.00000", "D800N", "High", "ON", "OFF"};
    // The message counts channels from 1, so rows[2] is Channel 3.
    QCOMPARE(problemText(channelsToGenericCsv(rows)),
             QStringLiteral("Channel 3, TX tone: 'D800N' has no form in the generic channel CSV"));
}

void GenericCsvTest::layoutIsToldByItsHeader() {
    // A header-only file is recognised, with names matched regardless of case and lines ended by
    // CR alone. A Frequency column without Location, or the channel table's own header, is not
    // taken.
    QVERIFY(isGenericCsv(csvOf({})));
    QVERIFY(isGenericCsv("\xEF\xBB\xBFlocation,FREQUENCY\n"));
    QVERIFY(!isGenericCsv("Channel,Frequency1,Tone1,Frequency2,Tone2,Power,SwitchA,SwitchB\r\n"));
    QVERIFY(!isGenericCsv("Frequency\n"));
    QVERIFY(isGenericCsv("Location,Frequency\r1,145\r"));
}

QTEST_GUILESS_MAIN(GenericCsvTest)
#include "test_generic_csv.moc"

/*
 * Checks channelsOutsideBand and listChannelsOutsideBand. The first takes channel rows and a band
 * text such as 136-174MHz and reports, by channel number, each RX and TX frequency outside the
 * band. The second turns that report into one line of text. rowsWith builds the rows from pairs of
 * frequency strings. The table covers limits that count as inside, blank cells, a comma as the
 * decimal separator, and texts or bands that do not parse, none of which is reported.
 */
#include "codeplug/band_check.h"

#include <QtTest>

using namespace vantrel;

namespace {
using Outside = QList<ChannelOutsideBand>;

// Row i gets the i-th pair, RX in Frequency1 and TX in Frequency2, and value() turns a missing
// element into an empty cell; row 0 is reported as channel 1.
ChannelRows rowsWith(const QList<QStringList>& channels) {
    ChannelRows rows;
    for (int i = 0; i < channels.size(); ++i) {
        rows[i].setCell(ChannelTable::Frequency1, channels[i].value(0));
        rows[i].setCell(ChannelTable::Frequency2, channels[i].value(1));
    }
    return rows;
}
} // namespace

// Lets QTest carry Outside in a data column and QFETCH read it back.
Q_DECLARE_METATYPE(Outside)

// The channels that lie outside the selected band, named before a write.
class TestBandCheck : public QObject {
    Q_OBJECT
private slots:
    void channelsOutsideTheBand_data();
    void channelsOutsideTheBand();
    void listForAMessage();
};

void TestBandCheck::channelsOutsideTheBand_data() {
    QTest::addColumn<QList<QStringList>>("channels"); // RX, TX from channel 1 on
    QTest::addColumn<QString>("band");
    QTest::addColumn<Outside>("outside");
    QTest::newRow("all inside, limits included")
        << QList<QStringList>{{"136.00000", "174.00000"}, {"145.50000", ""}} << "136-174MHz"
        << Outside{};
    // The blank second channel is skipped; channel 3 lists 446.00625 once although RX and TX both
    // hold it.
    QTest::newRow("RX outside") << QList<QStringList>{{"145.00000", "145.00000"},
                                                      {"", ""},
                                                      {"446.00625", "446.00625"}}
                                << "136-174MHz" << Outside{{3, {"446.00625"}}};
    QTest::newRow("TX outside, just above") << QList<QStringList>{{"174.00000", "174.00500"}}
                                            << "136-174MHz" << Outside{{1, {"174.00500"}}};
    // Each channel lists every frequency outside the band, RX before TX; channel 2's TX of 145 MHz
    // is inside, so only 135.99500 appears.
    QTest::newRow("both outside, different")
        << QList<QStringList>{{"400.00000", "480.00000"}, {"135.99500", "145.00000"}}
        << "136-174MHz" << Outside{{1, {"400.00000", "480.00000"}}, {2, {"135.99500"}}};
    QTest::newRow("another separator")
        << QList<QStringList>{{"446,00625", ""}} << "400-470MHz" << Outside{};
    QTest::newRow("no channel without a first frequency")
        << QList<QStringList>{{"", "446.00625"}} << "136-174MHz" << Outside{};
    QTest::newRow("text that is no frequency")
        << QList<QStringList>{{"14x", "145.0"}} << "136-174MHz" << Outside{};
    QTest::newRow("band of another shape")
        << QList<QStringList>{{"446.00625", ""}} << "136-174" << Outside{};
    QTest::newRow("no band") << QList<QStringList>{{"446.00625", ""}} << "" << Outside{};
}

void TestBandCheck::channelsOutsideTheBand() {
    QFETCH(QList<QStringList>, channels);
    QFETCH(QString, band);
    QFETCH(Outside, outside);
    QCOMPARE(channelsOutsideBand(rowsWith(channels), band), outside);
}

// Each channel is its number with its frequencies in parentheses, joined by ", " inside and
// between channels.
void TestBandCheck::listForAMessage() {
    const Outside outside{{3, {"446.00625"}}, {7, {"400.00000", "480.00000"}}};
    QCOMPARE(listChannelsOutsideBand(outside),
             QStringLiteral("3 (446.00625), 7 (400.00000, 480.00000)"));
}

QTEST_GUILESS_MAIN(TestBandCheck)
#include "test_band_check.moc"

/*
 * Tests ToneList, the list behind the tone selector: its fixed order of CTCSS tones followed by
 * DCS codes, the single off word that setOffWord puts at its head, and entryFor, which turns typed
 * text into an index into entries(), or a negative number when nothing matches.
 */
#include "codeplug/tone_list.h"

#include <QtTest>

using namespace vantrel;

// The tones the tone selector offers.
class ToneListTest : public QObject {
    Q_OBJECT
private slots:
    void tonesInOrder();
    void offWordStaysSingleAtHead();
    void entryFor_meansWhatWasTyped_data();
    void entryFor_meansWhatWasTyped();
};

void ToneListTest::tonesInOrder() {
    ToneList list;
    const QStringList& tones = list.entries();
    // 258 = 50 CTCSS tones at 0 to 49, 104 normal DCS codes at 50 to 153 and the same 104 inverted
    // at 154 to 257.
    QCOMPARE(tones.size(), 258);
    QCOMPARE(tones.first(), QStringLiteral("67.0"));
    QCOMPARE(tones.at(49), QStringLiteral("254.1"));
    QCOMPARE(tones.at(50), QStringLiteral("D023N"));
    QCOMPARE(tones.at(153), QStringLiteral("D754N"));
    QCOMPARE(tones.at(154), QStringLiteral("D023I"));
    QCOMPARE(tones.last(), QStringLiteral("D754I"));
    // A set as large as the list shows that no entry repeats.
    QCOMPARE(QSet<QString>(tones.begin(), tones.end()).size(), 258);
}

void ToneListTest::offWordStaysSingleAtHead() {
    ToneList list;
    list.setOffWord(QStringLiteral("禁用"));
    // Each call replaces the previous word rather than adding one, so after three calls only the
    // last stands at index 0 and the list has 259 entries.
    list.setOffWord(QStringLiteral("OFF"));
    list.setOffWord(QStringLiteral("禁用"));
    QCOMPARE(list.entries().size(), 259);
    QCOMPARE(list.entries().first(), QStringLiteral("禁用"));
    QCOMPARE(list.entries().count(QStringLiteral("禁用")), 1);
    QVERIFY(!list.entries().contains(QStringLiteral("OFF")));
    QCOMPARE(list.entries().at(1), QStringLiteral("67.0"));
}

void ToneListTest::entryFor_meansWhatWasTyped_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("entry"); // empty: none
    const QList<QPair<const char*, const char*>> cases = {
        {"OFF", "Off"},    {"of", "Off"},       {"88.5", "88.5"},   {"88.50", "88.5"},
        {"88,5", "88.5"},  {"100.00", "100.0"}, {"100", "100.0"},   {"250", "250.3"},
        {"1", "100.0"},    {"88", "88.5"},      {"88.", "88.5"},    {"885", "88.5"},
        {"1035", "103.5"}, {"670", "67.0"},     {"d023", "D023N"},  {"D023", "D023N"},
        {"023i", "D023I"}, {"d754i", "D754I"},  {" 97.4 ", "97.4"}, {"677", ""},
        {"259", ""},       {"000", ""},         {"999", ""},        {"D800N", ""},
        {"88.55", ""},     {"x", ""},           {"", ""},
    };
    for (const auto& [text, entry] : cases)
        QTest::addRow("'%s'", text) << QString::fromUtf8(text) << QString::fromUtf8(entry);
}

// The one reading of a typed or pasted tone: equal, then begun, then the digits of a
// CTCSS tone without its dot.
void ToneListTest::entryFor_meansWhatWasTyped() {
    QFETCH(QString, text);
    QFETCH(QString, entry);
    ToneList list;
    list.setOffWord(QStringLiteral("Off"));
    const int found = list.entryFor(text);
    QCOMPARE(found < 0 ? QString() : list.entries().at(found), entry);
}

QTEST_GUILESS_MAIN(ToneListTest)
#include "test_tone_list.moc"

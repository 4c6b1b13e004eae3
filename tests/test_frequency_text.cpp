/*
 * Checks that sendcell rewrites a typed frequency in a ChannelTable cell as five decimals with the
 * chosen separator, or leaves the text as typed and reports a problem. Each formatting case runs
 * once with '.' and once with ','. The refusal cases give their separator directly. The expected
 * values show the typed value raised to the nearest accepted step at or above it and held within
 * 100 to 550 MHz.
 */
#include "codeplug/channel_commit.h"
#include "codeplug/channel_table.h"
#include "codeplug/frequency_text.h"
#include "support/problem_text.h"

#include <QtTest>

using namespace vantrel;

// Formatting a typed frequency, with either decimal separator, exactly as written.
class FrequencyTextTest : public QObject {
    Q_OBJECT
private slots:
    // Rows come from one table of '.'-written cases, run once per separator, plus the
    // long-fraction and other-separator rows.
    void sendcell_formats_data();
    void sendcell_formats();
    void sendcell_refusesText_data();
    void sendcell_refusesText();
};

// The separator column is fed into sendcell, so the same case can expect "145.10000" or
// "145,10000".
void FrequencyTextTest::sendcell_formats_data() {
    QTest::addColumn<QChar>("separator");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("expected");
    // Read through the cases, an exact step stays as typed, and anything above a step rises to the
    // next one: 136.0063 is past 136.00625, so it becomes 136.01000. Values outside the range are
    // clamped, so 99 and -5 give 100 and 1234 gives 550.
    const QList<QPair<const char*, const char*>> cases = {
        {"145", "145.00000"},
        {"136.12", "136.12000"},
        {"136.1234", "136.12500"},
        {"136.126", "136.13000"},
        {"136.0063", "136.01000"},
        {"136.00625", "136.00625"},
        {"99", "100.00000"},
        {"1234", "550.00000"},
        {"550.00000", "550.00000"},
        {"136.1201", "136.12500"},
        {"438.57500", "438.57500"},
        {"145.1", "145.10000"},
        {"100", "100.00000"},
        {"-5", "100.00000"},
        {"549.99999", "550.00000"},
        {" 145.5 ", "145.50000"},
        // Decimals that binary floating point holds a hair low: never lowered to the
        // raster point below what was typed.
        {"100.1051", "100.10625"},
        {"100.1201", "100.12500"},
        {"136.0501", "136.05500"},
        // Decimals cut exactly, however many follow: no slack lifts them.
        {"136.0062999999", "136.00625"},
        {"136.00999999999999999999", "136.01000"},
        {"438.57499999999999", "438.57500"},
        {"1.4652e2", "146.52000"},
        {"14652e-2", "146.52000"},
        {"550.0000000001", "550.00000"},
        {"99.9999999999", "100.00000"},
        {"1e999999999999", "550.00000"},
        {"1e-999999999999", "100.00000"},
    };
    // More decimals than any exponent bound: still read as written.
    const QString longFraction = QStringLiteral("145.1") + QString(1500, QChar('0')) + "1";
    // Each case is rewritten for the separator in use, so exponent forms such as "1.4652e2" are
    // also tried as "1,4652e2".
    for (QChar separator : {QChar('.'), QChar(',')}) {
        for (const auto& [typed, expected] : cases) {
            QString in = QString::fromLatin1(typed).replace('.', separator);
            QString out = QString::fromLatin1(expected).replace('.', separator);
            QTest::addRow("'%s' -> %s", qPrintable(in), qPrintable(out)) << separator << in << out;
        }
        // The other decimal point is taken too: a frequency has no thousands separator.
        QTest::addRow("145.1 and 1500 zeros")
            << separator << QString(longFraction).replace('.', separator)
            << QStringLiteral("145") + separator + "10000";
        // The typed text uses the separator not chosen, and the output still uses the chosen one:
        // with ',', "136.5" becomes "136,50000".
        const QChar other = separator == QChar('.') ? QChar(',') : QChar('.');
        const QString out = QStringLiteral("136") + separator + QStringLiteral("50000");
        QTest::addRow("'136%s5' -> %s", qPrintable(QString(other)), qPrintable(out))
            << separator << QStringLiteral("136") + other + QStringLiteral("5") << out;
    }
}

// An empty problemText means sendcell succeeded, and the cell must then hold the formatted text,
// not the typed one.
void FrequencyTextTest::sendcell_formats() {
    QFETCH(QChar, separator);
    QFETCH(QString, typed);
    QFETCH(QString, expected);
    ChannelTable table;
    table.setCell(ChannelTable::Frequency1, 3, typed);
    QCOMPARE(problemText(sendcell(table, ChannelTable::Frequency1, 3, separator)), QString());
    QCOMPARE(table.cell(ChannelTable::Frequency1, 3), expected);
}

// A text holding both '.' and ',' is refused, because neither may be read as a thousands
// separator.
void FrequencyTextTest::sendcell_refusesText_data() {
    QTest::addColumn<QChar>("separator");
    QTest::addColumn<QString>("typed");
    QTest::newRow("letters") << QChar('.') << "abc";
    QTest::newRow("empty") << QChar('.') << "";
    QTest::newRow("two kinds of decimal point") << QChar(',') << "1,436.5";
    QTest::newRow("two separators") << QChar('.') << "136.5.1";
    QTest::newRow("separator alone") << QChar('.') << ".";
    QTest::newRow("word") << QChar(',') << "OFF";
}

// On refusal the message quotes the text as typed, and the cell keeps that text unchanged.
void FrequencyTextTest::sendcell_refusesText() {
    QFETCH(QChar, separator);
    QFETCH(QString, typed);
    ChannelTable table;
    table.setCell(ChannelTable::Frequency2, 16, typed);
    QCOMPARE(problemText(sendcell(table, ChannelTable::Frequency2, 16, separator)),
             QStringLiteral("'%1' is not a valid floating point value").arg(typed));
    QCOMPARE(table.cell(ChannelTable::Frequency2, 16), typed);
}

QTEST_GUILESS_MAIN(FrequencyTextTest)
#include "test_frequency_text.moc"

/*
 * Tests the main window's band selector through an app fixture. Each case starts the program from
 * an ini whose list holds three bands, the first and third alike, with the first selected. A
 * user's key press on the selector must ask one confirm question through a scripted prompter,
 * which records every box and returns the queued answer. SelectOrAddBand and wheel turns must ask
 * nothing. The checks compare the codeplug's band list, the selector widget and the window title.
 */
#include "app/main_window.h"
#include "codeplug/windows/options_window.h"
#include "i18n/stored_texts.h"
#include "support/app_controls.h"
#include "support/app_fixture.h"
#include "support/scripted_prompter.h"

#include <QComboBox>
#include <QWheelEvent>
#include <QtTest>

using namespace vantrel;

// The band selector: a pick by the user asks before clearing; the program's own
// selections and additions ask nothing.
class BandSelectionTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void options_startAndClearedValues();
    void bandChange_data();
    void bandChange();
    void wheelOverSelector_changesNothing();
    void selectOrAddBand_data();
    void selectOrAddBand();
    void addedBand_offeredAfterRestart();

private:
    void fillCodeplug(Codeplug& codeplug);
    AppFixture fixture_;
};

namespace {
// Every field differs from both the start values and the cleared values, so a test can tell
// untouched options from cleared ones.
const FunctionOptions::Indexes kEdited = {7, 0, 6, 3, 0, 0, 0};
}

// QtTest runs this before every test function and every data row. Stopping first means each
// start() reads this freshly written ini.
void BandSelectionTest::init() {
    fixture_.stop();
    fixture_.writeIni("[list1]\nlistcount=2\nlistnow=0\ncombo0=136-174MHz\ncombo1=400-470MHz\n"
                      "combo2=136-174MHz\n");
}

// Fills rows 1 to 16, so a clear shows on every row and not just one.
void BandSelectionTest::fillCodeplug(Codeplug& codeplug) {
    for (int row = 1; row <= 16; ++row)
        codeplug.channels.setCell(ChannelTable::Frequency1, row, QStringLiteral("145.00000"));
    codeplug.options.setIndexes(kEdited);
}

void BandSelectionTest::options_startAndClearedValues() {
    VantrelApp& app = fixture_.start();
    const FunctionOptions::Indexes start = {2, 1, 4, 0, 1, 1, 1};
    QCOMPARE(app.codeplug.options.indexes(), start);
    for (int field = 0; field < FunctionOptions::FieldCount; ++field) {
        QCOMPARE(optionList(app, field)->currentIndex(), start[field]);
        QVERIFY(!optionList(app, field)->isEditable());
    }
    // The shown texts are the list entries at indexes 4 and 1 of their fields.
    QCOMPARE(optionList(app, FunctionOptions::TimeOut)->currentText(), QStringLiteral("4分钟"));
    QCOMPARE(optionList(app, FunctionOptions::Scan)->currentText(), QStringLiteral("禁用"));

    fillCodeplug(app.codeplug);
    // The loop below requires the combo boxes to follow the cleared model with no further call
    // made on them.
    ClearCodeplug(app.codeplug.options, app.codeplug.channels);
    // Differs from start only in TimeOut, 3 instead of 4, so clearing does not simply restore the
    // start values.
    const FunctionOptions::Indexes cleared = {2, 1, 3, 0, 1, 1, 1};
    QCOMPARE(app.codeplug.options.indexes(), cleared);
    for (int field = 0; field < FunctionOptions::FieldCount; ++field)
        QCOMPARE(optionList(app, field)->currentIndex(), cleared[field]);
}

void BandSelectionTest::bandChange_data() {
    QTest::addColumn<bool>("answer");
    QTest::newRow("Cancel keeps the data and the band") << false;
    QTest::newRow("OK clears the data") << true;
}

void BandSelectionTest::bandChange() {
    QFETCH(bool, answer);
    VantrelApp& app = fixture_.start();
    fillCodeplug(app.codeplug);
    ScriptedPrompter prompter;
    // The one queued answer is taken by the single confirm box expected below.
    prompter.answers << answer;

    // Down moves the selector from index 0 (136-174MHz) to 1 (400-470MHz).
    QTest::keyClick(bandSelector(app), Qt::Key_Down); // a pick by the user

    QCOMPARE(prompter.boxes.size(), 1);
    QCOMPARE(prompter.boxes[0].kind, QStringLiteral("confirm"));
    QCOMPARE(prompter.boxes[0].caption, QStringLiteral("确认"));
    QCOMPARE(prompter.boxes[0].text, storedTexts().BandChangePrompt);
    QVERIFY(!prompter.boxes[0].text.isEmpty());
    // Cancel puts the band the channels were made for back into the selector.
    QCOMPARE(app.codeplug.bands.selectedIndex(), answer ? 1 : 0);
    QCOMPARE(bandSelector(app)->currentIndex(), answer ? 1 : 0);
    // Both titles carry the '*' mark, because fillCodeplug already changed the data before the
    // pick.
    QCOMPARE(app.Form1->windowTitle(), answer ? QStringLiteral("Vantrel [400-470MHz] *")
                                              : QStringLiteral("Vantrel [136-174MHz] *"));
    const ChannelTable& channels = app.codeplug.channels;
    for (int row = 1; row <= 16; ++row)
        QCOMPARE(channels.cell(ChannelTable::Frequency1, row).isEmpty(), answer);
    // Column 0 holds the row's number; clearing must leave "16" in row 16.
    QCOMPARE(channels.cell(0, 16), QStringLiteral("16"));
    const FunctionOptions::Indexes cleared = {2, 1, 3, 0, 1, 1, 1};
    QCOMPARE(app.codeplug.options.indexes(), answer ? cleared : kEdited);
}

// One wheel notch down (-120) is sent straight to the selector. No box may appear, index 0 must
// stay selected, and the title must stay without a band.
void BandSelectionTest::wheelOverSelector_changesNothing() {
    VantrelApp& app = fixture_.start();
    ScriptedPrompter prompter;
    QComboBox* selector = bandSelector(app);
    const QPoint centre = selector->rect().center();
    QWheelEvent wheel(centre, selector->mapToGlobal(centre), {}, {0, -120}, Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(selector, &wheel);
    QVERIFY(prompter.boxes.isEmpty());
    QCOMPARE(app.codeplug.bands.selectedIndex(), 0);
    QCOMPARE(app.Form1->windowTitle(), QStringLiteral("Vantrel"));
}

// Names match case-sensitively. A duplicate resolves to its first entry. An unmatched name is
// appended at index 3, raising the count from 3 to 4.
void BandSelectionTest::selectOrAddBand_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("selected");
    QTest::addColumn<int>("count");
    QTest::newRow("twice in the list: the first") << "136-174MHz" << 0 << 3;
    QTest::newRow("once in the list") << "400-470MHz" << 1 << 3;
    QTest::newRow("other case is another band") << "400-470mhz" << 3 << 4;
    QTest::newRow("new band appended") << "350-390MHz" << 3 << 4;
}

void BandSelectionTest::selectOrAddBand() {
    QFETCH(QString, name);
    QFETCH(int, selected);
    QFETCH(int, count);
    VantrelApp& app = fixture_.start();
    // Starting on index 2, the second "136-174MHz", proves the duplicate case moves to index 0 and
    // does not keep the matching entry already selected.
    app.codeplug.bands.select(2);
    ScriptedPrompter prompter;
    app.codeplug.bands.SelectOrAddBand(name);
    QVERIFY(prompter.boxes.isEmpty()); // not a band change: no question
    QCOMPARE(bandSelector(app)->count(), count);
    QCOMPARE(bandSelector(app)->currentIndex(), selected);
    QCOMPARE(bandSelector(app)->currentText(), name);
}

// The band added before the stop must come back as the last entry and the selection after a fresh
// start.
void BandSelectionTest::addedBand_offeredAfterRestart() {
    fixture_.start().codeplug.bands.SelectOrAddBand(QStringLiteral("400-480MHz"));
    fixture_.stop();
    VantrelApp& app = fixture_.start();
    QCOMPARE(app.codeplug.bands.entries().last(), QStringLiteral("400-480MHz"));
    QCOMPARE(bandSelector(app)->currentText(), QStringLiteral("400-480MHz"));
}

QTEST_MAIN(BandSelectionTest)
#include "test_band_selection.moc"

/*
 * Drives the whole app against a simulated radio to check values a radio can hold but Write cannot
 * send. A read of a prepared memory must show them flagged in the channel grid and the options
 * window, with reasons that follow the language. Write must refuse each one by name and send
 * nothing until all are corrected. A channel outside the selected band must raise a confirmation
 * whose answer decides whether anything is sent. init gives each test a new fixture and scripted
 * prompter, and press opens a transfer dialog, clicks its button and waits for the transfer to
 * end.
 */
#include "codeplug/codeplug.h"
#include "codeplug/windows/channel_editor_window.h"
#include "codeplug/windows/channel_grid.h"
#include "radio/windows/read_dialog.h"
#include "radio/windows/write_dialog.h"
#include "support/app_controls.h"
#include "support/app_fixture.h"
#include "support/scripted_prompter.h"
#include "support/sim_transcript.h"
#include "support/simulated_radio.h"

#include <QAbstractItemView>
#include <QBrush>
#include <QComboBox>
#include <QPushButton>
#include <QtTest>

using namespace vantrel;

namespace {

// Channel 1: 145.00000 / 145.00000, tones 67.0 and D800N (stored 0x8800); voice 5; band
// 136-174MHz.
SimMemory oddRadio() {
    // Block 0x0010 holds channel 1's two frequencies, 0x0018 its tones and flags byte, and 0x03C0
    // the options, whose byte 5 holds a voice of 5 that its list lacks.
    SimMemory memory;
    memory.setBlock(0x0010, block("0000501400005014"));
    memory.setBlock(0x0018, block("70060088F4FFFFFF"));
    memory.setBlock(0x03C0, block("FF02FF04FF05FFFF"));
    return memory;
}

// The dark red of a flagged value's text.
bool isFlagRed(const QColor& color) {
    // Strong red with little green or blue; the grid check in the read test uses the same bounds.
    return color.red() > 100 && color.green() < 50 && color.blue() < 50;
}

} // namespace

// Values a radio may hold that Write cannot send: read, shown flagged in the channel
// grid and the options window, and refused by Write by name; and the question about
// channels outside the band.
class TestOddValues : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void readShowsOddValuesFlaggedInEitherLanguage();
    void writeRefusesOddValuesByName();
    void writeAsksAboutChannelsOutsideTheBand_data();
    void writeAsksAboutChannelsOutsideTheBand();

private:
    VantrelApp& start(const SimulatedRadio& radio);
    void press(QWidget* dialog);
    QVariant gridData(int column, int row, int role) const;

    std::unique_ptr<AppFixture> fixture_;
    std::unique_ptr<ScriptedPrompter> prompter_;
};

void TestOddValues::init() {
    prompter_ = std::make_unique<ScriptedPrompter>();
    fixture_ = std::make_unique<AppFixture>();
}

// The fixture goes first, the reverse of creation, so the prompter outlives the app.
void TestOddValues::cleanup() {
    fixture_.reset();
    prompter_.reset();
}

VantrelApp& TestOddValues::start(const SimulatedRadio& radio) {
    return fixture_->startOnPort1(radio.device());
}

// Opens the dialog by its command, presses its button and waits for the transfer.
void TestOddValues::press(QWidget* dialog) {
    VantrelApp& app = *fixture_->app;
    if (!dialog->isVisible())
        command(app, dialog == app.Form6 ? "N6" : "N7")->trigger();
    control<QPushButton>(dialog, "Button1")->click();
    // Only transfer dialogs may be passed, since running() is read through this cast.
    auto* transfer = static_cast<TransferDialog*>(dialog);
    QTRY_VERIFY_WITH_TIMEOUT(!transfer->running(), 15000);
}

QVariant TestOddValues::gridData(int column, int row, int role) const {
    // Model rows and columns are indexed with the table's own row numbers and column constants.
    const ChannelGrid* grid = control<ChannelGrid>(fixture_->app->Form2, "StringGrid1");
    return grid->model()->index(row, column).data(role);
}

void TestOddValues::readShowsOddValuesFlaggedInEitherLanguage() {
    SimTranscript transcript;
    SimulatedRadio radio(transcript.options(oddRadio()));
    VantrelApp& app = start(radio);
    press(app.Form6);
    // Odd values are kept by a read, so it must raise no message box at all.
    QVERIFY2(prompter_->boxes.isEmpty(), qPrintable(prompter_->boxes.value(0).text));
    app.Form6->close(); // the windows are enabled again
    QCOMPARE(app.codeplug.channels.cell(ChannelTable::Tone2, 1), QStringLiteral("D800N"));

    // The grid: the odd cell red on light red with the reason; its neighbour plain.
    const QColor text =
        gridData(ChannelTable::Tone2, 1, Qt::ForegroundRole).value<QBrush>().color();
    QVERIFY(text.red() > 100 && text.green() < 50 && text.blue() < 50);
    QVERIFY(gridData(ChannelTable::Tone2, 1, Qt::BackgroundRole).value<QBrush>().color().red() >
            200);
    QVERIFY2(gridData(ChannelTable::Tone2, 1, Qt::ToolTipRole)
                 .toString()
                 .contains(QStringLiteral("“D800N”无法写入对讲机：DCS 码只能由数字 0 到 7 组成。")),
             qPrintable(gridData(ChannelTable::Tone2, 1, Qt::ToolTipRole).toString()));
    // The neighbouring tone cell has no foreground set and no tooltip.
    QVERIFY(!gridData(ChannelTable::Tone1, 1, Qt::ForegroundRole).isValid());
    QVERIFY(gridData(ChannelTable::Tone1, 1, Qt::ToolTipRole).toString().isEmpty());

    // The options window: the raw value, flagged, with the reason.
    QComboBox* voice = optionList(app, FunctionOptions::Voice);
    // The raw value is shown with a question mark, though the list has no entry for it.
    QCOMPARE(voice->currentText(), QStringLiteral("5 ?"));
    QVERIFY(voice->toolTip().contains(QStringLiteral("不在可选列表中")));
    QVERIFY(isFlagRed(voice->palette().color(QPalette::ButtonText)));
    QVERIFY(!isFlagRed(voice->view()->palette().color(QPalette::Text))); // the open list
    QVERIFY(optionList(app, FunctionOptions::TimeOut)->toolTip().isEmpty());

    // The reasons follow the language.
    command(app, "N21")->trigger();
    QVERIFY2(gridData(ChannelTable::Tone2, 1, Qt::ToolTipRole)
                 .toString()
                 .contains(QStringLiteral("\"D800N\" cannot be written to the radio: a DCS code")),
             qPrintable(gridData(ChannelTable::Tone2, 1, Qt::ToolTipRole).toString()));
    QCOMPARE(voice->currentText(), QStringLiteral("5 ?"));
    QVERIFY2(voice->toolTip().startsWith(QStringLiteral("The radio holds the value 5 here")),
             qPrintable(voice->toolTip()));

    // Picking an entry ends the flag; the raw value is gone from the list.
    voice->setCurrentIndex(1);
    QCOMPARE(app.codeplug.options.index(FunctionOptions::Voice), 1);
    QCOMPARE(voice->count(), app.codeplug.options.entries(FunctionOptions::Voice).size());
    QVERIFY(voice->toolTip().isEmpty());
    QVERIFY(!isFlagRed(voice->palette().color(QPalette::ButtonText)));
    QVERIFY(!isFlagRed(voice->view()->palette().color(QPalette::Text)));
    // So does a cell the user corrects.
    app.codeplug.channels.setCell(ChannelTable::Tone2, 1, QStringLiteral("D023N"));
    QVERIFY(!gridData(ChannelTable::Tone2, 1, Qt::ForegroundRole).isValid());
}

void TestOddValues::writeRefusesOddValuesByName() {
    SimTranscript transcript;
    SimulatedRadio radio(transcript.options(oddRadio()));
    VantrelApp& app = start(radio);
    // Switches the messages to English before the read, so the refusals can be matched as English
    // text.
    command(app, "N21")->trigger();
    press(app.Form6);
    app.Form6->close(); // the write dialog takes the port
    // The read's end command is not awaited: the radio may log it a moment later.
    QTRY_COMPARE(transcript.hostFrames().value(transcript.hostFrames().size() - 1),
                 QStringLiteral("646F"));
    // The read's frame count; after the refusals the transcript must still hold exactly this many.
    const int readFrames = transcript.hostFrames().size();

    // Each press of Write returns the text of the latest box and removes it, so the next refusal
    // is read on its own.
    const auto refusal = [&]() {
        press(app.Form3);
        return prompter_->boxes.isEmpty() ? QString() : prompter_->boxes.takeLast().text;
    };
    // The problems are refused one at a time, tone first, then the frequency once the tone is
    // fixed, then the voice option.
    const QString tone = refusal();
    QVERIFY2(tone.startsWith(QStringLiteral(
                 "Channel 1, TX tone: \"D800N\" cannot be written to the radio: a DCS code")),
             qPrintable(tone));
    app.codeplug.channels.setCell(ChannelTable::Tone2, 1, QStringLiteral("D023N"));
    app.codeplug.channels.setCell(ChannelTable::Frequency2, 1, QStringLiteral("999.99999"));
    QVERIFY(gridData(ChannelTable::Frequency2, 1, Qt::ToolTipRole).toString().contains("550 MHz"));
    QVERIFY2(refusal().contains(QStringLiteral(
                 "\"999.99999\" cannot be written to the radio, which tunes only 100 to 550 MHz")),
             "the frequency cell is named");
    app.codeplug.channels.setCell(ChannelTable::Frequency2, 1, QStringLiteral("145.00000"));
    QVERIFY2(refusal().startsWith(QStringLiteral("The voice prompt setting holds 5")),
             "the option and its value are named");
    QVERIFY2(prompter_->boxes.isEmpty(), qPrintable(prompter_->boxes.value(0).text));
    QTest::qWait(50);
    QCOMPARE(transcript.hostFrames().size(), readFrames); // nothing sent

    // Index 2 clears the last odd value. The write then stores it as 02 at byte 0x3C5 and leaves
    // channel 1's RX tone as 7006.
    optionList(app, FunctionOptions::Voice)->setCurrentIndex(2);
    press(app.Form3);
    QVERIFY(prompter_->boxes.isEmpty());
    QCOMPARE(radio.memory().mid(0x18, 2).toHex(), QByteArray("7006"));
    QCOMPARE(radio.memory().mid(0x3C5, 1).toHex(), QByteArray("02"));
}

void TestOddValues::writeAsksAboutChannelsOutsideTheBand_data() {
    QTest::addColumn<bool>("answer");
    QTest::newRow("write anyway") << true;
    QTest::newRow("cancel") << false;
}

void TestOddValues::writeAsksAboutChannelsOutsideTheBand() {
    QFETCH(bool, answer);
    SimTranscript transcript;
    SimulatedRadio radio(transcript.options());
    VantrelApp& app = start(radio);
    command(app, "N21")->trigger();
    QCOMPARE(app.codeplug.bands.selectedText(), QStringLiteral("136-174MHz"));
    // Channel 3 receives at 145.00000 but transmits at 446.00625, outside 136-174 MHz.
    const QStringList cells{"145.00000", "67.0", "446.00625", "OFF", "High", "ON", "OFF"};
    for (int column = 1; column <= cells.size(); ++column)
        app.codeplug.channels.setCell(column, 3, cells.at(column - 1));
    // The confirmation is answered with this row's value.
    prompter_->answers = {answer};
    press(app.Form3);
    QCOMPARE(prompter_->boxes.size(), 1);
    QVERIFY2(prompter_->boxes.first().kind == QStringLiteral("confirm"),
             qPrintable(prompter_->boxes.first().text));
    QVERIFY2(prompter_->boxes.first().text.startsWith(QStringLiteral(
                 "These channels lie outside the range of model 136-174MHz: 3 (446.00625)")),
             qPrintable(prompter_->boxes.first().text));
    QTest::qWait(50);
    // Cancelling sends no frame at all. Writing anyway stores channel 3's frequencies at 0x30, and
    // otherwise that block stays erased.
    QCOMPARE(transcript.hostFrames().isEmpty(), !answer);
    QCOMPARE(radio.memory().mid(0x30, 8).toHex().toUpper(),
             answer ? QByteArray("0000501425066044") : QByteArray("FFFFFFFFFFFFFFFF"));
}

// Needs a full GUI application, since the test drives real windows and widgets.
QTEST_MAIN(TestOddValues)
#include "test_odd_values.moc"

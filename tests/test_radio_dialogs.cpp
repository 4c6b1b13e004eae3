#include "app/compare_dialog.h"
#include "app/main_window.h"
#include "codeplug/codeplug.h"
#include "codeplug/windows/channel_editor_window.h"
#include "codeplug/windows/channel_grid.h"
#include "file/codeplug_file.h"
#include "file/qcf_file.h"
#include "i18n/problem_text.h"
#include "i18n/stored_texts.h"
#include "memory_map/band_codec.h"
#include "memory_map/memory_map_messages.h"
#include "ports/port_probe.h"
#include "ports/serial_control.h"
#include "radio/radio_runner.h"
#include "radio/transfer_messages.h"
#include "radio/windows/power_dialog.h"
#include "radio/windows/read_dialog.h"
#include "radio/windows/write_dialog.h"
#include "support/app_controls.h"
#include "support/app_fixture.h"
#include "support/cli_run.h"
#include "support/scripted_prompter.h"
#include "support/sim_transcript.h"
#include "support/simulated_radio.h"

#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTableWidget>
#include <QtTest>
#include <ctime>

using namespace vantrel;

namespace {

enum class Direction { Read, Write };
// How a failed transfer is told: a failed read or a write whose backup failed, a write
// stopped once it had begun, a write whose check found the radio not holding it.
enum class Outcome { LinkFailed, NotBackedUp, Stopped, NotConfirmed };

// The first words of the message of an outcome.
QString expectedLead(Outcome outcome, const QString& backup) {
    switch (outcome) {
    case Outcome::LinkFailed:
        return storedTexts().LinkFailedMessage;
    case Outcome::NotBackedUp:
        return programText(ProgramText::BackupFailed);
    case Outcome::Stopped:
        return describe(writeStopped(backup));
    case Outcome::NotConfirmed:
        return describe(writeNotConfirmed(backup));
    }
    return {};
}

SimMemory programmedRadio() {
    SimMemory memory;
    memory.setBlock(0x0010, block("0000501425066044"));
    memory.setBlock(0x0018, block("70062380F4FFFFFF"));
    memory.setBlock(0x03C0, block("F805FF01FF02FEFF"));
    memory.setBlock(0x03E0, block("00400047FFFFFFFF")); // 400-470MHz
    return memory;
}

// What the program shows: band list, selection, title, channel cells and options.
QStringList snapshot(VantrelApp& app) {
    QStringList state = app.codeplug.bands.entries();
    state << app.codeplug.bands.selectedText() << app.Form1->windowTitle();
    for (int row = 1; row <= ChannelTable::ChannelCount; ++row)
        for (int column = 1; column < ChannelTable::ColumnCount; ++column)
            state << app.codeplug.channels.cell(column, row);
    for (int index : app.codeplug.options.indexes())
        state << QString::number(index);
    return state;
}

double cpuSeconds() {
    return double(std::clock()) / CLOCKS_PER_SEC;
}

} // namespace

Q_DECLARE_METATYPE(Direction)
Q_DECLARE_METATYPE(Outcome)

// The three radio dialogs against the simulated radio, through the windows of the
// running program.
class TestRadioDialogs : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void readAppliesEverythingAndCountsSuccesses();
    void readAndWriteLeaveNothingUnsaved();
    void faultMatrix_data();
    void faultMatrix();
    void idlePortOfAVanishedRadioCloses();
    void noLanguageReadsWithTheBuiltInWords();
    void closingMidTransferCancelsAndTheDialogWorksAgain_data();
    void closingMidTransferCancelsAndTheDialogWorksAgain();
    void writeBacksUpFirstAndChecksAfter();
    void windowAndCommandLineBackUpTheSameBytes();
    void erasedRadioIsWrittenOnlyWhenTheUserSaysSo_data();
    void erasedRadioIsWrittenOnlyWhenTheUserSaysSo();
    void failedWriteOffersTheBackupBackInOneClick_data();
    void failedWriteOffersTheBackupBackInOneClick();
    void writeRefusesBeforeTheHandshake();
    void writeCommitsTheEditedCellFirst();
    void powerFieldsTakeDigitsUpTo255_data();
    void powerFieldsTakeDigitsUpTo255();
    void powerFieldsPassEditingKeysAndRefuseOtherText();
    void powerReadOffersWriteAndWriteSendsTheBlock();
    void powerWriteNotAcknowledgedIsReported();
    void demoModeLeadsThePortsToASimulatedRadio();
    void compareWithRadioShowsTheDifferencesAndAppliesNothing();

private:
    // Starts the program with port 1 leading to the radio.
    VantrelApp& start(const SimulatedRadio& radio);
    // Opens a dialog by the main window's command and presses its button; waits for
    // the end of the transfer.
    void runTransfer(TransferDialog* dialog);

    std::unique_ptr<AppFixture> fixture_;
    std::unique_ptr<ScriptedPrompter> prompter_;
};

void TestRadioDialogs::init() {
    prompter_ = std::make_unique<ScriptedPrompter>();
    fixture_ = std::make_unique<AppFixture>();
}

void TestRadioDialogs::cleanup() {
    fixture_.reset();
    prompter_.reset();
}

VantrelApp& TestRadioDialogs::start(const SimulatedRadio& radio) {
    return fixture_->startOnPort1(radio.device());
}

void TestRadioDialogs::runTransfer(TransferDialog* dialog) {
    VantrelApp& app = *fixture_->app;
    if (!dialog->isVisible())
        command(app, dialog == app.Form6 ? "N6" : "N7")->trigger();
    QVERIFY(dialog->isVisible());
    QPushButton* start = control<QPushButton>(dialog, "Button1");
    start->click();
    QTRY_VERIFY_WITH_TIMEOUT(!dialog->running(), 15000);
    QVERIFY(start->isEnabled());
}

void TestRadioDialogs::readAppliesEverythingAndCountsSuccesses() {
    const SimTranscript transcript; // its folder must outlive the radio, which saves there
    SimulatedRadio radio(transcript.options(programmedRadio()));
    VantrelApp& app = start(radio);
    const QString label = storedTexts().SuccessCountLabel;
    QVERIFY(!label.isEmpty());

    runTransfer(app.Form6);
    QVERIFY(prompter_->boxes.isEmpty());
    QCOMPARE(app.codeplug.bands.entries().last(), QStringLiteral("400-470MHz"));
    QCOMPARE(app.codeplug.bands.selectedText(), QStringLiteral("400-470MHz"));
    QCOMPARE(app.Form1->windowTitle(), QStringLiteral("Vantrel [400-470MHz]"));
    QCOMPARE(app.codeplug.channels.cell(ChannelTable::Frequency1, 1).mid(4), "00000");
    QCOMPARE(app.codeplug.channels.cell(ChannelTable::Tone2, 1), QStringLiteral("D023N"));
    QCOMPARE(app.codeplug.channels.cell(ChannelTable::Power, 1), storedTexts().LowWord);
    QCOMPARE(app.codeplug.options.indexes(), (FunctionOptions::Indexes{5, 0, 1, 2, 0, 0, 0}));
    QCOMPARE(control<QProgressBar>(app.Form6, "ProgressBar1")->value(), 100);
    QCOMPARE(control<QLabel>(app.Form6, "StatusPanel2")->text(), label + "1");

    const int bands = app.codeplug.bands.entries().size();
    runTransfer(app.Form6);
    QCOMPARE(control<QLabel>(app.Form6, "StatusPanel2")->text(), label + "2");
    QCOMPARE(app.codeplug.bands.entries().size(), bands); // selected again, not added

    app.Form6->close();
    QCOMPARE(control<QLabel>(app.Form6, "StatusPanel2")->text(), label + "0");
    QCOMPARE(control<QProgressBar>(app.Form6, "ProgressBar1")->value(), 0);
    QVERIFY(app.Form1->isEnabled());
    // The write dialog shares the count.
    runTransfer(app.Form3);
    QCOMPARE(control<QLabel>(app.Form3, "StatusPanel2")->text(), label + "1");
}

// The radio holds what a complete read or write leaves in the windows: no mark, no
// question before dropping it. A read replaces the data of any file.
void TestRadioDialogs::readAndWriteLeaveNothingUnsaved() {
    const SimTranscript transcript;
    SimulatedRadio radio(transcript.options(programmedRadio()));
    VantrelApp& app = start(radio);
    ChannelTable& table = app.codeplug.channels;
    table.setCell(ChannelTable::Frequency1, 2, QStringLiteral("145.12500"));
    QCOMPARE(app.Form1->windowTitle(), QStringLiteral("Vantrel *"));
    prompter_->choices << 1; // Discard

    runTransfer(app.Form6);
    QCOMPARE(prompter_->boxes.size(), 1);
    QCOMPARE(prompter_->boxes[0].kind, QStringLiteral("choose"));
    QVERIFY(!app.Form1->modified());
    QCOMPARE(app.Form1->windowTitle(), QStringLiteral("Vantrel [400-470MHz]"));
    app.Form6->close();

    table.setCell(ChannelTable::Frequency1, 2, QStringLiteral("445.25000"));
    QVERIFY(app.Form1->modified());
    runTransfer(app.Form3);
    // The radio's channel 1 sends outside its band: the question, answered yes.
    QCOMPARE(prompter_->boxes.size(), 2);
    QCOMPARE(prompter_->boxes[1].kind, QStringLiteral("confirm"));
    QVERIFY(!app.Form1->modified());
    QCOMPARE(app.Form1->windowTitle(), QStringLiteral("Vantrel [400-470MHz]"));
}

void TestRadioDialogs::faultMatrix_data() {
    QTest::addColumn<Direction>("direction");
    QTest::addColumn<SimFaults>("faults");
    QTest::addColumn<Outcome>("outcome");
    const auto row = [](const char* name, Direction direction, Outcome outcome, auto set) {
        SimFaults faults;
        set(faults);
        QTest::newRow(name) << direction << faults << outcome;
    };
    const Direction read = Direction::Read;
    const Direction write = Direction::Write;
    const Outcome failed = Outcome::LinkFailed;
    const Outcome notBackedUp = Outcome::NotBackedUp;
    const Outcome stopped = Outcome::Stopped;
    row("read, silent radio", read, failed, [](SimFaults& f) { f.silent = true; });
    row("read, bad handshake", read, failed, [](SimFaults& f) { f.badHandshake = true; });
    row("read, extra bytes after the handshake", read, failed,
        [](SimFaults& f) { f.extraBytes = true; });
    row("read, no acknowledge", read, failed, [](SimFaults& f) { f.noAck = true; });
    row("read, stops at the band", read, failed, [](SimFaults& f) { f.stopAfter = 2; });
    row("read, stops at channel 1", read, failed, [](SimFaults& f) { f.stopAfter = 5; });
    row("read, stops at channel 9 tones", read, failed, [](SimFaults& f) { f.stopAfter = 38; });
    row("read, stops at the options", read, failed, [](SimFaults& f) { f.stopAfter = 68; });
    row("read, hang-up", read, failed, [](SimFaults& f) { f.hangupAfter = 20; });
    row("read, garbage data", read, failed, [](SimFaults& f) { f.garbage = true; });
    // The backup read fails: nothing is written.
    row("write, silent radio", write, notBackedUp, [](SimFaults& f) { f.silent = true; });
    row("write, no acknowledge", write, notBackedUp, [](SimFaults& f) { f.noAck = true; });
    row("write, backup stops at channel 4", write, notBackedUp,
        [](SimFaults& f) { f.stopAfter = 10; });
    row("write, hang-up in the backup", write, notBackedUp,
        [](SimFaults& f) { f.hangupAfter = 15; });
    // The write fails after the backup (its read takes 71 frames).
    row("write, stops at channel 4", write, stopped, [](SimFaults& f) { f.stopAfter = 71 + 10; });
    row("write, stops at the options", write, stopped, [](SimFaults& f) { f.stopAfter = 71 + 34; });
    row("write, stops at the band", write, stopped, [](SimFaults& f) { f.stopAfter = 71 + 35; });
    row("write, hang-up", write, stopped, [](SimFaults& f) { f.hangupAfter = 71 + 15; });
    row("write, a block not acknowledged", write, stopped, [](SimFaults& f) { f.dropWrite = 9; });
    row("write, acknowledged but not stored", write, Outcome::NotConfirmed,
        [](SimFaults& f) { f.forgetWrites = true; });
}

// Every failure: the message (naming the backup once one is taken), no end command
// after the failed step, nothing changed, no busy wait, and the port closed with the
// dialog.
void TestRadioDialogs::faultMatrix() {
    QFETCH(Direction, direction);
    QFETCH(SimFaults, faults);
    QFETCH(Outcome, outcome);
    SimTranscript transcript;
    SimulatedRadio radio(transcript.options(programmedRadio(), faults));
    VantrelApp& app = start(radio);
    app.radio->setWaits({200, 100});
    app.codeplug.channels.setCell(ChannelTable::Frequency1, 2, QStringLiteral("145.12500"));
    app.codeplug.options.setIndex(FunctionOptions::Voice, 3);
    const QStringList before = snapshot(app);
    TransferDialog* dialog = direction == Direction::Read ? static_cast<TransferDialog*>(app.Form6)
                                                          : static_cast<TransferDialog*>(app.Form3);
    prompter_->choices << 1; // a read with the edits unsaved: Discard

    QElapsedTimer wall;
    wall.start();
    const double cpuBefore = cpuSeconds();
    runTransfer(dialog);
    const double cpu = cpuSeconds() - cpuBefore;
    const double seconds = wall.elapsed() / 1000.0;

    if (direction == Direction::Read)
        QCOMPARE(prompter_->boxes.takeFirst().kind, QStringLiteral("choose"));
    QCOMPARE(prompter_->boxes.size(), 1);
    const QString told = prompter_->boxes.first().text;
    const QStringList backups =
        QDir(fixture_->backupFolder()).entryList({QStringLiteral("*.qcf")}, QDir::Files);
    QCOMPARE(backups.size(),
             outcome == Outcome::LinkFailed || outcome == Outcome::NotBackedUp ? 0 : 1);
    const QString backup =
        backups.isEmpty() ? QString() : QDir(fixture_->backupFolder()).filePath(backups.first());
    QVERIFY2(told.startsWith(expectedLead(outcome, backup)), qPrintable(told));
    QCOMPARE(snapshot(app), before);
    QCOMPARE(control<QLabel>(dialog, "StatusPanel2")->text(),
             storedTexts().SuccessCountLabel + "0");
    // No stale percentage: a failed write says where it failed.
    if (direction == Direction::Write) {
        QCOMPARE(control<QProgressBar>(dialog, "ProgressBar1")->value(), 0);
        const QString phase = control<QLabel>(dialog, "PhaseLabel")->text();
        QStringList failedIn;
        for (WritePhase each : {WritePhase::Backup, WritePhase::Write, WritePhase::Verify})
            failedIn << programText(failedPhaseText(each));
        QVERIFY2(failedIn.contains(phase), qPrintable(phase));
    }
    QTest::qWait(50); // time for a stray end command to show
    QVERIFY(!transcript.hostFrames().isEmpty());
    // The backup read ends with the end command, as do a write and its check that went
    // through. The end command is not awaited: the radio may log it a moment later.
    const int ends = outcome == Outcome::Stopped ? 1 : outcome == Outcome::NotConfirmed ? 3 : 0;
    QTRY_COMPARE(transcript.hostFrames().count(QStringLiteral("646F")), ends);
    // The waits sleep: a failure that takes its time takes little processor time. Only
    // where waiting is most of the time (a silent radio is asked for over a second): a
    // shorter failure is mostly work, more so under a sanitizer, and a busy wait shows
    // plainly in the long ones.
    if (seconds > 0.5)
        QVERIFY2(
            cpu < seconds / 2,
            qPrintable(QStringLiteral("%1 s of processor time in %2 s").arg(cpu).arg(seconds)));
    dialog->close();
    if (faults.hangupAfter < 0)
        QVERIFY2(probePort(radio.device()).ok(), "the port stays open after closing");
}

// The radio goes away while a dialog holds the port open with nothing running: the
// port is closed at once instead of reporting its error in a busy loop, and the next
// read says the radio is gone.
void TestRadioDialogs::idlePortOfAVanishedRadioCloses() {
    SimTranscript transcript;
    auto radio = std::make_unique<SimulatedRadio>(transcript.options(programmedRadio()));
    VantrelApp& app = start(*radio);
    app.radio->setWaits({200, 100});
    runTransfer(app.Form6);
    QVERIFY(prompter_->boxes.isEmpty());
    radio.reset();

    QElapsedTimer wall;
    wall.start();
    const double cpuBefore = cpuSeconds();
    QTest::qWait(600);
    const double cpu = cpuSeconds() - cpuBefore;
    const double seconds = wall.elapsed() / 1000.0;
    QVERIFY2(cpu < seconds / 2,
             qPrintable(QStringLiteral("%1 s of processor time in %2 s").arg(cpu).arg(seconds)));

    runTransfer(app.Form6);
    QCOMPARE(prompter_->boxes.size(), 1);
    QVERIFY(prompter_->boxes.first().text.startsWith(storedTexts().LinkFailedMessage));
}

// Before a language is applied the stored words and messages are empty: the read
// still names the switch cells, and a failure still says something.
void TestRadioDialogs::noLanguageReadsWithTheBuiltInWords() {
    // The radio answers one read (71 frames), then nothing.
    SimTranscript transcript;
    SimulatedRadio radio(transcript.options(
        programmedRadio(), simWithFaults([](SimFaults& f) { f.stopAfter = 71; }).faults));
    VantrelApp& app = start(radio);
    app.radio->setWaits({200, 100});
    const StoredTexts applied = storedTexts();
    storedTexts() = StoredTexts();
    runTransfer(app.Form6);
    const VocabularyWords& chinese = vocabularyOf(Language::Chinese);
    const QStringList flags{app.codeplug.channels.cell(ChannelTable::Power, 1),
                            app.codeplug.channels.cell(ChannelTable::SwitchA, 1),
                            app.codeplug.channels.cell(ChannelTable::SwitchB, 1)};
    QCOMPARE(flags, (QStringList{chinese.LowWord, chinese.OffWord, chinese.OnWord}));
    QVERIFY(prompter_->boxes.isEmpty());
    runTransfer(app.Form6);
    const QString builtIn = describe(Problem::linkFailed());
    storedTexts() = applied;
    QVERIFY(!builtIn.isEmpty());
    QCOMPARE(prompter_->boxes.size(), 1);
    QCOMPARE(prompter_->boxes.first().text, builtIn);
}

void TestRadioDialogs::closingMidTransferCancelsAndTheDialogWorksAgain_data() {
    QTest::addColumn<Direction>("direction");
    QTest::addColumn<int>("closeAt");    // percent of the progress
    QTest::addColumn<bool>("toldAgain"); // whether the user is told to write again
    QTest::newRow("read") << Direction::Read << 20 << false;
    QTest::newRow("write, while backing up: the radio is as it was")
        << Direction::Write << 15 << false;
    QTest::newRow("write, while writing: the radio must be written again")
        << Direction::Write << 50 << true;
    QTest::newRow("write, while checking: written, not checked") << Direction::Write << 80 << true;
}

void TestRadioDialogs::closingMidTransferCancelsAndTheDialogWorksAgain() {
    QFETCH(Direction, direction);
    QFETCH(int, closeAt);
    QFETCH(bool, toldAgain);
    SimTranscript transcript;
    SimulatedRadio radio(transcript.options(
        programmedRadio(), simWithFaults([](SimFaults& f) { f.slowMs = 5; }).faults));
    VantrelApp& app = start(radio);
    TransferDialog* dialog = direction == Direction::Read ? static_cast<TransferDialog*>(app.Form6)
                                                          : static_cast<TransferDialog*>(app.Form3);
    const QStringList before = snapshot(app);
    command(app, direction == Direction::Read ? "N6" : "N7")->trigger();
    control<QPushButton>(dialog, "Button1")->click();
    QTRY_VERIFY(control<QProgressBar>(dialog, "ProgressBar1")->value() >= closeAt);
    const QString backup = direction == Direction::Write
                               ? control<QLabel>(dialog, "BackupLabel")->toolTip()
                               : QString();
    dialog->close();
    QVERIFY(!dialog->running());
    QVERIFY(probePort(radio.device()));
    QTest::qWait(100); // the radio logs a frame still on the line
    const int sent = transcript.hostFrames().size();
    QTest::qWait(200);
    QCOMPARE(transcript.hostFrames().size(), sent); // nothing more went out
    // Only a backup read and a write that went through end with the end command.
    QCOMPARE(transcript.hostFrames().count(QStringLiteral("646F")), closeAt >= 80      ? 2
                                                                    : backup.isEmpty() ? 0
                                                                                       : 1);
    QCOMPARE(backup.isEmpty(), !toldAgain);
    QStringList told;
    for (const auto& box : prompter_->boxes)
        told << box.text;
    // Stopping mid-write is asked first; a stop while checking tells the write completed.
    const QStringList expected =
        closeAt >= 80 ? QStringList{programText(ProgramText::CheckNotFinished)}
        : toldAgain   ? QStringList{programText(ProgramText::StopWriteQuestion),
                                  describe(writeStopped(backup))}
                      : QStringList();
    QCOMPARE(told, expected);
    QCOMPARE(snapshot(app), before);
    QVERIFY(app.Form1->isEnabled());

    runTransfer(dialog);
    QCOMPARE(prompter_->boxes.size(), told.size());
    QCOMPARE(control<QLabel>(dialog, "StatusPanel2")->text(),
             storedTexts().SuccessCountLabel + "1");
    dialog->close();
    QCOMPARE(prompter_->boxes.size(), told.size()); // a finished write is not stopped
}

// A write saves the radio as it was, names the file, writes, and reads back: the radio
// holds the program's data, the backup what it held before.
void TestRadioDialogs::writeBacksUpFirstAndChecksAfter() {
    SimTranscript transcript;
    SimulatedRadio radio(transcript.options(programmedRadio()));
    VantrelApp& app = start(radio);
    app.codeplug.bands.SelectOrAddBand(QStringLiteral("136-174MHz"));
    app.codeplug.channels.setCell(ChannelTable::Frequency1, 2, QStringLiteral("145.12500"));
    app.codeplug.channels.setCell(ChannelTable::Frequency2, 2, QStringLiteral("145.12500"));
    QStringList phases;
    connect(app.radio, &RadioRunner::started, this, [this, &phases](RadioRun* run) {
        connect(run, &RadioRun::phaseChanged, this,
                [&phases](int, WritePhase phase) { phases << QString::number(int(phase)); });
    });
    runTransfer(app.Form3);
    QVERIFY(prompter_->boxes.isEmpty());
    QCOMPARE(phases, QStringList({"0", "1", "2"}));
    QCOMPARE(control<QLabel>(app.Form3, "PhaseLabel")->text(),
             programText(ProgramText::WrittenAndChecked));

    const QStringList backups =
        QDir(fixture_->backupFolder()).entryList({QStringLiteral("*.qcf")}, QDir::Files);
    QCOMPARE(backups.size(), 1);
    QVERIFY(control<QLabel>(app.Form3, "BackupLabel")->text().endsWith(backups.first()));
    QcfFile backup;
    QVERIFY(backup.load(QDir(fixture_->backupFolder()).filePath(backups.first())).ok());
    QCOMPARE(backup.band, QStringLiteral("400-470MHz"));
    QCOMPARE(backup.channels[1].values[ChannelTable::Frequency1 - 1], QString());
    QCOMPARE(radio.memory().mid(0x0020, 4).toHex(), QByteArray("00255114"));
    QCOMPARE(radio.memory().mid(0x03E0, 8),
             QByteArray::fromHex(encodeBand(QStringLiteral("136-174MHz"))->toLatin1()));
    QTRY_COMPARE(transcript.hostFrames().count(QStringLiteral("646F")), 3);
}

// The backup before a write is the same file wherever it is taken: the window's, under
// a locale with a decimal comma, holds the bytes of the command line's.
void TestRadioDialogs::windowAndCommandLineBackUpTheSameBytes() {
    const QLocale userLocale;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    SimTranscript windowLog;
    SimulatedRadio windowRadio(windowLog.options(programmedRadio()));
    VantrelApp& app = start(windowRadio);
    app.codeplug.bands.SelectOrAddBand(QStringLiteral("136-174MHz"));
    runTransfer(app.Form3);
    QLocale::setDefault(userLocale);
    QVERIFY(prompter_->boxes.isEmpty());
    const QDir windowBackups(fixture_->backupFolder());
    const QStringList windowFiles = windowBackups.entryList({QStringLiteral("*.qcf")}, QDir::Files);
    QCOMPARE(windowFiles.size(), 1);

    QTemporaryDir dir;
    const QString written = dir.filePath(QStringLiteral("written.qcf"));
    QVERIFY(qcfFromCodeplug(app.codeplug).save(written).ok());
    SimTranscript cliLog;
    SimulatedRadio cliRadio(cliLog.options(programmedRadio()));
    const CliRun run = runCli({"write", "--lang", "chinese", "--port", cliRadio.device(),
                               "--backup-dir", dir.filePath(QStringLiteral("backups")), written});
    QVERIFY2(run.status == 0, qPrintable(run.err));
    const QDir cliBackups(dir.filePath(QStringLiteral("backups")));
    const QStringList cliFiles = cliBackups.entryList({QStringLiteral("*.qcf")}, QDir::Files);
    QCOMPARE(cliFiles.size(), 1);

    QFile windowBackup(windowBackups.filePath(windowFiles.first()));
    QFile cliBackup(cliBackups.filePath(cliFiles.first()));
    QVERIFY(windowBackup.open(QIODevice::ReadOnly) && cliBackup.open(QIODevice::ReadOnly));
    const QByteArray bytes = windowBackup.readAll();
    QVERIFY(bytes.contains("446.00625")); // channel 1, with the file's dot
    QCOMPARE(bytes, cliBackup.readAll());
}

void TestRadioDialogs::erasedRadioIsWrittenOnlyWhenTheUserSaysSo_data() {
    QTest::addColumn<bool>("write");
    QTest::addColumn<int>("thinkMs"); // how long the user takes to answer
    QTest::newRow("write anyway, answered at once") << true << 0;
    QTest::newRow("write anyway, answered after a while") << true << 300;
    QTest::newRow("cancel") << false << 0;
}

// An erased radio cannot be read as channels: its exact bytes are the backup, the
// write asks once, and the radio is written only when the user says so, however soon
// the answer comes after the run's end.
void TestRadioDialogs::erasedRadioIsWrittenOnlyWhenTheUserSaysSo() {
    QFETCH(bool, write);
    QFETCH(int, thinkMs);
    prompter_->thinkMs = thinkMs;
    SimMemory erased;
    for (int address = 0x0010; address < 0x0110; address += 8)
        erased.setBlock(address, QByteArray(8, char(0xFF)));
    for (int address : {0x03C0, 0x03E0})
        erased.setBlock(address, QByteArray(8, char(0xFF)));
    SimTranscript transcript;
    SimulatedRadio radio(transcript.options(erased));
    const QByteArray before = radio.memory();
    VantrelApp& app = start(radio);
    app.codeplug.bands.SelectOrAddBand(QStringLiteral("136-174MHz"));
    app.codeplug.channels.setCell(ChannelTable::Frequency1, 2, QStringLiteral("145.12500"));
    app.codeplug.channels.setCell(ChannelTable::Frequency2, 2, QStringLiteral("145.12500"));
    prompter_->answers << write;
    runTransfer(app.Form3);

    const QDir backups(fixture_->backupFolder());
    QVERIFY(backups.entryList({QStringLiteral("*.qcf")}, QDir::Files).isEmpty());
    const QStringList images = backups.entryList({QStringLiteral("*.img")}, QDir::Files);
    QCOMPARE(images.size(), 1);
    QVERIFY(!prompter_->boxes.isEmpty());
    QCOMPARE(prompter_->boxes.first().kind, QStringLiteral("confirm"));
    QVERIFY2(prompter_->boxes.first().text.contains(backups.filePath(images.first())),
             qPrintable(prompter_->boxes.first().text));
    QCOMPARE(prompter_->boxes.size(), 1); // no further word on either answer
    if (write) {
        QCOMPARE(radio.memory().mid(0x0020, 4).toHex(), QByteArray("00255114"));
        QCOMPARE(control<QLabel>(app.Form3, "StatusPanel2")->text(),
                 storedTexts().SuccessCountLabel + "1");
    } else {
        QCOMPARE(radio.memory(), before);
    }
    // The backup read ends with the end command; a write and its check add two.
    // The last end command is not awaited: the radio may log it a moment later.
    QTRY_COMPARE(transcript.hostFrames().count(QStringLiteral("646F")), write ? 3 : 1);
}

void TestRadioDialogs::failedWriteOffersTheBackupBackInOneClick_data() {
    QTest::addColumn<int>("thinkMs"); // how long the user takes to answer
    QTest::newRow("answered at once") << 0;
    QTest::newRow("answered after a while") << 300;
}

// A write the check finds missing: the dialog says it failed, where, and offers the
// backup back; one click writes the image back, checks it and says so. The click is
// never lost, whether the failed run's end is told before it or after.
void TestRadioDialogs::failedWriteOffersTheBackupBackInOneClick() {
    QFETCH(int, thinkMs);
    prompter_->thinkMs = thinkMs;
    SimTranscript transcript;
    SimulatedRadio radio(transcript.options(
        programmedRadio(), simWithFaults([](SimFaults& f) { f.forgetWrites = true; }).faults));
    const QByteArray before = radio.memory();
    VantrelApp& app = start(radio);
    app.codeplug.bands.SelectOrAddBand(QStringLiteral("136-174MHz"));
    app.codeplug.channels.setCell(ChannelTable::Frequency1, 2, QStringLiteral("145.12500"));
    app.codeplug.channels.setCell(ChannelTable::Frequency2, 2, QStringLiteral("145.12500"));
    prompter_->choices << 0; // Write the backup back
    runTransfer(app.Form3);
    QCOMPARE(prompter_->boxes.size(), 1);
    QCOMPARE(prompter_->boxes.first().kind, QStringLiteral("warning"));
    QCOMPARE(prompter_->offered.first(),
             (QStringList{programText(ProgramText::WriteBackupBackAnswer),
                          programText(ProgramText::ShowBackupAnswer),
                          programText(ProgramText::CloseAnswer)}));

    // The one click: the image goes back and is checked, without a further word.
    QTRY_COMPARE_WITH_TIMEOUT(control<QLabel>(app.Form3, "PhaseLabel")->text(),
                              programText(ProgramText::RestoredAndChecked), 15000);
    QVERIFY(!app.Form3->running());
    QCOMPARE(prompter_->boxes.size(), 1);
    QCOMPARE(radio.memory(), before);
    // Backup, write and check, then the image's write and its check.
    QTRY_COMPARE(transcript.hostFrames().count(QStringLiteral("646F")), 5);
}

void TestRadioDialogs::writeRefusesBeforeTheHandshake() {
    SimTranscript transcript;
    SimulatedRadio radio(transcript.options());
    VantrelApp& app = start(radio);
    app.codeplug.channels.setCell(ChannelTable::Frequency1, 3, QStringLiteral("145.1"));
    runTransfer(app.Form3);
    QCOMPARE(prompter_->boxes.size(), 1);
    const QString heading = app.codeplug.channels.cell(ChannelTable::Frequency1, 0);
    // The message names the channel and the column (the program runs in Chinese here).
    QVERIFY2(prompter_->boxes.last().text.contains(QStringLiteral("信道 3 的") + heading),
             qPrintable(prompter_->boxes.last().text));

    app.codeplug.channels.setCell(ChannelTable::Frequency1, 3, QStringLiteral("145.10000"));
    app.codeplug.bands.select(-1);
    runTransfer(app.Form3);
    QCOMPARE(prompter_->boxes.size(), 2);
    QCOMPARE(prompter_->boxes.last().text, describe(noBandSelected()));
    QTest::qWait(50);
    QVERIFY(transcript.hostFrames().isEmpty());
}

void TestRadioDialogs::writeCommitsTheEditedCellFirst() {
    SimTranscript transcript;
    SimulatedRadio radio(transcript.options());
    VantrelApp& app = start(radio);
    QVERIFY(QTest::qWaitForWindowActive(app.Form1));
    ChannelGrid* grid = control<ChannelGrid>(app.Form2, "StringGrid1");
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {},
                      grid->visualRect(grid->model()->index(1, 1)).center());
    // A frequency that cannot be committed: the write refuses, nothing is sent.
    app.codeplug.channels.setCell(ChannelTable::Frequency1, 1, QStringLiteral("14x"));
    command(app, "N7")->trigger();
    control<QPushButton>(app.Form3, "Button1")->click();
    QTest::qWait(50);
    QVERIFY(transcript.hostFrames().isEmpty());
    QCOMPARE(prompter_->boxes.size(), 1);
    // The window speaks Chinese here.
    QCOMPARE(prompter_->boxes.last().text, QStringLiteral("“14x”不是有效的数值。"));
    app.Form3->close();

    // Typed but not yet committed: the write commits it first (new-channel defaults).
    prompter_->boxes.clear();
    app.codeplug.channels.setCell(ChannelTable::Frequency1, 1, QString());
    QLineEdit* editor = control<QLineEdit>(app.Form2, "bsSkinEdit1");
    QVERIFY(editor->isVisible());
    for (char key : {'1', '4', '6'}) {
        QTest::keyPress(editor, key);
        QTest::keyRelease(editor, key);
    }
    runTransfer(app.Form3);
    QVERIFY(prompter_->boxes.isEmpty());
    QCOMPARE(app.codeplug.channels.cell(ChannelTable::Frequency1, 1), QStringLiteral("146.00000"));
    QCOMPARE(radio.memory().mid(0x10, 4).toHex(), QByteArray("00006014")); // 146.00000
}

void TestRadioDialogs::powerFieldsTakeDigitsUpTo255_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::newRow("in range") << "160"
                              << "160";
    QTest::newRow("above 255") << "300"
                               << "255";
    QTest::newRow("letters and minus dropped") << "1a-2"
                                               << "12";
}

void TestRadioDialogs::powerFieldsTakeDigitsUpTo255() {
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    TForm7 dialog;
    dialog.show();
    QLineEdit* edit1 = control<QLineEdit>(&dialog, "Edit1");
    QTest::keyClicks(edit1, typed);
    QCOMPARE(edit1->text(), shown);
    QTest::keyClick(edit1, Qt::Key_Backspace);
    QCOMPARE(edit1->text(), shown.left(shown.size() - 1));
}

// Tab, Escape and the shortcuts reach the field; text that does not come by typing
// (paste, an input method) is held to the digits as well.
void TestRadioDialogs::powerFieldsPassEditingKeysAndRefuseOtherText() {
    TForm7 dialog;
    dialog.show();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    QLineEdit* edit1 = control<QLineEdit>(&dialog, "Edit1");
    QLineEdit* edit2 = control<QLineEdit>(&dialog, "Edit2");
    edit1->setFocus();
    QTest::keyClicks(edit1, QStringLiteral("123"));
    QTest::keyClick(edit1, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(edit1, Qt::Key_C, Qt::ControlModifier);
    QTest::keyClick(edit1, Qt::Key_Delete);
    QCOMPARE(edit1->text(), QString());
    QTest::keyClick(edit1, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(edit1->text(), QStringLiteral("123"));
    QTest::keyClick(edit1, Qt::Key_Tab);
    QCOMPARE(dialog.focusWidget(), edit2);
    QTest::keyClick(edit2, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(edit2->text(), QStringLiteral("123"));

    edit2->clear();
    QGuiApplication::clipboard()->setText(QStringLiteral("１２３"));
    QTest::keyClick(edit2, Qt::Key_V, Qt::ControlModifier);
    edit2->insert(QStringLiteral("4x"));
    QInputMethodEvent composed;
    composed.setCommitString(QStringLiteral("１２"));
    QCoreApplication::sendEvent(edit2, &composed);
    QCOMPARE(edit2->text(), QString());

    QTest::keyClick(edit2, Qt::Key_Escape);
    QVERIFY(!dialog.isVisible());
}

void TestRadioDialogs::powerReadOffersWriteAndWriteSendsTheBlock() {
    SimTranscript transcript;
    SimulatedRadio radio(transcript.options());
    VantrelApp& app = start(radio);
    app.radio->setWaits({200, 50});
    TForm7* power = app.Form7;
    QPushButton* readButton = control<QPushButton>(power, "DsFancyButton1");
    QPushButton* writeButton = control<QPushButton>(power, "DsFancyButton2");
    QLineEdit* highPower = control<QLineEdit>(power, "Edit1");
    QLineEdit* lowPower = control<QLineEdit>(power, "Edit2");
    QComboBox* lowVoltage = control<QComboBox>(power, "ComboBox1");
    power->lockWindows();
    power->showCentred();
    readButton->click();
    QVERIFY(!readButton->isEnabled() && !writeButton->isEnabled());
    QTRY_VERIFY(readButton->isEnabled());
    QCOMPARE(highPower->text(), QStringLiteral("160"));
    QCOMPARE(lowPower->text(), QStringLiteral("50"));
    QCOMPARE(lowVoltage->currentIndex(), 2);
    QVERIFY(writeButton->isEnabled());

    // An empty field, or a value that came in without a key (dropped or pasted by
    // the mouse), writes nothing.
    for (const QString& dropped : {QString(), QStringLiteral("１２３"), QStringLiteral("300")}) {
        lowPower->clear();
        lowPower->insert(dropped);
        writeButton->click();
        QVERIFY(readButton->isEnabled());
        QCOMPARE(prompter_->boxes.last().text, describe(emptyPowerField()));
    }
    QCOMPARE(prompter_->boxes.size(), 3);

    highPower->setText(QStringLiteral("200"));
    lowPower->setText(QStringLiteral("40"));
    lowVoltage->setCurrentIndex(0);
    writeButton->click();
    QVERIFY(!readButton->isEnabled() && !writeButton->isEnabled());
    QTRY_VERIFY(readButton->isEnabled());
    QVERIFY(!writeButton->isEnabled()); // the write withdraws the offer
    QCOMPARE(radio.memory().mid(0x3C8, 8).toHex().toUpper(), QByteArray("C828F0FFFFFFFFFF"));
    power->close();
    QVERIFY(probePort(radio.device()).ok());
    QCOMPARE(highPower->text(), QStringLiteral("200")); // kept for the next showing
}

// A write the radio did not acknowledge is told, not passed over in silence.
void TestRadioDialogs::powerWriteNotAcknowledgedIsReported() {
    SimulatedRadio radio(simWithFaults([](SimFaults& f) { f.dropWrite = 1; }));
    VantrelApp& app = start(radio);
    app.radio->setWaits({200, 50});
    const QByteArray factory = radio.memory().mid(0x3C8, 8);
    TForm7* power = app.Form7;
    QPushButton* readButton = control<QPushButton>(power, "DsFancyButton1");
    QPushButton* writeButton = control<QPushButton>(power, "DsFancyButton2");
    power->lockWindows();
    power->showCentred();
    readButton->click();
    QTRY_VERIFY(readButton->isEnabled());
    QVERIFY(prompter_->boxes.isEmpty());
    QVERIFY(writeButton->isEnabled());
    writeButton->click();
    QTRY_VERIFY(readButton->isEnabled());
    QCOMPARE(prompter_->boxes.size(), 1);
    QCOMPARE(prompter_->boxes.first().text, describe(writeNotAcknowledged(MapField::Calibration)));
    QCOMPARE(radio.memory().mid(0x3C8, 8), factory);
    power->close();
}

void TestRadioDialogs::demoModeLeadsThePortsToASimulatedRadio() {
    fixture_->writeIni("[ports]\ncom1=/dev/null/nothing\n");
    StartOptions options;
    options.demo = true;
    VantrelApp& app = fixture_->start(options);
    QVERIFY(app.serialControl().device().startsWith(QStringLiteral("/dev/")));
    QVERIFY(app.serialControl().device() != QStringLiteral("/dev/null/nothing"));
    runTransfer(app.Form6);
    QVERIFY(prompter_->boxes.isEmpty());
    QCOMPARE(control<QLabel>(app.Form6, "StatusPanel2")->text(),
             storedTexts().SuccessCountLabel + "1");
    app.Form6->close();
    fixture_->stop();
    QVERIFY(!fixture_->readIni().contains("pts")); // the settings keep the real ports
}

// The read dialog opened for a comparison reads the radio, closes, and the differences
// show beside the windows' values; the windows and the radio stay as they were. Read
// afterwards applies again, and then nothing differs.
void TestRadioDialogs::compareWithRadioShowsTheDifferencesAndAppliesNothing() {
    const SimTranscript transcript;
    SimulatedRadio radio(transcript.options(programmedRadio()));
    VantrelApp& app = start(radio);
    const QStringList before = snapshot(app);
    const QByteArray memory = radio.memory();

    command(app, "CompareRadio1")->trigger();
    QVERIFY(app.Form6->isVisible());
    control<QPushButton>(app.Form6, "Button1")->click();
    QTRY_VERIFY_WITH_TIMEOUT(app.Form1->findChild<CompareDialog*>(), 15000);
    auto* dialog = app.Form1->findChild<CompareDialog*>();
    QVERIFY(!app.Form6->isVisible());
    QVERIFY(app.Form1->isEnabled());
    QCOMPARE(snapshot(app), before);
    QCOMPARE(radio.memory(), memory);
    QTableWidget* table = dialog->table();
    QCOMPARE(table->horizontalHeaderItem(2)->text(), programText(ProgramText::CompareRadioHeading));
    QCOMPARE(table->item(0, 0)->text(), programText(ProgramText::DiffBandPlace));
    QCOMPARE(table->item(0, 2)->text(), QStringLiteral("400-470MHz"));
    bool channelShown = false;
    for (int row = 0; row < table->rowCount(); ++row)
        channelShown |= table->item(row, 0)->text().startsWith(QStringLiteral("信道 1 的")) &&
                        table->item(row, 2)->text() == QStringLiteral("低功率");
    QVERIFY(channelShown);
    dialog->close();

    runTransfer(app.Form6);
    QCOMPARE(app.codeplug.bands.selectedText(), QStringLiteral("400-470MHz"));
    app.Form6->close();
    command(app, "CompareRadio1")->trigger();
    control<QPushButton>(app.Form6, "Button1")->click();
    QTRY_VERIFY_WITH_TIMEOUT(!prompter_->boxes.isEmpty(), 15000);
    QCOMPARE(prompter_->boxes.last().kind, QStringLiteral("information"));
    QVERIFY(prompter_->boxes.last().text.contains(programText(ProgramText::CompareTheRadio)));
}

QTEST_MAIN(TestRadioDialogs)
#include "test_radio_dialogs.moc"

#include "codeplug/channel_table.h"
#include "i18n/problem_text.h"
#include "i18n/program_texts.h"
#include "memory_map/memory_map_messages.h"
#include "radio/serial_link.h"
#include "radio/windows/batch_write_dialog.h"
#include "settings/start_options.h"
#include "support/app_controls.h"
#include "support/app_fixture.h"
#include "support/scripted_prompter.h"
#include "support/sim_transcript.h"
#include "support/simulated_radio.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QtTest>
#include <csignal>
#include <memory>
#include <sys/resource.h>
#include <vector>

using namespace vantrel;

namespace {

constexpr int kQuickProbeMs = 100;

// The lines of a batch log after its header.
QStringList logLines(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QStringList lines = QString::fromUtf8(file.readAll()).split(QStringLiteral("\r\n"));
    lines.removeAll(QString());
    if (!lines.isEmpty() && lines.first() == QStringLiteral("time,port,result,backup"))
        lines.removeFirst();
    return lines;
}

} // namespace

// Edit → Program several radios, driven through the real windows against simulated
// radios on ptys.
class TestBatchDialog : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void writesEveryCheckedPortAtOnce();
    void productionLineWritesARadioOnceUntilItIsReplaced();
    void closingStopsEveryRadioCleanly();
    void refusesBeforeAnyRadioIsCalled();
    void oneCableIsOneRow();
    void logThatCannotBeWrittenIsSaid();
    void aPortThatDoesNotOpenSaysWhyInItsRow_data();
    void aPortThatDoesNotOpenSaysWhyInItsRow();
    void topSaysWhatIsWritten_data();
    void topSaysWhatIsWritten();

private:
    // Starts the program with the ports 1.. leading to the devices, a codeplug of one
    // channel in the windows, and opens the dialog.
    BatchWriteDialog* open(const QStringList& devices, const StartOptions& options = {});
    void click(BatchWriteDialog* dialog, const char* button);

    std::unique_ptr<AppFixture> fixture_;
    std::unique_ptr<ScriptedPrompter> prompter_;
};

void TestBatchDialog::init() {
    prompter_ = std::make_unique<ScriptedPrompter>();
    fixture_ = std::make_unique<AppFixture>();
}

void TestBatchDialog::cleanup() {
    fixture_.reset();
    prompter_.reset();
}

BatchWriteDialog* TestBatchDialog::open(const QStringList& devices, const StartOptions& options) {
    QByteArray ini = "[ports]\n";
    for (int port = 0; port < devices.size(); ++port)
        ini += "com" + QByteArray::number(port + 1) + "=" + QFile::encodeName(devices[port]) + "\n";
    fixture_->writeIni(ini);
    VantrelApp& app = fixture_->start(options);
    app.codeplug.bands.SelectOrAddBand(QStringLiteral("136-174MHz"));
    app.codeplug.channels.setCell(ChannelTable::Frequency1, 2, QStringLiteral("145.12500"));
    app.codeplug.channels.setCell(ChannelTable::Frequency2, 2, QStringLiteral("145.12500"));
    command(app, QStringLiteral("ProgramSeveral1"))->trigger();
    for (QWidget* window : QApplication::topLevelWidgets())
        if (auto* dialog = qobject_cast<BatchWriteDialog*>(window)) {
            dialog->setProbeInterval(kQuickProbeMs);
            return dialog;
        }
    return nullptr;
}

void TestBatchDialog::click(BatchWriteDialog* dialog, const char* button) {
    control<QPushButton>(dialog, QLatin1String(button))->click();
}

// Three ports checked, one of them silent, one port left unchecked: the two are
// written, the silent one is marked failed, the unchecked one is not touched.
void TestBatchDialog::writesEveryCheckedPortAtOnce() {
    std::vector<std::unique_ptr<SimulatedRadio>> radios;
    QStringList devices;
    for (int i = 0; i < 4; ++i) {
        radios.push_back(std::make_unique<SimulatedRadio>(
            simWithFaults([i](SimFaults& f) { f.silent = i == 2; })));
        devices << radios.back()->device();
    }
    const QByteArray blank = radios[3]->memory();
    BatchWriteDialog* dialog = open(devices);
    QVERIFY(dialog && dialog->isVisible());
    BatchRows* rows = dialog->rows();
    QVERIFY(rows->rowCount() >= 4);
    for (int row = 0; row < 4; ++row) {
        QCOMPARE(rows->device(row), devices[row]);
        QVERIFY(rows->item(row, BatchRows::PortColumn)
                    ->text()
                    .startsWith(QStringLiteral("COM%1").arg(row + 1)));
    }
    for (int row : {0, 1, 2})
        rows->setChecked(row, true);
    click(dialog, "WriteAllButton");
    QVERIFY(dialog->running());
    QTRY_VERIFY_WITH_TIMEOUT(!dialog->running(), 15000);
    QVERIFY(prompter_->boxes.isEmpty());
    QCOMPARE(dialog->succeeded(), 2);
    QCOMPARE(dialog->failed(), 1);
    for (int row : {0, 1}) {
        QVERIFY(rows->resultText(row).startsWith(QStringLiteral("✓")));
        QCOMPARE(rows->progress(row), 100);
        QCOMPARE(radios[row]->memory().mid(0x0020, 4).toHex(), QByteArray("00255114"));
        // The row names its backup; the full path is the item's accessible text.
        QVERIFY(QFileInfo(rows->backupPath(row)).isFile());
        QTableWidgetItem* backup = rows->item(row, BatchRows::BackupColumn);
        QCOMPARE(backup->text(), QFileInfo(rows->backupPath(row)).fileName());
        QCOMPARE(backup->data(Qt::AccessibleTextRole).toString(), rows->backupPath(row));
    }
    // The silent radio failed in its backup read: the row says where and why, in its
    // own text, and the line below the table gives it in full for the row gone to.
    QCOMPARE(rows->phaseText(2), programText(ProgramText::BatchFailedBackup));
    const QString reason = rows->item(2, BatchRows::ResultColumn)->toolTip();
    QVERIFY(!reason.isEmpty());
    QVERIFY2(rows->resultText(2).startsWith(QStringLiteral("✗ ") +
                                            programText(ProgramText::BatchFailed)) &&
                 rows->resultText(2).contains(reason.section(QLatin1Char('\n'), 0, 0)),
             qPrintable(rows->resultText(2)));
    QCOMPARE(rows->backupPath(2), QString());
    rows->setFocus();
    rows->setCurrentCell(1, BatchRows::PortColumn);
    QTest::keyClick(rows, Qt::Key_Down);
    QCOMPARE(rows->currentRow(), 2);
    const QString details = control<QLabel>(dialog, QStringLiteral("DetailsLabel"))->text();
    QVERIFY2(details.contains(reason), qPrintable(details));
    QCOMPARE(rows->resultText(3), QString());
    QCOMPARE(radios[3]->memory(), blank);

    const QStringList lines = logLines(dialog->logPath());
    QCOMPARE(QFileInfo(dialog->logPath()).absolutePath(), fixture_->backupFolder());
    QCOMPARE(lines.size(), 3);
    for (int row : {0, 1, 2}) {
        const QStringList match = lines.filter(QLatin1Char(',') + devices[row] + QLatin1Char(','));
        QCOMPARE(match.size(), 1);
        const QStringList fields = match.first().split(QLatin1Char(','));
        QCOMPARE(fields.size(), 4);
        QCOMPARE(fields[2], row == 2 ? QStringLiteral("failed") : QStringLiteral("succeeded"));
        QCOMPARE(QFileInfo(fields[3]).isFile(), row != 2);
    }
}

// The radio left on the cable is written once however long it stays; once it stops
// answering the port arms again and writes the next radio.
void TestBatchDialog::productionLineWritesARadioOnceUntilItIsReplaced() {
    QTemporaryDir dir;
    const QString cable = dir.filePath(QStringLiteral("cable"));
    auto first = std::make_unique<SimulatedRadio>();
    QVERIFY(QFile::link(first->device(), cable));
    BatchWriteDialog* dialog = open({cable});
    BatchRows* rows = dialog->rows();
    rows->setChecked(0, true);
    control<QCheckBox>(dialog, QStringLiteral("ProductionLineBox"))->setChecked(true);
    click(dialog, "WriteAllButton");
    QTRY_COMPARE_WITH_TIMEOUT(dialog->succeeded(), 1, 10000);
    QVERIFY(rows->resultText(0).startsWith(QStringLiteral("✓")));
    QTRY_COMPARE(rows->phaseText(0), programText(ProgramText::BatchNextRadio));
    QTest::qWait(15 * kQuickProbeMs);
    QCOMPARE(dialog->succeeded(), 1);
    QVERIFY(dialog->running());

    first.reset();
    QTRY_COMPARE_WITH_TIMEOUT(rows->phaseText(0), programText(ProgramText::BatchWaitingRadio),
                              5000);
    SimulatedRadio second;
    QFile::remove(cable);
    QVERIFY(QFile::link(second.device(), cable));
    QTRY_COMPARE_WITH_TIMEOUT(dialog->succeeded(), 2, 10000);
    QCOMPARE(second.memory().mid(0x0020, 4).toHex(), QByteArray("00255114"));
    QCOMPARE(logLines(dialog->logPath()).filter(QStringLiteral(",succeeded,")).size(), 2);

    click(dialog, "StopButton");
    QVERIFY(!dialog->running());
    QVERIFY(control<QPushButton>(dialog, QStringLiteral("WriteAllButton"))->isEnabled());
}

// Closing mid-write: every radio stops at its next wait without an end command, its
// port is free again, the log names each as stopped and the windows take input again.
void TestBatchDialog::closingStopsEveryRadioCleanly() {
    std::vector<std::unique_ptr<SimTranscript>> logs;
    std::vector<std::unique_ptr<SimulatedRadio>> radios;
    QStringList devices;
    for (int i = 0; i < 2; ++i) {
        logs.push_back(std::make_unique<SimTranscript>());
        SimFaults slow;
        slow.slowMs = 40;
        radios.push_back(std::make_unique<SimulatedRadio>(logs.back()->options({}, slow)));
        devices << radios.back()->device();
    }
    BatchWriteDialog* dialog = open(devices);
    for (int row : {0, 1})
        dialog->rows()->setChecked(row, true);
    click(dialog, "WriteAllButton");
    QTest::qWait(400);
    QVERIFY(dialog->running());
    dialog->close();
    QVERIFY(!dialog->running());
    QVERIFY(fixture_->app->Form1->isEnabled());
    const QStringList lines = logLines(dialog->logPath());
    QCOMPARE(lines.size(), 2);
    QCOMPARE(lines.filter(QStringLiteral(",stopped,")).size(), 2);
    for (int i = 0; i < 2; ++i) {
        QVERIFY(!logs[i]->hostFrames().isEmpty());
        QVERIFY(!logs[i]->hostFrames().contains(QStringLiteral("646F")));
        SerialLink again;
        QVERIFY(again.open(devices[i]).ok());
    }
}

void TestBatchDialog::refusesBeforeAnyRadioIsCalled() {
    SimTranscript transcript;
    SimulatedRadio radio(transcript.options());
    BatchWriteDialog* dialog = open({radio.device()});
    click(dialog, "WriteAllButton");
    QCOMPARE(prompter_->boxes.size(), 1);
    QCOMPARE(prompter_->boxes.last().text, programText(ProgramText::BatchNothingChecked));

    dialog->rows()->setChecked(0, true);
    fixture_->app->codeplug.bands.select(-1);
    click(dialog, "WriteAllButton");
    QCOMPARE(prompter_->boxes.size(), 2);
    QCOMPARE(prompter_->boxes.last().text, describe(noBandSelected()));
    QVERIFY(!dialog->running());
    QTest::qWait(50);
    QVERIFY(transcript.hostFrames().isEmpty());
}

// Two port numbers bound to one cable, by its stable name and by its device node: one
// row, so checking every row cannot write the radio twice at once.
void TestBatchDialog::oneCableIsOneRow() {
    SimulatedRadio radio;
    const QString node = QFileInfo(radio.device()).symLinkTarget();
    BatchWriteDialog* dialog = open({radio.device(), node});
    QVERIFY(dialog);
    QStringList devices;
    for (int row = 0; row < dialog->rows()->rowCount(); ++row)
        devices << dialog->rows()->device(row);
    QCOMPARE(devices.count(radio.device()), 1);
    QCOMPARE(devices.count(node), 0);
}

// The disk refuses the log's lines (files here may not grow past 64 bytes, so the
// backup fails too): the run ends and the counter says the log missed a radio.
void TestBatchDialog::logThatCannotBeWrittenIsSaid() {
    SimulatedRadio radio;
    BatchWriteDialog* dialog = open({radio.device()});
    QVERIFY(dialog);
    dialog->rows()->setChecked(0, true);
    std::signal(SIGXFSZ, SIG_IGN); // a write past the limit fails instead of ending us
    rlimit usual{};
    QCOMPARE(::getrlimit(RLIMIT_FSIZE, &usual), 0);
    rlimit small = usual;
    small.rlim_cur = 64; // the log's heading fits, none of its lines
    QCOMPARE(::setrlimit(RLIMIT_FSIZE, &small), 0);
    click(dialog, "WriteAllButton");
    QTRY_VERIFY_WITH_TIMEOUT(!dialog->running(), 15000);
    QCOMPARE(::setrlimit(RLIMIT_FSIZE, &usual), 0);
    QCOMPARE(dialog->failed(), 1);
    const QString counter = control<QLabel>(dialog, QStringLiteral("CounterLabel"))->text();
    QVERIFY2(counter.endsWith(describe(Problem(ProgramText::UnableToWrite, {dialog->logPath()}))),
             qPrintable(counter));
}

// A missing port and a port another program holds get the diagnosis a single port
// gets, in the row's own text; the phase says the port did not open.
void TestBatchDialog::aPortThatDoesNotOpenSaysWhyInItsRow_data() {
    QTest::addColumn<bool>("held");
    QTest::addColumn<QString>("said");
    QTest::newRow("missing") << false << "The serial device %1 does not exist.";
    QTest::newRow("busy") << true << "The serial device %1 is in use by ";
}

void TestBatchDialog::aPortThatDoesNotOpenSaysWhyInItsRow() {
    QFETCH(bool, held);
    QFETCH(QString, said);
    SimulatedRadio good;
    SimulatedRadio taken;
    SerialLink holder;
    QTemporaryDir dir;
    const QString failing = held ? taken.device() : dir.filePath(QStringLiteral("ttyNoSuchRadio7"));
    if (held)
        QVERIFY(holder.open(failing).ok());
    StartOptions english;
    english.language = QStringLiteral("english");
    BatchWriteDialog* dialog = open({good.device(), failing}, english);
    BatchRows* rows = dialog->rows();
    for (int row : {0, 1})
        rows->setChecked(row, true);
    click(dialog, "WriteAllButton");
    QTRY_VERIFY_WITH_TIMEOUT(!dialog->running(), 15000);
    QCOMPARE(dialog->succeeded(), 1);
    QCOMPARE(rows->phaseText(1), programText(ProgramText::BatchFailedOpening));
    QVERIFY2(rows->resultText(1).contains(said.arg(failing)), qPrintable(rows->resultText(1)));
    QVERIFY2(!rows->resultText(1).contains(QStringLiteral("did not answer")),
             qPrintable(rows->resultText(1)));
    if (held) // the holder is named: this test
        QVERIFY2(rows->resultText(1).contains(QStringLiteral("test_batch_dialog")),
                 qPrintable(rows->resultText(1)));
    QCOMPARE(rows->backupPath(1), QString());
}

// The top names what is written: the windows' data or the file (with its unsaved
// changes), the model and the channels in use.
void TestBatchDialog::topSaysWhatIsWritten_data() {
    QTest::addColumn<bool>("fromFile");
    QTest::addColumn<bool>("saved");
    QTest::newRow("nothing opened") << false << false;
    QTest::newRow("a file, changed") << true << false;
    QTest::newRow("a file as it is") << true << true;
}

void TestBatchDialog::topSaysWhatIsWritten() {
    QFETCH(bool, fromFile);
    QFETCH(bool, saved);
    SimulatedRadio radio;
    StartOptions options;
    if (fromFile)
        options.file = QStringLiteral(VANTREL_TEST_DATA "/example.qcf");
    BatchWriteDialog* dialog = open({radio.device()}, options);
    QVERIFY(dialog);
    VantrelApp& app = *fixture_->app;
    QTRY_VERIFY(!fromFile || !app.Form1->currentFile().isEmpty());
    if (fromFile && !saved)
        app.codeplug.channels.setCell(ChannelTable::Frequency1, 5, QStringLiteral("146.50000"));
    if (saved)
        app.Form1->written();
    // The main window is locked while the dialog is open: the top is told anew at each
    // opening.
    dialog->close();
    command(app, QStringLiteral("ProgramSeveral1"))->trigger();
    QVERIFY(dialog->isVisible());
    const QString what =
        !fromFile ? programText(ProgramText::BatchWindowsData)
        : saved   ? QStringLiteral("example.qcf")
                  : programText(ProgramText::BatchFileUnsaved).arg(QStringLiteral("example.qcf"));
    // The fixture's channel 2, the file's channel 1, and channel 5 when changed here.
    const int channels = !fromFile ? 1 : saved ? 2 : 3;
    QCOMPARE(control<QLabel>(dialog, QStringLiteral("SourceLabel"))->text(),
             programText(ProgramText::BatchWritesWhat)
                 .arg(what, QStringLiteral("136-174MHz"), QString::number(channels)));
}

QTEST_MAIN(TestBatchDialog)
#include "test_batch_dialog.moc"

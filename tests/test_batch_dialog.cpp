#include "codeplug/channel_table.h"
#include "i18n/problem_text.h"
#include "i18n/program_texts.h"
#include "memory_map/memory_map_messages.h"
#include "radio/dialogs/batch_write_dialog.h"
#include "radio/serial_link.h"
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

private:
    // Starts the program with the ports 1.. leading to the devices, a codeplug of one
    // channel in the windows, and opens the dialog.
    BatchWriteDialog* open(const QStringList& devices);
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

BatchWriteDialog* TestBatchDialog::open(const QStringList& devices) {
    QByteArray ini = "[ports]\n";
    for (int port = 0; port < devices.size(); ++port)
        ini += "com" + QByteArray::number(port + 1) + "=" + QFile::encodeName(devices[port]) + "\n";
    fixture_->writeIni(ini);
    VantrelApp& app = fixture_->start();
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
    }
    QVERIFY(rows->resultText(2).startsWith(QStringLiteral("✗")));
    QVERIFY(!rows->item(2, BatchRows::ResultColumn)->toolTip().isEmpty());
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

QTEST_MAIN(TestBatchDialog)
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

#include "test_batch_dialog.moc"

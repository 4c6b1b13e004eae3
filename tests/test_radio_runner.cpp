#include "codeplug/channel_table.h"
#include "radio/radio_jobs.h"
#include "radio/radio_runner.h"
#include "radio/serial_link.h"
#include "support/sim_transcript.h"
#include "support/simulated_radio.h"

#include <QFile>
#include <QFileInfo>
#include <QtTest>
#include <memory>
#include <vector>

using namespace vantrel;

namespace {

WriteBlocks oneChannelBlocks() {
    ChannelTable table;
    table.setCell(ChannelTable::Frequency1, 1, QStringLiteral("145.50000"));
    table.setCell(ChannelTable::Frequency2, 1, QStringLiteral("145.50000"));
    table.setCell(ChannelTable::Power, 1, QStringLiteral("High"));
    return encodeWrite(table, {0, 0, 0, 0, 0, 0, 0}, QStringLiteral("136-174MHz")).value();
}

WriteGuard guardInto(const QString& backupFolder) {
    return writeGuard(backupFolder, vocabularyOf(Language::English), {});
}

// What the runs of a runner told, in the order they told it on the test's thread.
struct RunRecord {
    QList<LineState> states;
    QList<WriteOutcome> writes;
    QList<RadioOutcome> outcomes; // of every kind, writes too
    int ends = 0;
    RadioRun* run = nullptr; // the last run started

    explicit RunRecord(RadioRunner& runner) {
        QObject::connect(&runner, &RadioRunner::started, [this](RadioRun* started) {
            run = started;
            follow(*started);
        });
    }
    void follow(RadioRun& started) {
        QObject::connect(&started, &RadioRun::lineStateChanged, [this](int, LineState state) {
            if (states.isEmpty() || states.last() != state)
                states << state;
        });
        QObject::connect(&started, &RadioRun::readFinished,
                         [this](int, const ReadOutcome& outcome) { outcomes << outcome; });
        QObject::connect(&started, &RadioRun::writeFinished,
                         [this](int, const WriteOutcome& outcome) {
                             writes << outcome;
                             outcomes << outcome;
                         });
        QObject::connect(&started, &RadioRun::ended, [this] { ++ends; });
    }
    LineState state() const { return states.value(states.size() - 1, LineState::Waiting); }
};

constexpr int kQuickProbeMs = 100;

std::unique_ptr<SimulatedRadio> slowRadio(SimTranscript& transcript) {
    SimFaults slow;
    slow.slowMs = 40;
    return std::make_unique<SimulatedRadio>(transcript.options({}, slow));
}

} // namespace

// The runner of radio work: several radios at once, stopping them, dropping the news of
// a closed run, and the production line's arming rule, against simulated radios on ptys.
class TestRadioRunner : public QObject {
    Q_OBJECT
private slots:
    void stopEndsEveryRadioWithoutEndCommandAndFreesItsPort();
    void closeDropsTheNewsOfTheRunItEnded();
    void heldPortStaysOpenBetweenJobsUntilClose();
    void eachRunTellsItsOwnNewsOnly();
    void radioNamedTwoWaysIsWrittenOnce();
    void batchLogNamesEveryRadioBesideTheBackups();
    void radioLeftOnTheCableIsWrittenOnce();
    void nextRadioOnTheCableIsWrittenToo();
    void portRearmsAfterTwoSilentPolls_data();
    void portRearmsAfterTwoSilentPolls();
    void stopEndsTheLineMidWrite();

private:
    QTemporaryDir backups_;
};

void TestRadioRunner::stopEndsEveryRadioWithoutEndCommandAndFreesItsPort() {
    std::vector<std::unique_ptr<SimTranscript>> logs;
    std::vector<std::unique_ptr<SimulatedRadio>> radios;
    QStringList devices;
    for (int i = 0; i < 3; ++i) {
        logs.push_back(std::make_unique<SimTranscript>());
        radios.push_back(slowRadio(*logs.back()));
        devices << radios.back()->device();
    }
    RadioRunner runner;
    RunRecord record(runner);
    runner.setDevices(devices);
    QVERIFY(runner.start(writeJob(oneChannelBlocks(), guardInto(backups_.path()))));
    QVERIFY(!runner.start(writeJob(oneChannelBlocks(), guardInto(backups_.path()))));
    QTest::qWait(400);
    QVERIFY(!runner.waitForJobs(0));
    record.run->stop();
    QVERIFY(runner.waitForJobs(1000));
    QTRY_COMPARE(record.ends, 1);
    QVERIFY(!runner.running());
    QCOMPARE(record.outcomes.size(), 3);
    for (const RadioOutcome& outcome : record.outcomes) {
        const int i = int(devices.indexOf(outcome.device));
        QVERIFY(i >= 0);
        QVERIFY(!outcome.result);
        QVERIFY(outcome.stopped);
        QVERIFY(!logs[i]->hostFrames().isEmpty());
        QVERIFY(!logs[i]->hostFrames().contains(QStringLiteral("646F")));
        SerialLink again;
        QVERIFY(again.open(devices[i]).ok());
    }
}

// A dialog closed mid-read: the job ends at its next wait, its port is closed on return,
// and nothing it would still have told reaches the windows, then or later.
void TestRadioRunner::closeDropsTheNewsOfTheRunItEnded() {
    SimTranscript transcript;
    const auto radio = slowRadio(transcript);
    RadioRunner runner;
    RunRecord record(runner);
    int progress = 0;
    runner.setDevices({radio->device()});
    RadioRun* run = runner.start(readJob({vocabularyOf(Language::English), QLatin1Char('.')}));
    QVERIFY(run);
    connect(run, &RadioRun::progress, this, [&progress] { ++progress; });
    QTRY_VERIFY_WITH_TIMEOUT(progress > 0, 5000);
    runner.close();
    QVERIFY(!runner.running());
    const int told = progress;
    QTest::qWait(200);
    QCOMPARE(progress, told);
    QVERIFY(record.outcomes.isEmpty());
    QCOMPARE(record.ends, 0);
    QVERIFY(!transcript.hostFrames().contains(QStringLiteral("646F")));
    SerialLink again;
    QVERIFY(again.open(radio->device()).ok());
}

// A radio dialog holds its port while shown: the port is busy between two reads, and
// free once the runner is closed.
void TestRadioRunner::heldPortStaysOpenBetweenJobsUntilClose() {
    SimulatedRadio radio;
    RadioRunner runner;
    RunRecord record(runner);
    runner.setDevices({radio.device()});
    QVERIFY(runner.holdPorts().ok());
    for (int read = 1; read <= 2; ++read) {
        QVERIFY(runner.start(readJob({vocabularyOf(Language::English), QLatin1Char('.')})));
        QTRY_COMPARE_WITH_TIMEOUT(record.ends, read, 5000);
        QVERIFY(record.outcomes.last().result.ok());
        SerialLink other;
        QVERIFY(!other.open(radio.device()).ok());
    }
    runner.close();
    SerialLink again;
    QVERIFY(again.open(radio.device()).ok());
}

// Two reads in a row on one runner: who listens to the first hears its news and its
// end, and nothing of the second.
void TestRadioRunner::eachRunTellsItsOwnNewsOnly() {
    SimulatedRadio radio;
    RadioRunner runner;
    runner.setDevices({radio.device()});
    const ReadStyle style{vocabularyOf(Language::English), QLatin1Char('.')};
    RadioRun* first = runner.start(readJob(style));
    QVERIFY(first);
    QVERIFY(!runner.start(readJob(style))); // one run at a time
    int reads = 0;
    int progress = 0;
    int ends = 0;
    connect(first, &RadioRun::readFinished, this, [&reads] { ++reads; });
    connect(first, &RadioRun::progress, this, [&progress] { ++progress; });
    connect(first, &RadioRun::ended, this, [&ends] { ++ends; });
    first->runToEnd();
    QCOMPARE(reads, 1);
    QCOMPARE(ends, 1);
    QVERIFY(first->isOver());
    const int told = progress;
    RadioRun* second = runner.start(readJob(style));
    QVERIFY(second);
    QVERIFY(second != first);
    second->runToEnd();
    QCOMPARE(reads, 1);
    QCOMPARE(ends, 1);
    QCOMPARE(progress, told);
}

// A radio named by its stable name and by its device node is one radio: written once,
// under the name given first.
void TestRadioRunner::radioNamedTwoWaysIsWrittenOnce() {
    SimTranscript transcript;
    SimulatedRadio radio(transcript.options());
    const QString node = QFileInfo(radio.device()).symLinkTarget();
    RadioRunner runner;
    RunRecord record(runner);
    runner.setDevices({radio.device(), node, radio.device()});
    QCOMPARE(runner.devices(), QStringList{radio.device()});
    QVERIFY(runner.start(writeJob(oneChannelBlocks(), guardInto(backups_.path()))));
    record.run->runToEnd();
    QCOMPARE(record.outcomes.size(), 1);
    QCOMPARE(record.outcomes.first().device, radio.device());
    QVERIFY(record.outcomes.first().result.ok());
    // Backup, write and check each end with the end command. It is not awaited, so the
    // radio may log the last one a moment after the run ends.
    QTRY_COMPARE(transcript.hostFrames().count(QStringLiteral("646F")), 3);
}

// The engine keeps the log: a line per radio as it ends, with its backup, in the
// backups' folder; a radio that cannot be reached is logged as failed.
void TestRadioRunner::batchLogNamesEveryRadioBesideTheBackups() {
    QTemporaryDir folder;
    SimulatedRadio radio;
    const QString missing = folder.filePath(QStringLiteral("no-such-port"));
    const WriteGuard guard = guardInto(folder.path());
    const Result<BatchLog> log = batchLogBeside(guard);
    QVERIFY(log.ok());
    QCOMPARE(QFileInfo(log->path()).absolutePath(), QFileInfo(folder.path()).absoluteFilePath());
    RadioRunner runner;
    RunRecord record(runner);
    runner.setDevices({radio.device(), missing});
    QVERIFY(runner.start(writeJob(oneChannelBlocks(), guard, *log)));
    record.run->runToEnd();
    QCOMPARE(record.outcomes.size(), 2);
    QFile file(log->path());
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(file.readAll());
    QVERIFY2(text.contains(QLatin1Char(',') + radio.device() + QStringLiteral(",succeeded,")),
             qPrintable(text));
    QVERIFY2(text.contains(QLatin1Char(',') + missing + QStringLiteral(",failed,")),
             qPrintable(text));
    for (const WriteOutcome& outcome : record.writes)
        if (outcome.result)
            QVERIFY(text.contains(outcome.write.backupPath));
}

// The radio stays on the cable after it was written: the line keeps asking, it keeps
// answering, and it is not written again.
void TestRadioRunner::radioLeftOnTheCableIsWrittenOnce() {
    SimulatedRadio radio;
    RadioRunner runner;
    RunRecord record(runner);
    runner.setDevices({radio.device()});
    runner.start(productionLineJob(oneChannelBlocks(), guardInto(backups_.path()), std::nullopt,
                                   kQuickProbeMs));
    QTRY_COMPARE_WITH_TIMEOUT(record.outcomes.size(), 1, 5000);
    QVERIFY(record.outcomes.first().result.ok());
    QTest::qWait(15 * kQuickProbeMs);
    QCOMPARE(record.outcomes.size(), 1);
    QCOMPARE(record.state(), LineState::Done);
    QCOMPARE(record.states,
             (QList<LineState>{LineState::Waiting, LineState::Writing, LineState::Done}));
}

// The written radio is unplugged, and the next one plugged into the same cable: the
// line arms again once nothing answers and writes the newcomer.
void TestRadioRunner::nextRadioOnTheCableIsWrittenToo() {
    QTemporaryDir dir;
    const QString cable = dir.filePath(QStringLiteral("cable"));
    auto first = std::make_unique<SimulatedRadio>();
    QVERIFY(QFile::link(first->device(), cable));
    RadioRunner runner;
    RunRecord record(runner);
    runner.setDevices({cable});
    runner.start(productionLineJob(oneChannelBlocks(), guardInto(backups_.path()), std::nullopt,
                                   kQuickProbeMs));
    QTRY_COMPARE_WITH_TIMEOUT(record.state(), LineState::Done, 5000);
    const QByteArray written = first->memory();
    first.reset();
    QTRY_COMPARE_WITH_TIMEOUT(record.state(), LineState::Waiting, 5000);
    QCOMPARE(record.outcomes.size(), 1);
    SimulatedRadio second;
    QFile::remove(cable);
    QVERIFY(QFile::link(second.device(), cable));
    QTRY_COMPARE_WITH_TIMEOUT(record.outcomes.size(), 2, 5000);
    QVERIFY(record.outcomes.last().result.ok());
    QCOMPARE(second.memory(), written);
    QTRY_COMPARE_WITH_TIMEOUT(record.state(), LineState::Done, 2000);
}

void TestRadioRunner::portRearmsAfterTwoSilentPolls_data() {
    QTest::addColumn<int>("missed"); // polls in a row the written radio leaves unanswered
    QTest::addColumn<int>("writes");
    QTest::newRow("one missed poll: still the same radio") << 1 << 1;
    QTest::newRow("two in a row: unplugged, the next one is written") << 2 << 2;
}

// A written radio that misses one poll (a loose cable, a restart) is not written again;
// two silent polls in a row arm the port, and a radio answering after that is new.
void TestRadioRunner::portRearmsAfterTwoSilentPolls() {
    QFETCH(int, missed);
    QFETCH(int, writes);
    // Handshakes: the first poll, then the backup, the write and the check of the
    // write: the fifth request is the first poll after the radio was written.
    SimFaults faults;
    faults.missHandshake = 5;
    faults.missedHandshakes = missed;
    SimTranscript transcript;
    SimulatedRadio radio(transcript.options({}, faults));
    RadioRunner runner;
    RunRecord record(runner);
    runner.setDevices({radio.device()});
    runner.start(productionLineJob(oneChannelBlocks(), guardInto(backups_.path()), std::nullopt,
                                   kQuickProbeMs));
    // Polls well past the missed ones, and past a second write if one comes.
    const int handshakesSeen = 5 + missed + 4 * (writes - 1) + 3;
    QTRY_VERIFY_WITH_TIMEOUT(
        transcript.hostFrames().count(QStringLiteral("02515542746F7A")) >= handshakesSeen, 15000);
    QTRY_COMPARE(record.state(), LineState::Done);
    QCOMPARE(record.outcomes.size(), writes);
    for (const RadioOutcome& outcome : record.outcomes)
        QVERIFY(outcome.result.ok());
    QList<LineState> states{LineState::Waiting, LineState::Writing, LineState::Done};
    if (writes == 2)
        states << LineState::Waiting << LineState::Writing << LineState::Done;
    QCOMPARE(record.states, states);
    record.run->stop();
    QVERIFY(runner.waitForJobs(5000));
}

void TestRadioRunner::stopEndsTheLineMidWrite() {
    SimTranscript transcript;
    const auto radio = slowRadio(transcript);
    RadioRunner runner;
    RunRecord record(runner);
    runner.setDevices({radio->device()});
    runner.start(productionLineJob(oneChannelBlocks(), guardInto(backups_.path()), std::nullopt,
                                   kQuickProbeMs));
    QTRY_COMPARE_WITH_TIMEOUT(record.state(), LineState::Writing, 5000);
    QTest::qWait(300);
    record.run->stop();
    QVERIFY(runner.waitForJobs(1000));
    QTRY_COMPARE(record.ends, 1);
    QCOMPARE(record.outcomes.size(), 1);
    QVERIFY(record.outcomes.first().stopped);
    QCOMPARE(record.state(), LineState::Writing); // not "done, next radio": the line is over
    SerialLink again;
    QVERIFY(again.open(radio->device()).ok());
}

QTEST_GUILESS_MAIN(TestRadioRunner)
#include "test_radio_runner.moc"

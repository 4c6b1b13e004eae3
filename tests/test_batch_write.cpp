/*
 * Tests BatchWrite and ProductionLine against simulated radios on ptys. oneChannelJob builds the
 * write blocks for a one-channel table and points backups at a temporary folder. LineRecord
 * gathers a line's state changes and outcomes from its worker threads under a mutex, and the tests
 * poll it with QTRY while the line probes every kQuickProbeMs. SimTranscript captures the frames
 * the host sent, so a case can count the "646F" frame or rule it out.
 */
#include "codeplug/channel_table.h"
#include "radio/batch_write.h"
#include "radio/production_line.h"
#include "radio/serial_link.h"
#include "support/sim_transcript.h"
#include "support/simulated_radio.h"

#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QtTest>
#include <memory>
#include <vector>

using namespace vantrel;

namespace {

// Channel 1 gets the same frequency in both columns and High power. All options are index 0 and
// the band is 136-174MHz. Backups go to the given folder, styled with the English vocabulary and a
// '.' separator.
BatchWriteJob oneChannelJob(const QString& backupFolder) {
    ChannelTable table;
    table.setCell(ChannelTable::Frequency1, 1, QStringLiteral("145.50000"));
    table.setCell(ChannelTable::Frequency2, 1, QStringLiteral("145.50000"));
    table.setCell(ChannelTable::Power, 1, QStringLiteral("High"));
    BatchWriteJob job;
    job.blocks = encodeWrite(table, {0, 0, 0, 0, 0, 0, 0}, QStringLiteral("136-174MHz")).value();
    job.guard.backups = BackupStore(backupFolder);
    job.guard.backupStyle = {vocabularyOf(Language::English), QLatin1Char('.')};
    return job;
}

// What a line told, gathered from its threads.
struct LineRecord {
    QMutex mutex;
    QList<LineState> states;
    QList<BatchRadioOutcome> outcomes;

    // Both callbacks capture this, so the record must outlive the line; each test declares it
    // before the line for that reason. A state equal to the last recorded one is dropped: reports
    // of Waiting, Waiting, Writing are stored as Waiting, Writing. The int argument is ignored.
    LineEvents events() {
        LineEvents events;
        events.state = [this](int, LineState state) {
            QMutexLocker lock(&mutex);
            if (states.isEmpty() || states.last() != state)
                states << state;
        };
        events.finished = [this](int, const BatchRadioOutcome& outcome) {
            QMutexLocker lock(&mutex);
            outcomes << outcome;
        };
        return events;
    }
    int written() {
        QMutexLocker lock(&mutex);
        return int(outcomes.size());
    }
    // QList::value with index -1 returns the default, so a line that has reported nothing yet
    // reads as Waiting.
    LineState state() {
        QMutexLocker lock(&mutex);
        return states.value(states.size() - 1, LineState::Waiting);
    }
};

// Probe period in ms. The 15 * kQuickProbeMs waits below let about fifteen probes pass.
constexpr int kQuickProbeMs = 100;

} // namespace

// Writing several radios at once, stopping them, and the production line's arming rule,
// against simulated radios on ptys.
class TestBatchWrite : public QObject {
    Q_OBJECT
private slots:
    void stopEndsEveryRadioWithoutEndCommandAndFreesItsPort();
    void radioLeftOnTheCableIsWrittenOnce();
    void nextRadioOnTheCableIsWrittenToo();
    void stopEndsTheLineMidWrite();
    void radioNamedTwoWaysIsWrittenOnce();

private:
    // One temporary backup folder serves every test in this object.
    QTemporaryDir backups_;
};

// Each of the three radios is slowed by slowMs = 40, so after 400 ms none has ended, which
// ended(0) checks. stop() must end all three within 1000 ms. wait() returns one outcome per device
// in the given order. Each outcome is failed and stopped, each radio received frames but no
// "646F", and each port can be opened again.
void TestBatchWrite::stopEndsEveryRadioWithoutEndCommandAndFreesItsPort() {
    std::vector<std::unique_ptr<SimTranscript>> logs;
    std::vector<std::unique_ptr<SimulatedRadio>> radios;
    QStringList devices;
    for (int i = 0; i < 3; ++i) {
        logs.push_back(std::make_unique<SimTranscript>());
        SimFaults slow;
        slow.slowMs = 40;
        radios.push_back(std::make_unique<SimulatedRadio>(logs.back()->options({}, slow)));
        devices << radios.back()->device();
    }
    BatchWrite batch(devices, oneChannelJob(backups_.path()));
    batch.start();
    QTest::qWait(400);
    QVERIFY(!batch.ended(0));
    QElapsedTimer stopping;
    stopping.start();
    batch.stop();
    QVERIFY(batch.ended(1000));
    const QList<BatchRadioOutcome> outcomes = batch.wait();
    QCOMPARE(outcomes.size(), 3);
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(outcomes[i].device, devices[i]);
        QVERIFY(!outcomes[i].result);
        QVERIFY(outcomes[i].stopped);
        QVERIFY(!logs[i]->hostFrames().isEmpty());
        QVERIFY(!logs[i]->hostFrames().contains(QStringLiteral("646F")));
        SerialLink again;
        QVERIFY(again.open(devices[i]).ok());
    }
}

// A radio named by its stable name and by its device node is one radio: written once,
// under the name given first.
void TestBatchWrite::radioNamedTwoWaysIsWrittenOnce() {
    SimTranscript transcript;
    SimulatedRadio radio(transcript.options());
    const QString node = QFileInfo(radio.device()).symLinkTarget();
    // The device, its symlink target and the device again collapse to one radio. The outcome is
    // reported under the first name given.
    BatchWrite batch({radio.device(), node, radio.device()}, oneChannelJob(backups_.path()));
    batch.start();
    const QList<BatchRadioOutcome> outcomes = batch.wait();
    QCOMPARE(outcomes.size(), 1);
    QCOMPARE(outcomes.first().device, radio.device());
    QVERIFY(outcomes.first().result.ok());
    QCOMPARE(transcript.hostFrames().count(QStringLiteral("646F")), 3); // backup, write, check
}

// The radio stays on the cable after it was written: the line keeps asking, it keeps
// answering, and it is not written again.
void TestBatchWrite::radioLeftOnTheCableIsWrittenOnce() {
    // The line must report exactly Waiting, Writing, Done, and must stay at one written radio
    // through about fifteen further probes while the radio still answers.
    SimulatedRadio radio;
    LineRecord record;
    ProductionLine line({radio.device()}, oneChannelJob(backups_.path()), record.events(),
                        kQuickProbeMs);
    line.start();
    QTRY_COMPARE_WITH_TIMEOUT(record.written(), 1, 5000);
    QVERIFY(record.outcomes.first().result.ok());
    QTest::qWait(15 * kQuickProbeMs);
    QCOMPARE(record.written(), 1);
    QCOMPARE(record.state(), LineState::Done);
    QCOMPARE(record.states,
             (QList<LineState>{LineState::Waiting, LineState::Writing, LineState::Done}));
}

// The written radio is unplugged, and the next one plugged into the same cable: the
// line arms again once nothing answers and writes the newcomer.
void TestBatchWrite::nextRadioOnTheCableIsWrittenToo() {
    QTemporaryDir dir;
    // The cable is a symlink, so the same path can later point at another pty without restarting
    // the line.
    const QString cable = dir.filePath(QStringLiteral("cable"));
    auto first = std::make_unique<SimulatedRadio>();
    QVERIFY(QFile::link(first->device(), cable));
    LineRecord record;
    ProductionLine line({cable}, oneChannelJob(backups_.path()), record.events(), kQuickProbeMs);
    line.start();
    QTRY_COMPARE_WITH_TIMEOUT(record.state(), LineState::Done, 5000);
    const QByteArray written = first->memory();
    // Destroying the first radio leaves the cable silent. The line must fall back to Waiting
    // without writing again.
    first.reset();
    QTRY_COMPARE_WITH_TIMEOUT(record.state(), LineState::Waiting, 5000);
    QCOMPARE(record.written(), 1);
    SimulatedRadio second;
    QFile::remove(cable);
    QVERIFY(QFile::link(second.device(), cable));
    QTRY_COMPARE_WITH_TIMEOUT(record.written(), 2, 5000);
    QVERIFY(record.outcomes.last().result.ok());
    // The same job must leave the second radio's memory identical to the first's.
    QCOMPARE(second.memory(), written);
    QTRY_COMPARE_WITH_TIMEOUT(record.state(), LineState::Done, 2000);
}

// Waits until Writing, then another 300 ms so the slowed write is under way, before stopping.
void TestBatchWrite::stopEndsTheLineMidWrite() {
    SimTranscript transcript;
    SimFaults slow;
    slow.slowMs = 40;
    SimulatedRadio radio(transcript.options({}, slow));
    LineRecord record;
    ProductionLine line({radio.device()}, oneChannelJob(backups_.path()), record.events(),
                        kQuickProbeMs);
    line.start();
    QTRY_COMPARE_WITH_TIMEOUT(record.state(), LineState::Writing, 5000);
    QTest::qWait(300);
    line.stop();
    QVERIFY(line.ended(1000));
    QCOMPARE(record.written(), 1);
    QVERIFY(record.outcomes.first().stopped);
    // A stopped line gives one stopped outcome and never reports Done afterwards.
    QCOMPARE(record.state(), LineState::Writing); // not "done, next radio": the line is over
    SerialLink again;
    QVERIFY(again.open(radio.device()).ok());
}

QTEST_GUILESS_MAIN(TestBatchWrite)
#include "test_batch_write.moc"

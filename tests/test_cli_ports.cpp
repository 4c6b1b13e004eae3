#include "support/cli_run.h"
#include "support/sim_transcript.h"
#include "support/simulated_radio.h"

#include <QtTest>

using namespace vantrel;

// vantrel-cli list-ports and probe: the ports present, and the connection test against
// the simulated radio.
class TestCliPorts : public QObject {
    Q_OBJECT
private slots:
    void listPortsAlwaysSucceeds();
    void probeOpensAsAReadThenEnds();
    void probeFailures_data();
    void probeFailures();
};

// Whatever this machine has, the list ends well and every line holds its five fields.
void TestCliPorts::listPortsAlwaysSucceeds() {
    const CliRun run = runCli({"list-ports", "--lang", "english"});
    QCOMPARE(run.status, 0);
    const QStringList lines = run.out.split('\n', Qt::SkipEmptyParts);
    for (const QString& line : lines)
        QVERIFY2(line.split('\t').size() == 5, qPrintable(line));
    if (lines.isEmpty())
        QVERIFY2(run.err.contains("No serial port is present."), qPrintable(run.err));
    QCOMPARE(runCli({"list-ports", "extra"}).status, 2);
}

// The probe opens as a read does, handshake and acknowledge, then ends.
void TestCliPorts::probeOpensAsAReadThenEnds() {
    SimTranscript transcript;
    SimulatedRadio radio(transcript.options());
    const CliRun run = runCli({"probe", "--port", radio.device(), "--lang", "english"});
    QVERIFY2(run.status == 0, qPrintable(run.err));
    QVERIFY2(run.out.contains(radio.device() + ": the radio answered the handshake"),
             qPrintable(run.out));
    QTRY_COMPARE(transcript.hostFrames(), (QStringList{"02515542746F7A", "06", "646F"}));
}

void TestCliPorts::probeFailures_data() {
    QTest::addColumn<QString>("fault");  // of the simulated radio; empty: none
    QTest::addColumn<QString>("device"); // empty: the simulator's
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("message");
    QTest::newRow("silent radio") << "silent"
                                  << "" << 1 << "did not answer the handshake";
    QTest::newRow("radio that never acknowledges")
        << "no-ack"
        << "" << 1 << "answered the handshake but did not acknowledge it";
    QTest::newRow("missing device") << ""
                                    << "/dev/ttyNoSuchCable3" << 1 << "does not exist";
    QTest::newRow("no port given") << ""
                                   << "-" << 2 << "wrong arguments for 'probe'";
}

void TestCliPorts::probeFailures() {
    QFETCH(QString, fault);
    QFETCH(QString, device);
    QFETCH(int, status);
    QFETCH(QString, message);
    QString error;
    const auto sim = parseSimOptions(
        fault.isEmpty() ? QStringList() : QStringList{QStringLiteral("--fault"), fault}, &error);
    QVERIFY2(sim, qPrintable(error));
    SimTranscript transcript;
    SimulatedRadio radio(transcript.options(SimMemory(), sim->faults));
    QStringList arguments{"probe", "--lang", "english"};
    if (device != "-")
        arguments << "--port" << (device.isEmpty() ? radio.device() : device);
    const CliRun run = runCli(arguments);
    QCOMPARE(run.status, status);
    QVERIFY(run.out.isEmpty());
    QVERIFY2(run.err.contains(message), qPrintable(run.err));
    // After a failure nothing more is sent, not even the end command.
    QVERIFY(!transcript.hostFrames().contains(QStringLiteral("646F")));
}

QTEST_GUILESS_MAIN(TestCliPorts)
#include "test_cli_ports.moc"

#include "ports/serial_control.h"

#include <QtTest>

using namespace vantrel;

// The serial control's answer to "which device": the chosen port, the settings' map,
// the demonstration's radio, and the port arguments of the command line.
class TestSerialControl : public QObject {
    Q_OBJECT
private slots:
    void namesTheDevice_data();
    void namesTheDevice();
};

void TestSerialControl::namesTheDevice_data() {
    QTest::addColumn<int>("port");         // the chosen port
    QTest::addColumn<QString>("mapped");   // the settings' device of port 2, if any
    QTest::addColumn<QString>("demo");     // the demonstration's radio, if one runs
    QTest::addColumn<QString>("device");   // the chosen port's device
    QTest::addColumn<QString>("argument"); // a port on the command line
    QTest::addColumn<QString>("named");    // the device it names
    const QString acm = QStringLiteral("/dev/ttyACM0");
    const QString pty = QStringLiteral("/dev/pts/7");
    QTest::newRow("default port") << 1 << ""
                                  << ""
                                  << "/dev/ttyUSB0"
                                  << "3"
                                  << "/dev/ttyUSB2";
    QTest::newRow("from the settings") << 2 << acm << "" << acm << "2" << acm;
    QTest::newRow("unmapped port beside a mapped one") << 4 << acm << ""
                                                       << "/dev/ttyUSB3"
                                                       << "1"
                                                       << "/dev/ttyUSB0";
    QTest::newRow("outside 1..4 is port 1") << 9 << ""
                                            << ""
                                            << "/dev/ttyUSB0"
                                            << "5"
                                            << "5";
    QTest::newRow("a device path stays") << 1 << acm << ""
                                         << "/dev/ttyUSB0" << pty << pty;
    QTest::newRow("demonstration") << 3 << acm << pty << pty << "2" << pty;
}

void TestSerialControl::namesTheDevice() {
    QFETCH(int, port);
    QFETCH(QString, mapped);
    QFETCH(QString, demo);
    QFETCH(QString, device);
    QFETCH(QString, argument);
    QFETCH(QString, named);
    SerialControl MSComm1;
    PortMap ports;
    ports.setDevice(2, mapped);
    MSComm1.setPortMap(ports);
    MSComm1.setCommPort(port);
    if (!demo.isEmpty())
        MSComm1.useDemoRadio(demo);
    QCOMPARE(MSComm1.CommPort(), PortMap::isPortNumber(port) ? port : 1);
    QCOMPARE(MSComm1.device(), device);
    QCOMPARE(MSComm1.deviceNamed(argument), named);
}

QTEST_GUILESS_MAIN(TestSerialControl)
#include "test_serial_control.moc"

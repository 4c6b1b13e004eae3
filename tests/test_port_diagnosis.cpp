/*
 * Tests the advice shown when a serial device fails to open, and the probes that gather its facts.
 * describeOpenFailure turns an OpenFailureFacts record into a Problem, and describe renders that
 * as text. Most tests fill the record by hand or from fixture folders standing in for /dev, /proc,
 * by-id and the group file, built in temporary directories with makeFile and makeLink. portHolders
 * scans a proc-like folder, groupListsUser reads a group file, accessProblem names why a node
 * fails, withStableNames joins by-id links to ports, and openFailureFacts gathers these for a
 * device name. One test opens a real pseudo-terminal twice.
 */
#include "ports/port_diagnosis.h"
#include "ports/port_list.h"
#include "radio/serial_link.h"
#include "support/test_pty.h"

#include "i18n/problem_text.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>
#include <unistd.h>

using namespace vantrel;

namespace {

// A file standing in for a device node, or a symbolic link, in the folder.
QString makeFile(const QString& path, const QByteArray& content = {}) {
    // Parent folders are created first, so nested paths such as proc/4242/comm can be made in one
    // call.
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    // The path comes back only if the file opened and every byte was written; otherwise an empty
    // string, which callers test with isEmpty.
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size() ? path
                                                                                    : QString();
}

bool makeLink(const QString& target, const QString& link) {
    QDir().mkpath(QFileInfo(link).path());
    // QFile::link makes a symbolic link whose target need not exist, which lets the tests build
    // dangling links and loops.
    return QFile::link(target, link);
}

QString ownProgramName() {
    // The file name of argv[0], the name the busy message is expected to give this process.
    return QFileInfo(QCoreApplication::arguments().first()).fileName();
}

} // namespace

// What the user is told when a serial device does not open, and the facts it rests
// on: the ports present, the group database, the holders seen in /proc.
class TestPortDiagnosis : public QObject {
    Q_OBJECT
private slots:
    void namesTheFix_data();
    void namesTheFix();
    void groupFileMembership_data();
    void groupFileMembership();
    void accessNamesItsFailure_data();
    void accessNamesItsFailure();
    void holdersFromProcFixture();
    void serviceFromProcCgroup_data();
    void serviceFromProcCgroup();
    void busyDeviceNamesThisProcess();
    void stableNamesJoinTheirPorts();
    void missingDeviceListsThePortsPresent();
};

void TestPortDiagnosis::namesTheFix_data() {
    QTest::addColumn<int>("error");
    QTest::addColumn<bool>("accessible");
    QTest::addColumn<bool>("inGroupNow");
    QTest::addColumn<bool>("groupLists");
    QTest::addColumn<QString>("mode");
    QTest::addColumn<bool>("otherUser"); // of the second holder seen
    QTest::addColumn<QString>("unit");   // the second holder's system service
    // How many of the two holders built in namesTheFix are seen: 0, 1 or 2.
    QTest::addColumn<int>("holders");
    QTest::addColumn<QStringList>("ports");
    QTest::addColumn<QStringList>("expected"); // pieces of the sentence; systemctl only there
    // These two errors get advice of their own; the last row uses another error.
    const int missing = QSerialPort::DeviceNotFoundError;
    const int refused = QSerialPort::PermissionError;
    const QString rw = QStringLiteral("crw-rw----");
    QTest::newRow("missing, others present")
        << missing << false << false << false << "" << false << "" << 0
        << QStringList{"/dev/ttyACM0", "/dev/ttyUSB1"}
        << QStringList{"/dev/ttyUSB0 does not exist", "present: /dev/ttyACM0, /dev/ttyUSB1."};
    QTest::newRow("missing, none present")
        << missing << false << false << false << "" << false << "" << 0 << QStringList()
        << QStringList{"/dev/ttyUSB0 does not exist", "no serial port is present at all"};
    // Neither the session nor the group file has alice in the group, so the advice is to add her
    // with usermod.
    QTest::newRow("not in the group")
        << refused << false << false << false << rw << false << "" << 0 << QStringList()
        << QStringList{"group “dialout”", "sudo usermod -aG dialout alice", "only in a new login"};
    // The group file lists alice but the running session lacks the group, so the advice is to log
    // in again.
    QTest::newRow("in the group, login predates it")
        << refused << false << false << true << rw << false << "" << 0 << QStringList()
        << QStringList{"alice is in the group “dialout”", "began before you were added",
                       "log in again"};
    // In the group in both senses and still refused: the sentence shows the mode and points to an
    // administrator.
    QTest::newRow("in the group, still refused")
        << refused << false << true << true << rw << false << "" << 0 << QStringList()
        << QStringList{"permissions are crw-rw----", "administrator"};
    // crw------- gives the group no access, so joining it is said not to help.
    QTest::newRow("group may not use it either")
        << refused << false << false << false << "crw-------" << false << "" << 0 << QStringList()
        << QStringList{"joining its group would not help"};
    QTest::newRow("busy, program seen")
        << refused << true << true << true << rw << false << "" << 1 << QStringList()
        << QStringList{"in use by “serialterm” (process 4242). Close the program holding it"};
    QTest::newRow("busy, two programs seen")
        << refused << true << true << true << rw << false << "" << 2 << QStringList()
        << QStringList{"in use by “serialterm” (process 4242), “logger” (process 4243). Close"};
    // The second holder belongs to another user and runs in a unit, so systemctl stop and disable
    // are both advised.
    QTest::newRow("busy, system service")
        << refused << true << true << true << rw << true << "cable-keeper.service" << 2
        << QStringList()
        << QStringList{"“logger” (process 4243) of the system service cable-keeper.service",
                       "sudo systemctl stop cable-keeper.service",
                       "sudo systemctl disable cable-keeper.service"};
    // Here the holder is alice's own, yet the unit alone brings systemctl advice.
    QTest::newRow("busy, system service running as this user")
        << refused << true << true << true << rw << false << "cable-keeper.service" << 2
        << QStringList() << QStringList{"sudo systemctl stop cable-keeper.service"};
    // Another user's program with no unit is named with that user, bob.
    QTest::newRow("busy, another user's program outside services")
        << refused << true << true << true << rw << true << "" << 2 << QStringList()
        << QStringList{"“logger” (process 4243) of the user bob", "ask its user"};
    // Refused with no holder seen, the advice is to look with fuser.
    QTest::newRow("busy, holder unseen")
        << refused << true << true << true << rw << false << "" << 0 << QStringList()
        << QStringList{"another program", "sudo fuser -v /dev/ttyUSB0"};
    // For an error without advice of its own, systemText appears in the sentence unchanged.
    QTest::newRow("other failure keeps the system's words")
        << int(QSerialPort::UnknownError) << true << true << true << rw << false << "" << 0
        << QStringList() << QStringList{"cannot be opened: Input/output error"};
}

void TestPortDiagnosis::namesTheFix() {
    QFETCH(int, error);
    QFETCH(bool, accessible);
    QFETCH(bool, inGroupNow);
    QFETCH(bool, groupLists);
    QFETCH(QString, mode);
    QFETCH(bool, otherUser);
    QFETCH(QString, unit);
    QFETCH(int, holders);
    QFETCH(QStringList, ports);
    QFETCH(QStringList, expected);
    OpenFailureFacts facts;
    facts.device = QStringLiteral("/dev/ttyUSB0");
    facts.error = QSerialPort::SerialPortError(error);
    facts.systemText = QStringLiteral("Input/output error");
    facts.accessible = accessible;
    facts.user = QStringLiteral("alice");
    facts.group = QStringLiteral("dialout");
    facts.inGroupNow = inGroupNow;
    facts.groupLists = groupLists;
    facts.mode = mode;
    const QList<PortHolder> seen{
        {4242, QStringLiteral("serialterm"), false, QStringLiteral("alice"), QString()},
        {4243, QStringLiteral("logger"), otherUser,
         otherUser ? QStringLiteral("bob") : QStringLiteral("alice"), unit}};
    // mid(0, holders) keeps the first 0, 1 or 2 entries; with 1, only serialterm is seen.
    facts.holders = seen.mid(0, holders);
    facts.presentPorts = ports;
    const QString text = describe(describeOpenFailure(facts));
    for (const QString& piece : expected)
        QVERIFY2(text.contains(piece), qPrintable(text));
    // systemctl may appear only when an expected piece names it, so rows without a unit also prove
    // no systemctl advice appears.
    QCOMPARE(text.contains(QStringLiteral("systemctl")),
             expected.join(QString()).contains(QStringLiteral("systemctl")));
}

void TestPortDiagnosis::serviceFromProcCgroup_data() {
    // With an empty value, no cgroup file is written at all.
    QTest::addColumn<QByteArray>("cgroup"); // empty: no cgroup file
    QTest::addColumn<QString>("unit");
    QTest::newRow("system service")
        << QByteArray("0::/system.slice/cable-keeper.service\n") << "cable-keeper.service";
    QTest::newRow("service in a slice of its own")
        << QByteArray("0::/system.slice/system-getty.slice/getty@ttyUSB0.service\n")
        << "getty@ttyUSB0.service";
    // Under older hierarchies, with several lines, the expected unit is the one on the
    // name=systemd line.
    QTest::newRow("older hierarchies, systemd's own line")
        << QByteArray("12:cpuset:/\n3:cpu,cpuacct:/system.slice/cable-keeper.service\n"
                      "1:name=systemd:/system.slice/cable-keeper.service\n")
        << "cable-keeper.service";
    // Units under user.slice give no system service, even a service of a user's own service
    // manager.
    QTest::newRow("user session scope")
        << QByteArray("0::/user.slice/user-1000.slice/session-3.scope\n") << "";
    QTest::newRow("a user's own service manager")
        << QByteArray("0::/user.slice/user-1000.slice/user@1000.service/app.slice/"
                      "serialterm.service\n")
        << "";
    QTest::newRow("outside any service") << QByteArray("0::/init.scope\n") << "";
    QTest::newRow("missing file") << QByteArray() << "";
}

// The holder's control group decides whether the advice is systemctl, naming the unit:
// a program of a login session is named with its user instead.
void TestPortDiagnosis::serviceFromProcCgroup() {
    QFETCH(QByteArray, cgroup);
    QFETCH(QString, unit);
    QTemporaryDir dir;
    const QString device = makeFile(dir.filePath("dev/ttyUSB0"));
    const QString proc = dir.filePath("proc");
    // Descriptor 3 of process 4242 links to the device, which makes 4242 a holder.
    QVERIFY(makeLink(device, proc + "/4242/fd/3"));
    makeFile(proc + "/4242/comm", "holder\n");
    if (!cgroup.isEmpty())
        makeFile(proc + "/4242/cgroup", cgroup);
    const QList<PortHolder> holders = portHolders(device, proc);
    QCOMPARE(holders.size(), 1);
    QCOMPARE(holders.first().serviceUnit, unit);
    // The holder's user is filled in even with no cgroup file.
    QVERIFY(!holders.first().user.isEmpty());
    OpenFailureFacts facts;
    facts.device = device;
    facts.error = QSerialPort::PermissionError;
    facts.accessible = true;
    facts.holders = holders;
    const QString text = describe(describeOpenFailure(facts));
    QVERIFY2(text.contains(QStringLiteral("“holder” (process 4242)")), qPrintable(text));
    // systemctl is advised exactly for the rows that yield a unit.
    QCOMPARE(text.contains(QStringLiteral("systemctl")), !unit.isEmpty());
    if (!unit.isEmpty())
        QVERIFY2(text.contains("sudo systemctl stop " + unit), qPrintable(text));
}

void TestPortDiagnosis::groupFileMembership_data() {
    QTest::addColumn<QString>("user");
    QTest::addColumn<bool>("listed");
    QTest::newRow("sole member") << "alice" << true;
    QTest::newRow("among others") << "bob" << true;
    QTest::newRow("not listed") << "carol" << false;
    // ali is a prefix of alice, so members must be compared whole.
    QTest::newRow("a prefix of a member is no member") << "ali" << false;
    // dave is listed only in uucp, not in dialout.
    QTest::newRow("member of another group only") << "dave" << false;
}

void TestPortDiagnosis::groupFileMembership() {
    QFETCH(QString, user);
    QFETCH(bool, listed);
    QTemporaryDir dir;
    // Lines in group-file form, name:password:id:members, with members separated by commas.
    const QString groups = makeFile(dir.filePath("group"), "root:x:0:\n"
                                                           "uucp:x:10:dave\n"
                                                           "dialout:x:20:alice,bob\n"
                                                           "plugdev:x:46:carol\n");
    QCOMPARE(groupListsUser(groups, QStringLiteral("dialout"), user), listed);
}

// list-ports says which failure the check of a node met, not "no permission" for all.
void TestPortDiagnosis::accessNamesItsFailure_data() {
    QTest::addColumn<QString>("node"); // in the fixture folder
    QTest::addColumn<QString>("words");
    QTest::newRow("usable") << "ttyUSB0"
                            << "";
    QTest::newRow("missing") << "ttyUSB9"
                             << "missing";
    QTest::newRow("a dangling link") << "by-id/gone"
                                     << "missing";
    QTest::newRow("a symlink loop") << "by-id/loop-a"
                                    << "symlink loop";
    QTest::newRow("no permission") << "locked"
                                   << "no permission";
    // A path through a regular file fails with the system's own words, not a generic message.
    QTest::newRow("a file as a folder") << "ttyUSB0/x"
                                        << "Not a directory";
}

void TestPortDiagnosis::accessNamesItsFailure() {
    QFETCH(QString, node);
    QFETCH(QString, words);
    // root is not held back by permission bits, so this row cannot fail for it.
    if (words == QLatin1String("no permission") && ::geteuid() == 0)
        QSKIP("root may open any node");
    QTemporaryDir dir;
    QVERIFY(!makeFile(dir.filePath("ttyUSB0")).isEmpty());
    QVERIFY(!makeFile(dir.filePath("locked")).isEmpty());
    // Only owner read is left, and the row expects "no permission" for this node.
    QVERIFY(QFile::setPermissions(dir.filePath("locked"), QFileDevice::ReadOwner));
    // ttyUSB7 is never created, so this link dangles.
    QVERIFY(makeLink(dir.filePath("ttyUSB7"), dir.filePath("by-id/gone")));
    // The two links point at each other, forming a loop.
    QVERIFY(makeLink(dir.filePath("by-id/loop-b"), dir.filePath("by-id/loop-a")));
    QVERIFY(makeLink(dir.filePath("by-id/loop-a"), dir.filePath("by-id/loop-b")));
    const std::optional<Problem> problem = accessProblem(dir.filePath(node));
    // No problem maps to the empty string, matching the usable row.
    QCOMPARE(problem ? describe(*problem) : QString(), words);
    // accessibleToUs must agree with accessProblem for every node.
    QCOMPARE(accessibleToUs(dir.filePath(node)), words.isEmpty());
}

// A process whose descriptor leads to the device is named by its program (the
// command name only without a command line); other descriptors and entries that are
// no process are passed over.
void TestPortDiagnosis::holdersFromProcFixture() {
    QTemporaryDir dir;
    const QString device = makeFile(dir.filePath("dev/ttyUSB0"));
    const QString other = makeFile(dir.filePath("dev/ttyUSB1"));
    const QString proc = dir.filePath("proc");
    // Process 17 holds only the other device, so it is left out.
    QVERIFY(makeLink(other, proc + "/17/fd/3"));
    makeFile(proc + "/17/comm", "other\n");
    QVERIFY(makeLink(device, proc + "/4242/fd/0"));
    // Two descriptors to the device still make one holder.
    QVERIFY(makeLink(device, proc + "/4242/fd/5"));
    makeFile(proc + "/4242/comm", "serial-holder-d\n");
    // 35 bytes, the terminating zeros included; the name comes from the first argument's file
    // name, since comm is cut to 15 characters ("serial-holder-d").
    makeFile(proc + "/4242/cmdline", QByteArray("/opt/tools/serial-holder-daemon\0-f\0", 35));
    QVERIFY(makeLink(device, proc + "/88/fd/2"));
    // With no cmdline file, the comm text is the name.
    makeFile(proc + "/88/comm", "kworker\n");
    // self is no process number, so it is passed over.
    QVERIFY(makeLink(device, proc + "/self/fd/1"));
    const QList<PortHolder> holders = portHolders(device, proc);
    // Two holders, 4242 and 88: 17 and self are left out.
    QCOMPARE(holders.size(), 2);
    QCOMPARE(holders.at(0).pid, 4242);
    QCOMPARE(holders.at(0).name, QStringLiteral("serial-holder-daemon"));
    QVERIFY(!holders.at(0).otherUser);
    QCOMPARE(holders.at(1).pid, 88);
    QCOMPARE(holders.at(1).name, QStringLiteral("kworker"));
}

// Held for real by this very process, the device is named busy with us as the holder.
void TestPortDiagnosis::busyDeviceNamesThisProcess() {
    // A pseudo-terminal gives a real device node to hold.
    TestPty pty;
    QVERIFY(!pty.device().isEmpty());
    SerialLink holder;
    QVERIFY(holder.open(pty.device()));
    SerialLink second;
    // The second open of the same device fails while the first link holds it.
    QVERIFY(!second.open(pty.device()));
    const QString text = describe(second.status().problem());
    const QString expected = QStringLiteral("in use by “%1” (process %2)")
                                 .arg(ownProgramName())
                                 .arg(QCoreApplication::applicationPid());
    QVERIFY2(text.contains(expected), qPrintable(text));
}

// Stable names join the port they lead to; a link to a device the system did not
// report still lists it; a dangling link lists nothing.
void TestPortDiagnosis::stableNamesJoinTheirPorts() {
    QTemporaryDir dir;
    const QString usb0 = makeFile(dir.filePath("dev/ttyUSB0"));
    const QString acm0 = makeFile(dir.filePath("dev/ttyACM0"));
    const QString byId = dir.filePath("by-id");
    QVERIFY(makeLink(usb0, byId + "/usb-Maker_Cable_A1-if00-port0"));
    QVERIFY(makeLink(acm0, byId + "/usb-Maker_Modem_B2-if00"));
    // ttyUSB9 is never created, so this stable name dangles.
    QVERIFY(makeLink(dir.filePath("dev/ttyUSB9"), byId + "/usb-Gone_Cable-if00-port0"));
    const QString s0 = dir.filePath("dev/ttyS0");
    // The system reports only ttyS0 and ttyUSB0; ttyACM0 is known only through its by-id link.
    const QList<SerialPortEntry> ports =
        withStableNames({{s0, {}, "", ""}, {usb0, {}, "USB Serial", "0403:6001"}}, byId);
    // ttyS0, ttyUSB0 and ttyACM0, added from its link; the dangling link adds nothing.
    QCOMPARE(ports.size(), 3);
    // The expected order matches the order of the device paths: ACM0, S0, USB0.
    QCOMPARE(ports.at(0).device, acm0);
    QCOMPARE(ports.at(0).byIdPath, byId + "/usb-Maker_Modem_B2-if00");
    QCOMPARE(ports.at(1).device, s0);
    // With no stable name, the binding is the device path itself.
    QCOMPARE(ports.at(1).bindingPath(), s0);
    QCOMPARE(ports.at(2).device, usb0);
    QCOMPARE(ports.at(2).usbIds, QStringLiteral("0403:6001"));
    // With a stable name, the binding is the by-id path.
    QCOMPARE(ports.at(2).bindingPath(), byId + "/usb-Maker_Cable_A1-if00-port0");
    // A port is reached by its device path or its stable name, and by no other port's device.
    QVERIFY(ports.at(2).isReachedBy(usb0));
    QVERIFY(ports.at(2).isReachedBy(ports.at(2).bindingPath()));
    QVERIFY(!ports.at(2).isReachedBy(acm0));
}

// Gathered from the system, a missing device's sentence lists what the by-id folder
// shows present.
void TestPortDiagnosis::missingDeviceListsThePortsPresent() {
    QTemporaryDir dir;
    const QString acm = makeFile(dir.filePath("dev/ttyACM7"));
    QVERIFY(makeLink(acm, dir.filePath("by-id/usb-Maker_Cable-if00")));
    SystemSources sources;
    // Only the by-id folder is redirected to the fixture.
    sources.byIdFolder = dir.filePath("by-id");
    const OpenFailureFacts facts = openFailureFacts(
        "/dev/ttyNoSuchCable", QSerialPort::DeviceNotFoundError, QString(), sources);
    QVERIFY(facts.presentPorts.contains(acm));
    const QString text = describe(describeOpenFailure(facts));
    // The present port found through by-id is named in the sentence.
    QVERIFY2(text.contains(acm), qPrintable(text));
}

QTEST_GUILESS_MAIN(TestPortDiagnosis)
#include "test_port_diagnosis.moc"

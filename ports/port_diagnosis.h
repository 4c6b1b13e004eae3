#pragma once

#include "i18n/problem.h"

#include <QList>
#include <QSerialPort>
#include <QString>
#include <QStringList>
#include <optional>

namespace vantrel {

// Why a serial device cannot be opened, in words that carry the fix: which ports are
// present when it is missing, the group command when access is refused, the program
// holding it when it is busy.

// A process that has the device open.
struct PortHolder {
    qint64 pid = 0;
    QString name;           // its command name
    bool otherUser = false; // runs as another user
    QString user;           // the name of the user it runs as; empty when unknown
    QString serviceUnit;    // the system service it runs in, e.g. "foo.service"; or empty
};

// Where the facts about users, groups and processes come from; tests point these at
// fixtures.
struct SystemSources {
    QString procFolder = QStringLiteral("/proc");
    QString groupFile = QStringLiteral("/etc/group");
    QString byIdFolder; // empty: the system's
};

// What is known about the user and the device when an open failed.
struct OpenFailureFacts {
    QString device;
    QSerialPort::SerialPortError error = QSerialPort::NoError;
    QString systemText;      // the system's words for the failure
    bool accessible = false; // our user may read and write the device node
    QString user;            // our user's name
    QString group;           // the device's group, e.g. dialout
    bool inGroupNow = false; // this login has the group
    bool groupLists = false; // the group database lists our user in it
    QString mode;            // the device's permissions, e.g. crw-rw----
    QList<PortHolder> holders;
    QStringList presentPorts; // the serial ports present, as the port menu names them
};

// The sentence with the fix for a failed open.
Problem describeOpenFailure(const OpenFailureFacts& facts);

// Gathers the facts about a failed open from the system.
OpenFailureFacts openFailureFacts(const QString& device, QSerialPort::SerialPortError error,
                                  const QString& systemText,
                                  const SystemSources& sources = SystemSources());

// The holders named one after another: “serialterm” (process 4242), “…” (process …).
// Not empty.
Problem holderList(const QList<PortHolder>& holders);

// The system service whose control group holds a process, from the content of its
// /proc/PID/cgroup: "foo.service" for "0::/system.slice/foo.service". Empty for a
// process outside system services: a login session, a user's own service manager,
// an unreadable or missing file.
QString systemServiceOf(const QByteArray& cgroupContent);

// The processes that have the device open, as far as /proc lets us see them.
QList<PortHolder> portHolders(const QString& device, const QString& procFolder);

// Whether the group file lists the user as a member of the group.
bool groupListsUser(const QString& groupFile, const QString& group, const QString& user);

// Whether our user may read and write the device node.
bool accessibleToUs(const QString& device);
// Why not: 0 when it may, else the error number of the check (ENOENT missing, ELOOP a
// symlink loop, EACCES no permission, …).
int accessError(const QString& device);
// The same in a few words: "missing", "symlink loop", "no permission", or the
// system's reason; nothing when it may.
std::optional<Problem> accessProblem(const QString& device);

} // namespace vantrel

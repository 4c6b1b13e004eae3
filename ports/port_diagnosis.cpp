/*
 * Works out why a serial device could not be opened and words it as one Problem. openFailureFacts
 * gathers the facts: the user's account, the device's mode and group, whether the process has that
 * group now and whether the group file or the primary group lists the user, the processes holding
 * the device, and the ports present when the device is not found. describeOpenFailure turns these
 * into one message: a missing device with or without a list of present ports, advice about the
 * group, or a busy device naming a service, another user's program or the holders. User and group
 * look-ups use the reentrant library forms.
 */
#include "ports/port_diagnosis.h"

#include "i18n/system_reason.h"
#include "ports/port_list.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <grp.h>
#include <optional>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace vantrel {

namespace {

// The group Debian gives serial devices; named when the device cannot be examined.
const QString kSerialGroup = QStringLiteral("dialout");

// readlink adds no terminating NUL, so the text is built from the returned length; a failure (-1)
// or a zero length gives an empty text.
QString symlinkTarget(const QString& path) {
    char target[4096];
    const ssize_t length = ::readlink(QFile::encodeName(path).constData(), target, sizeof target);
    return length > 0 ? QFile::decodeName(QByteArray(target, int(length))) : QString();
}

// The user and group look-ups run on worker threads too (a failed open in a
// transfer): only their reentrant forms are used.
constexpr size_t kEntryBuffer = 16384;

struct Account {
    QString name;
    std::optional<gid_t> group; // the primary group
};

// When the user has no password entry, the numeric user id stands in as the name and the primary
// group is unknown.
Account ownAccount() {
    passwd entry{};
    passwd* found = nullptr;
    std::vector<char> buffer(kEntryBuffer);
    if (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found)
        return {QString::fromLocal8Bit(found->pw_name), found->pw_gid};
    return {QString::number(::getuid()), std::nullopt};
}

std::optional<gid_t> groupNamed(const QString& name) {
    group entry{};
    group* found = nullptr;
    std::vector<char> buffer(kEntryBuffer);
    if (::getgrnam_r(QFile::encodeName(name).constData(), &entry, buffer.data(), buffer.size(),
                     &found) == 0 &&
        found)
        return found->gr_gid;
    return std::nullopt;
}

QString nameOfGroup(gid_t id, const QString& fallback) {
    group entry{};
    group* found = nullptr;
    std::vector<char> buffer(kEntryBuffer);
    if (::getgrgid_r(id, &entry, buffer.data(), buffer.size(), &found) == 0 && found)
        return QString::fromLocal8Bit(found->gr_name);
    return fallback;
}

// Checks the real and effective groups first, then the supplementary list. getgroups(0, nullptr)
// gives the count, and a failure there (-1) leaves an empty list; the list is used only when the
// second call returns the same count.
bool processHasGroup(gid_t group) {
    if (::getgid() == group || ::getegid() == group)
        return true;
    const int count = ::getgroups(0, nullptr);
    std::vector<gid_t> groups(size_t(std::max(count, 0)));
    if (count > 0 && ::getgroups(count, groups.data()) == count)
        for (gid_t member : groups)
            if (member == group)
                return true;
    return false;
}

QByteArray fileContent(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The program's name as started (the command name the kernel keeps is cut to 15
// characters); the command name for a process without a command line.
QString processName(const QString& processFolder) {
    // cmdline holds the arguments separated by NUL, so the first piece is the program path and its
    // file name is taken, for example "/usr/bin/minicom" gives "minicom". Without a command line
    // the comm name is used, and failing that the folder's name, which is the process id.
    const QByteArray program =
        fileContent(processFolder + QStringLiteral("/cmdline")).split('\0').first();
    if (!program.isEmpty())
        return QFileInfo(QFile::decodeName(program)).fileName();
    const QByteArray command = fileContent(processFolder + QStringLiteral("/comm")).trimmed();
    return command.isEmpty() ? QFileInfo(processFolder).fileName()
                             : QString::fromLocal8Bit(command);
}

// Like ls -l: "crw-rw----".
QString modeText(mode_t mode) {
    // Bits 8 down to 0 are owner, group and other, each r, w, x; (8 - bit) % 3 picks the letter,
    // so mode 0660 on a character device gives "crw-rw----". Anything other than a character
    // device is led by "-".
    QString text = S_ISCHR(mode) ? QStringLiteral("c") : QStringLiteral("-");
    const char letters[] = "rwx";
    for (int bit = 8; bit >= 0; --bit)
        text += (mode & (1u << bit)) ? QLatin1Char(letters[(8 - bit) % 3]) : QLatin1Char('-');
    return text;
}

// Whether the device's group may read and write it: only then is joining it the fix.
bool groupMayUse(const QString& mode) {
    // In "crw-rw----", indexes 4 and 5 are the group's read and write letters.
    return mode.size() >= 7 && mode.at(4) == QLatin1Char('r') && mode.at(5) == QLatin1Char('w');
}

Problem permissionProblem(const OpenFailureFacts& facts) {
    // In the group already, or a group that may not use it anyway: joining is no fix.
    if (facts.inGroupNow || (!facts.mode.isEmpty() && !groupMayUse(facts.mode)))
        return Problem(ProgramText::DeviceModeRefuses, {facts.device, facts.mode});
    // The user is listed in the group but the running process lacks it, so the message points to a
    // new login instead of to joining.
    if (facts.groupLists)
        return Problem(ProgramText::DeviceGroupNewLogin, {facts.device, facts.group, facts.user});
    return Problem(ProgramText::DeviceNotInGroup, {facts.device, facts.group, facts.user});
}

Problem busyProblem(const OpenFailureFacts& facts) {
    // An empty list also keeps holderList from ever being called with no holders.
    if (facts.holders.isEmpty())
        return Problem(ProgramText::DeviceBusyUnseen, {facts.device});
    // Only a holder in a system service's control group is a service to stop, and the
    // advice names that unit; another user's program is named with its user.
    for (const PortHolder& holder : facts.holders)
        if (!holder.serviceUnit.isEmpty())
            return Problem(
                ProgramText::DeviceBusyService,
                {facts.device, holder.name, QString::number(holder.pid), holder.serviceUnit});
    for (const PortHolder& holder : facts.holders)
        if (holder.otherUser)
            return Problem(ProgramText::DeviceBusyOtherUser,
                           {facts.device, holder.name, QString::number(holder.pid),
                            holder.user.isEmpty() ? QStringLiteral("?") : holder.user});
    // Reached only when no holder is a system service and none belongs to another user.
    return Problem(ProgramText::DeviceBusyProgram, {facts.device, holderList(facts.holders)});
}

QString userNamed(uid_t id) {
    passwd entry{};
    passwd* found = nullptr;
    std::vector<char> buffer(kEntryBuffer);
    if (::getpwuid_r(id, &entry, buffer.data(), buffer.size(), &found) == 0 && found)
        return QString::fromLocal8Bit(found->pw_name);
    return QString::number(id);
}

} // namespace

bool accessibleToUs(const QString& device) {
    return accessError(device) == 0;
}

int accessError(const QString& device) {
    // errno is read straight after access fails, before another call can change it.
    return ::access(QFile::encodeName(device).constData(), R_OK | W_OK) == 0 ? 0 : errno;
}

std::optional<Problem> accessProblem(const QString& device) {
    switch (const int error = accessError(device)) {
    case 0:
        return std::nullopt;
    case ENOENT:
        return Problem(ProgramText::PortMissing);
    case ELOOP:
        return Problem(ProgramText::PortSymlinkLoop);
    case EACCES:
    case EPERM:
        return Problem(ProgramText::PortNoPermission);
    default:
        return systemReason(error);
    }
}

Problem describeOpenFailure(const OpenFailureFacts& facts) {
    switch (facts.error) {
    // The list of present ports is passed as one argument.
    case QSerialPort::DeviceNotFoundError:
        if (facts.presentPorts.isEmpty())
            return Problem(ProgramText::DeviceMissingNoPorts, {facts.device});
        // The list is joined where it is shown: this runs on a radio's own thread.
        return Problem(ProgramText::DeviceMissingListed, {facts.device, facts.presentPorts});
    case QSerialPort::PermissionError:
        // A permission error on a device that access() lets us read and write is taken as another
        // process holding it.
        return facts.accessible ? busyProblem(facts) : permissionProblem(facts);
    default:
        return Problem(ProgramText::DeviceOpenFailed,
                       {facts.device, systemReason(facts.systemText)});
    }
}

// Requires at least one holder. The list is built from the end, so holders A, B, C become a pair
// of A and a pair of B and C.
Problem holderList(const QList<PortHolder>& holders) {
    Problem list(ProgramText::HolderEntry,
                 {holders.last().name, QString::number(holders.last().pid)});
    for (qsizetype i = holders.size() - 2; i >= 0; --i)
        list = Problem(ProgramText::HolderListPair,
                       {Problem(ProgramText::HolderEntry,
                                {holders.at(i).name, QString::number(holders.at(i).pid)}),
                        list});
    return list;
}

// Lines have the form name:password:gid:members. Only the first line naming the group decides. An
// unreadable file gives false.
bool groupListsUser(const QString& groupFile, const QString& group, const QString& user) {
    QFile file(groupFile);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return false;
    while (!file.atEnd()) {
        // name:password:gid:member,member
        const QStringList fields = QString::fromLocal8Bit(file.readLine().trimmed()).split(':');
        if (fields.size() >= 4 && fields.at(0) == group)
            return fields.at(3).split(QLatin1Char(','), Qt::SkipEmptyParts).contains(user);
    }
    return false;
}

// Only the first line whose controller field is empty or "name=systemd" is looked at. Its path
// keeps any colons, since the slice skips just the id, the controllers and two colons. The
// innermost ".service" part is taken, so "0::/system.slice/example.service" gives
// "example.service".
QString systemServiceOf(const QByteArray& cgroupContent) {
    // "ID:CONTROLLERS:PATH" a line: the unified hierarchy ("0::") or systemd's own one
    // ("N:name=systemd:") carries the unit.
    for (const QByteArray& line : cgroupContent.split('\n')) {
        const QList<QByteArray> fields = line.trimmed().split(':');
        if (fields.size() < 3 || !(fields.at(1).isEmpty() || fields.at(1) == "name=systemd"))
            continue;
        const QString path =
            QString::fromUtf8(line.trimmed().mid(fields.at(0).size() + fields.at(1).size() + 2));
        const QStringList parts = path.split(QLatin1Char('/'), Qt::SkipEmptyParts);
        // Everything under user.slice is a login session or a user's own services,
        // which systemctl run by the administrator does not stop.
        if (parts.isEmpty() || parts.first() == QLatin1String("user.slice"))
            return QString();
        for (qsizetype i = parts.size() - 1; i >= 0; --i)
            if (parts.at(i).endsWith(QLatin1String(".service")))
                return parts.at(i);
        return QString();
    }
    return QString();
}

// Looks for processes holding the device by comparing each descriptor link under the proc folder
// with the device's resolved path. Only entries whose names are numbers are process ids. A process
// is listed once, at its first matching descriptor. Its owner comes from the process folder's
// stat, and it counts as another user's only when that stat succeeds and the owner's id differs
// from ours.
QList<PortHolder> portHolders(const QString& device, const QString& procFolder) {
    const QString wanted = resolvedDevice(device);
    QList<PortHolder> holders;
    const QDir proc(procFolder);
    for (const QString& entry : proc.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        bool number = false;
        const qint64 pid = entry.toLongLong(&number);
        if (!number)
            continue;
        const QDir fds(proc.filePath(entry + QStringLiteral("/fd")));
        // Another user's descriptors are hidden from us: such a holder stays unseen.
        const QStringList links =
            fds.entryList(QDir::System | QDir::AllEntries | QDir::NoDotAndDotDot);
        for (const QString& fd : links) {
            if (symlinkTarget(fds.filePath(fd)) != wanted)
                continue;
            const QString name = processName(proc.filePath(entry));
            struct stat owner {};
            const bool known =
                ::stat(QFile::encodeName(proc.filePath(entry)).constData(), &owner) == 0;
            const QByteArray cgroup = fileContent(proc.filePath(entry + QStringLiteral("/cgroup")));
            holders.append({pid, name, known && owner.st_uid != ::getuid(),
                            known ? userNamed(owner.st_uid) : QString(), systemServiceOf(cgroup)});
            break;
        }
    }
    return holders;
}

OpenFailureFacts openFailureFacts(const QString& device, QSerialPort::SerialPortError error,
                                  const QString& systemText, const SystemSources& sources) {
    OpenFailureFacts facts;
    facts.device = device;
    facts.error = error;
    facts.systemText = systemText;
    const Account account = ownAccount();
    facts.user = account.name;
    // The group stays "dialout" when the device cannot be examined, and nameOfGroup also falls
    // back to it for a group id with no name.
    facts.group = kSerialGroup;
    struct stat node {};
    if (::stat(QFile::encodeName(device).constData(), &node) == 0) {
        facts.accessible = accessibleToUs(device);
        facts.mode = modeText(node.st_mode);
        facts.group = nameOfGroup(node.st_gid, kSerialGroup);
    }
    // Membership is only looked at when the group name resolves to an id; the primary group from
    // the password entry also counts as listed.
    if (const std::optional<gid_t> id = groupNamed(facts.group)) {
        facts.inGroupNow = processHasGroup(*id);
        facts.groupLists =
            groupListsUser(sources.groupFile, facts.group, facts.user) || account.group == id;
    }
    // Holders are only searched in the case describeOpenFailure treats as busy: a permission error
    // on a device the access check allows.
    if (error == QSerialPort::PermissionError && facts.accessible)
        facts.holders = portHolders(device, sources.procFolder);
    if (error == QSerialPort::DeviceNotFoundError) {
        // An empty byIdFolder in the sources means the default folder from defaultByIdFolder.
        const QString byId =
            sources.byIdFolder.isEmpty() ? defaultByIdFolder() : sources.byIdFolder;
        facts.presentPorts = presentPorts(byId);
    }
    return facts;
}

} // namespace vantrel

/*
 * Keeps the backup folder. newPath reserves a fresh .qcf name under a lock. entries() reads the
 * folder back as one Entry per time-and-port name. prune() deletes the oldest entries beyond Kept.
 * The reservations are a static set shared by every BackupStore and thread, so prune() counts a
 * backup reserved in this run as kept even before its files exist. A backup's .qcf and .img paths
 * differ only in suffix, which imagePathOf and codeplugPathOf swap.
 */
#include "file/backup_store.h"

#include "file/unused_path.h"
#include "i18n/problem.h"

#include <QDir>
#include <QFileInfo>
#include <QMap>
#include <QMutex>
#include <QRegularExpression>
#include <QSet>
#include <algorithm>

namespace vantrel {

namespace {

// "<time>[-<n>]_<port>.qcf" or ".img"
const QRegularExpression& backupName() {
    // Captures: 1 the time stamp, 2 the optional count, 3 the port, 4 the suffix without its dot.
    static const QRegularExpression name(
        QStringLiteral("^(\\d{4}-\\d\\d-\\d\\d_\\d\\d-\\d\\d-\\d\\d)(?:-(\\d+))?_([A-Za-z0-9._+-]+)"
                       "\\.(qcf|img)$"));
    return name;
}

const QString kCodeplugSuffix = QStringLiteral(".qcf");
const QString kImageSuffix = QStringLiteral(".img");

// Swaps the suffix when it is there and appends otherwise: "x.qcf" from .qcf to .img gives
// "x.img", and "x" gives "x.img" too.
QString withSuffix(const QString& path, const QString& from, const QString& to) {
    return path.endsWith(from) ? path.left(path.size() - from.size()) + to : path + to;
}

// The backups this run has taken, by their .qcf path; radios on several threads take
// theirs at once.
struct TakenThisRun {
    QMutex mutex;
    QSet<QString> paths;
};
TakenThisRun& takenThisRun() {
    static TakenThisRun taken;
    return taken;
}

// Reservations hold .qcf paths, so an entry that has only an image is looked up by the .qcf path
// beside it.
bool isThisRuns(const BackupStore::Entry& entry) {
    TakenThisRun& taken = takenThisRun();
    QMutexLocker lock(&taken.mutex);
    return taken.paths.contains(entry.path.isEmpty() ? BackupStore::codeplugPathOf(entry.imagePath)
                                                     : entry.path);
}

// The device's name below /dev (its by-id or by-path name alone), kept to characters
// that are safe in a file name: "/dev/pts/4" gives "pts-4".
QString portName(const QString& device) {
    QString name = device;
    // Only the first matching prefix is cut, and the longer ones are tried before "/dev/":
    // "/dev/serial/by-id/usb-A" gives "usb-A", not "serial-by-id-usb-A".
    for (const QString& prefix : {QStringLiteral("/dev/serial/by-id/"),
                                  QStringLiteral("/dev/serial/by-path/"), QStringLiteral("/dev/")})
        if (name.startsWith(prefix)) {
            name = name.mid(prefix.size());
            break;
        }
    static const QRegularExpression unsafe(QStringLiteral("[^A-Za-z0-9._+-]"));
    name.replace(QLatin1Char('/'), QLatin1Char('-')).replace(unsafe, QStringLiteral("_"));
    return name.isEmpty() ? QStringLiteral("port") : name;
}

} // namespace

BackupStore::BackupStore(const QString& folder) : folder_(folder) {}

QString BackupStore::defaultFolder() {
    QString data = qEnvironmentVariable("XDG_DATA_HOME");
    // A relative XDG_DATA_HOME is ignored like an unset one.
    if (data.isEmpty() || QDir::isRelativePath(data))
        data = QDir::homePath() + QStringLiteral("/.local/share");
    return data + QStringLiteral("/vantrel/backups");
}

Result<QString> BackupStore::newPath(const QString& device, const QDateTime& when) const {
    if (!QDir().mkpath(folder_))
        return Problem(ProgramText::UnableToWrite, {folder_});
    const QString stamp = when.toString(fileTimeFormat());
    const QString port = portName(device);
    TakenThisRun& taken = takenThisRun();
    // The lock is held from the first existence check to the insert, so two threads asking in the
    // same second cannot both get one name.
    QMutexLocker lock(&taken.mutex);
    // A name is taken by either of its two files, or by this run's reserving it.
    const QString path = unusedPath(
        QDir(folder_),
        [&](const QString& count) -> QString {
            return stamp + count + QLatin1Char('_') + port + kCodeplugSuffix;
        },
        [&taken](const QString& codeplug) {
            return QFileInfo::exists(codeplug) || QFileInfo::exists(imagePathOf(codeplug)) ||
                   taken.paths.contains(codeplug);
        });
    taken.paths.insert(path);
    return path;
}

QString BackupStore::imagePathOf(const QString& codeplugPath) {
    return withSuffix(codeplugPath, kCodeplugSuffix, kImageSuffix);
}

QString BackupStore::codeplugPathOf(const QString& imagePath) {
    return withSuffix(imagePath, kImageSuffix, kCodeplugSuffix);
}

QList<BackupStore::Entry> BackupStore::entries() const {
    QMap<QString, Entry> byName; // a backup's two files are one entry
    const QDir dir(folder_);
    for (const QString& file :
         dir.entryList({QStringLiteral("*.qcf"), QStringLiteral("*.img")}, QDir::Files)) {
        const QRegularExpressionMatch match = backupName().match(file);
        if (!match.hasMatch())
            continue;
        const QDateTime taken = QDateTime::fromString(match.captured(1), fileTimeFormat());
        if (!taken.isValid())
            continue;
        // Both suffixes are four characters long, so this strips either, and the two files of one
        // backup share a key.
        Entry& entry = byName[file.left(file.size() - kImageSuffix.size())];
        entry.taken = taken;
        entry.port = match.captured(3);
        // No count in the name means the first backup of that second.
        entry.sequence = match.captured(2).isEmpty() ? 1 : match.captured(2).toInt();
        (match.captured(4) == QLatin1String("img") ? entry.imagePath : entry.path) =
            dir.absoluteFilePath(file);
    }
    QList<Entry> newestFirst = byName.values();
    std::sort(newestFirst.begin(), newestFirst.end(), [](const Entry& a, const Entry& b) {
        if (a.taken != b.taken)
            return a.taken > b.taken;
        if (a.sequence != b.sequence)
            return a.sequence > b.sequence;
        // Equal times and counts (the same second on two ports) fall back to the paths, so the
        // order does not depend on the folder listing.
        return a.path + a.imagePath > b.path + b.imagePath;
    });
    return newestFirst;
}

void BackupStore::prune(const QDateTime& now) const {
    QList<Entry> candidates;
    int kept = 0;
    for (const Entry& entry : entries()) {
        // This run's backups take places within Kept before any other entry is looked at.
        if (isThisRuns(entry))
            ++kept;
        else
            candidates << entry;
    }
    // Those named in the future go first; the rest newest first, as listed.
    std::stable_partition(candidates.begin(), candidates.end(),
                          [&now](const Entry& entry) { return entry.taken <= now; });
    for (const Entry& entry : candidates) {
        // With 3 of this run's backups and 60 others, kept starts at 3, the first 47 candidates
        // stay and the last 13 go, those named in the future among them first; a failed remove is
        // not reported.
        if (kept++ < Kept)
            continue;
        for (const QString& path : {entry.path, entry.imagePath})
            if (!path.isEmpty())
                QFile::remove(path);
    }
}

} // namespace vantrel

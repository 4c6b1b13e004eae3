#include "file/backup_store.h"

#include "file/unused_path.h"
#include "i18n/problem.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <algorithm>

namespace vantrel {

namespace {

// "<time>[-<n>]_<port>.qcf"
const QRegularExpression& backupName() {
    static const QRegularExpression name(QStringLiteral(
        "^(\\d{4}-\\d\\d-\\d\\d_\\d\\d-\\d\\d-\\d\\d)(?:-(\\d+))?_([A-Za-z0-9._+-]+)\\.qcf$"));
    return name;
}

// The device's name below /dev (its by-id or by-path name alone), kept to characters
// that are safe in a file name: "/dev/pts/4" gives "pts-4".
QString portName(const QString& device) {
    QString name = device;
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
    if (data.isEmpty() || QDir::isRelativePath(data))
        data = QDir::homePath() + QStringLiteral("/.local/share");
    return data + QStringLiteral("/vantrel/backups");
}

Result<QString> BackupStore::newPath(const QString& device, const QDateTime& when) const {
    if (!QDir().mkpath(folder_))
        return Problem(ProgramText::UnableToWrite, {folder_});
    const QString stamp = when.toString(fileTimeFormat());
    const QString port = portName(device);
    return unusedPath(QDir(folder_), [&](const QString& count) -> QString {
        return stamp + count + QLatin1Char('_') + port + QStringLiteral(".qcf");
    });
}

QList<BackupStore::Entry> BackupStore::entries() const {
    struct Found {
        Entry entry;
        int sequence;
    };
    QList<Found> found;
    const QDir dir(folder_);
    for (const QString& file : dir.entryList({QStringLiteral("*.qcf")}, QDir::Files)) {
        const QRegularExpressionMatch match = backupName().match(file);
        if (!match.hasMatch())
            continue;
        const QDateTime taken = QDateTime::fromString(match.captured(1), fileTimeFormat());
        if (!taken.isValid())
            continue;
        found.append({{dir.absoluteFilePath(file), taken, match.captured(3)},
                      match.captured(2).isEmpty() ? 1 : match.captured(2).toInt()});
    }
    std::sort(found.begin(), found.end(), [](const Found& a, const Found& b) {
        if (a.entry.taken != b.entry.taken)
            return a.entry.taken > b.entry.taken;
        if (a.sequence != b.sequence)
            return a.sequence > b.sequence;
        return a.entry.path > b.entry.path;
    });
    QList<Entry> newestFirst;
    for (const Found& each : found)
        newestFirst.append(each.entry);
    return newestFirst;
}

void BackupStore::prune() const {
    const QList<Entry> all = entries();
    for (int i = Kept; i < all.size(); ++i)
        QFile::remove(all.at(i).path);
}

} // namespace vantrel

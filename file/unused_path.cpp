/*
 * Builds names for files made beside backups and picks the first name that is free.
 */
#include "file/unused_path.h"

#include <QFileInfo>

namespace vantrel {

QString fileTimeFormat() {
    return QStringLiteral("yyyy-MM-dd_HH-mm-ss");
}

QString unusedPath(const QDir& folder, const std::function<QString(const QString& count)>& name,
                   const std::function<bool(const QString& path)>& taken) {
    const auto isTaken = [&taken](const QString& path) {
        return taken ? taken(path) : QFileInfo::exists(path);
    };
    QString path = folder.absoluteFilePath(name(QString()));
    // The bare name is tried first; counts start at 2, so no name ends in "-1".
    for (int n = 2; isTaken(path); ++n)
        path = folder.absoluteFilePath(name(QLatin1Char('-') + QString::number(n)));
    return path;
}

} // namespace vantrel

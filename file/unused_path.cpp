#include "file/unused_path.h"

#include <QFileInfo>

namespace vantrel {

QString fileTimeFormat() {
    return QStringLiteral("yyyy-MM-dd_HH-mm-ss");
}

QString unusedPath(const QDir& folder, const std::function<QString(const QString& count)>& name) {
    QString path = folder.absoluteFilePath(name(QString()));
    for (int n = 2; QFileInfo::exists(path); ++n)
        path = folder.absoluteFilePath(name(QLatin1Char('-') + QString::number(n)));
    return path;
}

} // namespace vantrel

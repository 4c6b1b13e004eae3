#include "settings/recent_files.h"

#include "settings/ini_file.h"

#include <QFileInfo>

namespace vantrel {

namespace {

const QString kSection = QStringLiteral("recent");

QString fileKey(int number) {
    return QStringLiteral("file%1").arg(number);
}

QString absolute(const QString& path) {
    return QFileInfo(path).absoluteFilePath();
}

// One line of the settings file, read back as written.
bool storable(const QString& path) {
    return !path.isEmpty() && !path.contains(QLatin1Char('\n')) &&
           !path.contains(QLatin1Char('\r')) && path.trimmed() == path;
}

} // namespace

void RecentFiles::add(const QString& path) {
    if (path.isEmpty())
        return;
    const QString full = absolute(path);
    paths_.removeAll(full);
    paths_.prepend(full);
    while (paths_.size() > Most)
        paths_.removeLast();
}

void RecentFiles::remove(const QString& path) {
    paths_.removeAll(path);
    paths_.removeAll(absolute(path));
}

void RecentFiles::load(const IniFile& ini) {
    paths_.clear();
    for (int number = 1; number <= Most; ++number) {
        const QString path = ini.readString(kSection, fileKey(number), QString());
        if (storable(path) && !paths_.contains(path))
            paths_.append(path);
    }
}

void RecentFiles::store(IniFile& ini) const {
    QStringList kept;
    for (const QString& path : paths_)
        if (storable(path))
            kept << path;
    // Keys past the list are emptied only when they hold a file, so a settings file
    // without recent files gains no section.
    for (int number = 1; number <= Most; ++number) {
        const QString key = fileKey(number);
        if (number <= kept.size() || !ini.readString(kSection, key, QString()).isEmpty())
            ini.setString(kSection, key, kept.value(number - 1));
    }
}

} // namespace vantrel

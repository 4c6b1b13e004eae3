#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QtGlobal>

namespace vantrel {

// The one object under `root` at `path`: object names separated by '/', each looked up
// among the descendants of the one before ("ToolBar1/Label1"). A name that is missing
// or names more than one object stops the test run with the path, so a renamed or
// duplicated control shows at once instead of as a null pointer.
template <typename T = QObject> T* control(const QObject* root, const QString& path) {
    const QStringList names = path.split(QLatin1Char('/'));
    const QObject* parent = root;
    for (qsizetype i = 0; i + 1 < names.size(); ++i)
        parent = control<QObject>(parent, names.at(i));
    const QList<T*> found = parent->findChildren<T*>(names.last());
    if (found.size() != 1)
        qFatal("%s: %lld objects at %s", qPrintable(root->objectName()),
               static_cast<long long>(found.size()), qPrintable(path));
    return found.first();
}

} // namespace vantrel

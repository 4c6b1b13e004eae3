#pragma once

#include <QDateTime>
#include <QDir>
#include <QString>
#include <functional>

namespace vantrel {

// Names of the files the program makes beside the backups: the time they were made,
// and a count when that name is taken already.

// The format of the time in such names, "2026-12-13_00-30-00": it sorts by time and
// is safe in a file name.
QString fileTimeFormat();

// The first path in the folder that is not taken (by default: no file is there): the
// name without a count, then with "-2", "-3" … in its place.
QString unusedPath(const QDir& folder, const std::function<QString(const QString& count)>& name,
                   const std::function<bool(const QString& path)>& taken = {});

} // namespace vantrel

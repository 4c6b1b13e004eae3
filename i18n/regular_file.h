#pragma once

#include "i18n/result.h"

#include <QByteArray>
#include <QString>

namespace vantrel {

// The bounds of a text file the program reads: its whole size and its longest line
// (without the line end). Real files stay far below both.
struct FileBounds {
    qint64 maxBytes = 4 * 1024 * 1024;
    qint64 maxLineBytes = 4096;
};

// Reads a regular file whole. It is opened without blocking and checked on the opened
// descriptor, so a FIFO, a device or a folder (also behind a symlink) gets "<path> is
// not a regular file" at once; more than maxBytes (also a file that grows while being
// read) or a line longer than maxLineBytes refuses the file, naming it and the line.
// Other failures give the platform's message.
Result<QByteArray> readRegularFile(const QString& path, const FileBounds& bounds = {});

// Whether a save may replace `path`: refused with "<path> is not a regular file" when
// it leads (through any symlinks) to something that exists and is not a regular file,
// a device, a FIFO or a folder. A missing file is fine. A save through a symlink to a
// regular file replaces the target and keeps the link (QSaveFile resolves it).
Result<> checkSaveTarget(const QString& path);

} // namespace vantrel

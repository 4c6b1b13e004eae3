#pragma once

#include "i18n/result.h"

#include <QByteArray>
#include <QString>

namespace vantrel {

// Replaces a file with the bytes in one step (a temporary file renamed over it): on
// any failure the previous file stays as it was and the problem is the platform's message.
// Only a regular file is replaced (through a symlink: its target, the link stays); a
// device, FIFO or folder is refused before anything is written.
Result<> writeFileAtomically(const QString& path, const QByteArray& bytes);

} // namespace vantrel

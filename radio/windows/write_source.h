#pragma once

#include "radio/guarded_write.h"

#include <QString>
#include <functional>
#include <optional>

class QWidget;

namespace vantrel {

struct Codeplug;

// What the windows hold, made ready for a write: the cell being edited is committed,
// every cell, option and the band encoded, and channels outside the band confirmed.
// Nothing when one of them stops the write; the user has been told why.
std::optional<WriteBlocks> blocksToWrite(QWidget* parent, const QString& caption,
                                         const Codeplug& codeplug,
                                         const std::function<bool()>& commitEdit);

// The guard of a write from the windows (see writeGuard): the cells of the backup in
// the words of the language applied, the option lists as the windows show them.
WriteGuard writeGuardOf(const Codeplug& codeplug, const std::optional<QString>& backupFolder);

} // namespace vantrel

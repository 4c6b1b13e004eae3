#pragma once

#include "i18n/result.h"
#include "memory_map/radio_image.h"

#include <QString>

namespace vantrel {

// Reads the exact image of a backup: the .img file given, or the one beside the .qcf
// given (as a write names its backup). A missing image is named with its path.
Result<RadioImage> loadImageFile(const QString& backupPath);

} // namespace vantrel

#pragma once

#include "i18n/problem.h"
#include "memory_map/memory_map_messages.h"

namespace vantrel {

// The problems the transfers report beyond the stored link failure (Problem::linkFailed)
// and the memory map's own (the encoding of a write, noBandSelected among them; this
// header brings them along), in one place.

// The power write has an empty value field.
Problem emptyPowerField();
// A write that stopped after it had begun, leaving the radio perhaps half written; names
// the backup taken before it when there is one.
Problem writeStopped(const QString& backupPath = {});
// A write the radio acknowledged but whose reading back differs or failed; names the
// backup taken before it when there is one.
Problem writeNotConfirmed(const QString& backupPath);

} // namespace vantrel

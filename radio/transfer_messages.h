#pragma once

#include "i18n/problem.h"

namespace vantrel {

// The problems the transfers report beyond the stored link failure (Problem::linkFailed),
// in one place.

// The write has no band to send.
Problem noBandSelected();
// The power write has an empty value field.
Problem emptyPowerField();
// A write that stopped after it had begun, leaving the radio perhaps half written; names
// the backup taken before it when there is one.
Problem writeStopped(const QString& backupPath = {});
// A write the radio acknowledged but whose reading back differs or failed; names the
// backup taken before it when there is one.
Problem writeNotConfirmed(const QString& backupPath);

} // namespace vantrel

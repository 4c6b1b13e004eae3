#pragma once

#include "i18n/problem.h"

namespace vantrel {

// The problems the transfers report beyond the stored link failure (Problem::linkFailed),
// in one place.

// The write has no band to send.
Problem noBandSelected();
// The power write has an empty value field.
Problem emptyPowerField();
// A write was stopped by closing its dialog, leaving the radio half written.
Problem writeStopped();

} // namespace vantrel

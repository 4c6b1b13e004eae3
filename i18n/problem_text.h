#pragma once

#include "i18n/problem.h"

#include <QString>

namespace vantrel {

// The sentence of a problem in the language applied last, its reason (if any) after a
// blank line. The one place the language tables are read for problems: call it where
// the problem is shown, on the thread that applies languages.
QString describe(const Problem& problem);

} // namespace vantrel

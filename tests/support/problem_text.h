#pragma once

#include "i18n/problem_text.h"
#include "i18n/result.h"

#include <QString>

namespace vantrel {

// The sentence a failed result shows the user, or the empty text for a success: tests
// compare the words the user would see.
template <typename T> QString problemText(const Result<T>& result) {
    return result ? QString() : describe(result.problem());
}

} // namespace vantrel

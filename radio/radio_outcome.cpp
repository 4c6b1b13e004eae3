/*
 * A port that never opened reports a failed link, with its reason.
 */
#include "radio/radio_outcome.h"

namespace vantrel {

Result<> RadioOutcome::exchangeResult() const {
    if (opened || result)
        return result;
    return Problem::linkFailed().withReason(result.problem());
}

} // namespace vantrel

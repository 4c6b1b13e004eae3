#include "radio/radio_answers.h"

#include "radio/link_protocol.h"

namespace vantrel {

Result<> radioAnswers(Link& link, const QString& portName, int attempts, int waitMs) {
    if (!handshake(link, waitMs, attempts))
        return link.failed() ? link.status().problem()
                             : Problem(ProgramText::ProbeSilent, {portName});
    // As a read opens: a radio that answers the handshake but never acknowledges could
    // be neither read nor written. Nothing more is sent then, as after a failed read.
    if (!acknowledgeHandshake(link, waitMs))
        return link.failed() ? link.status().problem()
                             : Problem(ProgramText::ProbeNotAcknowledged, {portName});
    endProgramming(link);
    if (link.failed())
        return Problem(ProgramText::ProbeEndFailed, {portName, link.status().problem()});
    return Result<>();
}

Problem connectionWorks(const QString& portName) {
    return Problem(ProgramText::ProbeAnswered, {portName});
}

} // namespace vantrel

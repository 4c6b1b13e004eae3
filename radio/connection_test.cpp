/*
 * Probes the radio over an open link: the handshake, then the end command, each failure becoming a
 * sentence that names the port.
 */
#include "radio/connection_test.h"

#include "radio/link_protocol.h"

namespace vantrel {

Result<> radioAnswers(Link& link, const QString& portName, int attempts, int waitMs) {
    // A link fault reports its own problem; a radio that simply stayed silent gets the
    // probe-silent sentence.
    if (!handshake(link, waitMs, attempts))
        return link.failed() ? link.status().problem()
                             : Problem(ProgramText::ProbeSilent, {portName});
    endProgramming(link);
    if (link.failed())
        return Problem(ProgramText::ProbeEndFailed, {portName, link.status().problem()});
    return Result<>();
}

Problem connectionWorks(const QString& portName) {
    return Problem(ProgramText::ProbeAnswered, {portName});
}

} // namespace vantrel

#include "radio/connection_test.h"

#include "radio/link_protocol.h"
#include "radio/serial_link.h"

namespace vantrel {

Result<> probeRadio(Link& link, const QString& portName, LinkWaits waits) {
    if (!handshake(link, waits.longMs))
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

Result<> testConnection(const QString& device, const QString& portName, LinkWaits waits) {
    SerialLink link;
    const Result<> opened = link.open(device);
    if (!opened)
        return opened.problem();
    return probeRadio(link, portName, waits);
}

} // namespace vantrel

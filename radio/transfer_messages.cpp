#include "radio/transfer_messages.h"

namespace vantrel {

Problem noBandSelected() {
    return Problem(ProgramText::NoBandSelected);
}

Problem emptyPowerField() {
    return Problem(ProgramText::EmptyPowerField);
}

Problem writeStopped() {
    return Problem(ProgramText::WriteStopped);
}

} // namespace vantrel

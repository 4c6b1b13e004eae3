#pragma once

#include "i18n/result.h"
#include "radio/transfer_sequences.h"

namespace vantrel {

// Compares what a write sent with what the radio holds when read back (readRadio with
// the English words and '.' as separator). The problem names the first difference by
// channel and field, e.g. "Channel 3, RX tone: wrote 88.5, the radio holds OFF",
// likewise an option (by its entry index) and the band; when there are more, it says
// how many more. A channel sent erased (no first frequency) reads back empty whatever
// its tone block held: for it only the first frequency is compared.
Result<> checkWritten(const WriteBlocks& sent, const RadioContent& readBack);

} // namespace vantrel

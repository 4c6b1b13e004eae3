#pragma once

#include "file/qcf_file.h"
#include "radio/transfer_sequences.h"

namespace vantrel {

struct Codeplug;

// Applies a complete read to the program's data: selects or adds the band, replaces
// the sixteen channels and sets the seven options. The title follows the band; that
// is the main window's matter.
void applyRadioContent(const RadioContent& content, Codeplug& codeplug);

// A complete read as a codeplug file: the band, the options with the texts of their
// lists beside the indexes (an index a list lacks has none), the channels as read.
// The read of the command line, the comparison with the radio and the backup before a
// write all turn a read into a file this way.
QcfFile qcfOfRead(const RadioContent& content, const FunctionOptions::Lists& optionEntries);

} // namespace vantrel

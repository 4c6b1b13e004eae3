#pragma once

#include "codeplug/function_options.h"
#include "i18n/result.h"

#include <QChar>
#include <array>

namespace vantrel {

// The function options block: byte 0 is 0xF8 + BatSave x 4 + PromptTone x 2 + AlarmKey,
// bytes 1, 3 and 5 hold the Squelch, TimeOut and Voice indexes, byte 6 is 0xFF when
// scanning is off (Scan index 1) and 0xFE when it is on.

// The BatSave, PromptTone and AlarmKey indexes that the low digit of byte 0 gives; a
// digit below 8 gives all three 0. Once called sendchan.
struct OptionBits {
    int BatSave;
    int PromptTone;
    int AlarmKey;
};
OptionBits decodeOptionBits(QChar lowDigit);

// All seven indexes from a read reply of the block. A Squelch, TimeOut or Voice digit
// its list lacks (a voice of 5) is given as it is; a short reply, or a letter A-F in
// one of those digits, is an error.
Result<FunctionOptions::Indexes> decodeOptions(const QString& reply);

// The sixteen digits of the block. An index outside its list is an error. Once called
// writexuan.
Result<QString> encodeOptions(const FunctionOptions::Indexes& indexes);

} // namespace vantrel

#include "file/file_messages.h"

namespace vantrel {

namespace FileMessages {

Problem invalidInteger(const QString& text) {
    return Problem(ProgramText::InvalidInteger, {text});
}

Problem optionOutOfRange(int line, int index, int last) {
    return Problem(ProgramText::OptionOutOfRange, {line, index, last}, {0, 0, line});
}

Problem notGbkText(int line) {
    return Problem(ProgramText::NotGbkText, {line}, {0, 0, line});
}

Problem notEncodable(const QString& text) {
    return Problem(ProgramText::NotEncodable, {text});
}

Problem csvError(int line, int column, const Problem& problem) {
    return Problem(ProgramText::CsvError, {line, column, problem}, {0, column, line});
}

Problem csvHeaderExpected(const QString& header) {
    return Problem(ProgramText::CsvHeaderExpected, {header});
}

Problem csvFieldCount(int expected, int found) {
    return Problem(ProgramText::CsvFieldCount, {expected, found});
}

Problem csvUnclosedQuote() {
    return Problem(ProgramText::CsvUnclosedQuote);
}

Problem csvBadChannelNumber(const QString& text) {
    return Problem(ProgramText::CsvBadChannelNumber, {text});
}

Problem csvRepeatedChannel(int channel) {
    return Problem(ProgramText::CsvRepeatedChannel, {channel});
}

Problem csvBadFrequency(const QString& text) {
    return Problem(ProgramText::CsvBadFrequency, {text});
}

Problem csvBadTone(const QString& text) {
    return Problem(ProgramText::CsvBadTone, {text});
}

Problem csvBadPower(const QString& text) {
    return Problem(ProgramText::CsvBadPower, {text});
}

Problem csvBadSwitch(const QString& text) {
    return Problem(ProgramText::CsvBadSwitch, {text});
}

Problem csvMissingFrequency1() {
    return Problem(ProgramText::CsvMissingFrequency1);
}

Problem csvNotUtf8() {
    return Problem(ProgramText::CsvNotUtf8);
}

} // namespace FileMessages

} // namespace vantrel

#pragma once

#include "i18n/problem.h"

#include <QString>

namespace vantrel {

// Every problem the file code reports, in one place.
namespace FileMessages {

// An option index of a codeplug file that is not a digit of its list.
Problem invalidInteger(const QString& text);
// An option index of a codeplug file that its list has no entry for.
Problem optionOutOfRange(int line, int index, int last);
// Bytes of a codeplug file that are not GBK text.
Problem notGbkText(int line);
// A text that has no GBK form and so cannot be written into a codeplug file.
Problem notEncodable(const QString& text);

// The first error of a CSV file, with its place (both counted from 1).
Problem csvError(int line, int column, const Problem& problem);
Problem csvHeaderExpected(const QString& header);
Problem csvFieldCount(int expected, int found);
Problem csvUnclosedQuote();
Problem csvBadChannelNumber(const QString& text);
Problem csvRepeatedChannel(int channel);
Problem csvBadFrequency(const QString& text);
Problem csvBadTone(const QString& text);
Problem csvBadPower(const QString& text);
Problem csvBadSwitch(const QString& text);
Problem csvMissingFrequency1();
Problem csvNotUtf8();

} // namespace FileMessages

} // namespace vantrel

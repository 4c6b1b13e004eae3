#pragma once

#include "i18n/problem.h"

#include <QString>

namespace vantrel {

// Every problem the file code reports, in one place.
namespace FileMessages {

// A value as a message quotes it: at most 40 characters, then "…", so that a huge
// value from a damaged file neither floods the message nor takes long to show.
QString shortPiece(const QString& text);

// A problem of a codeplug file's content, placed on its line (counted from 1).
Problem qcfBadBand(int line, const QString& text);
Problem qcfBadOption(int line, const QString& keyword, const QString& text, int last);
Problem qcfNotGbk(int line);
// A problem placed on a line, led by the file's name and that line.
Problem inFileLine(const QString& fileName, const Problem& problem);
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
// A cell that cannot go into a CSV row: channel 1..16, the CSV column's header name.
Problem csvCellBreaksRow(int channel, const QString& column);

// The generic channel CSV of amateur tools.
// A cell the generic layout cannot express: channel 1..16, its table column.
Problem genericCsvUnmappable(int channel, int column, const QString& text);
Problem csvBadDuplex(const QString& text);
Problem csvBadOffset(const QString& text);
Problem csvBadToneMode(const QString& text);
Problem csvBadCrossMode(const QString& text);
Problem csvBadPolarity(const QString& text);
// The problems of several lines, one a line; past `shown` of them, how many more.
Problem csvProblemLines(const QList<Problem>& problems, int shown);
// The channels past the sixteenth, named by their locations.
Problem csvChannelsLeftOut(int channels, const QStringList& locations);

// The rows of a generic channel CSV that cannot be imported or were read other than
// written, and the list of locations that picks rows.
Problem csvModeNotFm(const QString& mode);
Problem csvNegativeOffset(const QString& offset, const QString& duplex, const QString& read);
// A row's problem or note led by its location and followed by its line.
Problem csvRowProblem(const QString& location, int line, const Problem& problem);
Problem csvNoRowImported();
Problem csvBadLocationList(const QString& list);
Problem csvLocationNotInFile(const QString& location);
Problem csvLocationTwice(const QString& location);
Problem csvTooManyLocations(int count);

} // namespace FileMessages

} // namespace vantrel

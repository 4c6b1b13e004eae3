/*
 * Builds every Problem the file code reports from a ProgramText key and its arguments. The wording
 * lives in the program's texts, so this file only picks the key, the arguments and the place. As
 * the calls here show, a place is a triple given as the third constructor argument: channel first,
 * column second, line third. Most texts taken from a file pass through shortPiece before they are
 * quoted. csvProblemLines joins many problems into one by nesting them pairwise.
 */
#include "file/file_messages.h"

#include "codeplug/field_names.h"

#include <QStringList>

namespace vantrel {

namespace FileMessages {

// For example, a 41-character text keeps its first 40 characters and gains U+2026, the ellipsis,
// while a text of 40 characters or fewer is returned whole.
QString shortPiece(const QString& text) {
    constexpr int kLongest = 40;
    return text.size() <= kLongest ? text : text.left(kLongest) + QChar(0x2026);
}

Problem notEncodable(const QString& text) {
    return Problem(ProgramText::NotEncodable, {shortPiece(text)});
}

Problem qcfBadBand(int line, const QString& text) {
    return Problem(ProgramText::QcfBadBand, {text}, {0, 0, line});
}

Problem qcfBadOption(int line, const QString& keyword, const QString& text, int last) {
    return Problem(ProgramText::QcfBadOption, {keyword, text, last}, {0, 0, line});
}

Problem qcfNotGbk(int line) {
    return Problem(ProgramText::QcfNotGbk, {}, {0, 0, line});
}

Problem inFileLine(const QString& fileName, const Problem& problem) {
    const int line = problem.place().line;
    return Problem(ProgramText::QcfFileLine, {fileName, line, problem}, {0, 0, line});
}

// Line and column appear both as arguments for the text and in the place.
Problem csvError(int line, int column, const Problem& problem) {
    return Problem(ProgramText::CsvError, {line, column, problem}, {0, column, line});
}

Problem csvHeaderExpected(const QString& header) {
    return Problem(ProgramText::CsvHeaderExpected, {header});
}

Problem csvFieldCount(int expected, int found) {
    return Problem(ProgramText::CsvFieldCount, {Count{expected}, found});
}

Problem csvUnclosedQuote() {
    return Problem(ProgramText::CsvUnclosedQuote);
}

Problem csvBadChannelNumber(const QString& text) {
    return Problem(ProgramText::CsvBadChannelNumber, {shortPiece(text)});
}

Problem csvRepeatedChannel(int channel) {
    return Problem(ProgramText::CsvRepeatedChannel, {channel});
}

Problem csvBadFrequency(const QString& text) {
    return Problem(ProgramText::CsvBadFrequency, {shortPiece(text)});
}

Problem csvBadTone(const QString& text) {
    return Problem(ProgramText::CsvBadTone, {shortPiece(text)});
}

Problem csvBadPower(const QString& text) {
    return Problem(ProgramText::CsvBadPower, {shortPiece(text)});
}

Problem csvBadSwitch(const QString& text) {
    return Problem(ProgramText::CsvBadSwitch, {shortPiece(text)});
}

Problem csvMissingFrequency1() {
    return Problem(ProgramText::CsvMissingFrequency1);
}

Problem csvNotUtf8() {
    return Problem(ProgramText::CsvNotUtf8);
}

// Only the channel is placed, because the column arrives as a header name rather than a table
// column number.
Problem csvCellBreaksRow(int channel, const QString& column) {
    return Problem(ProgramText::CsvCellBreaksRow, {channel, column}, {channel, 0, 0});
}

// The table column is used twice: as the place's column and, named by columnName, in the text.
Problem genericCsvUnmappable(int channel, int column, const QString& text) {
    return Problem(ProgramText::GenericCsvUnmappable,
                   {channel, columnName(column), shortPiece(text)}, {channel, column, 0});
}

Problem csvBadDuplex(const QString& text) {
    return Problem(ProgramText::CsvBadDuplex, {shortPiece(text)});
}

Problem csvBadOffset(const QString& text) {
    return Problem(ProgramText::CsvBadOffset, {shortPiece(text)});
}

Problem csvBadToneMode(const QString& text) {
    return Problem(ProgramText::CsvBadToneMode, {shortPiece(text)});
}

Problem csvBadCrossMode(const QString& text) {
    return Problem(ProgramText::CsvBadCrossMode, {shortPiece(text)});
}

Problem csvBadPolarity(const QString& text) {
    return Problem(ProgramText::CsvBadPolarity, {shortPiece(text)});
}

// Each further problem is wrapped together with the text built so far, giving a left-nested chain
// that keeps the first problem's place. With five problems and shown at 3, the first three are
// joined and a CsvMoreBadLines saying 2 follows. The list must hold at least one problem, because
// first() is read unconditionally.
Problem csvProblemLines(const QList<Problem>& problems, int shown) {
    Problem joined = problems.first();
    for (int i = 1; i < qMin(shown, int(problems.size())); ++i)
        joined = Problem(ProgramText::CsvProblemLines, {joined, problems.at(i)}, joined.place());
    if (problems.size() > shown)
        joined =
            Problem(ProgramText::CsvProblemLines,
                    {joined, Problem(ProgramText::CsvMoreBadLines, {int(problems.size()) - shown})},
                    joined.place());
    return joined;
}

// The locations are joined with ", " before shortening, so a long list is cut to 40 characters as
// a whole.
Problem csvChannelsLeftOut(int channels, const QStringList& locations) {
    return Problem(ProgramText::CsvChannelsLeftOut,
                   {channels, shortPiece(locations.join(QLatin1String(", ")))});
}

Problem csvModeNotFm(const QString& mode) {
    return Problem(ProgramText::CsvModeNotFm, {shortPiece(mode)});
}

// The offset and duplex texts are shortened, while read is quoted whole.
Problem csvNegativeOffset(const QString& offset, const QString& duplex, const QString& read) {
    return Problem(ProgramText::CsvNegativeOffset, {shortPiece(offset), shortPiece(duplex), read});
}

// An empty location shows as "?". The line goes in as the last text argument and sets no place.
Problem csvRowProblem(const QString& location, int line, const Problem& problem) {
    const QString shown = location.isEmpty() ? QStringLiteral("?") : shortPiece(location);
    return Problem(ProgramText::CsvRowProblem, {shown, problem, line});
}

Problem csvNoRowImported() {
    return Problem(ProgramText::CsvNoRowImported);
}

Problem csvBadLocationList(const QString& list) {
    return Problem(ProgramText::CsvBadLocationList, {shortPiece(list)});
}

Problem csvLocationNotInFile(const QString& location) {
    return Problem(ProgramText::CsvLocationNotInFile, {shortPiece(location)});
}

Problem csvLocationTwice(const QString& location) {
    return Problem(ProgramText::CsvLocationTwice, {shortPiece(location)});
}

Problem csvTooManyLocations(int count) {
    return Problem(ProgramText::CsvTooManyLocations, {count});
}

} // namespace FileMessages

} // namespace vantrel

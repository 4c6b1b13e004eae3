/*
 * Builds each Problem the memory-map code reports by pairing a ProgramText sentence with its
 * arguments. Block kinds are named through kFieldNames, which is indexed by MapField. Channel and
 * cell problems also carry a second list of row, column and 0. A nested Problem can itself be an
 * argument, as with the channel wrapper and the column fallback name.
 */
#include "memory_map/memory_map_messages.h"

#include "codeplug/field_names.h"
#include "codeplug/function_options.h"
#include "memory_map/hex_text.h"

namespace vantrel {

namespace {

// By MapField.
constexpr ProgramText kFieldNames[] = {
    ProgramText::FieldFrequency, ProgramText::FieldTone,        ProgramText::FieldOptions,
    ProgramText::FieldBand,      ProgramText::FieldCalibration,
};

} // namespace

Problem unreadableReply(MapField field, const QString& replyHex) {
    // An empty reply is shown as the NothingReceived sentence instead of as an empty argument.
    const ProblemArgument received =
        replyHex.isEmpty() ? ProblemArgument(ProgramText::NothingReceived) : replyHex;
    return Problem(ProgramText::UnreadableReply, {kFieldNames[int(field)], received});
}

Problem noBlockReply(MapField field) {
    return Problem(ProgramText::NoBlockReply, {kFieldNames[int(field)]});
}

Problem writeNotAcknowledged(MapField field) {
    return Problem(ProgramText::WriteNotAcknowledged, {kFieldNames[int(field)]});
}

Problem channelProblem(int row, const Problem& problem) {
    // The inner problem becomes the second argument after the row, and the column given in the
    // second list is 0.
    return Problem(ProgramText::ChannelReply, {row, problem}, {row, 0, 0});
}

Problem unsendableBlock(int address, const QString& blockDigits) {
    return Problem(ProgramText::UnsendableBlock, {blockDigits, vantrel::hexAddress(address)});
}

Problem cellCannotBeWritten(int row, int column, const QString& heading, const QString& text,
                            ProgramText sentence) {
    // With no heading, the column is named by the ColumnFallbackName sentence and its number; for
    // example, a column 5 without a heading is named by 5.
    const ProblemArgument name =
        heading.isEmpty() ? ProblemArgument(Problem(ProgramText::ColumnFallbackName, {column}))
                          : heading;
    return Problem(sentence, {row, name, text}, {row, column, 0});
}

Problem unsendableOption(int field, int index, bool listLacksIt) {
    // A field number outside 0..FieldCount-1 gets an empty name and is never passed to
    // optionFieldName.
    const ProblemArgument name = field >= 0 && field < FunctionOptions::FieldCount
                                     ? ProblemArgument(optionFieldName(field))
                                     : QString();
    // listLacksIt picks the sentence telling the user to choose an entry; encodeOptions sets it
    // when the index is at or above the list's size.
    return Problem(listLacksIt ? ProgramText::UnlistedOptionUnsendable
                               : ProgramText::UnsendableOption,
                   {name, index});
}

Problem unsendableBand(const QString& band) {
    return Problem(ProgramText::UnsendableBand, {band});
}

Problem noBandSelected() {
    return Problem(ProgramText::NoBandSelected);
}

Problem unsendableCalibration(int highPower, int lowPower, int lowVoltage) {
    return Problem(ProgramText::UnsendableCalibration, {highPower, lowPower, lowVoltage});
}

} // namespace vantrel

#include "radio/write_check.h"

#include "codeplug/channel_table.h"
#include "codeplug/field_names.h"
#include "memory_map/band_codec.h"
#include "memory_map/memory_map_messages.h"
#include "memory_map/options_codec.h"
#include "radio/link_protocol.h"

#include <QList>

namespace vantrel {

namespace {

// A sent block as a read reply carries it (a four-byte header, then the data), so
// that the read's own decoders turn it into the texts the read gives. The decoders
// look at the data only, not at the address in the header.
QString asReply(const QString& digits) {
    return frames::writeCommand(0, digits);
}

ProblemArgument valueText(const QString& text) {
    return text.isEmpty() ? ProblemArgument(ProgramText::EmptyValue) : ProblemArgument(text);
}

void compareChannel(int row, const ChannelRow& wrote, const ChannelRow& holds,
                    QList<Problem>& found) {
    // An erased channel reads back empty: its other cells say nothing.
    const int lastColumn = wrote.exists() ? ChannelTable::SwitchB : ChannelTable::Frequency1;
    for (int column = ChannelTable::Frequency1; column <= lastColumn; ++column) {
        if (wrote.cell(column) == holds.cell(column))
            continue;
        found << Problem(
            ProgramText::WrittenCellDiffers,
            {row, columnName(column), valueText(wrote.cell(column)), valueText(holds.cell(column))},
            {row, column, 0});
    }
}

void compareOptions(const FunctionOptions::Indexes& wrote, const FunctionOptions::Indexes& holds,
                    QList<Problem>& found) {
    for (int field = 0; field < int(wrote.size()); ++field) {
        if (wrote[field] != holds[field])
            found << Problem(ProgramText::WrittenOptionDiffers,
                             {optionFieldName(field), wrote[field], holds[field]});
    }
}

// What the write sent, decoded as the read decodes the radio's replies.
Result<RadioContent> decodeSent(const WriteBlocks& sent) {
    const ReadStyle style{vocabularyOf(Language::English), QLatin1Char('.')};
    RadioContent content;
    for (int row = 1; row <= ChannelTable::ChannelCount; ++row) {
        const Result<ChannelRow> channel =
            decodeChannel(asReply(sent.frequency[row - 1]), asReply(sent.tone[row - 1]), style);
        if (!channel)
            return channelProblem(row, channel.problem());
        content.channels[row - 1] = *channel;
    }
    const auto options = decodeOptions(asReply(sent.options));
    if (!options)
        return options.problem();
    content.options = *options;
    const auto band = decodeBand(asReply(sent.band));
    if (!band)
        return band.problem();
    content.band = *band;
    return content;
}

} // namespace

Result<> checkWritten(const WriteBlocks& sent, const RadioContent& readBack) {
    const Result<RadioContent> wrote = decodeSent(sent);
    if (!wrote)
        return wrote.problem();
    QList<Problem> found;
    for (int row = 1; row <= ChannelTable::ChannelCount; ++row)
        compareChannel(row, wrote->channels[row - 1], readBack.channels[row - 1], found);
    compareOptions(wrote->options, readBack.options, found);
    if (wrote->band != readBack.band)
        found << Problem(ProgramText::WrittenBandDiffers,
                         {valueText(wrote->band), valueText(readBack.band)});
    if (found.isEmpty())
        return Result<>();
    const Problem& first = found.first();
    if (found.size() == 1)
        return first;
    return Problem(ProgramText::MoreDifferences, {first, int(found.size()) - 1}, first.place());
}

} // namespace vantrel

/*
 * Keeps the raw eight-byte blocks of a radio keyed by address. It fills them from read replies or
 * from the file form, and gives them back as write blocks or as the decoded content a live read
 * would show. decode rebuilds a reply for each block so the same decoders as the read can run on
 * it. addresses() fixes one order for the read, for isComplete, for the file lines and for parse:
 * the band, then each channel's frequency and tone blocks, then the options.
 */
#include "memory_map/radio_image.h"

#include "codeplug/channel_table.h"
#include "memory_map/band_codec.h"
#include "memory_map/hex_text.h"
#include "memory_map/memory_layout.h"
#include "memory_map/memory_map_messages.h"
#include "memory_map/options_codec.h"

#include <QRegularExpression>

namespace vantrel {

namespace {

// parse refuses any file whose first line, with CR LF removed, differs from this exactly.
const QByteArray kFirstLine = QByteArrayLiteral("VANTREL RADIO IMAGE 1");
const QByteArray kLineEnd = QByteArrayLiteral("\r\n");
// The data of a read reply follow its four header bytes.
constexpr int kReplyDataPosition = 8;

// One band block, two blocks for each of the 16 channels and one options block fill exactly the 34
// slots of BlockCount.
std::array<int, RadioImage::BlockCount> readOrder() {
    std::array<int, RadioImage::BlockCount> order{};
    int i = 0;
    order[i++] = BandBlockAddress;
    for (int row = 1; row <= ChannelTable::ChannelCount; ++row) {
        order[i++] = frequencyBlockAddress(row);
        order[i++] = toneBlockAddress(row);
    }
    order[i++] = OptionsBlockAddress;
    return order;
}

} // namespace

const std::array<int, RadioImage::BlockCount>& RadioImage::addresses() {
    // The order is built once, on the first call, and the same array is returned afterwards.
    static const std::array<int, BlockCount> order = readOrder();
    return order;
}

bool RadioImage::setReply(int address, const QString& replyHex) {
    // mid skips the eight header digits and takes at most 16 digits, so anything past the eight
    // data bytes is ignored. A short reply yields fewer than eight bytes and is refused; for
    // example, 23 digits leave 15, which bytesOfHex reads as 7 bytes. A non-hex pair yields
    // nothing.
    const std::optional<QByteArray> data =
        bytesOfHex(replyHex.mid(kReplyDataPosition, 2 * BlockSize));
    if (!data || data->size() != BlockSize)
        return false;
    // A second reply for the same address replaces the first.
    blocks_.insert(address, *data);
    return true;
}

QString RadioImage::blockDigits(int address) const {
    // value gives an empty byte array for an address not held, so the text is empty then.
    return hexOfBytes(blocks_.value(address));
}

bool RadioImage::isComplete() const {
    for (int address : addresses())
        if (!blocks_.contains(address))
            return false;
    return true;
}

WriteBlocks RadioImage::writeBlocks() const {
    WriteBlocks blocks;
    for (int row = 1; row <= ChannelTable::ChannelCount; ++row) {
        // Blocks that are not held come out as empty texts.
        blocks.frequency[row - 1] = blockDigits(frequencyBlockAddress(row));
        blocks.tone[row - 1] = blockDigits(toneBlockAddress(row));
    }
    blocks.options = blockDigits(OptionsBlockAddress);
    blocks.band = blockDigits(BandBlockAddress);
    return blocks;
}

QString RadioImage::replyOf(int address) const {
    // The header echoes the command; no decoder looks at it.
    return QStringLiteral("57") + hexAddress(address) + QStringLiteral("08") + blockDigits(address);
}

Result<RadioContent> RadioImage::decode(const ReadStyle& style) const {
    RadioContent content;
    // Decoding stops at the first failure: band first, then channels in row order with the row
    // number added, then the options.
    const Result<QString> band = decodeBand(replyOf(BandBlockAddress));
    if (!band)
        return band.problem();
    content.band = *band;
    for (int row = 1; row <= ChannelTable::ChannelCount; ++row) {
        const Result<ChannelRow> channel = decodeChannel(replyOf(frequencyBlockAddress(row)),
                                                         replyOf(toneBlockAddress(row)), style);
        if (!channel)
            return channelProblem(row, channel.problem());
        content.channels[row - 1] = *channel;
    }
    const Result<FunctionOptions::Indexes> options = decodeOptions(replyOf(OptionsBlockAddress));
    if (!options)
        return options.problem();
    content.options = *options;
    return content;
}

QByteArray RadioImage::encode() const {
    // Lines follow addresses(), so parse can match each line against the address expected at its
    // place.
    QByteArray bytes = kFirstLine + kLineEnd;
    for (int address : addresses())
        bytes +=
            (hexAddress(address) + QLatin1Char(' ') + blockDigits(address)).toLatin1() + kLineEnd;
    return bytes;
}

Result<RadioImage> RadioImage::parse(const QByteArray& bytes, const QString& fileName) {
    const Problem refused(ProgramText::ImageUnreadable, {fileName});
    // A file ending in CR LF splits into the first line, 34 block lines and an empty tail: 36
    // pieces in all.
    QList<QByteArray> lines = bytes.split('\n');
    if (lines.size() != BlockCount + 2 || !lines.last().isEmpty())
        return refused;
    lines.removeLast();
    for (QByteArray& line : lines) {
        // Every line must end in CR; chopping it leaves the bare text for the comparisons that
        // follow.
        if (!line.endsWith('\r'))
            return refused;
        line.chop(1);
    }
    if (lines.first() != kFirstLine)
        return refused;
    // Only upper-case hex is accepted, and each line's address must be the one at its place in
    // addresses(), so a missing, repeated or moved block is refused.
    static const QRegularExpression shape(QStringLiteral("^([0-9A-F]{4}) ([0-9A-F]{16})$"));
    RadioImage image;
    for (int i = 0; i < BlockCount; ++i) {
        const QRegularExpressionMatch match = shape.match(QString::fromLatin1(lines.at(i + 1)));
        if (!match.hasMatch() || match.captured(1) != hexAddress(addresses()[size_t(i)]))
            return refused;
        // The pattern admits only 16 hex digits, which bytesOfHex reads as eight bytes, so the
        // dereferenced value is always present here.
        image.blocks_.insert(addresses()[size_t(i)], *bytesOfHex(match.captured(2)));
    }
    return image;
}

} // namespace vantrel

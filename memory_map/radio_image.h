#pragma once

#include "i18n/result.h"
#include "memory_map/memory_blocks.h"

#include <QByteArray>
#include <QMap>
#include <QString>
#include <array>

namespace vantrel {

// The exact bytes of the blocks a write touches (the band, the sixteen channels' two
// blocks each, the options), as the radio held them: what the backup before a write
// keeps, and what a restore writes back. Odd values and bytes the program does not
// decode are kept as they are.
class RadioImage {
public:
    static constexpr int BlockCount = 34;
    static constexpr int BlockSize = 8;
    // The addresses in the order the read asks for them.
    static const std::array<int, BlockCount>& addresses();

    // Keeps the data of a block from its read reply (four header bytes, then the
    // eight data bytes, as hex text); false when the reply is too short.
    bool setReply(int address, const QString& replyHex);
    // The data of a block as sixteen hex digits; empty when it is not held.
    QString blockDigits(int address) const;
    bool isComplete() const;

    // The blocks as a write sends them.
    WriteBlocks writeBlocks() const;
    // The image as the read would show it: an error names the first field that cannot
    // be read (an erased or damaged radio).
    Result<RadioContent> decode(const ReadStyle& style) const;

    // The file form: a first line naming it, then a line per block, "03E0 00400047FFFFFFFF",
    // in read order, each ended by CR LF.
    QByteArray encode() const;
    // Reads the file form; anything else (a line out of place, a block missing or twice,
    // digits that are not hex) is refused.
    static Result<RadioImage> parse(const QByteArray& bytes, const QString& fileName);

    bool operator==(const RadioImage& other) const { return blocks_ == other.blocks_; }
    bool operator!=(const RadioImage& other) const { return !(*this == other); }

private:
    QString replyOf(int address) const;

    QMap<int, QByteArray> blocks_;
};

} // namespace vantrel

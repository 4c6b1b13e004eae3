/*
 * Converts between a nine-character frequency cell and the eight stored digits of a channel field,
 * reversing the byte order both ways. An empty cell and an erased field (all F) map to each other.
 */
#include "memory_map/frequency_codec.h"

#include "memory_map/hex_text.h"
#include "memory_map/memory_map_messages.h"

#include <array>

namespace vantrel {

namespace {
constexpr int kDigitCount = 8;
constexpr int kCellLength = 9;
constexpr int kSeparatorIndex = 3;
const QString kErased = QStringLiteral("FFFFFFFF");

bool allDecimal(const QString& digits) {
    for (QChar c : digits) {
        if (decimalDigitValue(c) < 0)
            return false;
    }
    return true;
}
} // namespace

Result<QString> decodeFrequency(const QString& reply, int position, QChar separator) {
    // Bytes 3, 2, 1, 0 of the field, most significant digits first.
    const int start = position - 6;
    // The four bytes span 1-based positions position-6 to position+1, so position must be at least
    // 7 and the reply that long.
    if (start < 1 || reply.size() < position + 1)
        return unreadableReply(MapField::Frequency, reply);
    QString digits;
    // For 145.00000 stored as 00 00 50 14 from position-6, reading bytes from position back gives
    // "14500000", and then "145" + separator + "00000".
    for (int byteStart : {position, position - 2, position - 4, position - 6})
        digits += reply.mid(byteStart - 1, 2);
    // Checked before allDecimal, since F is not a decimal digit.
    if (digits == kErased)
        return QString();
    if (!allDecimal(digits))
        return unreadableReply(MapField::Frequency, reply);
    return QString(digits.left(3) + separator + digits.mid(3));
}

std::optional<QString> encodeFrequency(const ChannelRow& row, int column) {
    const QString& cell = row.cell(column);
    if (cell.isEmpty())
        return kErased;
    if (cell.size() != kCellLength)
        return std::nullopt;
    // Character 3, the separator, is skipped whatever it is.
    const QString digits = cell.left(kSeparatorIndex) + cell.mid(kSeparatorIndex + 1);
    if (!allDecimal(digits))
        return std::nullopt;
    QString stored;
    // Pairs are taken from the end: "14500000" gives "00", "00", "50", "14", stored as "00005014".
    for (int pair = kDigitCount - 2; pair >= 0; pair -= 2)
        stored += digits.mid(pair, 2);
    return stored;
}

} // namespace vantrel

/*
 * Converts between a band name such as "136-174MHz" and the hex digits of the band block.
 * encodeBand checks the name's exact shape and reorders each three-digit limit into low-byte-first
 * digits, then pads with FF. decodeBand picks the same four digits per limit out of a read reply,
 * counting positions from 1.
 */
#include "memory_map/band_codec.h"

#include "memory_map/hex_text.h"
#include "memory_map/memory_map_messages.h"

namespace vantrel {

namespace {
constexpr int kNameLength = 10;

bool allDecimal(const QString& text) {
    for (QChar c : text) {
        if (decimalDigitValue(c) < 0)
            return false;
    }
    return true;
}

// Exactly ten characters: three decimal digits, '-', three decimal digits, then "MHz".
bool isBandName(const QString& band) {
    return band.size() == kNameLength && allDecimal(band.left(3)) &&
           band.at(3) == QLatin1Char('-') && allDecimal(band.mid(4, 3)) &&
           band.mid(7) == QLatin1String("MHz");
}

// One limit stored low byte first: "136" gives "6013".
QString storedLimit(const QString& mhz) {
    return mhz.mid(2, 1) + QLatin1Char('0') + mhz.left(2);
}

// The limit in MHz of the four reply digits from a position: "6013" gives "136".
QString limitOf(const QString& reply, int position) {
    // Position is the 1-based place of the block's first digit for this limit. Take the high
    // byte's two digits at position+1, then the unit digit before the 0 at position.
    return reply.mid(position + 1, 2) + reply.mid(position - 1, 1);
}
} // namespace

Result<QString> encodeBand(const QString& band) {
    if (!isBandName(band))
        return unsendableBand(band);
    // For example, "136-174MHz" gives "6013" + "4017" + "FFFFFFFF".
    return QString(storedLimit(band.left(3)) + storedLimit(band.mid(4, 3)) +
                   QLatin1String("FFFFFFFF"));
}

Result<QString> decodeBand(const QString& reply) {
    // With the block at 9, lower reads reply positions 9..12 and upper reads 13..16.
    const QString lower = limitOf(reply, 9);
    const QString upper = limitOf(reply, 13);
    // mid() past the end gives short or empty text, which allDecimal accepts, so the size check is
    // what refuses a short reply.
    if (reply.size() < 16 || !allDecimal(lower) || !allDecimal(upper))
        return unreadableReply(MapField::Band, reply);
    return QString(lower + QLatin1Char('-') + upper + QLatin1String("MHz"));
}

} // namespace vantrel

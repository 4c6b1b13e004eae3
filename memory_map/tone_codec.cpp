/*
 * Converts tone cells between cell texts and the four digits the radio stores, low byte first.
 * decodeTone swaps the two stored bytes so the value reads high digit first, and readTone then
 * picks a reading by that first digit through kLeads. encodeTone accepts only texts shaped as an
 * octal DCS code or a CTCSS tone, checked by isDcs and isCtcss, and lays out their digits low byte
 * first. An empty cell or the off word is written as "FFFF".
 */
#include "memory_map/tone_codec.h"

#include "memory_map/hex_text.h"
#include "memory_map/memory_map_messages.h"

namespace vantrel {

namespace {
const QString kNoTone = QStringLiteral("FFFF");

// How a tone value reads, chosen by its first hex digit (high byte first).
enum class ToneKind { CtcssLow, CtcssHigh, DcsNormal, DcsInverted, Off };
struct ToneLead {
    char digit;
    ToneKind kind;
};
// kindOf reads any lead missing from this table as CtcssLow, so a first digit of 5 still reads the
// next three digits as a tone below 100 Hz.
constexpr ToneLead kLeads[] = {{'0', ToneKind::CtcssLow},    {'1', ToneKind::CtcssHigh},
                               {'2', ToneKind::CtcssHigh},   {'8', ToneKind::DcsNormal},
                               {'C', ToneKind::DcsInverted}, {'F', ToneKind::Off}};

ToneKind kindOf(QChar lead) {
    for (const ToneLead& entry : kLeads) {
        if (lead == QLatin1Char(entry.digit))
            return entry.kind;
    }
    return ToneKind::CtcssLow;
}

// Each character must be a decimal digit below base; an empty text is false.
bool allDigits(const QString& text, int base) {
    for (QChar c : text) {
        const int value = decimalDigitValue(c);
        if (value < 0 || value >= base)
            return false;
    }
    return !text.isEmpty();
}

// h is high digit first. For example, "0670" gives "67.0", "1318" gives "131.8", "8023" gives
// "D023N", "C754" gives "D754I", and any h led by F gives the off word whatever its other digits
// are.
std::optional<QString> readTone(const QString& h, const QString& offWord) {
    switch (kindOf(h.at(0))) {
    case ToneKind::CtcssLow:
        if (!allDigits(h.mid(1), 10))
            return std::nullopt;
        return h.mid(1, 2) + QLatin1Char('.') + h.at(3);
    case ToneKind::CtcssHigh:
        if (!allDigits(h, 10))
            return std::nullopt;
        return h.left(3) + QLatin1Char('.') + h.at(3);
    case ToneKind::DcsNormal:
    case ToneKind::DcsInverted:
        // A code is octal, but a radio may hold an 8 or a 9: it is read as it is
        // ("D800N"), shown flagged, and refused by Write.
        if (!allDigits(h.mid(1), 10))
            return std::nullopt;
        return QLatin1Char('D') + h.mid(1) +
               QLatin1Char(kindOf(h.at(0)) == ToneKind::DcsNormal ? 'N' : 'I');
    case ToneKind::Off:
        break;
    }
    return offWord;
}

// "Dnnn" and N or I, its digits below the base.
bool isDcsIn(const QString& text, int base) {
    // Only five characters, "D", three digits below base, and N or I, match; "D023N" does and
    // "D23N" does not.
    return text.size() == 5 && text.at(0) == QLatin1Char('D') && allDigits(text.mid(1, 3), base) &&
           (text.at(4) == QLatin1Char('N') || text.at(4) == QLatin1Char('I'));
}

bool isDcs(const QString& text) {
    return isDcsIn(text, 8);
}

// "nn.n" or "nnn.n".
bool isCtcss(const QString& text) {
    // point falls on the dot: 2 for "67.0" and 3 for "131.8". The size test runs first, so
    // at(point) is never reached on a text of another length.
    const int point = text.size() - 2;
    return (text.size() == 4 || text.size() == 5) && text.at(point) == QLatin1Char('.') &&
           allDigits(text.left(point), 10) && allDigits(text.mid(point + 1), 10);
}
} // namespace

Result<QString> decodeTone(const QString& storedDigits, const QString& offWord) {
    if (storedDigits.size() == 4) {
        // The stored order "1813" becomes "1318" here and reads as "131.8".
        const QString h = storedDigits.mid(2, 2) + storedDigits.left(2);
        if (const auto text = readTone(h, offWord))
            return *text;
    }
    return unreadableReply(MapField::Tone, storedDigits);
}

bool isNonOctalDcs(const QString& text) {
    // True for a code with decimal digits where at least one is 8 or 9, such as "D890I".
    return isDcsIn(text, 10) && !isDcs(text);
}

std::optional<QString> encodeTone(const ChannelRow& row, int column, const QString& offWord) {
    const QString text = row.cell(column).trimmed();
    if (text.isEmpty() || text == offWord)
        return kNoTone;
    if (isDcs(text)) {
        const QChar kind = QLatin1Char(text.at(4) == QLatin1Char('I') ? 'C' : '8');
        // "D023N" gives "23", then 8, then 0: "2380", which is stored low byte 0x23 and high byte
        // 0x80, the value 0x8023.
        return text.mid(2, 2) + kind + text.at(1);
    }
    if (!isCtcss(text))
        return std::nullopt;
    // "131.8" gives "1", "8", "13": "1813", the value 0x1318 stored low byte first.
    if (text.size() == 5)
        return text.mid(2, 1) + text.at(4) + text.left(2);
    // "67.0" gives "7", "0", "0", "6": "7006", the value 0x0670 stored low byte first, which
    // decodeTone swaps back to "0670".
    return text.mid(1, 1) + text.at(3) + QLatin1Char('0') + text.at(0);
}

} // namespace vantrel

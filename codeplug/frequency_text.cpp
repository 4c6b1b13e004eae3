/*
 * Turns typed number text into exact decimal digits, and then into the nine-character frequency
 * cells the grid holds. parseDecimalText keeps a number as a digit string and a power-of-ten
 * scale, so truncated and finerThan can cut it at any decimal place without floating-point
 * rounding. canonicalFrequency parses, cuts at 100 Hz, clamps to the tunable range and raises to
 * the raster, and frequencyCell formats the result. cellTenHertz reads such a cell back into 10 Hz
 * units.
 */
#include "codeplug/frequency_text.h"

#include "codeplug/frequency_limits.h"

#include <QLocale>
#include <QRegularExpression>
#include <algorithm>
#include <cstdint>

namespace vantrel {

namespace {

constexpr std::int64_t kRaster5kHz = 500;
constexpr std::int64_t kRaster6k25Hz = 625;
constexpr std::int64_t kRasterStep = 5; // 50 Hz, the finest step both rasters share
constexpr std::int64_t kUnitsPer100Hz = 10;
constexpr int kDecimalsOf100Hz = 4;    // of MHz
constexpr int kLongestUnitDigits = 15; // 10^15 units: far beyond any frequency
constexpr std::int64_t kLargestUnits = 1'000'000'000'000'000;
constexpr int kLargestExponent = 100'000'000; // far beyond any text's digits

// Moves up in 50 Hz steps until the value is a multiple of 5 kHz or 6.25 kHz. A multiple of 5
// units always reaches one. Example: 14500310 reaches 14500500. The loop also stops at the highest
// frequency.
std::int64_t raiseToRaster(std::int64_t n) {
    while (n < HighestFrequency10Hz && n % kRaster5kHz != 0 && n % kRaster6k25Hz != 0)
        n += kRasterStep;
    return n;
}

// A string of at most 15 decimal digits as a number.
std::int64_t numberOf(QStringView digits) {
    std::int64_t n = 0;
    for (QChar c : digits)
        n = n * 10 + (c.unicode() - '0');
    return n;
}

// The exponent's value, held within +-kLargestExponent.
int boundedExponent(const QString& text) {
    if (text.isEmpty())
        return 0;
    const bool negative = text.startsWith(QLatin1Char('-'));
    int value = 0;
    for (QChar c : text)
        if (c.isDigit())
            value = std::min(kLargestExponent, value * 10 + (c.unicode() - '0'));
    return negative ? -value : value;
}

} // namespace

std::int64_t DecimalText::truncated(int decimals) const {
    // Example: 145.52 has digits 14552 and scale 2. With decimals 5, shift is 3 and kept is 8, so
    // three zeros are appended: 14552000.
    const std::int64_t shift = std::int64_t(decimals) - scale;
    const std::int64_t kept = digits.size() + shift; // digits left of the cut
    std::int64_t size = 0;
    // The saturated value lies far above the highest frequency, so callers still clamp it as too
    // high.
    if (kept > kLongestUnitDigits)
        size = kLargestUnits;
    else if (kept > 0)
        size = shift >= 0 ? numberOf(QString(digits + QString(shift, QLatin1Char('0'))))
                          : numberOf(QStringView(digits).left(kept));
    return negative ? -size : size;
}

bool DecimalText::finerThan(int decimals) const {
    const std::int64_t kept = digits.size() + std::int64_t(decimals) - scale;
    // Digits from index kept onward lie below 10^-decimals, and when kept is negative, all of them
    // do. Trailing zeros stay in digits, so each zero is skipped.
    for (qsizetype i = std::max<std::int64_t>(0, kept); i < digits.size(); ++i)
        if (digits.at(i) != QLatin1Char('0'))
            return true;
    return false;
}

QChar userDecimalSeparator() {
    const QString point = QLocale().decimalPoint();
    return point.isEmpty() ? QLatin1Char('.') : point.at(0);
}

std::optional<DecimalText> parseDecimalText(const QString& text, QChar separator) {
    // The separator is escaped because it sits inside a character class; "." and "," are always
    // accepted beside it.
    const QString points = QRegularExpression::escape(QStringLiteral(".,") + separator);
    const QRegularExpression shape(
        QStringLiteral("^\\s*([+-]?)(\\d*)(?:[%1](\\d*))?(?:[eE]([+-]?\\d+))?\\s*$").arg(points));
    const QRegularExpressionMatch match = shape.match(text);
    // A lone sign, point or exponent carries no digits and is refused.
    if (!match.hasMatch() || match.capturedLength(2) + match.capturedLength(3) == 0)
        return std::nullopt;
    DecimalText number;
    const QString fraction = match.captured(3);
    const QString digits = match.captured(2) + fraction;
    const qsizetype firstNonZero = digits.indexOf(QRegularExpression(QStringLiteral("[1-9]")));
    // Dropping leading zeros makes digits.size() count significant places; an all-zero number
    // keeps no digits.
    number.digits = firstNonZero < 0 ? QString() : digits.mid(firstNonZero);
    // Example: "1.4552e2" has fraction 4552 and exponent 2, so scale is 2 and the value is 14552 x
    // 10^-2 = 145.52.
    number.scale = int(fraction.size()) - boundedExponent(match.captured(4));
    // Zero is never negative, so "-0" parses like "0".
    number.negative = match.captured(1) == QLatin1String("-") && !number.digits.isEmpty();
    return number;
}

// The 10 Hz digit is dropped, as the radio stores 50 Hz steps, and the rest raised to
// the raster, all in whole units: what was typed is never lowered.
std::optional<QString> canonicalFrequency(const QString& text, QChar separator) {
    const std::optional<DecimalText> mhz = parseDecimalText(text, separator);
    if (!mhz)
        return std::nullopt;
    // Example: 145.0031 gives 1450031 hundreds of Hz, which is 14500310 units, with its last digit
    // always zero.
    const std::int64_t units = mhz->truncated(kDecimalsOf100Hz) * kUnitsPer100Hz;
    const bool aboveHighest = units > HighestFrequency10Hz ||
                              (units == HighestFrequency10Hz && mhz->finerThan(kDecimalsOf100Hz));
    const std::int64_t tenHertz = units < LowestFrequency10Hz ? LowestFrequency10Hz
                                  : aboveHighest              ? HighestFrequency10Hz
                                                              : raiseToRaster(units);
    return frequencyCell(tenHertz, separator);
}

QString frequencyCell(std::int64_t tenHertz, QChar separator) {
    const QString whole =
        QString::number(tenHertz / TenHertzPerMHz).rightJustified(3, QLatin1Char('0'));
    const QString fraction =
        QString::number(tenHertz % TenHertzPerMHz).rightJustified(5, QLatin1Char('0'));
    return whole + separator + fraction;
}

std::optional<std::int64_t> cellTenHertz(const QString& cell) {
    constexpr int kSeparatorIndex = 3;
    // Any non-digit at index 3 serves as the separator, so a cell written with another locale's
    // separator still reads.
    if (cell.size() != 9 || cell.at(kSeparatorIndex).isDigit())
        return std::nullopt;
    std::int64_t units = 0;
    for (int i = 0; i < cell.size(); ++i) {
        if (i == kSeparatorIndex)
            continue;
        const QChar c = cell.at(i);
        // An ASCII range test is used because isDigit also accepts other scripts' digits, for
        // which subtracting '0' would be wrong.
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return std::nullopt;
        units = units * 10 + (c.unicode() - '0');
    }
    return units;
}

Problem invalidFloat(const QString& text) {
    return Problem(ProgramText::InvalidFloat, {text});
}

} // namespace vantrel

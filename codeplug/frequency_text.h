#pragma once

#include "i18n/problem.h"

#include <QChar>
#include <QString>
#include <cstdint>
#include <optional>

namespace vantrel {

// Frequency texts: three digits of MHz, the user's decimal separator, five decimals.

// The decimal separator of the user's number format (QLocale's default locale).
QChar userDecimalSeparator();

// A decimal number exactly as written, without the rounding of binary floating point:
// its value is digits x 10^-scale, negative when `negative`.
struct DecimalText {
    bool negative = false;
    QString digits; // without leading zeros; empty for zero
    int scale = 0;

    // The value in units of 10^-decimals, cut toward zero. Values beyond 15 digits of
    // units (far beyond any frequency) stay at +-10^15.
    std::int64_t truncated(int decimals) const;
    // Whether the value has non-zero digits finer than 10^-decimals.
    bool finerThan(int decimals) const;
};

// Parses a number as a user types or pastes it: a sign, digits, one decimal point
// (".", "," or the given separator: a number format's thousands separator never
// appears in a frequency), an exponent. Nothing for any other text.
std::optional<DecimalText> parseDecimalText(const QString& text, QChar separator);

// Brings a typed frequency into canonical form: clamped to 100..550 MHz, the 10 Hz
// digit dropped, raised to the next 5 kHz or 6.25 kHz raster point, nine characters.
// Nothing when the text is not a number.
std::optional<QString> canonicalFrequency(const QString& text, QChar separator);

// A frequency in units of 10 Hz as a cell holds it: "145.00000" with the separator.
QString frequencyCell(std::int64_t tenHertz, QChar separator);

// The frequency of a cell in canonical form (three digits, any one separator, five
// digits) in units of 10 Hz; nothing for any other text.
std::optional<std::int64_t> cellTenHertz(const QString& cell);

// The problem of a text that is not a number.
Problem invalidFloat(const QString& text);

} // namespace vantrel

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

// Parses a number written with the given decimal separator, as a user types it.
std::optional<double> parseDecimal(const QString& text, QChar separator);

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

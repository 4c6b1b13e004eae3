#include "codeplug/frequency_text.h"

#include "codeplug/frequency_limits.h"

#include <QLocale>
#include <QRegularExpression>
#include <algorithm>
#include <cmath>
#include <cstdint>

namespace vantrel {

namespace {

constexpr double kLowestMHz = double(LowestFrequency10Hz) / TenHertzPerMHz;
constexpr double kHighestMHz = double(HighestFrequency10Hz) / TenHertzPerMHz;
constexpr std::int64_t kRaster5kHz = 500;
constexpr std::int64_t kRaster6k25Hz = 625;
constexpr std::int64_t kRasterStep = 5; // 50 Hz, the finest step both rasters share

// Far below one 100 Hz unit, far above the error of a double near 550 MHz x 10000.
constexpr double kBinaryRoundingSlack = 1e-6;

// Units of 10 Hz: the 10 Hz digit itself is dropped, as the radio stores 50 Hz steps.
// A typed 136.0501 is 1360500.9999999998 in binary; the slack keeps it 1360501, so a
// frequency is never lowered below what was typed.
std::int64_t toTenHertzUnits(double mhz) {
    return static_cast<std::int64_t>(std::trunc(mhz * 10000.0 + kBinaryRoundingSlack)) * 10;
}

std::int64_t raiseToRaster(std::int64_t n) {
    while (n < HighestFrequency10Hz && n % kRaster5kHz != 0 && n % kRaster6k25Hz != 0)
        n += kRasterStep;
    return n;
}

} // namespace

QChar userDecimalSeparator() {
    const QString point = QLocale().decimalPoint();
    return point.isEmpty() ? QLatin1Char('.') : point.at(0);
}

std::optional<double> parseDecimal(const QString& text, QChar separator) {
    const QString sep = QRegularExpression::escape(QString(separator));
    const QRegularExpression shape(
        QStringLiteral("^\\s*[+-]?(\\d+(%1\\d*)?|%1\\d+)([eE][+-]?\\d+)?\\s*$").arg(sep));
    if (!shape.match(text).hasMatch())
        return std::nullopt;
    QString plain = text.trimmed();
    plain.replace(separator, QLatin1Char('.'));
    bool ok = false;
    const double value = QLocale::c().toDouble(plain, &ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

std::optional<QString> canonicalFrequency(const QString& text, QChar separator) {
    std::optional<double> mhz = parseDecimal(text, separator);
    if (!mhz)
        return std::nullopt;
    const double clamped = std::clamp(*mhz, kLowestMHz, kHighestMHz);
    return frequencyCell(raiseToRaster(toTenHertzUnits(clamped)), separator);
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
    if (cell.size() != 9 || cell.at(kSeparatorIndex).isDigit())
        return std::nullopt;
    std::int64_t units = 0;
    for (int i = 0; i < cell.size(); ++i) {
        if (i == kSeparatorIndex)
            continue;
        const QChar c = cell.at(i);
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

#include "codeplug/frequency_note.h"

#include "codeplug/frequency_limits.h"
#include "codeplug/frequency_text.h"

#include <cmath>

namespace vantrel {

namespace {

// Far below the 10 Hz unit the cell keeps, far above a double's error near 550 MHz.
constexpr double kSameFrequencySlack = 1e-4;

} // namespace

std::optional<Problem> frequencyAdjustment(const QString& typed, QChar separator) {
    const std::optional<double> mhz = parseDecimal(typed, separator);
    const std::optional<QString> cell = canonicalFrequency(typed, separator);
    if (!mhz || !cell)
        return std::nullopt;
    const double typedUnits = *mhz * TenHertzPerMHz;
    if (typedUnits < LowestFrequency10Hz)
        return Problem(ProgramText::FrequencyRaisedToLowest, {typed, *cell});
    if (typedUnits > HighestFrequency10Hz)
        return Problem(ProgramText::FrequencyLoweredToHighest, {typed, *cell});
    const std::optional<std::int64_t> cellUnits = cellTenHertz(*cell);
    if (cellUnits && std::abs(double(*cellUnits) - typedUnits) > kSameFrequencySlack)
        return Problem(ProgramText::FrequencyMovedToRaster, {typed, *cell});
    return std::nullopt;
}

} // namespace vantrel

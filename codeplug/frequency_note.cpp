/*
 * Compares a typed frequency with the canonical cell it commits as, and names the kind of change
 * so that the user learns why the cell differs from the text.
 */
#include "codeplug/frequency_note.h"

#include "codeplug/frequency_limits.h"
#include "codeplug/frequency_text.h"

namespace vantrel {

namespace {

constexpr int kDecimalsOf10Hz = 5; // of MHz: the unit a cell keeps

} // namespace

std::optional<Problem> frequencyAdjustment(const QString& typed, QChar separator) {
    const std::optional<DecimalText> mhz = parseDecimalText(typed, separator);
    const std::optional<QString> cell = canonicalFrequency(typed, separator);
    if (!mhz || !cell)
        return std::nullopt;
    const std::int64_t typedUnits = mhz->truncated(kDecimalsOf10Hz);
    const bool finer = mhz->finerThan(kDecimalsOf10Hz);
    if (typedUnits < LowestFrequency10Hz)
        return Problem(ProgramText::FrequencyRaisedToLowest, {typed, *cell});
    // At exactly 550 MHz, any non-zero digit finer than 10 Hz means the typed value lay above the
    // highest frequency.
    if (typedUnits > HighestFrequency10Hz || (typedUnits == HighestFrequency10Hz && finer))
        return Problem(ProgramText::FrequencyLoweredToHighest, {typed, *cell});
    // Example: 145.0031 truncates to 14500310, but its cell is 145.00500, so it was moved to the
    // raster. A non-zero digit below 10 Hz counts as a move too.
    if (cellTenHertz(*cell) != typedUnits || finer)
        return Problem(ProgramText::FrequencyMovedToRaster, {typed, *cell});
    return std::nullopt;
}

} // namespace vantrel

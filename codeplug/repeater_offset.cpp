#include "codeplug/repeater_offset.h"

#include "codeplug/frequency_limits.h"
#include "codeplug/frequency_text.h"

#include <algorithm>
#include <cstdint>

namespace vantrel {

bool isRepeaterOffset(const QString& text) {
    const QString trimmed = text.trimmed();
    return trimmed.startsWith(QLatin1Char('+')) || trimmed.startsWith(QLatin1Char('-'));
}

Result<QString> offsetFrequency(const QString& rxCell, const QString& offset, QChar separator) {
    // RX is committed before TX can be edited, so it is in canonical form or empty; an
    // odd text from a file counts as no frequency.
    const std::optional<QString> rx =
        rxCell.trimmed().isEmpty() ? std::nullopt : canonicalFrequency(rxCell, separator);
    const std::optional<std::int64_t> rxUnits = rx ? cellTenHertz(*rx) : std::nullopt;
    if (!rxUnits)
        return Problem(ProgramText::OffsetWithoutReceive, {offset.trimmed()});
    const std::optional<DecimalText> mhz = parseDecimalText(offset, separator);
    if (!mhz)
        return invalidFloat(offset);
    // Cut downward at 10 Hz, RX plus the offset loses to the commit's cut at 100 Hz
    // exactly what their exact sum would.
    constexpr int kDecimalsOf10Hz = 5; // of MHz
    const bool belowCut = mhz->negative && mhz->finerThan(kDecimalsOf10Hz);
    const std::int64_t offsetUnits = mhz->truncated(kDecimalsOf10Hz) - (belowCut ? 1 : 0);
    // Below zero the commit's clamp to the lowest frequency applies all the same.
    return frequencyCell(std::max<std::int64_t>(0, *rxUnits + offsetUnits), separator);
}

} // namespace vantrel

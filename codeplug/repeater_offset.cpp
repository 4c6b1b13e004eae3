#include "codeplug/repeater_offset.h"

#include "codeplug/frequency_limits.h"
#include "codeplug/frequency_text.h"

#include <algorithm>
#include <cmath>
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
    const std::optional<double> mhz = parseDecimal(offset, separator);
    if (!mhz)
        return invalidFloat(offset);
    // Below zero the commit's clamp to the lowest frequency applies all the same.
    const std::int64_t units =
        std::max<std::int64_t>(0, *rxUnits + std::llround(*mhz * TenHertzPerMHz));
    const QString text =
        QString::number(units / TenHertzPerMHz) + separator +
        QString::number(units % TenHertzPerMHz).rightJustified(5, QLatin1Char('0'));
    return text;
}

} // namespace vantrel

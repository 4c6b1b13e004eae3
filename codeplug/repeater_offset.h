#pragma once

#include "i18n/result.h"

#include <QChar>
#include <QString>

namespace vantrel {

// A TX cell typed as an offset from RX: a sign, then MHz ("+0.6", "-5").
bool isRepeaterOffset(const QString& text);

// The TX frequency an offset names, RX plus or minus that many MHz ("." or "," in the
// offset), exactly, as a frequency text with the given separator for the commit to
// clamp and raise to the raster like any typed frequency. Fails when RX holds no
// frequency or the offset is no number.
Result<QString> offsetFrequency(const QString& rxCell, const QString& offset, QChar separator);

} // namespace vantrel

#pragma once

#include "i18n/problem.h"

#include <QChar>
#include <QString>
#include <optional>

namespace vantrel {

// Why a typed frequency was committed as another frequency: raised to the lowest or
// lowered to the highest the radio tunes, or raised to the raster. Nothing when the
// committed cell names the frequency typed (only its form changed) or the text is no
// number. The problem names the typed text and the cell it became.
std::optional<Problem> frequencyAdjustment(const QString& typed, QChar separator);

} // namespace vantrel

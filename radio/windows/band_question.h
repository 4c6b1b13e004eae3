#pragma once

#include <QString>

class QWidget;

namespace vantrel {

struct Codeplug;

// Before a write: when channels lie outside the selected band, lists them in a
// question (through the prompter) and tells whether the user chose to write anyway.
// True when no channel lies outside.
bool confirmChannelsOutsideBand(QWidget* parent, const QString& caption, const Codeplug& codeplug);

} // namespace vantrel

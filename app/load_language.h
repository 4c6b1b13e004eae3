#pragma once

#include <QList>

namespace vantrel {

class LanguageLibrary;
class WindowTexts;
class WindowTextsView;
struct Codeplug;

// Applies a language: the stored texts, the numbered texts 1..81 of every window (each
// window sets its own controls), the channel-table headings, the tone list's off entry,
// the option lists (which keep their selections), and the program's own texts. Gives
// the window texts applied, for windows made later.
WindowTexts LoadLanguage(const LanguageLibrary& library, const QList<WindowTextsView*>& windows,
                         Codeplug& codeplug);

} // namespace vantrel

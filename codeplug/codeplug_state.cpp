#include "codeplug/codeplug_state.h"

#include "codeplug/cell_words.h"
#include "codeplug/codeplug.h"
#include "i18n/vocabulary.h"

namespace vantrel {

CodeplugState stateOf(const Codeplug& codeplug) {
    return CodeplugState{codeplug.bands.selectedText(), codeplug.options.indexes(),
                         carryWords(rowsOf(codeplug.channels), vocabularyOf(Language::English))};
}

namespace {

// Bands are kept by name: the first entry of that name is selected, one missing is
// added back.
void restoreBand(BandList& bands, const QString& band) {
    if (bands.selectedText() == band)
        return;
    if (band.isEmpty())
        bands.select(-1);
    else
        bands.SelectOrAddBand(band);
}

} // namespace

void restoreState(Codeplug& codeplug, const CodeplugState& state, const VocabularyWords& words) {
    restoreBand(codeplug.bands, state.band);
    codeplug.options.setReadIndexes(state.options);
    setRows(codeplug.channels, carryWords(state.channels, words));
}

} // namespace vantrel

#include "radio/radio_content.h"

#include "codeplug/codeplug.h"

namespace vantrel {

void applyRadioContent(const RadioContent& content, Codeplug& codeplug) {
    codeplug.bands.SelectOrAddBand(content.band);
    setRows(codeplug.channels, content.channels);
    codeplug.options.setReadIndexes(content.options);
}

} // namespace vantrel

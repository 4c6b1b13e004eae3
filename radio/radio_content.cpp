/*
 * Turns one complete read into the program's data, or into a codeplug file that carries the band,
 * the channels and the option indexes, with the text that each option's list holds for that index.
 */
#include "radio/radio_content.h"

#include "codeplug/codeplug.h"

namespace vantrel {

void applyRadioContent(const RadioContent& content, Codeplug& codeplug) {
    codeplug.bands.SelectOrAddBand(content.band);
    setRows(codeplug.channels, content.channels);
    codeplug.options.setReadIndexes(content.options);
}

QcfFile qcfOfRead(const RadioContent& content, const FunctionOptions::Lists& optionEntries) {
    QcfFile file;
    file.band = content.band;
    file.optionIndexes = content.options;
    for (int field = 0; field < FunctionOptions::FieldCount; ++field)
        file.optionTexts[field] = optionEntries[field].value(content.options[field]);
    file.channels = content.channels;
    return file;
}

} // namespace vantrel

#include "file/codeplug_file.h"

#include "codeplug/cell_words.h"
#include "codeplug/codeplug.h"

namespace vantrel {

QcfFile qcfFromCodeplug(const Codeplug& codeplug) {
    QcfFile file;
    file.band = codeplug.bands.selectedText();
    file.optionIndexes = codeplug.options.indexes();
    for (int field = 0; field < FunctionOptions::FieldCount; ++field)
        file.optionTexts[field] = codeplug.options.selectedText(field);
    file.channels = rowsOf(codeplug.channels);
    return file;
}

void applyQcf(const QcfFile& file, Codeplug& codeplug, const VocabularyWords& words) {
    codeplug.bands.SelectOrAddBand(file.band);
    codeplug.options.setIndexes(file.optionIndexes);
    applyChannels(file.channels, codeplug.channels, words);
}

void applyChannels(const ChannelRows& rows, ChannelTable& table, const VocabularyWords& words) {
    // Every cell is emptied first, so an editor open on a cell follows the new text
    // even when it is the same as before.
    table.clearChannels();
    setRows(table, carryWords(rows, words));
}

Language wordLanguageOf(const QcfFile& file) {
    QStringList texts(file.optionTexts.begin(), file.optionTexts.end());
    for (const ChannelRow& row : file.channels)
        texts.append(QStringList(row.values.begin(), row.values.end()));
    for (const QString& text : texts)
        if (languageOfWord(text) == Language::English)
            return Language::English;
    return Language::Chinese;
}

} // namespace vantrel

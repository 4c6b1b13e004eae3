#include "app/load_language.h"

#include "codeplug/codeplug.h"
#include "codeplug/option_entries.h"
#include "i18n/program_texts.h"
#include "i18n/stored_texts.h"
#include "i18n/vocabulary.h"
#include "i18n/window_texts.h"

#include <utility>

namespace vantrel {

namespace {

constexpr int kOffWord = 43; // also the tone list's first entry

// The texts kept for later instead of being shown.
const std::pair<int, QString StoredTexts::*> kStoredTexts[] = {
    {26, &StoredTexts::ConfirmCaption},
    {27, &StoredTexts::BandChangePrompt},
    {28, &StoredTexts::NewPrompt},
    {kOffWord, &StoredTexts::OffWord},
    {44, &StoredTexts::HighWord},
    {45, &StoredTexts::LowWord},
    {46, &StoredTexts::OnWord},
    {77, &StoredTexts::SuccessCountLabel},
    {78, &StoredTexts::LinkFailedMessage},
    {80, &StoredTexts::PortFailedMessage},
    {81, &StoredTexts::PortFailedCaption},
};

void storeTexts(const WindowTexts& texts) {
    StoredTexts& stored = storedTexts();
    for (const auto& [id, field] : kStoredTexts)
        stored.*field = texts.text(id);
}

// Refills the option lists in the language being applied (its words are stored
// already); each list keeps its selection.
void rebuildOptionLists(const WindowTexts& texts, FunctionOptions& options) {
    const VocabularyWords words = currentVocabulary(storedTexts());
    const NumberedText text = [&texts](int id) { return texts.text(id); };
    for (int field :
         {FunctionOptions::BatSave, FunctionOptions::TimeOut, FunctionOptions::Voice,
          FunctionOptions::PromptTone, FunctionOptions::AlarmKey, FunctionOptions::Scan})
        options.setEntries(field, optionEntries(field, words, text));
}

} // namespace

WindowTexts LoadLanguage(const LanguageLibrary& library, const QList<WindowTextsView*>& windows,
                         Codeplug& codeplug) {
    const WindowTexts texts(library);
    // Stored first: the option lists below need the words; no window reads them while
    // it takes its texts.
    storeTexts(texts);
    // Before the windows take their texts: some show program texts too (a flagged
    // option's tool tip).
    loadProgramTexts(library);
    for (WindowTextsView* window : windows)
        window->applyTexts(texts);
    for (int column = 0; column < ChannelTable::ColumnCount; ++column)
        codeplug.channels.setCell(column, 0, texts.text(WindowTexts::FirstHeading + column));
    codeplug.tones.setOffWord(texts.text(kOffWord));
    rebuildOptionLists(texts, codeplug.options);
    return texts;
}

} // namespace vantrel

#pragma once

#include "codeplug/channel_row.h"
#include "codeplug/function_options.h"

#include <QString>

namespace vantrel {

struct Codeplug;
struct VocabularyWords;

// What the user edits, by meaning: the selected band, the option indexes and the
// channel rows with their words held in English, so that a switch of language changes
// nothing in it.
struct CodeplugState {
    QString band;
    FunctionOptions::Indexes options{};
    ChannelRows channels;

    bool operator==(const CodeplugState& other) const {
        return band == other.band && options == other.options && channels == other.channels;
    }
    bool operator!=(const CodeplugState& other) const { return !(*this == other); }
};

CodeplugState stateOf(const Codeplug& codeplug);

// Puts a state back into the codeplug, its words carried into `words` (the language
// applied now). Options are kept as they were, even one its list lacks; the tone list
// stays.
void restoreState(Codeplug& codeplug, const CodeplugState& state, const VocabularyWords& words);

} // namespace vantrel

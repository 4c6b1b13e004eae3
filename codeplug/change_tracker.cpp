#include "codeplug/change_tracker.h"

#include "codeplug/cell_words.h"
#include "codeplug/codeplug.h"
#include "i18n/vocabulary.h"

namespace vantrel {

ChangeTracker::ChangeTracker(const Codeplug& codeplug, QObject* parent)
    : QObject(parent), codeplug_(codeplug), clean_(current()) {
    connect(&codeplug.channels, &ChannelTable::cellChanged, this, &ChangeTracker::recheck);
    connect(&codeplug.options, &FunctionOptions::indexChanged, this, &ChangeTracker::recheck);
    connect(&codeplug.bands, &BandList::selectionChanged, this, &ChangeTracker::recheck);
}

// The words of either language are held in English, so that only a change of meaning
// counts.
ChangeTracker::State ChangeTracker::current() const {
    return State{codeplug_.bands.selectedText(), codeplug_.options.indexes(),
                 carryWords(rowsOf(codeplug_.channels), vocabularyOf(Language::English))};
}

void ChangeTracker::markClean() {
    clean_ = current();
    recheck();
}

void ChangeTracker::recheck() {
    const bool modified = !(current() == clean_);
    if (modified == modified_)
        return;
    modified_ = modified;
    emit modifiedChanged(modified_);
}

} // namespace vantrel

/*
 * Keeps a snapshot of the codeplug's state and compares against it again on each channel-cell,
 * option or band-selection change. modifiedChanged is emitted only when the answer flips.
 */
#include "codeplug/change_tracker.h"

#include "codeplug/codeplug.h"

namespace vantrel {

ChangeTracker::ChangeTracker(const Codeplug& codeplug, QObject* parent)
    : QObject(parent), codeplug_(codeplug), clean_(stateOf(codeplug)) {
    // The headings (row 0) are no data: a language applied leaves nothing to save.
    connect(&codeplug.channels, &ChannelTable::cellChanged, this, [this](int, int row) {
        if (ChannelTable::isChannelRow(row))
            recheck();
    });
    connect(&codeplug.options, &FunctionOptions::indexChanged, this, &ChangeTracker::recheck);
    // An appended band entry alone triggers no recheck: the state holds only the selected band's
    // text.
    connect(&codeplug.bands, &BandList::selectionChanged, this, &ChangeTracker::recheck);
}

void ChangeTracker::markClean() {
    // Taking a new snapshot and then rechecking lets a modified tracker turn clean and tell its
    // listeners.
    clean_ = stateOf(codeplug_);
    recheck();
}

void ChangeTracker::recheck() {
    const bool modified = stateOf(codeplug_) != clean_;
    if (modified == modified_)
        return;
    modified_ = modified;
    emit modifiedChanged(modified_);
}

} // namespace vantrel

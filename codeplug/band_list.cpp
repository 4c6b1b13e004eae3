/*
 * Holds the band entries and the selected index. It emits entriesChanged on each append, and
 * selectionChanged only when the selection actually changes.
 */
#include "codeplug/band_list.h"

namespace vantrel {

BandList::BandList(QObject* parent) : QObject(parent) {}

void BandList::append(const QString& band) {
    entries_ << band;
    emit entriesChanged();
}

void BandList::select(int index) {
    // Any out-of-range index maps to -1, so repeated invalid selects emit nothing.
    const int selected = index >= 0 && index < entries_.size() ? index : -1;
    if (selected == selected_)
        return;
    selected_ = selected;
    emit selectionChanged(selected_);
}

void BandList::SelectOrAddBand(const QString& name) {
    // indexOf finds the first match, so with repeated entries the earliest is selected.
    int index = entries_.indexOf(name);
    if (index < 0) {
        append(name);
        index = entries_.size() - 1;
    }
    select(index);
}

} // namespace vantrel

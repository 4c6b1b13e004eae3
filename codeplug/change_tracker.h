#pragma once

#include "codeplug/codeplug_state.h"

#include <QObject>
#include <QString>

namespace vantrel {

struct Codeplug;

// Whether the band, the options or the channels differ from the last clean state
// (after New, Open, Save, Read or Write). It compares the codeplug with a snapshot
// taken then, so an edit undone by hand is clean again, and words are compared by
// meaning: a switch of language that carries them into the other language changes
// nothing.
class ChangeTracker : public QObject {
    Q_OBJECT
public:
    explicit ChangeTracker(const Codeplug& codeplug, QObject* parent = nullptr);

    bool modified() const { return modified_; }
    // What the codeplug holds now is the clean state.
    void markClean();

signals:
    void modifiedChanged(bool modified);

private:
    void recheck();

    const Codeplug& codeplug_;
    CodeplugState clean_;
    bool modified_ = false;
};

} // namespace vantrel

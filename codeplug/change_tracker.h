#pragma once

#include "codeplug/channel_row.h"
#include "codeplug/function_options.h"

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
    struct State {
        QString band;
        FunctionOptions::Indexes options{};
        ChannelRows channels;
        bool operator==(const State& other) const {
            return band == other.band && options == other.options && channels == other.channels;
        }
    };
    State current() const;
    void recheck();

    const Codeplug& codeplug_;
    State clean_;
    bool modified_ = false;
};

} // namespace vantrel

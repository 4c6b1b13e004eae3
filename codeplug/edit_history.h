#pragma once

#include "codeplug/codeplug_state.h"
#include "i18n/problem.h"

#include <QList>
#include <QObject>
#include <QString>
#include <deque>
#include <functional>
#include <optional>

namespace vantrel {

struct Codeplug;

// The user's changes to the band, options and channels, as steps to undo and redo.
// A step keeps the state before and after; words are kept by meaning, so undo after a
// switch of language restores the words of the language applied now.
class EditHistory : public QObject {
    Q_OBJECT
public:
    // The oldest steps are dropped beyond this many.
    static constexpr int StepLimit = 100;

    explicit EditHistory(Codeplug& codeplug, QObject* parent = nullptr);

    // Runs the change; when it changed the band, the options or the channels, keeps it
    // as one step named by a program text and its arguments (e.g. StepPaste, {3}).
    // A change recorded while another runs (or while a step is undone) belongs to
    // that one and is not a step of its own.
    void record(ProgramText name, const QList<ProblemArgument>& arguments,
                const std::function<void()>& change);
    // A change made in several moves begins (a cell follows the typing character by
    // character until its commit): the state now is where the next recorded step
    // starts. Holding again keeps the first state. Undo first puts that state back,
    // dropping the moves made since (named as given here); redo and clear drop it.
    void holdBefore(ProgramText name, const QList<ProblemArgument>& arguments);
    bool canUndo() const { return held_ || !undo_.empty(); }
    bool canRedo() const { return !redo_.empty(); }
    void undo();
    void redo();
    // "Undo paste of 3 channels" / "Redo ..." in the language applied now; the bare
    // item text when there is nothing to undo or redo.
    QString undoText() const;
    QString redoText() const;
    void clear();

signals:
    void changed();

private:
    struct Step {
        Problem name; // a text and its arguments, put into words where shown
        CodeplugState before;
        CodeplugState after;
    };
    // Moves the newest step of `from` onto `to`, putting back the state it names.
    void travel(std::deque<Step>& from, std::deque<Step>& to, bool back);
    bool dropHeld();

    Codeplug& codeplug_;
    std::deque<Step> undo_; // newest at the back
    std::deque<Step> redo_;
    int running_ = 0;          // changes and restores under way
    std::optional<Step> held_; // the change under way: its name and where it started
};

} // namespace vantrel

/*
 * Records undoable steps as pairs of whole codeplug states, taken by stateOf before and after a
 * change and put back by restoreState in the vocabulary applied now. A counter of changes and
 * restores under way makes nested records, and those set off by a restore's cell edits, fold into
 * the running operation. A held step marks where a multi-move edit began: record takes it as its
 * starting state and undo may restore it, while travel and clear drop it.
 */
#include "codeplug/edit_history.h"

#include "codeplug/codeplug.h"
#include "i18n/problem_text.h"
#include "i18n/stored_texts.h"
#include "i18n/vocabulary.h"

namespace vantrel {

namespace {

// Counts a change or restore under way for as long as it runs, even when it throws.
class Running {
public:
    // The count rises on construction and falls on destruction, so an exception thrown by the
    // change still leaves it balanced.
    explicit Running(int& count) : count_(count) { ++count_; }
    ~Running() { --count_; }
    Running(const Running&) = delete;
    Running& operator=(const Running&) = delete;

private:
    int& count_;
};

// With a step, its described problem fills the named text; without one, the bare item text is
// used.
QString itemText(ProgramText bare, ProgramText named, const Problem* step) {
    return step ? programText(named).arg(describe(*step)) : programText(bare);
}

} // namespace

EditHistory::EditHistory(Codeplug& codeplug, QObject* parent)
    : QObject(parent), codeplug_(codeplug) {}

void EditHistory::record(ProgramText name, const QList<ProblemArgument>& arguments,
                         const std::function<void()>& change) {
    // Nested: the change runs, but it belongs to the outer record or restore.
    if (running_ > 0) {
        change();
        return;
    }
    const bool wasHeld = held_.has_value();
    // A held state takes precedence, so the step spans every move made since holdBefore.
    CodeplugState before = wasHeld ? std::move(held_->before) : stateOf(codeplug_);
    held_.reset();
    {
        const Running running(running_);
        change();
    }
    CodeplugState after = stateOf(codeplug_);
    // With no difference there is no step, but a consumed hold changed what undo offers, so
    // listeners are told.
    if (after == before) {
        if (wasHeld)
            emit changed();
        return;
    }
    undo_.push_back(Step{Problem(name, arguments), std::move(before), std::move(after)});
    // Beyond 100 steps the oldest is dropped from the front.
    if (int(undo_.size()) > StepLimit)
        undo_.pop_front();
    // A new step makes the redo path meaningless.
    redo_.clear();
    emit changed();
}

void EditHistory::holdBefore(ProgramText name, const QList<ProblemArgument>& arguments) {
    if (held_ || running_ > 0)
        return;
    CodeplugState now = stateOf(codeplug_);
    // before and after start equal; record uses only before when it takes the hold.
    held_ = Step{Problem(name, arguments), now, now};
    emit changed();
}

void EditHistory::undo() {
    // A hold that already changed the codeplug is undone first, without touching the undo stack.
    if (dropHeld())
        return;
    travel(undo_, redo_, true);
}

// Puts back the state a change under way started from; false when it changed nothing
// yet (then the undo goes on to the last step).
bool EditHistory::dropHeld() {
    if (!held_ || running_ > 0)
        return false;
    const CodeplugState before = std::move(held_->before);
    held_.reset();
    // The hold is dropped even here, and changed is emitted so the undo item text updates.
    if (stateOf(codeplug_) == before) {
        emit changed();
        return false;
    }
    {
        // Restoring under the counter makes any record set off by the restored cells run without
        // forming a step.
        const Running running(running_);
        restoreState(codeplug_, before, currentVocabulary(storedTexts()));
    }
    emit changed();
    return true;
}

void EditHistory::redo() {
    travel(redo_, undo_, false);
}

void EditHistory::travel(std::deque<Step>& from, std::deque<Step>& to, bool back) {
    if (from.empty() || running_ > 0)
        return;
    // Travelling discards a pending hold, and the moves it marked stay as they are.
    held_.reset();
    Step step = std::move(from.back());
    from.pop_back();
    {
        const Running running(running_);
        // Undo restores before and redo restores after; the step then moves to the other stack.
        restoreState(codeplug_, back ? step.before : step.after, currentVocabulary(storedTexts()));
    }
    to.push_back(std::move(step));
    emit changed();
}

QString EditHistory::undoText() const {
    // A hold names the undo item ahead of the newest step, matching what undo does first.
    const Problem* name = held_ ? &held_->name : undo_.empty() ? nullptr : &undo_.back().name;
    return itemText(ProgramText::UndoItem, ProgramText::UndoStepItem, name);
}

QString EditHistory::redoText() const {
    return itemText(ProgramText::RedoItem, ProgramText::RedoStepItem,
                    redo_.empty() ? nullptr : &redo_.back().name);
}

void EditHistory::clear() {
    held_.reset();
    // The hold is dropped even when both stacks are empty, and no signal is sent in that case.
    if (undo_.empty() && redo_.empty())
        return;
    undo_.clear();
    redo_.clear();
    emit changed();
}

} // namespace vantrel

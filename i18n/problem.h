#pragma once

#include "i18n/program_texts.h"

#include <QList>
#include <QString>
#include <memory>
#include <variant>

namespace vantrel {

class Problem;

// One value of a problem's text, filled into its next placeholder: a text shown as it
// is (a file name, a cell, a number), a word of the language files, or a problem of
// its own whose sentence goes in.
class ProblemArgument {
public:
    using Value = std::variant<QString, ProgramText, std::shared_ptr<const Problem>>;

    ProblemArgument(const QString& text) : value_(text) {}
    ProblemArgument(int number) : value_(QString::number(number)) {}
    ProblemArgument(ProgramText word) : value_(word) {}
    ProblemArgument(const Problem& nested);

    const Value& value() const { return value_; }

private:
    Value value_;
};

// Where a problem applies, as far as it is known (0: not known): a channel 1..16, a
// column (of the channel table, or of a CSV line), a line of a file.
struct ProblemPlace {
    int channel = 0;
    int column = 0;
    int line = 0;
};

// Why something failed, kept as the number of its text in the language files and the
// values that go into it, so that it is put into words only where it is shown, in the
// language applied then (see describe()).
class Problem {
public:
    // The number of the stored text of a failed read or write.
    static constexpr int LinkFailedText = 78;

    explicit Problem(ProgramText text, QList<ProblemArgument> arguments = {},
                     ProblemPlace place = {});
    // A read or a write that did not go as expected (the stored text 78).
    static Problem linkFailed();
    // A reason in words that are not the program's (the system's, Qt's): shown as it is.
    static Problem verbatim(const QString& text);

    // The number of the text; 0 for a verbatim reason, whose words are its one argument.
    int textId() const { return textId_; }
    const QList<ProblemArgument>& arguments() const { return arguments_; }
    const ProblemPlace& place() const { return place_; }

    // The same problem followed by the reason behind it.
    Problem withReason(const Problem& reason) const;
    // The reason given by withReason, or nullptr.
    const Problem* reason() const { return reason_.get(); }

private:
    Problem(int textId, QList<ProblemArgument> arguments);

    int textId_;
    QList<ProblemArgument> arguments_;
    ProblemPlace place_;
    std::shared_ptr<const Problem> reason_;
};

// "1 channel", "2 channels": a count put into another text as its argument, in the
// language applied where it is shown.
Problem channelCount(int count);

} // namespace vantrel

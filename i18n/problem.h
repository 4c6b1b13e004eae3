#pragma once

#include "i18n/program_texts.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <memory>
#include <variant>

namespace vantrel {

class Problem;

// The count a text with plural forms is about: it picks the form ("1 channel",
// "2 channels") and fills the text's %n.
struct Count {
    int n;
};

// One value of a problem's text, filled into its next placeholder: a text shown as it
// is (a file name, a cell, a number), a list of such texts (joined in the punctuation
// of the language applied when it is shown), a word of the language files, or a
// problem of its own whose sentence goes in. A count instead fills %n and picks the
// plural form.
class ProblemArgument {
public:
    using Value =
        std::variant<QString, QStringList, ProgramText, std::shared_ptr<const Problem>, Count>;

    ProblemArgument(const QString& text) : value_(text) {}
    ProblemArgument(const QStringList& items) : value_(items) {}
    ProblemArgument(int number) : value_(QString::number(number)) {}
    ProblemArgument(ProgramText word) : value_(word) {}
    ProblemArgument(Count count) : value_(count) {}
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

} // namespace vantrel

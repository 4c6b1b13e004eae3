/*
 * Builds problems from a text, its arguments and its place, and chains a problem to the reason
 * behind it.
 */
#include "i18n/problem.h"

#include <utility>

namespace vantrel {

ProblemArgument::ProblemArgument(const Problem& nested)
    : value_(std::make_shared<const Problem>(nested)) {}

Problem::Problem(ProgramText text, QList<ProblemArgument> arguments, ProblemPlace place)
    : textId_(int(text)), arguments_(std::move(arguments)), place_(place) {}

Problem::Problem(int textId, QList<ProblemArgument> arguments)
    : textId_(textId), arguments_(std::move(arguments)) {}

Problem Problem::linkFailed() {
    return Problem(LinkFailedText, {});
}

Problem Problem::verbatim(const QString& text) {
    return Problem(0, {text});
}

Problem Problem::withReason(const Problem& reason) const {
    Problem joined = *this;
    // The copy keeps this problem's text, arguments and place; only its reason is set.
    joined.reason_ = std::make_shared<const Problem>(reason);
    return joined;
}

Problem channelCount(int count) {
    // Only a count of exactly 1 takes the singular text; 0 takes the plural.
    return Problem(count == 1 ? ProgramText::ChannelCountOne : ProgramText::ChannelCountMany,
                   {count});
}

} // namespace vantrel

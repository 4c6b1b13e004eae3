#pragma once

#include "i18n/problem.h"

#include <optional>
#include <utility>
#include <variant>

namespace vantrel {

// The outcome of anything that can fail: a value, or the problem why there is none.
// Result<> (void) is the outcome of an operation without a value.
template <typename T = void> class [[nodiscard]] Result {
public:
    Result(T value) : state_(std::in_place_index<0>, std::move(value)) {}
    Result(Problem problem) : state_(std::in_place_index<1>, std::move(problem)) {}

    bool ok() const { return state_.index() == 0; }
    explicit operator bool() const { return ok(); }
    // Only when ok().
    const T& value() const { return std::get<0>(state_); }
    const T& operator*() const { return value(); }
    const T* operator->() const { return &value(); }
    // Only when not ok().
    const Problem& problem() const { return std::get<1>(state_); }

private:
    std::variant<T, Problem> state_;
};

template <> class [[nodiscard]] Result<void> {
public:
    // Success.
    Result() = default;
    Result(Problem problem) : problem_(std::move(problem)) {}

    bool ok() const { return !problem_; }
    explicit operator bool() const { return ok(); }
    // Only when not ok().
    const Problem& problem() const { return problem_.value(); }

private:
    std::optional<Problem> problem_;
};

} // namespace vantrel

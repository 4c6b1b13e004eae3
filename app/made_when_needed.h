#pragma once

#include <functional>
#include <memory>

namespace vantrel {

// A window made the first time it is asked for, then kept: many sessions never open a
// given dialog, and the first window need not wait for it. Copies share the window,
// so it is made once, by whoever asks first.
template <typename Window> class MadeWhenNeeded {
public:
    // Without a maker, the window is none.
    explicit MadeWhenNeeded(std::function<Window*()> make = {})
        : state_(std::make_shared<State>(State{std::move(make), nullptr})) {}

    Window* get() const {
        if (!state_->window && state_->make)
            state_->window = state_->make();
        return state_->window;
    }
    Window* operator->() const { return get(); }
    operator Window*() const { return get(); }

    // The window when it has been made already; none otherwise (and none is made).
    Window* ifMade() const { return state_->window; }

private:
    struct State {
        std::function<Window*()> make;
        Window* window;
    };
    std::shared_ptr<State> state_;
};

} // namespace vantrel

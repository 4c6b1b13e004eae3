#pragma once

#include <functional>

namespace vantrel {

// A window made the first time it is asked for, then kept: many sessions never open a
// given dialog, and the first window need not wait for it.
template <typename Window> class MadeWhenNeeded {
public:
    MadeWhenNeeded() = default;
    MadeWhenNeeded(const MadeWhenNeeded&) = delete;
    MadeWhenNeeded& operator=(const MadeWhenNeeded&) = delete;

    // How the window is made; without a maker, the window is none.
    void setMaker(std::function<Window*()> make) { make_ = std::move(make); }

    Window* get() const {
        if (!window_ && make_)
            window_ = make_();
        return window_;
    }
    Window* operator->() const { return get(); }
    operator Window*() const { return get(); }

    // The window when it has been made already; none otherwise (and none is made).
    Window* ifMade() const { return window_; }

private:
    std::function<Window*()> make_;
    mutable Window* window_ = nullptr;
};

} // namespace vantrel

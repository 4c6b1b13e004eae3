#pragma once

#include <functional>
#include <memory>

namespace vantrel {

// A window made the first time it is asked for, then kept until the holder ends (or
// drops it): many sessions never open a given window, and the first window need not
// wait for it. The maker gives the window what it needs (the texts applied, the
// windows it locks, what it works on) as it is made.
template <typename Window> class MadeWhenNeeded {
public:
    MadeWhenNeeded() = default;
    MadeWhenNeeded(const MadeWhenNeeded&) = delete;
    MadeWhenNeeded& operator=(const MadeWhenNeeded&) = delete;

    // How the window is made; without a maker, the window is none.
    void setMaker(std::function<std::unique_ptr<Window>()> make) { make_ = std::move(make); }

    Window* get() const {
        if (!window_ && make_)
            window_ = make_();
        return window_.get();
    }
    Window* operator->() const { return get(); }
    operator Window*() const { return get(); }

    // The window when it has been made already; none otherwise (and none is made).
    Window* ifMade() const { return window_.get(); }
    // Ends the window now, where the order of the ends matters; none is made again.
    void reset() {
        make_ = nullptr;
        window_.reset();
    }

private:
    std::function<std::unique_ptr<Window>()> make_;
    mutable std::unique_ptr<Window> window_;
};

} // namespace vantrel

#pragma once

#include <QPointer>
#include <functional>
#include <utility>

namespace veltrane {

// A window that is made the first time it is used instead of at start-up. From then on it
// lives like any child window: its parent owns it and deletes it, and it keeps its state
// between showings. The player sees no difference; start-up does not pay for windows that a
// run may never open.
template <typename Window>
class OnDemand {
public:
    // `make` creates the window with its parent; it runs at most once.
    void makeWith(std::function<Window*()> make) { make_ = std::move(make); }

    // The window, made now if this is its first use.
    [[nodiscard]] Window* get() const {
        if (window_.isNull() && make_) {
            window_ = make_();
        }
        return window_.data();
    }
    Window* operator->() const { return get(); }
    Window& operator*() const { return *get(); }

    // Whether the window has been made yet.
    [[nodiscard]] bool made() const { return !window_.isNull(); }

private:
    std::function<Window*()> make_;
    mutable QPointer<Window> window_;
};

}  // namespace veltrane

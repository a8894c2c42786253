#pragma once
// Change signals: a listener is tied to the component that asked for it and is dropped once that
// component is destroyed, so nothing calls into a closed popup or an unloaded scene.
#include "platform/Component.h"

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

template <class... Args>
class Signal {
public:
    using Fn = std::function<void(Args...)>;

    Signal() = default;
    // A copy is a new signal: listeners belong to the object they subscribed to.
    Signal(const Signal&) {}
    Signal& operator=(const Signal&) { return *this; }

    /// Calls fn on each emit while owner lives (null owner: as long as this signal lives).
    void connect(Component* owner, Fn fn) {
        prune();
        listeners_.push_back({Handle<Component>(owner), owner != nullptr, std::move(fn)});
    }
    void disconnectAll() { listeners_.clear(); }
    /// Listeners whose owner still lives.
    size_t listenerCount() const {
        size_t n = 0;
        for (auto& l : listeners_) n += l.live();
        return n;
    }

    /// Calls every live listener in the order they connected. A listener may destroy the object that
    /// holds this signal: the remaining listeners are then skipped.
    void emit(Args... args) {
        if (listeners_.empty()) return;
        std::weak_ptr<char> self = alive_;
        auto copy = listeners_;
        for (auto& l : copy) {
            if (self.expired()) return;
            if (l.live()) l.fn(args...);
        }
    }

private:
    struct Listener {
        Handle<Component> owner;
        bool owned;
        Fn fn;
        bool live() const { return !owned || owner; }
    };
    void prune() {
        std::erase_if(listeners_, [](const Listener& l) { return !l.live(); });
    }
    std::vector<Listener> listeners_;
    std::shared_ptr<char> alive_ = std::make_shared<char>();
};

/// A value that tells its listeners when it changes. Assigning another Observed copies the value only,
/// so resetting a whole record of them keeps every subscription.
template <class T>
class Observed {
public:
    Observed(T v = T{}) : value_(std::move(v)) {}
    Observed(const Observed& o) : value_(o.value_) {}
    Observed& operator=(const Observed& o) { return set(o.value_); }
    Observed& operator=(T v) { return set(std::move(v)); }
    Observed& operator+=(const T& d) { return set(value_ + d); }
    Observed& operator-=(const T& d) { return set(value_ - d); }
    Observed& operator*=(const T& d) { return set(value_ * d); }

    operator const T&() const { return value_; }
    const T& get() const { return value_; }

    /// Hears the new value after each change (not on assignments that leave it as it was).
    Signal<const T&> changed;

private:
    Observed& set(T v) {
        if (v == value_) return *this;
        value_ = std::move(v);
        changed.emit(value_);
        return *this;
    }
    T value_;
};

} // namespace engine

#pragma once
// Routines: C++20 coroutines that run over several frames, owned by a component.
//   Routine fadeIn() { co_await WaitSeconds{1}; ...; co_await NextFrame{}; co_await otherRoutine(); }
// Scaled waits stand still while the time scale is 0; real waits do not.
#include "platform/StdCompat.h"
#include <exception>
#include <memory>

namespace engine {

struct WaitSeconds {
    double seconds;
};
struct WaitRealSeconds {
    double seconds;
};
struct NextFrame {};

class Routine {
public:
    struct promise_type;
    using HandleType = std::coroutine_handle<promise_type>;

    enum class WaitKind { None, Scaled, Real, Frame, Child };

    struct promise_type {
        WaitKind wait = WaitKind::None;
        double until = 0;        ///< scaled or real time at which the wait ends
        long long frame = 0;     ///< frame number in which the wait was asked
        HandleType child;        ///< a routine this one waits for
        std::exception_ptr error;

        Routine get_return_object() { return Routine(HandleType::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }

        std::suspend_always await_transform(WaitSeconds w);
        std::suspend_always await_transform(WaitRealSeconds w);
        std::suspend_always await_transform(NextFrame);
        std::suspend_always await_transform(Routine&& r);
    };

    Routine() = default;
    explicit Routine(HandleType h) : h_(h) {}
    Routine(Routine&& o) noexcept : h_(o.h_) { o.h_ = nullptr; }
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            reset();
            h_ = o.h_;
            o.h_ = nullptr;
        }
        return *this;
    }
    ~Routine() { reset(); }

    bool valid() const { return static_cast<bool>(h_); }
    bool done() const { return !h_ || h_.done(); }
    /// Advances the routine as far as the waits allow; returns true when it has finished.
    bool step(double scaledTime, double realTime, long long frame);

private:
    void reset();
    HandleType h_;
};

} // namespace engine

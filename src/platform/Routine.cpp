/*
 * Runs coroutines by polling: a co_await records in the promise what is waited for, and step(),
 * given the current times and frame number, resumes the innermost routine once its wait is over.
 * Routines awaiting others form a chain from h_ through the promises' child handles, and the
 * outermost Routine owns that whole chain.
 */
#include "platform/Routine.h"

#include "platform/World.h"

namespace engine {

namespace {
void destroyChain(Routine::HandleType h) {
    while (h) {
        // Read first, because destroy() frees the promise that holds it.
        Routine::HandleType child = h.promise().child;
        h.destroy();
        h = child;
    }
}
} // namespace

std::suspend_always Routine::promise_type::await_transform(WaitSeconds w) {
    wait = WaitKind::Scaled;
    // Asked at scaled time 10, a wait of 1.5 ends in the first later frame whose scaled time is at
    // least 11.5.
    until = World::current().time().time + w.seconds;
    frame = World::current().frameCount();
    return {};
}

std::suspend_always Routine::promise_type::await_transform(WaitRealSeconds w) {
    wait = WaitKind::Real;
    until = World::current().time().realTime + w.seconds;
    frame = World::current().frameCount();
    return {};
}

std::suspend_always Routine::promise_type::await_transform(NextFrame) {
    wait = WaitKind::Frame;
    frame = World::current().frameCount();
    return {};
}

std::suspend_always Routine::promise_type::await_transform(Routine&& r) {
    wait = WaitKind::Child;
    child = r.h_;
    // The promise owns the child from here; left in r, the handle would be destroyed together with
    // the awaited temporary.
    r.h_ = nullptr;
    return {};
}

void Routine::reset() {
    destroyChain(h_);
    h_ = nullptr;
}

bool Routine::step(double scaledTime, double realTime, long long frame) {
    HandleType h = h_;
    while (h && !h.done()) {
        auto& p = h.promise();
        bool ready = false;
        switch (p.wait) {
        case WaitKind::None:
            ready = true;
            break;
        case WaitKind::Scaled:
            // A wait never ends in the frame it was asked: even a zero wait lasts until the next frame.
            ready = frame > p.frame && scaledTime >= p.until;
            break;
        case WaitKind::Real:
            ready = frame > p.frame && realTime >= p.until;
            break;
        case WaitKind::Frame:
            ready = frame > p.frame;
            break;
        case WaitKind::Child:
            if (!p.child.done()) {
                h = p.child; // advance the innermost routine first
                continue;
            }
            if (p.child.promise().error) std::rethrow_exception(p.child.promise().error);
            p.child.destroy();
            p.child = nullptr;
            ready = true;
            break;
        }
        if (!ready) return false;
        p.wait = WaitKind::None;
        h.resume();
        // An exception leaves step() itself; a parent waiting for this routine is not resumed with
        // it.
        if (h.promise().error) std::rethrow_exception(h.promise().error);
        if (h.done()) {
            if (h == h_) return true;
            h = h_; // a child finished: let its parent go on in the same step
            continue;
        }
        // A child just awaited is started in this same step; the other waits need a later frame.
        if (h.promise().wait != WaitKind::Child) return false;
    }
    return done();
}

} // namespace engine

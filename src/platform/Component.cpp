/*
 * Carries out a component's timers, routines and enabling through its World. Timers and routines
 * are stored there with a handle to their owner, which is how the cancel and stop calls find their
 * own entries. Calls that reach the World go through node_, so the component must already be
 * attached to a node.
 */
#include "platform/Component.h"

#include "platform/World.h"

#include <cstdlib>
#include <cxxabi.h>
#include <typeinfo>

namespace engine {

void Component::setEnabled(bool e) {
    if (enabled_ == e) return;
    enabled_ = e;
    if (alive() && node_->alive()) world().refreshActive(node_);
}

std::string Component::componentName() const {
    int status = 0;
    char* demangled = abi::__cxa_demangle(typeid(*this).name(), nullptr, nullptr, &status);
    std::string name = status == 0 && demangled ? demangled : typeid(*this).name();
    std::free(demangled);
    // Keeps what follows the last "::", so engine::Button is listed as Button.
    if (auto p = name.rfind("::"); p != std::string::npos) name = name.substr(p + 2);
    return name;
}

void Component::invoke(double seconds, std::function<void()> fn, bool realTime) {
    World& w = world();
    double now = realTime ? w.time_.realTime : w.time_.time;
    w.timers_.push_back({Handle<Component>(this), now + seconds, 0, realTime, std::move(fn)});
}

void Component::invokeRepeating(double firstSeconds, double intervalSeconds, std::function<void()> fn) {
    World& w = world();
    // Zero is the interval invoke stores for a one-shot timer, so an interval of 0 or less becomes
    // 0.001 s here.
    w.timers_.push_back({Handle<Component>(this), w.time_.time + firstSeconds,
                         intervalSeconds > 0 ? intervalSeconds : 1e-3, false, std::move(fn)});
}

void Component::cancelInvokes() {
    for (auto& t : world().timers_)
        if (t.owner == this) t.cancelled = true;
}

bool Component::isInvoking() const {
    for (auto& t : world().timers_)
        if (!t.cancelled && t.owner == this) return true;
    return false;
}

void Component::startRoutine(Routine routine) {
    if (!routine.valid() || !node_->activeInHierarchy()) return;
    World& w = world();
    auto r = std::make_unique<Routine>(std::move(routine));
    // A routine that finishes in its first step is never stored.
    if (r->step(w.time_.time, w.time_.realTime, w.frame_)) return;
    w.tasks_.push_back({Handle<Component>(this), std::move(r)});
}

void Component::stopAllRoutines() {
    for (auto& t : world().tasks_)
        if (t.owner == this) t.routine.reset();
}

void Component::destroySelf() { world().destroy(this); }

} // namespace engine

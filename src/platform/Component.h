#pragma once
// Behaviour attached to a node. Hooks, in the order the engine calls them:
//   awake       once, when the node is first shown (at once for a shown node; for a scene or
//               template, after the whole tree is built)
//   onEnable    each time it becomes active and enabled (right after awake the first time)
//   start       once, before its first update, in the first frame it is active and enabled
//   fixedUpdate every physics step (0.02 s of scaled time)
//   update      every frame while active and enabled
//   onDisable   each time it stops being active and enabled, and before onDestroy
//   onDestroy   once, when it is freed at the end of the frame of its destruction (only if awoken)
//   onApplicationQuit  when the run ends
// Taps: components that return true from handlesTap() receive onTap() for taps on their node.
#include "platform/Node.h"
#include "platform/Renderer.h"
#include "platform/Routine.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

namespace engine {

class World;

class Component : public Object {
public:
    ~Component() override = default;

    Node* node() const { return node_; }
    World& world() const { return node_->world(); }
    bool enabled() const { return enabled_; }
    void setEnabled(bool e);
    bool isActiveAndEnabled() const { return enabled_ && node_ && node_->activeInHierarchy(); }
    /// Name shown by the driver's tree listing.
    virtual std::string componentName() const;

    virtual void awake() {}
    virtual void onEnable() {}
    virtual void start() {}
    virtual void update() {}
    virtual void fixedUpdate() {}
    virtual void onDisable() {}
    virtual void onDestroy() {}
    virtual void onApplicationQuit() {}
    virtual bool handlesTap() const { return false; }
    virtual void onTap() {}
    /// Whether a tap on this node stops here even without a handler (a shown panel covers what is behind).
    virtual bool blocksTaps() const { return false; }
    /// Draws this component; rect is the node's rectangle in output pixels before rotation.
    virtual void draw(Renderer&, const RectF& /*rect*/, float /*rotationDeg*/) const {}
    /// Brings up to date what this component derives only when somebody looks (a skeleton's pose), after
    /// it asked for it with World::settleLater.
    virtual void settle() {}

    /// Calls fn after seconds of scaled time (real time when realTime); dies with this component.
    void invoke(double seconds, std::function<void()> fn, bool realTime = false);
    void invokeRepeating(double firstSeconds, double intervalSeconds, std::function<void()> fn);
    void cancelInvokes();
    bool isInvoking() const;
    /// Runs the routine at once up to its first wait; it stops when this node is hidden or destroyed.
    void startRoutine(Routine routine);
    void stopAllRoutines();

    void destroySelf();

private:
    friend class Node;
    friend class World;
    Node* node_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool activeState_ = false; ///< whether onEnable was the last of onEnable/onDisable sent
    // Which of the per-frame hooks the concrete type overrides: the frame walks only components that
    // have one, which in a level is a small share of them.
    enum FrameHook : uint8_t { kStart = 1, kUpdate = 2, kFixedUpdate = 4 };
    uint8_t frameHooks_ = kStart | kUpdate | kFixedUpdate;
    template <class T> static constexpr uint8_t frameHooksOf() {
        using Hook = void (Component::*)();
        return (std::is_same_v<decltype(&T::start), Hook> ? 0 : kStart) |
               (std::is_same_v<decltype(&T::update), Hook> ? 0 : kUpdate) |
               (std::is_same_v<decltype(&T::fixedUpdate), Hook> ? 0 : kFixedUpdate);
    }
};

template <class T, class... Args>
T* Node::addComponent(Args&&... args) {
    auto c = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = c.get();
    raw->frameHooks_ = Component::frameHooksOf<T>();
    attach(std::move(c));
    return raw;
}

namespace detail {
/// dynamic_cast<T*>(c), answered from what earlier casts of the same concrete type found: the cast is
/// asked many times a frame, for a handful of concrete types each.
template <class T> T* componentAs(Component* c) {
    struct Seen {
        const std::type_info* type;
        bool isT;
        std::ptrdiff_t offset; ///< from the Component to its T
    };
    auto answer = [c](const Seen& s) {
        return s.isT ? reinterpret_cast<T*>(reinterpret_cast<char*>(c) + s.offset) : nullptr;
    };
    const std::type_info* type = &typeid(*c);
    // The answers asked last, one per hash of the type, before the walk along every type seen.
    // Type records lie a few bytes apart: a multiplicative hash spreads their addresses over the slots.
    thread_local Seen recent[16] = {};
    const std::uint64_t at = reinterpret_cast<std::uintptr_t>(type);
    Seen& r = recent[(at * 0x9E3779B97F4A7C15ull) >> 60];
    if (r.type == type) return answer(r);
    thread_local std::vector<Seen> seen;
    for (const Seen& s : seen)
        if (s.type == type) {
            r = s;
            return answer(s);
        }
    T* t = dynamic_cast<T*>(c);
    seen.push_back({type, t != nullptr, t ? reinterpret_cast<char*>(t) - reinterpret_cast<char*>(c) : 0});
    r = seen.back();
    return t;
}
} // namespace detail

template <class T>
T* Node::getComponent() const {
    for (auto& c : components_)
        if (auto* t = detail::componentAs<T>(c.get()); t && c->alive()) return t;
    return nullptr;
}

template <class T>
T* Node::getComponentInChildren(bool includeInactive) const {
    if (!alive() || (!includeInactive && !activeInHierarchy())) return nullptr;
    if (auto* t = getComponent<T>()) return t;
    for (auto& ch : children_)
        if (auto* t = ch->getComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
}

template <class T>
void Node::getComponentsInChildren(std::vector<T*>& out, bool includeInactive) const {
    if (!alive() || (!includeInactive && !activeInHierarchy())) return;
    if (auto* t = getComponent<T>()) out.push_back(t);
    for (auto& ch : children_) ch->getComponentsInChildren(out, includeInactive);
}

} // namespace engine

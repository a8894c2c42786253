#pragma once
// A tappable control. Listeners bound to a component are dropped once that component is destroyed.
#include "platform/Signal.h"

namespace engine {

class Button : public Component {
public:
    bool interactable = true;

    /// Calls fn on each tap while owner lives (null owner: as long as the button lives).
    void addListener(Component* owner, std::function<void()> fn) { clicked_.connect(owner, std::move(fn)); }
    void removeAllListeners() { clicked_.disconnectAll(); }
    size_t listenerCount() const { return clicked_.listenerCount(); }

    bool handlesTap() const override { return true; }
    void onTap() override;

private:
    Signal<> clicked_;
};

} // namespace engine

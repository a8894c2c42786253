#pragma once
// A tappable control. Listeners bound to a component are dropped once that component is destroyed.
#include "platform/Component.h"

#include <functional>
#include <vector>

namespace engine {

class Button : public Component {
public:
    bool interactable = true;

    /// Calls fn on each tap while owner lives (null owner: as long as the button lives).
    void addListener(Component* owner, std::function<void()> fn);
    void removeAllListeners() { listeners_.clear(); }
    size_t listenerCount() const { return listeners_.size(); }

    bool handlesTap() const override { return true; }
    void onTap() override;

private:
    struct Listener {
        Handle<Component> owner;
        bool owned;
        std::function<void()> fn;
    };
    std::vector<Listener> listeners_;
};

} // namespace engine

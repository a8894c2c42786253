#include "platform/Button.h"

namespace engine {

void Button::addListener(Component* owner, std::function<void()> fn) {
    listeners_.push_back({Handle<Component>(owner), owner != nullptr, std::move(fn)});
}

void Button::onTap() {
    if (!interactable) return;
    Handle<Button> self(this);
    auto copy = listeners_; // a listener may close the popup that holds this button
    for (auto& l : copy) {
        if (l.owned && !l.owner) continue;
        l.fn();
        if (!self) return;
    }
}

} // namespace engine

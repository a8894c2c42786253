/*
 * Taps become a value through setValue(), and layout() derives the fill and handle from it, again
 * on each update so that range or size changes show.
 */
#include "platform/Slider.h"

#include "platform/Image.h"
#include "platform/World.h"

#include <algorithm>

namespace engine {

void Slider::setValue(float v, bool notify) {
    v = std::clamp(v, minValue, maxValue);
    // Compared after clamping: setting 5 on a 0 to 1 slider already at 1 notifies nobody.
    bool changed = v != value_;
    value_ = v;
    layout();
    if (notify && changed) changed_.emit(value_);
}

void Slider::onTap() {
    Node* n = node();
    if (n->size.x <= 0) return;
    Vec2 local = n->worldMatrix().inverse().apply(world().lastTapWorld());
    // Local x is measured from the centre: 25 on a width of 100 gives 0.75.
    float share = std::clamp(local.x / n->size.x + 0.5f, 0.f, 1.f);
    setValue(minValue + share * (maxValue - minValue));
}

void Slider::update() { layout(); }

void Slider::layout() {
    // An empty range gives 0 instead of dividing by zero.
    float share = maxValue > minValue ? (value_ - minValue) / (maxValue - minValue) : 0;
    if (Node* fill = node()->childByName("Fill"))
        if (auto* img = fill->getComponent<Image>()) {
            img->fillMethod = FillMethod::Horizontal;
            img->fillAmount = share;
        }
    if (Node* handle = node()->childByName("Handle")) handle->localPosition.x = (share - 0.5f) * node()->size.x;
}

} // namespace engine

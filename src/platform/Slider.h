#pragma once
// A horizontal slider: a tap or drag across its rectangle sets the value; the child "Fill" image
// shows it and the child "Handle" sits at its end.
#include "platform/Signal.h"

namespace engine {

class Slider : public Component {
public:
    float minValue = 0, maxValue = 1;
    float value() const { return value_; }
    /// Sets the value (clamped); listeners hear it when notify and the value changed.
    void setValue(float v, bool notify = true);
    void onValueChanged(Component* owner, std::function<void(float)> fn) { changed_.connect(owner, std::move(fn)); }

    bool handlesTap() const override { return true; }
    void onTap() override;
    void update() override;

private:
    void layout();
    float value_ = 0;
    Signal<float> changed_;
};

} // namespace engine

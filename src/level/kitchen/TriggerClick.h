#pragma once
// Forwards a tap on its own node to the button of another object, as if that button had been pressed.
#include "platform/Component.h"

class TriggerClick : public engine::Component {
public:
    engine::Handle<engine::Node> target; ///< carries the engine::Button to press

    bool handlesTap() const override { return true; }
    void onTap() override { triggerTheClick(); }
    void triggerTheClick();
};

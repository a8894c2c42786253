#pragma once
// A page-turn button of the map: shows one page and hides the other.
#include "platform/Component.h"

class NextWorldBtn : public engine::Component {
public:
    engine::Handle<engine::Node> WorldToShow;
    engine::Handle<engine::Node> WorldToHide;

    /// Binds the tap of the button on this node, when there is one.
    void awake() override;
    void NextWorldClick();
};

#pragma once
// A page-turn button of the map: shows one page and hides the other. Now and then it swells a little,
// so that a player notices there is another page.
#include "platform/Component.h"

class NextWorldBtn : public engine::Component {
public:
    engine::Handle<engine::Node> WorldToShow;
    engine::Handle<engine::Node> WorldToHide;

    /// Binds the tap of the button on this node, when there is one.
    void awake() override;
    void update() override;
    void NextWorldClick();

private:
    float clock_ = 0;
};

#pragma once
// The mission popup of a level: shows the goal and the star targets, and starts the level.
#include "platform/Component.h"

class MissionPopup : public engine::Component {
public:
    void awake() override;
    /// Bound to the start button: closes the popup and lets customers in.
    void StartLevel();
};

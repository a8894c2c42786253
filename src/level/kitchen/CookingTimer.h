#pragma once
// A station's cooking timer, on the object named "Clock": counts _timeNum seconds of play and then
// reports the food (or the cup) done.
#include "platform/Component.h"

class CookingTimer : public engine::Component {
public:
    float _timeNum = 1;  ///< seconds of one phase
    float _timeCook = 0; ///< seconds counted in the current phase
    bool isDone = false;
    bool isBurned = false;

    void onEnable() override;
    void update() override;
    /// Back to a fresh, uncooked state.
    void ResetTimer();
};

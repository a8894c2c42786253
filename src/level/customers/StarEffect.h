#pragma once
// The coin (or gem) of a flight to the top bar. Its parent, the flight object, flies straight to the
// target while the coin swings sideways and back, so the coin travels on an arc; on arrival the flight
// ends and the target bounces.
#include "platform/Component.h"

#include <string>

class StarEffect : public engine::Component {
public:
    engine::Handle<engine::Node> _target; ///< where the coin flies
    float time = 0.7f;                    ///< flight time in seconds

    void start() override;
    /// The end of the flight: the flight object goes, the target grows to 1.3 and settles back.
    void scaleTopbar();

    /// Sends a reward flight (the template effect, whose first child is the coin) from where from stands
    /// to to, above everything on the canvas. Nothing flies without a starting point.
    static void fly(engine::World& w, const std::string& effect, engine::Node* from, engine::Node* to);
};

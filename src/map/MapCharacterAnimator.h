#pragma once
// A character standing on the map: idles, and now and then plays its action animation, on the
// skeletal animation of its node. It schedules itself from its first frame.
#include "platform/Component.h"

#include <random>
#include <string>

class MapCharacterAnimator : public engine::Component {
public:
    std::string switchAnimName;          ///< the action; empty: the character only idles
    float switchAnimFixedInterval = 0;   ///< above 0: the fixed period (and first delay) of the action
    float switchAnimMinInterval = 0;     ///< otherwise first delay and period are drawn from [min, max]
    float switchAnimMaxInterval = 0;
    std::string idleAnimName = "idle";   ///< rigs name their idle loop differently

    /// The schedule chosen on the first frame (seconds; 0 when there is none), for the map's tuning.
    float idleDelay() const { return idleDelay_; }
    float firstActionDelay() const { return firstDelay_; }
    float actionPeriod() const { return period_; }

    void start() override;
    void InvokeActionAnim();
    void ResetIdle();

private:
    float draw(float low, float high);

    float idleDelay_ = 0;
    float firstDelay_ = 0;
    float period_ = 0;
    // Its own generator: map decoration must not shift the game's seeded draws.
    std::minstd_rand rng_;
};

#pragma once
// One stop of a decorative character's route, with the animations played there.
#include "platform/Math.h"

#include <string>

struct CharacterWaypoint {
    engine::Vec3 Waypoint;
    std::string currentAnimationName;          ///< played once on arrival
    std::string afterFirstAnimationFinishName; ///< looped after the arrival animation; empty for none
    std::string animationBeforeTransitionName; ///< played once before leaving; empty for none
    std::string TransitioningAnimationName;    ///< looped while walking to the next stop; empty for none
    float timeDelayForNextWaypoint = 0;        ///< seconds from arrival to leaving
};

/// The same stop for the kitchen's walkers, whose positions are local to their parent.
struct CharacterWaypointCooking : CharacterWaypoint {};

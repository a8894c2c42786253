#pragma once
// A decorative character of the kitchen walking its route in its parent's coordinates, with the pose
// reset to the setup pose around every animation change.
#include "level/customers/WaypointWalker.h"

#include <vector>

class CookingCustomersController : public WaypointWalker {
public:
    CookingCustomersController() : WaypointWalker(true) {}
    std::vector<CharacterWaypointCooking> CharacterWaypoints;

protected:
    size_t stopCount() const override { return CharacterWaypoints.size(); }
    const CharacterWaypoint& stopAt(size_t i) const override { return CharacterWaypoints[i]; }
};

#pragma once
// A decorative character of the hall walking its route in world coordinates.
#include "level/customers/WaypointWalker.h"

#include <vector>

class CustomersController : public WaypointWalker {
public:
    CustomersController() : WaypointWalker(false) {}
    std::vector<CharacterWaypoint> CharacterWaypoints;

protected:
    size_t stopCount() const override { return CharacterWaypoints.size(); }
    const CharacterWaypoint& stopAt(size_t i) const override { return CharacterWaypoints[i]; }
};

#pragma once
// The kitchen items of each restaurant, in record order. Restaurants 5 to 8 reuse the lists of 1 to 4
// with "1" appended to every stem; an item's stored level is its stem + "Upgrade". Content below the
// profile, so a first start can seed every item without knowing the upgrade screens.
#include <string>
#include <vector>

namespace KitchenStems {

/// Item stems of restaurant r (1..8), in record order; empty for any other r.
std::vector<std::string> of(int restaurant);
/// Every item stem of the eight restaurants: 25 for restaurants 1 to 4, then their 25 counterparts.
std::vector<std::string> all();

} // namespace KitchenStems

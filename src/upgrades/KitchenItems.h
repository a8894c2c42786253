#pragma once
// The kitchen items of each restaurant for the upgrade screens; the lists themselves are content
// (data/KitchenStems.h).
#include <string>
#include <vector>

namespace KitchenItems {

/// Item stems of restaurant r (1..8), in record order.
std::vector<std::string> stems(int restaurant);
/// Every item stem of the eight restaurants: 25 for restaurants 1 to 4, then their 25 counterparts.
std::vector<std::string> allStems();

} // namespace KitchenItems

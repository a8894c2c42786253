#pragma once
// The most coins a level can give, worked out from its customers, the dish prices of its orders and the
// best the interior and boosters add, so that a star target beyond it is refused with the content.
#include "data/DishCatalogue.h"
#include "data/InteriorDatabase.h"
#include "data/LevelDatabase.h"

#include <string>
#include <vector>

struct LevelReach {
    long long customers = 0;   ///< most customers the level can release
    long long perCustomer = 0; ///< most coins one customer can bring
    long long coins() const { return customers * perCustomer; }
};

/// An upper bound, never an estimate: every dish at the highest price the level's orders allow, the
/// profit booster, the best aquarium and TV, a combo on every dish and a side order for everyone. Customers
/// or time bought after a loss are not counted.
LevelReach levelReach(const LevelDB& level, const Restaurant& menu, const InteriorUpgrade& interior);

/// Refuses the first level whose star target is above its reach: "PATH: restaurant 2 level 7: star3
/// (900) is above the most coins the level can give (...)".
bool checkStarTargets(const std::vector<RestaurantDB>& levels, const std::string& levelsPath,
                      const std::vector<Restaurant>& dishes, const std::vector<InteriorUpgrade>& interior,
                      std::string& error);

#pragma once

#include <string>
#include <vector>

/// Holds one dish of the restaurant's catalogue back in the random orders of a level.
struct ExcludedFood {
    std::string DishName;
    bool removeAllLevels = false;
    int maxLevelNumber = 0;     ///< above 0: caps the dish level of this dish
    int maxFoodStageNumber = 0; ///< above 0: only the first stages of the chosen dish level
};

/// One authored level.
struct LevelDB {
    int LevelNumber = 0;
    int gems = 0;
    int customerNbr = 0;
    int maxFoodId = 0;
    int levelType = 0; ///< 1 coins, 2 timed, 3 no burning, 4 nobody leaves
    int customerWaitingTime = 0; ///< seconds, before the interior bonus
    int levelTime = 0;           ///< seconds; 0 ends the level by customer count
    int star1 = 0;
    int star2 = 0;
    int star3 = 0;
    int maxDishesPerCustomer = 0;
    std::vector<::ExcludedFood> ExcludedFood;
};

struct RestaurantDB {
    std::string RestaurantName;
    std::vector<LevelDB> levelDB; ///< level l at index l - 1
};

/// Reads and checks the level database (restaurant r at index r - 1). On failure `out` is left unchanged
/// and `error` holds one line naming the file, and where it applies the restaurant, level and field.
bool loadLevelDatabase(const std::string& path, std::vector<RestaurantDB>& out, std::string& error);

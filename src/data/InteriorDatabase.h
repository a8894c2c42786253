#pragma once
// The authored interior bonus database: its records, and reading and checking them.
#include <string>
#include <vector>

/// Prices and bonuses of one interior level of one item. Each item reads only its own bonus field.
struct InteriorUpgradeInfo {
    int LevelNumber = 0; ///< descriptive only
    int coins = 0;       ///< coin price of buying this level
    int gems = 0;        ///< gem price of buying this level
    int xp = 0;          ///< experience granted when this level is bought
    int extracoins = 0;  ///< aquarium: coins added to every paid order
    float extratime = 0; ///< tables: seconds taken off every cooking time
    int tipamount = 0;   ///< TV: added to the standard tip
    int waitingtime = 0; ///< plants: seconds added to the customers' patience at level start
};

/// One interior item of a restaurant.
struct InteriorUpgradeLevel {
    std::string InteriorName;                     ///< "Aquarium", "TV", "Tables" or "Plants"
    std::vector<InteriorUpgradeInfo> levelNumber; ///< interior level k at index k, 0 to 3
};

/// The interior items of one restaurant, in any order.
struct InteriorUpgrade {
    std::string RestaurantNumber; ///< descriptive only
    std::vector<InteriorUpgradeLevel> levelDB;
};

/// The four interior items every restaurant has; their names form the stored keys ("Plants_3").
inline constexpr const char* kInteriorItemNames[] = {"Aquarium", "TV", "Tables", "Plants"};

/// Reads and checks the interior database (restaurant r at index r - 1): eight restaurants, each with
/// the four items once, each item with the records of levels 0 to 3, every number non-negative and no
/// bonus lower than at the level below. On failure `out` is left unchanged and `error` holds one line
/// naming the file, and where it applies the restaurant, item, level and field.
bool loadInteriorDatabase(const std::string& path, std::vector<InteriorUpgrade>& out, std::string& error);

/// Checks that the tables bonus never cuts a cooking time below one second: the largest `extratime` of
/// the tables of every restaurant plus 1 s must stay below shortestCookingSeconds. On failure `error`
/// holds one line naming the file (path), restaurant, item, level and field.
bool checkInteriorCookingTimes(const std::vector<InteriorUpgrade>& db, float shortestCookingSeconds,
                               const std::string& path, std::string& error);

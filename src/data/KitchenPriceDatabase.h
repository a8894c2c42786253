#pragma once
// The authored kitchen price database: for every restaurant and every kitchen upgrade level, the price
// and experience of raising each kitchen item one level.
#include <string>
#include <vector>

/// Price of raising one kitchen item from the level of its entry to the next.
struct KitchenDishUpgradeDB {
    std::string dishName; ///< descriptive only
    int coins = 0;
    int gems = 0;
    int xp = 0; ///< experience granted with the purchase
};

/// The prices of every item of a restaurant at one kitchen upgrade level, by record index.
struct KitchenLevelUpgradeDB {
    int LevelNumber = 0; ///< descriptive only
    std::vector<::KitchenDishUpgradeDB> KitchenDishUpgradeDB;
};

struct KitchenUpgradeDB {
    int RestaurantNumber = 0; ///< descriptive only
    /// levelDB[L - 1]: the step from level L to L + 1 (the entry of level 3 is read but never bought).
    std::vector<KitchenLevelUpgradeDB> levelDB;
};

/// Kitchen upgrade levels run from 1 to this.
inline constexpr int kKitchenUpgradeMaxLevel = 3;

/// Reads and checks the kitchen price database (restaurant r at index r - 1): eight restaurants, each
/// with the entries of levels 1 to 3, each entry with one record per kitchen item of the restaurant
/// (data/KitchenStems.h, in record order, dishName naming the item), every number non-negative. On
/// failure `out` is left unchanged and `error` holds one line naming the file, restaurant, level, item
/// and field.
bool loadKitchenPriceDatabase(const std::string& path, std::vector<KitchenUpgradeDB>& out, std::string& error);

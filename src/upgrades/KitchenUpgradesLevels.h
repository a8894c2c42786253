#pragma once
// The kitchen price database as one persistent instance, and the kitchen upgrade purchase: the stored
// level of an item, its price, and buying the next level in one commit of the profile.
#include "data/KitchenPriceDatabase.h"
#include "platform/Component.h"

#include <string>
#include <vector>

class KitchenUpgradesLevels : public engine::Component {
public:
    /// The registered instance; null until one is enabled.
    static engine::Handle<KitchenUpgradesLevels> instance;

    /// Restaurant n at index n - 1; a copy of the loaded content.
    std::vector<::KitchenUpgradeDB> KitchenUpgradeDB;

    KitchenUpgradesLevels();

    /// The live instance, else the first one in w, else a new persistent one on its own node.
    static KitchenUpgradesLevels& findOrCreate(engine::World& w);

    /// The records of restaurant index RestaurantNumber (restaurant - 1); null outside the database.
    const ::KitchenUpgradeDB* getKitchenUpgrade(int RestaurantNumber) const;
    /// The price of raising item `index` of restaurant r from `level`; null when the database lacks it.
    const KitchenDishUpgradeDB* price(int restaurant, int index, int level) const;

    void awake() override;
    void onEnable() override;
};

namespace KitchenUpgrade {

/// The stored level of an item stem, read as the nearest level from 1 to 3: a missing key or one a
/// damaged profile holds outside that range never yields an index below 0 or past the database.
int level(const std::string& stem);

/// Whether the screen sells upgrades for item `index` of restaurant r (the cream blender has a key and
/// prices, but is not sold).
bool offered(int restaurant, int index);

enum class Outcome { Bought, FullyUpgraded, TooFewCoins, TooFewGems, NotSold };

struct Result {
    Outcome outcome = Outcome::NotSold;
    int coins = 0, gems = 0; ///< the price asked
};

/// Buys the next level of item `index` of restaurant r at the price in db: the coins and gems, the
/// item's level, the restaurant's upgrade counter and the experience go into one commit. Any outcome
/// but Bought changes nothing.
Result buy(const KitchenUpgradesLevels& db, int restaurant, int index);

/// What the screen says about a purchase that did not happen; empty for Bought.
std::string reason(const Result& r);

/// Share of restaurant r's kitchen upgrades bought, 0 to 100 (a counter above the restaurant's number of
/// upgrades, from an older profile, still reads 100).
int progressPercent(int restaurant);

/// "RESTAURANT_" + r + "_MAX_KITCHEN_UPGRADES": the kitchen upgrades bought in restaurant r.
std::string counterKey(int restaurant);

} // namespace KitchenUpgrade

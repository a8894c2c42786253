#pragma once
// The interior bonus database: for every restaurant, the four interior items with one record per
// interior level. One persistent instance, filled from the loaded content, answers every lookup.
#include "platform/Component.h"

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

class InteriorUpgradeDB : public engine::Component {
public:
    /// The registered instance; null until one is enabled.
    static engine::Handle<InteriorUpgradeDB> instance;

    /// Restaurant n at index n - 1; a copy of the loaded content.
    std::vector<::InteriorUpgrade> InteriorUpgrade;

    InteriorUpgradeDB();

    /// The live instance, else the first one in w, else a new persistent one on its own node.
    static InteriorUpgradeDB& findOrCreate(engine::World& w);

    /// The record of InteriorName at the given interior level in the current restaurant of the
    /// profile. A name the restaurant lacks yields its first item's level-1 record. A level outside
    /// 0..3 is clamped into it; a restaurant outside the database yields an empty record (no bonus).
    InteriorUpgradeInfo getInteriorUpgrade(const std::string& InteriorName,
                                           int currentInteriorUpgradeLevel) const;

    /// Keeps the first instance across scene loads; a later copy destroys its own node.
    void awake() override;
    void onEnable() override;
};

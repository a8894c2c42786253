#pragma once
// The interior bonus database: for every restaurant, the four interior items with one record per
// interior level. One persistent instance, filled from the loaded content, answers every lookup.
#include "data/InteriorDatabase.h"
#include "platform/Component.h"

#include <string>
#include <vector>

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

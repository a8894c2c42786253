#pragma once
// The mission popup of a level: shows the goal and the star targets, lets the player switch on or buy
// the no-burn, profit and fast-cook boosters, and starts the level.
#include "platform/Component.h"

#include <string>

class MissionPopup : public engine::Component {
public:
    /// Booster counts as stored when the popup opened.
    int noBurnBoostValue = 0, profitBoostValue = 0, fastCookingValue = 0;

    void awake() override;
    /// Spends one of the booster's stored count and switches it on for this level; once per level.
    /// Any name but "noBurnBoost", "profitBoost" or "fastCookBoost" does nothing.
    void UseBooster(const std::string& boosterType);
    /// Buys a booster's pack for gems: the gems and the new count are stored in one commit. Without
    /// enough gems nothing changes and the popup says so.
    void BuyBooster(const std::string& boosterType);
    /// Bound to the start button: closes the popup and lets customers in.
    void hideMissionPopup();
    void StartLevel() { hideMissionPopup(); }

private:
    void showBoosters();
};

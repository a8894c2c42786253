#pragma once
// The interior of a restaurant: the hall that shows the aquarium, TV, tables and plants at their
// levels (InteriorUpgrades), the popup on which their levels are bought (InteriorUpgradesPopup) and
// one item's buy panel in it (InteriorUpgradesPopupItem).
#include "platform/Component.h"
#include "upgrades/InteriorUpgradeDB.h"

#include <map>
#include <string>

class InteriorUpgrades : public engine::Component {
public:
    static engine::Handle<InteriorUpgrades> instance;
    int restaurant = 1;
    std::map<std::string, int> levels; ///< stored level of each item, 0..3

    void start() override;
    void getCurrentInteriorLevels();
    /// In a level scene: each item's current look under "RestaurantBGinGame".
    void showCurrentUpgrades();
    /// In the interior scene: each item at its level under "RestaurantBG", with its level pips.
    void showInteriorUpgrades();
    void showBullets();
    /// Re-reads the levels after a purchase and sparkles the item bought.
    void refreshInteriorUpgrades(const std::string& InteriorType);
    /// Opens the interior popup on InteriorType.
    void showPopup(const std::string& InteriorType);
    void goBackToMap();

private:
    engine::Node* restaurantRoot(const std::string& tag) const;
};

class InteriorUpgradesPopup : public engine::Component {
public:
    static engine::Handle<InteriorUpgradesPopup> instance;
    float UpgradePercentage = 0;
    float DishPricePercentage = 0, CookingTimePercentage = 0, TipsIncreasePercentage = 0,
          ClientsWaitingPercentage = 0;

    void start() override;
    void update() override;
    void SetInteriorTypes();
    void setInteriorType(const std::string& InteriorType);
    void setUpgradesPercentage();
    void setBoostUpgradesPercentage();
    /// The balances on the popup, so the player sees what a price is measured against.
    void showWallet();
    /// A line under the panels saying why nothing was bought; empty clears it.
    void showMessage(const std::string& text);
    void closePopup();
    /// Back to the restaurant popup (when none is open and no level is being played), then closes.
    void closeInteriorPopup();
};

class InteriorUpgradesPopupItem : public engine::Component {
public:
    std::string itemName;                ///< "Aquarium", "TV", "Tables" or "Plants"
    int currentInteriorUpgradeLevel = 1; ///< the level this panel offers, at most 3
    InteriorUpgradeInfo ItemInfo;

    void start() override;
    /// Buys the offered level, or says on the popup why it cannot.
    void Upgrade();
};

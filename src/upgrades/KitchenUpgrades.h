#pragma once
// The kitchen upgrade screen ("Game/KitchenUpgrades"): a list of the current restaurant's kitchen items
// on the left, the chosen item's next level with its price and buy button on the right.
//
// Layout it drives (built by the template): "BG/List/Restaurant<n>/<stem>" list entries with marks
// "level1".."level3", "BG/UpgradeArea/Restaurant<n>/<stem>/level<k>" level panels with
// "mainItems/Coins/CoinsText", "mainItems/Gems/GemsText", "mainItems/XpBadge/XpVal", "mainItems/Button"
// and "FullText", and "BG/Message" for why a purchase did not happen.
#include "platform/Component.h"

#include <string>

class KitchenUpgrades : public engine::Component {
public:
    /// The open screen; empty when none is open.
    static engine::Handle<KitchenUpgrades> instance;

    int CurrentRestaurant = 0;

    void start() override;
    void onDestroy() override;

    /// Refreshes the whole screen from the stored levels and the price database.
    void showRestaurantUpgrades();
    /// Shows the detail panel of one item of the current restaurant, at the level panel it is on.
    void showRestaurantUpgrade(const std::string& stem);
    /// Buys the next level of the item; the price comes from the database, never from the panel.
    void Upgrade(const std::string& stem);
    /// Closes the screen onto the restaurant popup, creating one when none is open.
    void closeKitchenPopup();

private:
    engine::Node* area() const;
    void say(const std::string& message);
};

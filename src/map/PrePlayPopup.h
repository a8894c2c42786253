#pragma once
// The restaurant popup of the map: the restaurant's name, the level to play, how far its levels,
// kitchen and interior are completed, its four interior bonuses, its star statistics and totals, the
// play button that loads the restaurant's level scene and the entries to the two upgrade screens.
#include "platform/Component.h"

#include <string>

class PrePlayPopup : public engine::Component {
public:
    static engine::Handle<PrePlayPopup> instance;
    int CurrentRestaurant = 1;
    int CurrentRestaurantLevel = 1;

    // Fractions (0 to 1) the bars fill up to.
    float kitchenUpgradePercentage = 0, RestaurantLevelsPercentage = 0, interiorUpgradePercentage = 0;
    float DishPricePercentage = 0, CookingTimePercentage = 0, TipsIncreasePercentage = 0,
          ClientsWaitingPercentage = 0;
    int AquariumLvl = 0, TablesLvl = 0, TVLvl = 0, PlantsLvl = 0;

    void start() override;
    /// Fills the bars and the bonus sliders a little further each frame, up to their fractions.
    void update() override;
    /// Loads the level, or opens the life-refill popup when no life is left.
    void PlayGame();
    void ClosePreplay();
    /// Opens the kitchen upgrade screen over this popup.
    void openKitchenUpgrades();
    /// Leaves the map for the restaurant's hall, where interior items are bought.
    void loadInteriorUpgradeScene();
    /// Reads the restaurant and the level to play; a level whose previous level was never won is not
    /// offered: the first level not won yet is played instead.
    void reloadCurrentRestaurantLvls();
    void setPopupTitle();
    void setKitchenUpgradesPercentage();
    void setRestaurantLevelsPercentage();
    void setInteriorPercentage();
    void getCurrentInteriorLevels();
    void setBoostUpgradesPercentage();
    void setLevelStatistics();
    void showTotalCoinsAndGems();
    void showServedInfo();
    /// Play and upgrades only for a restaurant the player has opened.
    void showButtons();

    /// The completion label: "0%" for nothing done, else the whole percent, never above 100%.
    static std::string percentText(int done, int max);

private:
    bool loading_ = false;
};

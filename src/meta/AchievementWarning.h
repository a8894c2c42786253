#pragma once
// The achievement checks and the warning sign on the map's achievements button. The checks run when the
// sign starts; the sign lights up while a reached achievement waits to be claimed.
#include "platform/Component.h"

#include <string>

class AchievementWarning : public engine::Component {
public:
    static engine::Handle<AchievementWarning> instance;
    static constexpr int count = 23;

    /// Stored states of "Achievement_" + i.
    enum State { Open = 0, Reached = 1, Claimed = 2 };
    static std::string key(int i) { return "Achievement_" + std::to_string(i); }
    static int state(int i);

    /// How far the player is towards achievement i, and the figure that reaches it.
    static int progress(int i);
    static int target(int i);
    /// Whether achievement i's condition holds now (a figure that must be matched exactly is equal).
    static bool holds(int i);
    /// The overall number of the highest level won, counting every restaurant's levels in turn (0: none).
    static int highestLevelWon();

    engine::Handle<engine::Node> achievementWarning;
    int currentRestaurant = 0, currentRestaurantLevel = 0;

    void onEnable() override;
    void start() override;

    /// Runs every check in index order; true when some achievement is reached and not yet claimed.
    static bool checkForNewAchievements();
    void hideWarningSign();

    void firstLevelFinish();
    void LevelTenFinish();
    void LevelTwentyFinish();
    void LevelThirtyFinish();
    void hundredCustomerServedFinish();
    void twoHundredCustomerServedFinish();
    void threeHundredCustomerServedFinish();
    void twoHundredDishesServedFinish();
    void fourHundredDishesServedFinish();
    void sixHundredDishesServedFinish();
    void unlockAllRestaurants();
    void getFiveHundredCoins();
    void getThreeThousandCoins();
    void getSixThousandCoins();
    void getTwentyGems();
    void getFiftyGems();
    void getOneHundredGems();
    void fullyUpgradeRestOneInterior();
    void fullyUpgradeRestTwoInterior();
    void fullyUpgradeRestThreeInterior();
    void fullyUpgradeRestOneKitchen();
    void fullyUpgradeRestTwoKitchen();
    void fullyUpgradeRestThreeKitchen();

private:
    /// Moves an open achievement to reached when its condition holds; a claimed one stays claimed.
    static bool check(int i);
    void refresh();
};

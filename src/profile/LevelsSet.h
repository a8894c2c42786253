#pragma once
// The player's place in the game and the records of won levels, all in the profile. The static reads
// are the one source of the selected restaurant and level for the whole game.
#include "platform/Component.h"

#include <vector>

class LevelsSet : public engine::Component {
public:
    static engine::Handle<LevelsSet> instance;

    /// The selected restaurant (1 to 8) and its level (1 to its last); a stored value out of that range
    /// is read, and stored back, as the nearest playable one.
    static int getCurrentRestaurant();
    static int getCurrentLevelRestaurant();
    static void SetCurrentRestaurantLevel(int CurrentLevel);
    /// The record of the current restaurant and level: 7 integers, or empty when never won.
    static std::vector<int> getCurrentLevelRestaurantArray();
    /// Stores the record of the current level from the level state (no commit).
    static void setCurrentLevelRestaurantArray();
    static void setStarsNbrLevels(int NbrStars);
    static int getStarsNbrLevels(int NbrStars);
    static void setNbrCompletedLevelsPerRestaurant();
    static int getNbrCompletedLevelsPerRestaurant();
    static void setTotalDishesServed(int totalDishes);
    static int getTotalDishesServed();
    static void setTotalCustomersServed(int totalCustomers);
    static int getTotalCustomersServed();
    /// Copies the current level's record into the level state and clears the level's tallies.
    static void loadLevelGameplayInfo();

    /// The first run of decimal digits in a name, or 0 when it has none.
    static int restaurantNumberOf(const std::string& name);

    // On a restaurant of the map.
    engine::Handle<engine::Node> MapRestaurant;
    engine::Handle<engine::Node> InitialLoading;

    void onEnable() override { instance = this; }
    void SetTemporaryCurrentRestaurant();
    void SetCurrentRestaurant();
    int getTemporaryCurrentRestaurant() const;
    /// True when the tapped restaurant is unlocked; otherwise opens the unlock popup.
    bool checkIfRestaurantIsOpened();
    /// The tap on a restaurant of the map: the pre-play popup, the first level of a new player, or the lock.
    void LoadUpgradesScene();
    bool handlesTap() const override { return true; }
    void onTap() override { LoadUpgradesScene(); }
};

#pragma once
// The game's shared static operations (wallet, experience, scene changes) and, as a component, the
// persistent start-up object that seeds a first profile and schedules the reminders.
#include "platform/Component.h"
#include "platform/Routine.h"

#include <string>

class GlobalFunctions : public engine::Component {
public:
    static engine::Handle<GlobalFunctions> instance;
    /// True from the start of a LoadNewScene until the new scene is released.
    static bool isLoadingScene;

    // --- wallet: balances never go below 0; every change commits -----------------------------------
    static int GetCoins();
    static void AddCoins(int number);
    static void SubtractCoins(int number);
    static int GetGems();
    static void AddGems(int number);
    static void SubtractGems(int number);
    static int GetPinkGems();
    static void AddPinkGems(int number);

    static int getUnlockedRestaurant();
    /// Raises the highest unlocked restaurant; never lowers it.
    static void UnlockRestaurant(int number);
    static void setTotalCoinsPerRestaurant(int totalCoins);
    static void setTotalGemsPerRestaurant(int totalGems);
    static int getTotalCoinsPerRestaurant();
    static int getTotalGemsPerRestaurant();

    /// Whether the player has that many gems (plays the gem sound when so); spends nothing.
    static bool checkEnoughGems(int gemsValue);
    static bool checkEnoughCoins(int coinsValue);
    /// A short text for a balance: 45K, 123K, 45M.
    static std::string FormatAmount(int itemAmount);
    /// Shows the icon of the current level's goal inside container.
    static void ShowLevelTypes(engine::Node* container);
    static int getCurrentLevel() { return 500; }

    // --- experience --------------------------------------------------------------------------------
    /// Experience that must be exceeded to leave level L: 125 * L * L.
    static int threshold(int level);
    static int GetGameXP();
    static int ComputeExperiencePoints();
    /// Raises the level by at most one step when the total allows; returns the level.
    static int GetGameXpLvl();
    static std::string GetGameXpText();
    static void AddGameXP(int number);
    /// Shows the owed level-up popup on the map and pays every level risen since the last one.
    static void showLevelUp();

    // --- scenes ------------------------------------------------------------------------------------
    /// Changes scene behind the loading overlay; run it on a component of the caller.
    static engine::Routine LoadNewScene(std::string SceneName);

    void awake() override;
    void onEnable() override;
    void start() override;
};

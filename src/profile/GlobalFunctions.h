#pragma once
// The game's shared static operations (wallet, experience, scene changes) and, as a component, the
// persistent start-up object that seeds a first profile and schedules the reminders.
#include "platform/Component.h"
#include "platform/Routine.h"
#include "platform/Signal.h"

#include <functional>
#include <optional>
#include <string>

class GlobalFunctions : public engine::Component {
public:
    static engine::Handle<GlobalFunctions> instance;
    /// True from the start of a LoadNewScene until the new scene is released.
    static bool isLoadingScene;

    // --- wallet: balances never go below 0; every change commits -----------------------------------
    /// Heard after coins, gems or pink gems were stored with a new value.
    static inline engine::Signal<> walletChanged;
    static int GetCoins();
    static void AddCoins(int number);
    static void SubtractCoins(int number);
    static int GetGems();
    static void AddGems(int number);
    static void SubtractGems(int number);
    /// A purchase: takes coins and gems and runs `bought` (which sets the keys of what was bought) before
    /// one commit, so a kill leaves both or neither. False, with nothing changed, when either is short.
    static bool Purchase(int coins, int gems, const std::function<void()>& bought);
    static int GetPinkGems();
    static void AddPinkGems(int number);

    static int getUnlockedRestaurant();
    /// Heard after a restaurant was unlocked and committed.
    static inline engine::Signal<> restaurantUnlocked;
    /// Raises the highest unlocked restaurant; never lowers it.
    static void UnlockRestaurant(int number);
    /// Unlocks restaurant number, pays gems for it and moves the player to its level 1, all in the same
    /// commit as whatever the caller set before. False, and nothing changed or committed, when it is
    /// already unlocked, is no restaurant, or the gems fall short.
    static bool UnlockRestaurantAndMoveTo(int number, int gems = 0);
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
    /// Heard after experience was added, once the level it reaches is stored.
    static inline engine::Signal<> experienceChanged;
    /// Experience that must be exceeded to leave level L: 125 * L * L (at most INT32_MAX).
    static int threshold(int level);
    static int GetGameXP();
    /// The threshold of the level GetGameXpLvl answers.
    static int ComputeExperiencePoints();
    /// The level the total has reached: the stored level, or higher when the total already exceeds its
    /// threshold (a profile saved before the level was settled). Writes nothing.
    static int GetGameXpLvl();
    static std::string GetGameXpText();
    /// Adds to the total and stores every level it rises through; a rise owes the level-up popup.
    static void AddGameXP(int number);

    /// What the level-up popup shows and has paid: the level reached and the rewards of every level
    /// risen since the last popup.
    struct LevelUpReward {
        int level, coins, gems;
    };
    /// Pays the owed level-up and marks it paid (committed with the payment); nothing when none is owed.
    static std::optional<LevelUpReward> payLevelUp();

    // --- scenes ------------------------------------------------------------------------------------
    /// Changes scene behind the loading overlay; run it on a component of the caller.
    static engine::Routine LoadNewScene(std::string SceneName);

    void awake() override;
    void onEnable() override;
    void start() override;
};

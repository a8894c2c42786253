#pragma once

#include <array>
#include <string>

/// The game's fixed numbers and per-restaurant tables. Per-restaurant tables are indexed by restaurant - 1.
class GameConstant {
public:
    // Restaurants and levels.
    static constexpr int RestaurantsNumber = 8;
    static constexpr int RESTAURANT_MAX_LEVELS_OVERALL = 25;
    static constexpr int maxInteriorUpgradeLevelPerItem = 3;

    // Starting wallet and fixed rewards.
    static constexpr int STARTING_COINS = 1000;
    static constexpr int STARTING_GEMS = 15;
    static constexpr int STARTING_PINKGEMS = 2;
    static constexpr int REWARDED_COINS = 100;
    static constexpr int REWARDED_GEMS = 1;
    static constexpr int FB_CONNECT_COINS = 100;
    static constexpr int FB_LIKE_COINS = 100;
    static constexpr int FB_SHARE_COINS = 100;
    static constexpr int FB_INVITE_COINS = 100;
    static constexpr int FB_CONNECT_GEMS = 1;
    static constexpr int FB_LIKE_GEMS = 1;
    static constexpr int FB_SHARE_GEMS = 1;
    static constexpr int FB_INVITE_GEMS = 1;

    // Customers, orders and payment.
    static constexpr float CUSTOMER_SPEED = 1.0f; ///< scene units per second
    static constexpr int customerInvokeTime = 6;     ///< seconds, inclusive lower bound (restaurant 1)
    static constexpr int customerInvokeMaxTime = 10; ///< seconds, exclusive upper bound (restaurant 1)
    static constexpr int TIME_SMALL_BANNER = 7;      ///< seconds a side order stays open
    static constexpr double cookieChance = 0.25;
    static constexpr int standardTipBonus = 1;
    static constexpr int profitBoostMultiplier = 2;
    static constexpr int BURN_FOOD_VALUE = 2;

    // Combo.
    static constexpr float comboMaxTime = 5.0f; ///< seconds
    static constexpr int comboMaxMultiplier = 6;
    static constexpr int comboMaxMultiplierGold = 6;
    static constexpr int comboDishesCoins = 2;

    // Boosters.
    static constexpr int noBurnBoostLevelShow = 5;
    static constexpr int profitBoostLevelShow = 6;
    static constexpr int fastCookBoostLevelShow = 7;
    static constexpr int noBurnBoostGemCost = 30;
    static constexpr int profitBoostGemCost = 35;
    static constexpr int fastCookBoostGemCost = 15;
    static constexpr int noBurnBoostValueOnPurchase = 3;
    static constexpr int profitBoostValueOnPurchase = 3;
    static constexpr int fastCookBoostValueOnPurchase = 3;
    static constexpr int PowerBoosterValue = 3;
    static constexpr int PowerBoosterGemPrice = 20;

    // Second chances and lives.
    static constexpr int customerBuyTimeGems = 20;
    static constexpr int customerBuyTimeRecieve = 30; ///< seconds
    static constexpr int customerBuyTimeCustomers = 2;
    static constexpr int LIFE_GEMS_COST = 25;

    // Experience.
    static constexpr int maxXPLevel = 50;
    static constexpr double XPGrowthModifier = 2.5;
    static constexpr int XPCoinsLevelBonus = 100;
    static constexpr int XPGemsLevelBonus = 1;

    // Level within its restaurant from which a kitchen item is present.
    static constexpr int cheeseUnlockLevel = 1;
    static constexpr int riceUnlockLevel = 1;
    static constexpr int strawberryUnlockLevel = 1;
    static constexpr int hotdogUnlockLevel = 2;
    static constexpr int friesUnlockLevel = 2;
    static constexpr int cookiesUnlockLevel = 2;
    static constexpr int salmonUnlockLevel = 2;
    static constexpr int cookieCakeUnlockLevel = 2;
    static constexpr int soupUnlockLevel = 2;
    static constexpr int lemonUnlockLevel = 2;
    static constexpr int chickenWingsUnlockLevel = 2;
    static constexpr int chineseCookieCakeUnlockLevel = 2;
    static constexpr int chineseSoupUnlockLevel = 2;
    static constexpr int tomatoSauceUnlockLevel = 2;
    static constexpr int australianCookieCakeUnlockLevel = 2;
    static constexpr int roundWaffleUnlockLevel = 2;
    static constexpr int honeyUnlockLevel = 2;
    static constexpr int mustardAndKetchupUnlockLevel = 3;
    static constexpr int mayoUnlockLevel = 3;
    static constexpr int herbsUnlockLevel = 3;
    static constexpr int shrimpsUnlockLevel = 3;
    static constexpr int chineseMayoUnlockLevel = 3;
    static constexpr int creamUnlockLevel = 3;
    static constexpr int tomatoUnlockLevel = 4;
    static constexpr int lettuceUnlockLevel = 4;
    static constexpr int chilliUnlockLevel = 4;
    static constexpr int soySauceUnlockLevel = 4;
    static constexpr int tubeCreamUnlockLevel = 4;
    static constexpr int broccoliUnlockLevel = 5;
    static constexpr int blueberryUnlockLevel = 5;
    static constexpr int raspberryUnlockLevel = 6;

    // Per-restaurant tables.
    inline static const std::array<std::string, 8> RESTAURANT_NAME{
        "NOODLES RESTAURANT",   "SHRIMPS RESTAURANT",  "SEAFOOD RESTAURANT", "COFFEE RESTAURANT",
        "BREAKFAST RESTAURANT", "BARBEQUE RESTAURANT", "PIZZA RESTAURANT",   "SWEETS RESTAURANT"};
    static constexpr std::array<int, 8> RESTAURANT_MAX_KITCHEN_UPGRADES{6, 8, 10, 6, 6, 8, 10, 6};
    static constexpr std::array<int, 8> RESTAURANT_MAX_INTERIOR_UPGRADES{12, 12, 12, 12, 12, 12, 12, 12};
    static constexpr std::array<int, 8> RESTAURANT_MAX_LEVELS{25, 25, 25, 25, 25, 25, 25, 25};

    /// Reward of achievement i (row i) as coins, gems, experience.
    static constexpr std::array<std::array<int, 3>, 23> AchievementList{{
        {100, 2, 10},  {200, 3, 25}, {300, 3, 40}, {400, 3, 55}, {300, 2, 40}, {400, 3, 50},
        {500, 3, 60},  {300, 2, 40}, {400, 3, 50}, {500, 3, 60}, {1000, 15, 100}, {300, 4, 60},
        {400, 3, 70},  {600, 2, 80}, {300, 3, 50}, {400, 4, 60}, {500, 4, 70}, {300, 2, 40},
        {500, 3, 50},  {700, 10, 90}, {300, 3, 30}, {500, 3, 50}, {700, 6, 70},
    }};

    /// Row r - 1: overall level target shown on the unlock popup, gem price of unlocking restaurant r.
    static constexpr std::array<std::array<int, 2>, 8> RestaurantUnlockPrice{{
        {25, 100}, {25, 100}, {50, 150}, {75, 250}, {100, 350}, {125, 400}, {150, 450}, {175, 500},
    }};
    static constexpr std::array<int, 8> ADS_TO_WATCH_TO_UNLOCK_REST{20, 20, 30, 40, 50, 50, 50, 50};

    /// The four loading tips, translated in the language active at the first call and kept for the run.
    static const std::array<std::string, 4>& LoadingDescriptions();

    /// Translates the loading tips again in the current language; only tests need this.
    static void rebuildLoadingDescriptionsForTests();
};

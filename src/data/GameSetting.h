#pragma once

#include "data/LevelDatabase.h"
#include "platform/Signal.h"

#include <string_view>
#include <vector>

/// The state of the level being played: one value (GS), whose fields each level load sets. The coins tell
/// their listeners (the top bar) of every change, wherever it is made.
class GameSetting {
public:
    enum GameState { isPlaying = 0, isPause = 1, isGameover = 2, isGameWin = 3 };

    int currentRestaurant = 0;
    int currentLevel = 0;
    GameState _gameState = isPlaying;
    int CUS_NUM = 0;
    int TIME_LEVEL = 0;       ///< seconds; 0: the level ends by customer count
    int currentTimeLevel = 0; ///< seconds left on a timed level
    int TIME_CUS = 0;         ///< customer patience in seconds
    int STAR1 = 0;
    int STAR2 = 0;
    int STAR3 = 0;
    int levelType = 0;
    int maxFoodId = 0;
    int maxDishesPerCustomer = 0;
    std::vector<ExcludedFood> excludedFood;
    engine::Observed<int> Current_Coins = 0;
    int Current_Gems = 0;
    engine::Observed<int> Current_XP = 0;
    int Current_Bonus = 0;
    int Current_Stars = 0;
    int customersServed = 0;
    int dishesServed = 0;
    int customersLeftUnserved = 0;
    int foodBurned = 0;
    bool burnBoostActive = false;
    bool profitBoostActive = false;
    bool fastCookBoostActive = false;
    bool rollerActive = false;
    int countComboDishesServed = 0;
    float countComboTimer = 0.0f; ///< seconds left in the combo window
    bool customerBuyTimeActivated = false;
    bool triggerHideCustomerBuyTime = false;
    bool NoMoreChances = false;
    int gameLoseType = 0; ///< 1 customers out, 2 time out, 3 food burned, 4 customer left

    /// The enumerator's name ("isPlaying"); "unknown" for a value outside the enumeration.
    static std::string_view gameStateName(GameState state);

    /// Puts every field back to its value at program start; listeners of the coins stay and hear it.
    static void reset();
};

/// The level being played.
inline GameSetting GS;

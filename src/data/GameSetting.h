#pragma once

#include "data/LevelDatabase.h"

#include <string_view>
#include <vector>

/// The state of the level being played. Plain static fields, re-initialised by each level load.
class GameSetting {
public:
    enum GameState { isPlaying = 0, isPause = 1, isGameover = 2, isGameWin = 3 };

    static inline int currentRestaurant = 0;
    static inline int currentLevel = 0;
    static inline GameState _gameState = isPlaying;
    static inline int CUS_NUM = 0;
    static inline int TIME_LEVEL = 0;       ///< seconds; 0: the level ends by customer count
    static inline int currentTimeLevel = 0; ///< seconds left on a timed level
    static inline int TIME_CUS = 0;         ///< customer patience in seconds
    static inline int STAR1 = 0;
    static inline int STAR2 = 0;
    static inline int STAR3 = 0;
    static inline int levelType = 0;
    static inline int maxFoodId = 0;
    static inline int maxDishesPerCustomer = 0;
    static inline std::vector<ExcludedFood> excludedFood;
    static inline int Current_Coins = 0;
    static inline int Current_Gems = 0;
    static inline int Current_XP = 0;
    static inline int Current_Bonus = 0;
    static inline int Current_Stars = 0;
    static inline int customersServed = 0;
    static inline int dishesServed = 0;
    static inline int customersLeftUnserved = 0;
    static inline int foodBurned = 0;
    static inline bool burnBoostActive = false;
    static inline bool profitBoostActive = false;
    static inline bool fastCookBoostActive = false;
    static inline bool rollerActive = false;
    static inline int countComboDishesServed = 0;
    static inline float countComboTimer = 0.0f; ///< seconds left in the combo window
    static inline bool customerBuyTimeActivated = false;
    static inline bool triggerHideCustomerBuyTime = false;
    static inline bool NoMoreChances = false;
    static inline int gameLoseType = 0; ///< 1 customers out, 2 time out, 3 food burned, 4 customer left

    /// The enumerator's name ("isPlaying"); "unknown" for a value outside the enumeration.
    static std::string_view gameStateName(GameState state);

    /// Puts every field back to its value at program start.
    static void resetForTests();
};

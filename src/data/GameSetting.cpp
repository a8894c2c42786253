#include "data/GameSetting.h"

std::string_view GameSetting::gameStateName(GameState state) {
    switch (state) {
    case isPlaying: return "isPlaying";
    case isPause: return "isPause";
    case isGameover: return "isGameover";
    case isGameWin: return "isGameWin";
    }
    return "unknown";
}

void GameSetting::resetForTests() {
    currentRestaurant = 0;
    currentLevel = 0;
    _gameState = isPlaying;
    CUS_NUM = 0;
    TIME_LEVEL = 0;
    currentTimeLevel = 0;
    TIME_CUS = 0;
    STAR1 = 0;
    STAR2 = 0;
    STAR3 = 0;
    levelType = 0;
    maxFoodId = 0;
    maxDishesPerCustomer = 0;
    excludedFood.clear();
    Current_Coins = 0;
    Current_Gems = 0;
    Current_XP = 0;
    Current_Bonus = 0;
    Current_Stars = 0;
    customersServed = 0;
    dishesServed = 0;
    customersLeftUnserved = 0;
    foodBurned = 0;
    burnBoostActive = false;
    profitBoostActive = false;
    fastCookBoostActive = false;
    rollerActive = false;
    countComboDishesServed = 0;
    countComboTimer = 0.0f;
    customerBuyTimeActivated = false;
    triggerHideCustomerBuyTime = false;
    NoMoreChances = false;
    gameLoseType = 0;
}

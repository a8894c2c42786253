#pragma once
// The restaurant popup of the map: the restaurant's name, the level to play, its progress and totals,
// and the play button that loads the restaurant's level scene.
#include "platform/Component.h"

class PrePlayPopup : public engine::Component {
public:
    static engine::Handle<PrePlayPopup> instance;
    int CurrentRestaurant = 1;
    int CurrentRestaurantLevel = 1;

    void start() override;
    /// Loads the level, or opens the life-refill popup when no life is left.
    void PlayGame();
    void ClosePreplay();
    /// Reads the restaurant and the level to play; a level whose previous level was never won is not
    /// offered: the first level not won yet is played instead.
    void reloadCurrentRestaurantLvls();
    void setPopupTitle();
    void setRestaurantLevelsPercentage();
    void setLevelStatistics();
    void showTotalCoinsAndGems();
    void showServedInfo();

private:
    bool loading_ = false;
};

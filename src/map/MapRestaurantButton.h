#pragma once
// A restaurant on the map as the player sees it: its lock, or the level it plays next. Taps on it are
// handled by its LevelsSet.
#include "platform/Component.h"

class MapRestaurantButton : public engine::Component {
public:
    int restaurant = 1;

    void awake() override;
    void start() override { refresh(); }
    /// Shows the lock on restaurants not unlocked yet and the level to play on the others.
    void refresh();
};

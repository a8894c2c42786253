#pragma once
// A restaurant on the map: a tap selects it and opens its next level, or shows that it is locked.
#include "platform/Component.h"

class MapRestaurantButton : public engine::Component {
public:
    int restaurant = 1;

    void start() override { refresh(); }
    /// Shows the lock on restaurants not unlocked yet and the level to play on the others.
    void refresh();
    bool handlesTap() const override { return true; }
    void onTap() override;
};

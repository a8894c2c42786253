#pragma once
// The skip-level button: freezes the level and opens the skip popup. Restaurants 7 and 8 have no skip.
#include "platform/Component.h"

class SkipLevelBtn : public engine::Component {
public:
    static constexpr int lastRestaurantWithSkip = 6;

    void start() override;
    void onClick();
};

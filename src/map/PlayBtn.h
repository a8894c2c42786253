#pragma once
// The map's play button: the next level as one running number across the restaurants, and the tap
// that opens the restaurant popup for it (or the level list when an earlier restaurant is replayed).
#include "platform/Component.h"

class PlayBtn : public engine::Component {
public:
    engine::Handle<engine::Node> BtnLevelNumber;
    int currentLevel = 1;
    int currentRestaurantNbr = 1;
    int unlockedRestaurantNbr = 1;

    void start() override;
    void startLevel();
};

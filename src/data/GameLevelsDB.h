#pragma once
// The level database of a scene: one live instance, filled from the loaded content.
#include "data/LevelDatabase.h"
#include "platform/Component.h"

#include <vector>

class GameLevelsDB : public engine::Component {
public:
    GameLevelsDB();
    std::vector<RestaurantDB> restaurantDB;

    /// The live instance, or the first one in the scene; null when the scene has none.
    static GameLevelsDB* instance();
    /// The record of level l of restaurant r (both from 1).
    const LevelDB& record(int r, int l) const;

    void awake() override;
    void onEnable() override;

private:
    static engine::Handle<GameLevelsDB> _instance;
};

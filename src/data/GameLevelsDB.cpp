/*
 * Hands out level records through one current component, kept in a static handle. awake and
 * onEnable claim the handle, instance() fills it by a scene search when it is empty, and record()
 * turns numbers counted from 1 into indices.
 */
#include "data/GameLevelsDB.h"

#include "data/Content.h"
#include "platform/World.h"

#include <stdexcept>

engine::Handle<GameLevelsDB> GameLevelsDB::_instance;

GameLevelsDB::GameLevelsDB() : restaurantDB(Content::levels()) {}

GameLevelsDB* GameLevelsDB::instance() {
    if (!_instance && engine::World::hasCurrent()) _instance = engine::World::current().findObjectOfType<GameLevelsDB>();
    return _instance.get();
}

const LevelDB& GameLevelsDB::record(int r, int l) const {
    // The content check guarantees 8 x 25 records; anything else is a programming fault.
    if (r < 1 || r > static_cast<int>(restaurantDB.size()) || l < 1 ||
        l > static_cast<int>(restaurantDB[r - 1].levelDB.size()))
        throw std::out_of_range("no level record for restaurant " + std::to_string(r) + " level " + std::to_string(l));
    return restaurantDB[r - 1].levelDB[l - 1];
}

void GameLevelsDB::awake() {
    // A second component gives way: it destroys its own node and leaves the handle with the first
    // holder.
    if (GameLevelsDB* held = _instance.get(); held && held != this) {
        node()->destroy();
        return;
    }
    _instance = this;
}

void GameLevelsDB::onEnable() {
    if (alive()) _instance = this;
}

/*
 * Hides itself at start beyond the last restaurant with a skip; a press pauses through the level
 * controller before opening the popup, and does nothing without one.
 */
#include "level/end/SkipLevelBtn.h"

#include "level/customers/RestaurantManager.h"
#include "level/end/LevelEnd.h"
#include "platform/World.h"
#include "profile/LevelsSet.h"

void SkipLevelBtn::start() {
    if (LevelsSet::getCurrentRestaurant() > lastRestaurantWithSkip) node()->setActive(false);
}

void SkipLevelBtn::onClick() {
    RestaurantManager* m = RestaurantManager::instance.get();
    if (!m) return;
    m->SkipLevelPauseGame();
    LevelEnd::openPopup(world(), "Game/SkipLevelPopup");
}

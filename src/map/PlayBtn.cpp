/*
 * Labels the map's play button with the next level and chooses which popup a tap opens. At start
 * it reads the player's position once, writes the running number and may offer the next
 * restaurant. A tap reads the position again, so it does not depend on the fields filled at start.
 */
#include "map/PlayBtn.h"

#include "audio/SoundManager.h"
#include "data/GameConstant.h"
#include "platform/Text.h"
#include "platform/World.h"
#include "profile/GlobalFunctions.h"
#include "profile/LevelsSet.h"
#include "profile/PlayGate.h"

#include <algorithm>
#include "platform/Localisation.h"

namespace {
// Does nothing further when the popup cannot be created.
void open(engine::World& w, const char* path) {
    if (engine::Node* popup = w.instantiate(path, w.findWithTag("Canvas"))) popup->setActive(true);
}
} // namespace

void PlayBtn::start() {
    currentRestaurantNbr = LevelsSet::getCurrentRestaurant();
    unlockedRestaurantNbr = std::max(1, GlobalFunctions::getUnlockedRestaurant());
    currentLevel = LevelsSet::getCurrentLevelRestaurant();
    engine::Node* label = BtnLevelNumber.get();
    if (!label) return;
    auto* text = label->getComponent<engine::Text>();
    if (!text) return;
    // A level counts as won once it has any stored result.
    bool currentWon = !LevelsSet::getCurrentLevelRestaurantArray().empty();
    if (currentWon && currentRestaurantNbr < unlockedRestaurantNbr) {
        // Replaying an earlier restaurant whose level is done: the level list is the way in.
        text->text = engine::Localisation::translate("PLAY");
        node()->destroy();
        return;
    }
    // The inverse of the level list's numbering: level 7 of restaurant 3 shows as 7 + 25 * 2 = 57.
    int running = currentLevel + GameConstant::RESTAURANT_MAX_LEVELS_OVERALL * (std::max(1, currentRestaurantNbr) - 1);
    text->text = std::to_string(running);
    // The last level won: offer the next restaurant, but only one that is still locked; an open one
    // must never be sold again.
    if (currentLevel == GameConstant::RESTAURANT_MAX_LEVELS_OVERALL && currentWon &&
        currentRestaurantNbr >= unlockedRestaurantNbr && unlockedRestaurantNbr < GameConstant::RestaurantsNumber)
        open(world(), "Game/UnlockRestaurant");
}

void PlayBtn::startLevel() {
    if (SoundManager* s = SoundManager::instance()) s->SoundButtonClick();
    int r = LevelsSet::getCurrentRestaurant();
    int unlocked = std::max(1, GlobalFunctions::getUnlockedRestaurant());
    // An unwon level, or any level of the newest open restaurant, goes straight to the pre-play
    // popup. A won level in an earlier restaurant leads to the level list instead.
    if (LevelsSet::getCurrentLevelRestaurantArray().empty() || r >= unlocked) {
        if (PlayGate::blocked()) return;
        // Stored before the popup opens, because the popup reads its level from there.
        LevelsSet::SetCurrentRestaurantLevel(LevelsSet::getCurrentLevelRestaurant());
        open(world(), "Game/PrePlay");
        return;
    }
    open(world(), "Game/Levels");
}

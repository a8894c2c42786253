#include "map/MapRestaurantButton.h"

#include "audio/SoundManager.h"
#include "data/GameConstant.h"
#include "platform/ProfileStore.h"
#include "platform/Text.h"
#include "platform/World.h"
#include "profile/GlobalFunctions.h"
#include "profile/LevelsSet.h"

using engine::Prefs;

namespace {
/// The first level of restaurant r not won yet (the last one when all are won).
int nextLevel(int r) {
    for (int l = 1; l <= GameConstant::RESTAURANT_MAX_LEVELS_OVERALL; ++l)
        if (Prefs::GetIntArray("Restaurant" + std::to_string(r) + "_level_" + std::to_string(l)).empty()) return l;
    return GameConstant::RESTAURANT_MAX_LEVELS_OVERALL;
}
} // namespace

void MapRestaurantButton::refresh() {
    bool open = GlobalFunctions::getUnlockedRestaurant() >= restaurant;
    if (engine::Node* lock = node()->find("Lock")) lock->setActive(!open);
    if (engine::Node* label = node()->find("LevelLabel")) {
        label->setActive(open);
        if (auto* t = label->getComponent<engine::Text>()) t->text = "Level " + std::to_string(nextLevel(restaurant));
    }
}

void MapRestaurantButton::onTap() {
    if (SoundManager* s = SoundManager::instance()) s->SoundButtonClick();
    if (GlobalFunctions::isLoadingScene) return;
    Prefs::SetInt("TemporaryCurrentRestaurant", restaurant);
    Prefs::Save();
    if (GlobalFunctions::getUnlockedRestaurant() < restaurant) {
        engine::World& w = world();
        if (engine::Node* popup = w.instantiate("Game/UnlockRestaurant", w.findWithTag("Canvas"))) popup->setActive(true);
        return;
    }
    if (!Prefs::HasKey("AlreadyStarted")) {
        // A new player goes straight into the first level.
        Prefs::SetInt("currentRestaurant", restaurant);
        LevelsSet::SetCurrentRestaurantLevel(1);
        if (engine::Node* first = world().find("Canvas/InitialLoading")) first->setActive(true);
        return;
    }
    int level = nextLevel(restaurant);
    if (LevelsSet::getCurrentRestaurant() == restaurant && Prefs::HasKey("currentRestaurantLevel"))
        level = LevelsSet::getCurrentLevelRestaurant();
    Prefs::SetInt("currentRestaurant", restaurant);
    LevelsSet::SetCurrentRestaurantLevel(level);
    world().setTimeScale(1);
    startRoutine(GlobalFunctions::LoadNewScene("Restaurant" + std::to_string(restaurant)));
}

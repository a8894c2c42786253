/*
 * Decides what each level button shows and where a tap on it leads. A button works out its level
 * within the restaurant from its object name, then reads the stored results of that level and the
 * one before it to pick its state. A tap stores the restaurant, then the level, and opens the next
 * popup in place of the list. The list itself shows one restaurant page at a time, starting with
 * the selected one.
 */
#include "map/LevelSelect.h"

#include "audio/SoundManager.h"
#include "data/GameConstant.h"
#include "level/end/LevelEnd.h"
#include "platform/Animator.h"
#include "platform/ProfileStore.h"
#include "platform/Services.h"
#include "platform/World.h"
#include "profile/GlobalFunctions.h"
#include "profile/LevelsSet.h"
#include "profile/PlayGate.h"

#include <algorithm>

using engine::Prefs;

namespace {
// At least 1, so the first restaurant counts as open even when the profile holds 0.
int unlockedRestaurant() { return std::max(1, GlobalFunctions::getUnlockedRestaurant()); }

void setShown(engine::Node* root, const std::string& path, bool on) {
    if (engine::Node* n = root->find(path)) n->setActive(on);
}

/// The level list that holds n, if any.
engine::Node* listOf(engine::Node* n) {
    while (n && !n->getComponent<LevelsController>()) n = n->parent();
    return n;
}

/// Opens path in place of the list holding from: closing it returns to the list.
void open(engine::Node* from, const char* path) {
    LevelEnd::openPopupInsteadOf(from->world(), path, listOf(from));
}
} // namespace

void LevelSelect::start() {
    const int perRestaurant = GameConstant::RESTAURANT_MAX_LEVELS_OVERALL;
    currentRestaurant = std::max(1, currentRestaurant);
    int n = LevelsSet::restaurantNumberOf(node()->name);
    // The name counts levels across restaurants: 57 in restaurant 3 is 57 - 25 * 2 = level 7.
    LevelNbr = currentRestaurant == 1 ? n : n - perRestaurant * (currentRestaurant - 1);
    UnlockedRestaurantNbr = unlockedRestaurant();
    std::string stem = "Restaurant" + std::to_string(currentRestaurant) + "_level_";
    currentLevel = stem + std::to_string(LevelNbr);
    previousLevel = stem + std::to_string(LevelNbr - 1);

    bool open = currentRestaurant <= UnlockedRestaurantNbr;
    std::vector<int> result = Prefs::GetIntArray(currentLevel);
    // A stored result wins over the restaurant's lock, so this test comes first. Stars sit in the
    // second entry, clamped to 0..3; a result with a single entry shows none.
    if (!result.empty()) {
        int stars = result.size() > 1 ? std::clamp(result[1], 0, 3) : 0;
        for (int i = 1; i <= stars; ++i) setShown(node(), "stars/star" + std::to_string(i), true);
        state_ = State::Starred;
    } else if (LevelNbr == 1 && open) {
        setShown(node(), "levelLocker", false);
        setShown(node(), "LevelShine", true);
        // Level 1 has no level before it whose result could open it, so it needs this case of its
        // own.
        state_ = State::Highlighted;
    } else if (!Prefs::GetIntArray(previousLevel).empty() && open) {
        state_ = State::Playable;
    } else {
        setShown(node(), "levelLocker", true);
        setShown(node(), "leveltext", false);
        state_ = State::Locked;
    }
}

void LevelSelect::startLevel() {
    if (SoundManager* s = SoundManager::instance()) s->SoundButtonClick();
    engine::Node* locker = node()->find("levelLocker");
    // The locker's visibility decides, not state_; a button without a locker node counts as
    // unlocked.
    if (locker && locker->activeSelf()) return;
    if (PlayGate::blocked()) return; // a restaurant popup is already open over the list
    if (engine::Services::lives().lives() <= 0) {
        open(node(), "Game/LifeRefillMap");
        return;
    }
    // The restaurant first: the level is stored under the selected restaurant.
    Prefs::SetInt("currentRestaurant", currentRestaurant);
    LevelsSet::SetCurrentRestaurantLevel(LevelNbr);
    open(node(), "Game/PrePlay");
}

void SetPlayBtn::start() {
    if (auto* a = node()->getComponent<engine::Animator>()) a->setEnabled(true);
    // With 2 restaurants unlocked, button 3 is locked (2 < 3) and button 2 is not.
    bool locked = unlockedRestaurant() < LevelsSet::restaurantNumberOf(node()->name);
    if (engine::Node* off = BtnOff.get()) off->setActive(locked);
    if (engine::Node* on = BtnOn.get()) on->setActive(!locked);
}

void LevelsController::start() {
    // Clamped so that a stored number outside the range still opens on an existing restaurant's
    // page.
    showRestaurant(std::clamp(LevelsSet::getCurrentRestaurant(), 1, GameConstant::RestaurantsNumber));
}

void LevelsController::showRestaurant(int r) {
    shownRestaurant = r;
    if (engine::Node* pages = node()->find("Panel/Pages"))
        for (auto& page : pages->children()) page->setActive(page->name == "Restaurant" + std::to_string(r));
}

void LevelsController::closeLevelPopup() {
    if (SoundManager* s = SoundManager::instance()) s->SoundButtonClick();
    node()->destroy();
}

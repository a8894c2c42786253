/*
 * Shows the selected restaurant's progress before a level and starts that level. Opening first
 * settles which restaurant and level are meant, then turns the profile's counters into texts and
 * into target shares between 0 and 1. Each frame moves the bars a step closer to those targets, so
 * they fill up from their current amount. The buttons lead on to the kitchen popup, the interior
 * scene or the restaurant scene, and the two scene loads share one flag so that only one can
 * start.
 */
#include "map/PrePlayPopup.h"

#include "audio/SoundManager.h"
#include "data/GameConstant.h"
#include "level/end/LevelEnd.h"
#include "platform/Image.h"
#include "platform/Log.h"
#include "platform/ProfileStore.h"
#include "platform/Services.h"
#include "platform/Slider.h"
#include "platform/Text.h"
#include "platform/World.h"
#include "profile/GlobalFunctions.h"
#include "profile/LevelsSet.h"
#include "profile/PlayGate.h"

#include <algorithm>
#include "platform/Localisation.h"

using engine::Prefs;

// Points to the popup started last.
engine::Handle<PrePlayPopup> PrePlayPopup::instance;

namespace {
// Any stored result counts, whatever its stars.
bool won(int r, int l) {
    return !Prefs::GetIntArray("Restaurant" + std::to_string(r) + "_level_" + std::to_string(l)).empty();
}

// Always within 0..1: 30 of 25 gives 1, and a total of 0 gives 0 instead of a division by zero.
float fraction(int done, int max) { return max > 0 ? std::clamp(done / static_cast<float>(max), 0.f, 1.f) : 0.f; }

// Null when the node or its image is missing, so callers skip that bar and a layout may leave it
// out.
engine::Image* imageAt(engine::Node* root, const std::string& path) {
    engine::Node* n = root->find(path);
    return n ? n->getComponent<engine::Image>() : nullptr;
}

engine::Slider* sliderAt(engine::Node* root, const std::string& path) {
    engine::Node* n = root->find(path);
    return n ? n->getComponent<engine::Slider>() : nullptr;
}

/// Grows a shown amount towards its target by step, never past it.
float towards(float shown, float target, float step) { return shown < target ? std::min(target, shown + step) : shown; }

// Maps restaurants 1..8 to table slots 0..7 and pulls anything else to the nearest end: 0 gives
// slot 0, 9 gives slot 7.
int restaurantIndex(int r) { return std::clamp(r, 1, 8) - 1; }

// The order must match the bonus array in update(), which pairs the two by index.
const char* const kBonusSliders[] = {"BoostDishPriceSlider", "BoostCookingTimeSlider", "TipsIncreaseSlider",
                                     "ClientsWaitingTimeSlider"};
} // namespace

// The order matters: reloadCurrentRestaurantLvls sets CurrentRestaurant, which the steps after it
// read, and getCurrentInteriorLevels must come before setBoostUpgradesPercentage, which divides
// those levels.
void PrePlayPopup::start() {
    instance = this;
    PlayGate::setPrePlay(this);
    reloadCurrentRestaurantLvls();
    setPopupTitle();
    setKitchenUpgradesPercentage();
    setRestaurantLevelsPercentage();
    setInteriorPercentage();
    getCurrentInteriorLevels();
    setBoostUpgradesPercentage();
    setLevelStatistics();
    showTotalCoinsAndGems();
    showServedInfo();
    showButtons();
}

void PrePlayPopup::update() {
    const float dt = world().time().deltaTime;
    struct Bar {
        const char* path;
        float target, speed;
    };
    // Speed is in shares per second, independent of frame rate: at 0.5 an empty bar reaches a
    // target of 0.6 in 1.2 seconds. A bar already past its target stays where it is.
    for (const Bar& b : {Bar{"Panel/KitchenUpgradesLoader/Fill", kitchenUpgradePercentage, 0.5f},
                         Bar{"Panel/interiorUpgradesLoader/Fill", interiorUpgradePercentage, 0.5f},
                         Bar{"Panel/RestaurantLoader/Fill", RestaurantLevelsPercentage, 0.55f}})
        if (engine::Image* img = imageAt(node(), b.path)) img->fillAmount = towards(img->fillAmount, b.target, dt * b.speed);
    const float bonus[] = {DishPricePercentage, CookingTimePercentage, TipsIncreasePercentage, ClientsWaitingPercentage};
    for (int i = 0; i < 4; ++i)
        if (engine::Slider* s = sliderAt(node(), std::string("Panel/Bonuses/") + kBonusSliders[i] + "/Slider"))
            s->setValue(towards(s->value(), bonus[i], dt * 0.7f), false);
}

// Rounds down, so 100% appears only when everything is done: 7 of 9 is 0.777 and reads "77%". A
// count above the total also reads "100%".
std::string PrePlayPopup::percentText(int done, int max) {
    if (done <= 0) return "0%";
    return std::to_string(static_cast<int>(fraction(done, max) * 100)) + "%";
}

namespace {
/// The share of a restaurant's upgrades bought, from its counter "RESTAURANT_<r>_<kind>" against its total,
/// shown as a whole percent on the bar at path.
float upgradeShare(engine::Node* popup, int r, const char* kind, const std::array<int, 8>& totals,
                   const char* path) {
    // The key takes the restaurant number as it is, while the total comes from the clamped slot.
    int done = Prefs::GetInt("RESTAURANT_" + std::to_string(r) + "_" + kind);
    int max = totals[static_cast<size_t>(restaurantIndex(r))];
    // The text shows the final value at once; only the bar, fed by the returned share, grows over
    // time.
    engine::setTextAt(popup, path, PrePlayPopup::percentText(done, max));
    return fraction(done, max);
}
} // namespace

void PrePlayPopup::setKitchenUpgradesPercentage() {
    kitchenUpgradePercentage = upgradeShare(node(), CurrentRestaurant, "MAX_KITCHEN_UPGRADES",
                                            GameConstant::RESTAURANT_MAX_KITCHEN_UPGRADES,
                                            "Panel/KitchenUpgradesLoader/Percentage");
}

void PrePlayPopup::setInteriorPercentage() {
    interiorUpgradePercentage = upgradeShare(node(), CurrentRestaurant, "MAX_INTERIOR_UPGRADES",
                                             GameConstant::RESTAURANT_MAX_INTERIOR_UPGRADES,
                                             "Panel/interiorUpgradesLoader/Percentage");
}

// One stored level per item and restaurant, under keys such as "Tables_2".
void PrePlayPopup::getCurrentInteriorLevels() {
    const std::string r = std::to_string(CurrentRestaurant);
    AquariumLvl = Prefs::GetInt("Aquarium_" + r);
    TablesLvl = Prefs::GetInt("Tables_" + r);
    TVLvl = Prefs::GetInt("TV_" + r);
    PlantsLvl = Prefs::GetInt("Plants_" + r);
}

void PrePlayPopup::setBoostUpgradesPercentage() {
    // Each interior item has three levels above none.
    DishPricePercentage = fraction(AquariumLvl, 3);
    // Level 2 of 3 fills two thirds of the slider; a level above 3 still gives a full one.
    CookingTimePercentage = fraction(TablesLvl, 3);
    TipsIncreasePercentage = fraction(TVLvl, 3);
    ClientsWaitingPercentage = fraction(PlantsLvl, 3);
}

void PrePlayPopup::showButtons() {
    // A restaurant not unlocked yet can be looked at, but its play and upgrade buttons are hidden.
    const bool open = GlobalFunctions::getUnlockedRestaurant() >= CurrentRestaurant;
    for (const char* name : {"PlayBtn", "upgradeKitchenBtn", "upgradeInteriorBtn", "upgradeKitchenBtnShine",
                             "upgradeInteriorBtnShine"})
        if (engine::Node* n = node()->find(std::string("Panel/") + name)) n->setActive(open);
}

void PrePlayPopup::openKitchenUpgrades() {
    if (SoundManager* s = SoundManager::instance()) s->SoundButtonClick();
    engine::World& w = world();
    // Checked before the swap, so that this popup is not put away for a screen that cannot open.
    if (!w.hasTemplate("Game/KitchenUpgrades")) {
        engine::Log::write("Game/KitchenUpgrades is not available");
        return;
    }
    // In this popup's place: closing the kitchen screen brings the popup back.
    LevelEnd::openPopupInsteadOf(w, "Game/KitchenUpgrades", node());
}

void PrePlayPopup::loadInteriorUpgradeScene() {
    if (SoundManager* s = SoundManager::instance()) s->SoundButtonClick();
    // Also set by PlayGame, so an upgrade tap cannot start a second load while the level is
    // loading.
    if (loading_) return;
    if (!world().hasScene("InteriorUpgrade")) {
        engine::Log::write("InteriorUpgrade is not available");
        return;
    }
    // Set only after the scene check; a failed check leaves the buttons usable.
    loading_ = true;
    startRoutine(GlobalFunctions::LoadNewScene("InteriorUpgrade"));
}

void PrePlayPopup::reloadCurrentRestaurantLvls() {
    CurrentRestaurant = LevelsSet::getCurrentRestaurant();
    // A stored level outside the range is pulled back into it before its predecessor is looked up.
    int level = std::clamp(LevelsSet::getCurrentLevelRestaurant(), 1, GameConstant::RESTAURANT_MAX_LEVELS_OVERALL);
    // A level can be played only when the one before it is won. If level 6 is stored but 5 is not
    // won, the search restarts at 1 and stops at the first unwon level: with 1 and 2 won that is
    // 3. A won level whose predecessor is won too is kept, so replays work.
    if (level > 1 && !won(CurrentRestaurant, level - 1)) {
        level = 1;
        while (level < GameConstant::RESTAURANT_MAX_LEVELS_OVERALL && won(CurrentRestaurant, level)) ++level;
    }
    // Written back only on a change, so that the profile and this popup agree on the level.
    if (level != LevelsSet::getCurrentLevelRestaurant()) LevelsSet::SetCurrentRestaurantLevel(level);
    CurrentRestaurantLevel = level;
}

void PrePlayPopup::setPopupTitle() {
    // The name table is read through the same 1..8 clamp as the totals, so an odd restaurant
    // number cannot index outside it.
    engine::setTextAt(node(), "Panel/Title",
                      engine::Localisation::translate(
                          GameConstant::RESTAURANT_NAME[static_cast<size_t>(std::clamp(CurrentRestaurant, 1, 8) - 1)]));
    engine::setTextAt(node(), "Panel/LevelText",
                      engine::Localisation::format("LevelLabelUpper", {std::to_string(CurrentRestaurantLevel)}, "LEVEL {n}"));
}

// Counts completed levels, not stars, against this restaurant's own total.
void PrePlayPopup::setRestaurantLevelsPercentage() {
    int done = LevelsSet::getNbrCompletedLevelsPerRestaurant();
    int max = GameConstant::RESTAURANT_MAX_LEVELS[static_cast<size_t>(restaurantIndex(CurrentRestaurant))];
    RestaurantLevelsPercentage = fraction(done, max);
    engine::setTextAt(node(), "Panel/RestaurantLoader/Percentage", percentText(done, max));
}

void PrePlayPopup::setLevelStatistics() {
    const int max = GameConstant::RESTAURANT_MAX_LEVELS[static_cast<size_t>(restaurantIndex(CurrentRestaurant))];
    struct Stat {
        const char* panel;
        int count;
    };
    // All four bars are measured against the same level total, so their lengths can be compared.
    // They are set at once, without the gradual fill of update().
    for (const Stat& s : {Stat{"nbrCompletedLevels", LevelsSet::getNbrCompletedLevelsPerRestaurant()},
                          Stat{"nbr3StarsLevels", LevelsSet::getStarsNbrLevels(3)},
                          Stat{"nbr2StarsLevels", LevelsSet::getStarsNbrLevels(2)},
                          Stat{"nbr1StarsLevels", LevelsSet::getStarsNbrLevels(1)}}) {
        const std::string at = std::string("Panel/Statistics/") + s.panel;
        engine::setTextAt(node(), at + "/LvlNumber", std::to_string(s.count));
        if (engine::Image* fill = imageAt(node(), at + "/Fill")) fill->fillAmount = fraction(s.count, max);
    }
}

void PrePlayPopup::showTotalCoinsAndGems() {
    engine::setTextAt(node(), "Panel/totalCoins", GlobalFunctions::FormatAmount(GlobalFunctions::getTotalCoinsPerRestaurant()));
    engine::setTextAt(node(), "Panel/totalGems", GlobalFunctions::FormatAmount(GlobalFunctions::getTotalGemsPerRestaurant()));
}

void PrePlayPopup::showServedInfo() {
    engine::setTextAt(node(), "Panel/totalCustomerServed", std::to_string(LevelsSet::getTotalCustomersServed()));
    engine::setTextAt(node(), "Panel/totalDishServed", std::to_string(LevelsSet::getTotalDishesServed()));
}

void PrePlayPopup::PlayGame() {
    if (SoundManager* s = SoundManager::instance()) s->Sound_ButtonPlay();
    if (loading_) return;
    engine::World& w = world();
    // Lives are checked before loading_ is set, so the popup can still start the level once it is
    // back from the refill.
    if (engine::Services::lives().lives() <= 0) {
        LevelEnd::openPopupInsteadOf(w, "Game/LifeRefillMap", node());
        return;
    }
    loading_ = true;
    // Keeps a slowed or stopped clock from carrying over into the restaurant.
    w.setTimeScale(1);
    // The scene is named after the restaurant, such as "Restaurant3"; the level is not passed
    // along, having been stored by reloadCurrentRestaurantLvls when needed.
    startRoutine(GlobalFunctions::LoadNewScene("Restaurant" + std::to_string(CurrentRestaurant)));
}

void PrePlayPopup::ClosePreplay() {
    if (SoundManager* s = SoundManager::instance()) s->SoundButtonClick();
    // When the popup was opened in place of the level list, its closing brings the list back.
    node()->destroy();
}

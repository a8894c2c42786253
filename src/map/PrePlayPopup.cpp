#include "map/PrePlayPopup.h"

#include "audio/SoundManager.h"
#include "data/GameConstant.h"
#include "platform/Image.h"
#include "platform/ProfileStore.h"
#include "platform/Services.h"
#include "platform/Text.h"
#include "platform/World.h"
#include "profile/GlobalFunctions.h"
#include "profile/LevelsSet.h"
#include "profile/PlayGate.h"

#include <algorithm>

using engine::Prefs;

engine::Handle<PrePlayPopup> PrePlayPopup::instance;

namespace {
bool won(int r, int l) {
    return !Prefs::GetIntArray("Restaurant" + std::to_string(r) + "_level_" + std::to_string(l)).empty();
}
} // namespace

void PrePlayPopup::start() {
    instance = this;
    PlayGate::setPrePlay(this);
    reloadCurrentRestaurantLvls();
    setPopupTitle();
    setRestaurantLevelsPercentage();
    setLevelStatistics();
    showTotalCoinsAndGems();
    showServedInfo();
}

void PrePlayPopup::reloadCurrentRestaurantLvls() {
    CurrentRestaurant = LevelsSet::getCurrentRestaurant();
    int level = std::clamp(LevelsSet::getCurrentLevelRestaurant(), 1, GameConstant::RESTAURANT_MAX_LEVELS_OVERALL);
    if (level > 1 && !won(CurrentRestaurant, level - 1)) {
        level = 1;
        while (level < GameConstant::RESTAURANT_MAX_LEVELS_OVERALL && won(CurrentRestaurant, level)) ++level;
    }
    if (level != LevelsSet::getCurrentLevelRestaurant()) LevelsSet::SetCurrentRestaurantLevel(level);
    CurrentRestaurantLevel = level;
}

void PrePlayPopup::setPopupTitle() {
    engine::setTextAt(node(), "Panel/Title",
                      GameConstant::RESTAURANT_NAME[static_cast<size_t>(std::clamp(CurrentRestaurant, 1, 8) - 1)]);
    engine::setTextAt(node(), "Panel/LevelText", "LEVEL " + std::to_string(CurrentRestaurantLevel));
}

void PrePlayPopup::setRestaurantLevelsPercentage() {
    float share = LevelsSet::getNbrCompletedLevelsPerRestaurant() /
                  static_cast<float>(GameConstant::RESTAURANT_MAX_LEVELS_OVERALL);
    if (engine::Node* bar = node()->find("Panel/RestaurantLoader/Fill"))
        if (auto* img = bar->getComponent<engine::Image>()) img->fillAmount = std::clamp(share, 0.f, 1.f);
    engine::setTextAt(node(), "Panel/RestaurantLoader/Percentage",
                      std::to_string(static_cast<int>(share * 100 + 0.5f)) + "%");
}

void PrePlayPopup::setLevelStatistics() {
    for (int n = 1; n <= 3; ++n)
        engine::setTextAt(node(), "Panel/Stars" + std::to_string(n) + "/LvlNumber",
                          std::to_string(LevelsSet::getStarsNbrLevels(n)));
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
    if (engine::Services::lives().lives() <= 0) {
        if (engine::Node* refill = w.instantiate("Game/LifeRefillMap", w.findWithTag("Canvas"))) refill->setActive(true);
        return;
    }
    loading_ = true;
    w.setTimeScale(1);
    startRoutine(GlobalFunctions::LoadNewScene("Restaurant" + std::to_string(CurrentRestaurant)));
}

void PrePlayPopup::ClosePreplay() {
    if (SoundManager* s = SoundManager::instance()) s->SoundButtonClick();
    node()->destroy();
}

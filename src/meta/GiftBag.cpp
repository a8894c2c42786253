#include "meta/GiftBag.h"

#include "data/GameConstant.h"
#include "meta/GiftRewardPopup.h"
#include "meta/RewardPayment.h"
#include "platform/Localisation.h"
#include "platform/ProfileStore.h"
#include "platform/Text.h"
#include "platform/World.h"
#include "profile/LevelsSet.h"

std::string GiftBag::flagKey() const {
    return "RewardedGift_" + std::to_string(RestaurantNbrToFinish) + "_" + std::to_string(LevelToFinish);
}

bool GiftBag::targetPassed() const {
    return currentRestaurant > RestaurantNbrToFinish ||
           (currentRestaurant == RestaurantNbrToFinish && currentLevel > LevelToFinish);
}

int GiftBag::overallLevel() const {
    return LevelToFinish + GameConstant::RESTAURANT_MAX_LEVELS_OVERALL * (RestaurantNbrToFinish - 1);
}

void GiftBag::start() {
    currentRestaurant = LevelsSet::getCurrentRestaurant();
    currentLevel = LevelsSet::getCurrentLevelRestaurant();
    if (engine::Prefs::HasKey(flagKey())) {
        node()->setActive(false);
        return;
    }
    checkIfGiftAvailable();
}

void GiftBag::checkIfGiftAvailable() {
    if (!targetPassed() || engine::Prefs::HasKey(flagKey())) return;
    const std::string key = flagKey();
    rewards::pay(RewardedCoins, RewardedGems, [&] { engine::Prefs::SetInt(key, 1); });
    paid_ = true;
}

void GiftBag::update() {
    if (!paid_) return;
    engine::World& w = world();
    // Bags due together have all paid; their popups come one at a time, each once the last is closed.
    if (GiftRewardPopup* open = w.findObjectOfType<GiftRewardPopup>(); open && open->node()->alive()) return;
    paid_ = false;
    if (engine::Node* popup = w.instantiate("Game/GiftRewardPopup", w.findWithTag("Canvas"))) {
        popup->setActive(true);
        engine::setTextAt(popup, "Panel/LevelFinished",
                          engine::Localisation::translate("GiftLevel") + " " +
                              std::to_string(overallLevel()));
        if (auto* gift = popup->getComponent<GiftRewardPopup>())
            gift->changeGemsCoins(RewardedGems, RewardedCoins);
    }
    node()->destroy();
}

void GiftBag::checkIfGiftAvailableOnClick() {
    rewards::click();
    currentRestaurant = LevelsSet::getCurrentRestaurant();
    currentLevel = LevelsSet::getCurrentLevelRestaurant();
    if (targetPassed()) {
        checkIfGiftAvailable();
        return;
    }
    engine::World& w = world();
    if (engine::Node* hint = w.instantiate("Game/FinishLevelPopupReward", w.findWithTag("Canvas"))) {
        hint->setActive(true);
        engine::setTextAt(hint, "Panel/Message",
                          engine::Localisation::translate("GiftFinishLevel") + " " +
                              std::to_string(overallLevel()));
    }
}

/*
 * Hands out the gift tied to one level. On start the bag reads the player's progress and, if the
 * level was passed, queues handOut among the arrival popups; when its turn comes, handOut pays,
 * shows the popup and destroys the bag. A tap reads progress again and either takes the same path
 * or opens a hint naming the level to win. Two guards prevent a double gift: queued_ within the
 * life of this bag, and the stored flag across visits.
 */
#include "meta/GiftBag.h"

#include "data/GameConstant.h"
#include "meta/ArrivalPopups.h"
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

// Works on the two cached fields, so they must be read from LevelsSet first, as start and the tap
// do. With T = 2 and L = 5, restaurant 2 at level 5 is not enough, while level 6 there or level 1
// of restaurant 3 is.
bool GiftBag::targetPassed() const {
    return currentRestaurant > RestaurantNbrToFinish ||
           (currentRestaurant == RestaurantNbrToFinish && currentLevel > LevelToFinish);
}

// With T = 2 and L = 5 and 25 levels per restaurant, this gives 5 + 25 x 1 = 30.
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
    // Both start and the tap come through here; queued_ is never cleared, so tapping while the
    // gift waits its turn adds no second entry.
    if (!targetPassed() || engine::Prefs::HasKey(flagKey()) || queued_) return;
    queued_ = true;
    engine::Handle<GiftBag> self(this);
    ArrivalPopups::enqueue(world(), ArrivalPopups::GiftBag, [self] {
        GiftBag* b = self.get();
        return b && b->handOut();
    });
}

bool GiftBag::handOut() {
    const std::string key = flagKey();
    // Paid as its popup opens, with its flag in one commit: a game closed while it waited pays it next time.
    if (engine::Prefs::HasKey(key)) return false;
    rewards::pay(RewardedCoins, RewardedGems, [&] { engine::Prefs::SetInt(key, 1); });
    engine::World& w = world();
    engine::Node* popup = w.instantiate("Game/GiftRewardPopup", w.findWithTag("Canvas"));
    if (popup) {
        popup->setActive(true);
        engine::setTextAt(popup, "Panel/LevelFinished",
                          engine::Localisation::translate("GiftLevel") + " " +
                              std::to_string(overallLevel()));
        if (auto* gift = popup->getComponent<GiftRewardPopup>())
            gift->changeGemsCoins(RewardedGems, RewardedCoins);
    }
    // The bag goes whether or not the popup could be made, as the gift is paid by now. The result
    // only tells the queue whether a popup is up.
    node()->destroy();
    return popup != nullptr;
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

/*
 * Offers a locked restaurant for gems or watched adverts and confirms the opening in a second
 * popup. start settles which restaurant is offered, and both ways of paying test offerable again
 * before storing anything. Both end in GlobalFunctions::UnlockRestaurantAndMoveTo and, when it
 * succeeds, in opened, which replaces the offer with the confirmation. The confirmation reads the
 * restaurant back from the profile and can lead on to the popup named in PopupToShow.
 */
#include "map/UnlockRestaurant.h"

#include "audio/SoundManager.h"
#include "data/GameConstant.h"
#include "level/kitchen/TutorialController.h"
#include "map/PrePlayPopup.h"
#include "platform/Image.h"
#include "platform/ProfileStore.h"
#include "platform/Text.h"
#include "platform/World.h"
#include "profile/GlobalFunctions.h"
#include "profile/LevelsSet.h"
#include "services/AdsManager.h"

#include <algorithm>
#include "platform/Localisation.h"

using engine::Prefs;

namespace {

void click() {
    if (SoundManager* s = SoundManager::instance()) s->SoundButtonClick();
}

// Turns a restaurant number into a table index, clamped to the table: 1 gives 0, and so does 0,
// while a number too high gives the last row.
size_t row(int r) { return static_cast<size_t>(std::clamp(r, 1, GameConstant::RestaurantsNumber) - 1); }

// Without a LevelsSet the stored number is read directly, and 0 is taken as restaurant 1.
int temporaryRestaurant() {
    if (LevelsSet* l = LevelsSet::instance.get()) return l->getTemporaryCurrentRestaurant();
    int r = Prefs::GetInt("TemporaryCurrentRestaurant");
    return r == 0 ? 1 : r;
}

void openOnCanvas(engine::World& w, const std::string& path) {
    if (engine::Node* n = w.instantiate(path, w.findWithTag("Canvas"))) n->setActive(true);
}

void setShown(engine::Node* root, const std::string& path, bool shown) {
    if (engine::Node* n = root->find(path)) n->setActive(shown);
}

} // namespace

// Counts a full set of levels for each restaurant before the last unlocked one. If a restaurant
// had 40 levels, level 7 with two restaurants unlocked would give 47.
int UnlockRestaurant::overallProgress() {
    return LevelsSet::getCurrentLevelRestaurant() +
           GameConstant::RESTAURANT_MAX_LEVELS_OVERALL * (GlobalFunctions::getUnlockedRestaurant() - 1);
}

// Asked again at each payment, since the restaurant may have been opened after the popup was
// filled in, for instance while an advert played.
bool UnlockRestaurant::offerable() const {
    return currentRestaurant > GlobalFunctions::getUnlockedRestaurant() &&
           currentRestaurant <= GameConstant::RestaurantsNumber;
}

void UnlockRestaurant::start() {
    currentSceneName = world().sceneName();
    currentRestaurant = temporaryRestaurant();
    // Asked for an open restaurant (the play button after a restaurant's last level), the popup offers
    // the first one still locked: an open restaurant is never sold again.
    const int unlocked = GlobalFunctions::getUnlockedRestaurant();
    // With 3 unlocked, a request for 2 becomes 4. With all of them unlocked the request stands,
    // and offerable then hides both purchase buttons.
    if (currentRestaurant <= unlocked && unlocked < GameConstant::RestaurantsNumber) currentRestaurant = unlocked + 1;
    // Column 0 is the level target and column 1 the price in gems.
    const auto& price = GameConstant::RestaurantUnlockPrice[row(currentRestaurant)];
    showAds();
    engine::setTextAt(node(), "Panel/OpenNewRestaurantBtn/GemsCostTxt", std::to_string(price[1]));
    engine::setTextAt(node(), "Panel/finishLevelBtn/LevelsCost",
                      std::to_string(overallProgress()) + "/" + std::to_string(price[0]));
    engine::setTextAt(node(), "Panel/Title", engine::Localisation::translate(GameConstant::RESTAURANT_NAME[row(currentRestaurant)]));
    engine::setTextAt(node(), "Panel/Message", "");
    bool sell = offerable();
    setShown(node(), "Panel/adsToWatchBtn", sell);
    setShown(node(), "Panel/OpenNewRestaurantBtn", sell);
    showRestaurantImage();
}

void UnlockRestaurant::showAds() {
    // The field holds the adverts already watched, so the label needs the difference: 5 needed and
    // 2 watched shows 3.
    AdsLeftToWatch = Prefs::GetInt(adsKey(currentRestaurant));
    int needed = GameConstant::ADS_TO_WATCH_TO_UNLOCK_REST[row(currentRestaurant)];
    if (AdsLeftToWatch < needed)
        engine::setTextAt(node(), "Panel/adsToWatchBtn/AdsLeftToWatchTxt", std::to_string(needed - AdsLeftToWatch));
}

void UnlockRestaurant::showRestaurantImage() {
    // The list of pictures starts with restaurant 2 on the map; restaurant 1 keeps the authored one.
    if (currentSceneName == "Map" && currentRestaurant < 2) return;
    engine::Node* n = node()->find("Panel/RestaurantImage");
    if (auto* img = n ? n->getComponent<engine::Image>() : nullptr)
        img->picture = "Map/Restaurant" + std::to_string(std::clamp(currentRestaurant, 1, GameConstant::RestaurantsNumber));
}

void UnlockRestaurant::AdsWatch() {
    click();
    if (!offerable()) return;
    // Set once an advert has started and cleared by its callback, so taps in between do not start
    // another.
    if (waiting_) return;
    AdsManager* ads = AdsManager::instance();
    // An advert counts once watched to its end; a closed one counts nothing and says so.
    const bool shown = ads && ads->showRewardedAdvert(this, [this](bool completed) {
        // Cleared first, because advertWatched can end in opened, which destroys this popup's
        // node.
        waiting_ = false;
        if (!completed) {
            engine::setTextAt(node(), "Panel/Message", engine::Localisation::translate("VideoRewardNotWatched"));
            return;
        }
        advertWatched();
    });
    // No advert started, so waiting_ stays false and the player can try again.
    if (!shown) {
        engine::setTextAt(node(), "Panel/Message", engine::Localisation::format("UnlockNoVideo", {}, "No video ready, try again later"));
        showAds();
        return;
    }
    waiting_ = true;
}

void UnlockRestaurant::advertWatched() {
    if (!offerable()) return;
    // Each restaurant has its own count. With 3 needed and 1 stored, this advert makes 2 and the
    // popup stays; the next makes 3 and unlocks.
    int watched = Prefs::GetInt(adsKey(currentRestaurant)) + 1;
    Prefs::SetInt(adsKey(currentRestaurant), watched);
    if (watched < GameConstant::ADS_TO_WATCH_TO_UNLOCK_REST[row(currentRestaurant)]) {
        Prefs::Save();
        showAds();
        return;
    }
    // The last advert and the unlock are stored together.
    if (GlobalFunctions::UnlockRestaurantAndMoveTo(currentRestaurant)) opened();
}

void UnlockRestaurant::UnlockWithGems() {
    click();
    if (!offerable()) return;
    int price = GameConstant::RestaurantUnlockPrice[row(currentRestaurant)][1];
    if (!GlobalFunctions::checkEnoughGems(price)) {
        engine::setTextAt(node(), "Panel/Message",
                          engine::Localisation::format("UnlockNotEnoughGems", {std::to_string(price)}, "Not enough gems: {n} needed"));
        return;
    }
    // The price travels with the unlock in one call, and the offer closes only when that call
    // reports success.
    if (GlobalFunctions::UnlockRestaurantAndMoveTo(currentRestaurant, price)) opened();
}

// The confirmation is created before the node is destroyed, because world() is reached through
// this component.
void UnlockRestaurant::opened() {
    openOnCanvas(world(), "Game/UnlockRestaurantComplete");
    node()->destroy();
}

// The offer closes in either case, but the restaurant card opens only when none is up and no level
// tutorial runs.
void UnlockRestaurant::finishPreviousLevels() {
    click();
    if (!PrePlayPopup::instance && !TutorialController::running()) openOnCanvas(world(), "Game/PrePlay");
    node()->destroy();
}

void UnlockRestaurantComplete::start() {
    // Read from the profile, since whoever opens this popup hands nothing over.
    RestaurantToOpen = GlobalFunctions::getUnlockedRestaurant();
    Prefs::SetInt("currentRestaurant", RestaurantToOpen);
    // Without this, TopMenuMap::unlockNextRestaurant would find the flag on the next arrival and
    // evaluate it again.
    Prefs::DeleteKey("NewRestaurantUnlockedPopup");
    Prefs::Save();
    engine::setTextAt(node(), "Panel/Name", engine::Localisation::translate(GameConstant::RESTAURANT_NAME[row(RestaurantToOpen)]));
    showRestaurantImage();
    if (engine::Node* b = node()->find("Panel/btnOpenRestaurant")) b->setActive(true);
}

void UnlockRestaurantComplete::showRestaurantImage() {
    // Below restaurant 2 the authored picture stays; restaurant 4 gets "Map/Restaurant4".
    if (RestaurantToOpen < 2) return;
    engine::Node* n = node()->find("Panel/RestaurantImage");
    if (auto* img = n ? n->getComponent<engine::Image>() : nullptr)
        img->picture = "Map/Restaurant" + std::to_string(std::clamp(RestaurantToOpen, 1, GameConstant::RestaurantsNumber));
}

// With PopupToShow empty, or a restaurant card already up, the tap only closes the confirmation.
void UnlockRestaurantComplete::OpenRestaurant() {
    click();
    if (!PopupToShow.empty() && !PrePlayPopup::instance) openOnCanvas(world(), PopupToShow);
    node()->destroy();
}

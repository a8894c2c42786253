#include "level/end/SkipLevelPopup.h"

#include "level/customers/RestaurantManager.h"
#include "level/end/LevelEnd.h"
#include "platform/Log.h"
#include "platform/World.h"
#include "services/AdsManager.h"
#include "services/BannerView.h"

engine::Node* SkipLevelPopup::window() const { return Window ? Window.get() : node(); }

void SkipLevelPopup::onEnable() {
    LevelEnd::scaleIn(window());
    LevelEnd::pauseMusic();
    RequestBanner();
}

void SkipLevelPopup::onDestroy() { BannerView::Destroy(bannerViewPauseGame.get()); }

void SkipLevelPopup::RequestBanner() { bannerViewPauseGame = BannerView::Request(node()); }

void SkipLevelPopup::ContinueGame() {
    LevelEnd::resumePlay(world());
    node()->destroy();
}

void SkipLevelPopup::ShowRewardedVideo() {
    LevelEnd::buttonClick();
    AdsManager* ads = AdsManager::instance();
    if (!ads || ads->showInterstitialFakeReward() != 1) return;
    engine::Log::write("Video completed - Offer a reward to the player");
    if (RestaurantManager* m = RestaurantManager::instance.get()) m->showGameWinPopup();
    node()->destroy();
}

/*
 * Enabling the popup starts its scale-in, pauses the music and requests the banner. It closes
 * either through ContinueGame, which resumes play, or after a completed advert, which makes the
 * level controller show the win popup. An advert that is missing or cut short leaves it open with
 * a message.
 */
#include "level/end/SkipLevelPopup.h"

#include "level/customers/RestaurantManager.h"
#include "level/end/LevelEnd.h"
#include "platform/Localisation.h"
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
    if (waiting_) return;
    AdsManager* ads = AdsManager::instance();
    // The level is skipped only for an advert watched to its end; a closed one skips nothing and says so.
    const bool shown = ads && ads->showRewardedAdvert(this, [this](bool completed) {
        // Cleared on both outcomes, so a player who closed the advert can press again.
        waiting_ = false;
        if (!completed) return say("VideoRewardNotWatched");
        engine::Log::write("Video completed - Offer a reward to the player");
        if (RestaurantManager* m = RestaurantManager::instance.get()) m->showGameWinPopup();
        node()->destroy();
    });
    // No advert opened, so waiting_ stays false and the button keeps working.
    if (!shown) return say("WheelNoVideo");
    waiting_ = true;
    say("");
}

void SkipLevelPopup::say(const std::string& term) {
    // An empty term clears the message without a translation lookup.
    if (engine::Text* t = Message.get()) t->text = term.empty() ? "" : engine::Localisation::translate(term);
}

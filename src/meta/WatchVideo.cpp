#include "meta/WatchVideo.h"

#include "data/GameConstant.h"
#include "meta/RewardPayment.h"
#include "platform/Localisation.h"
#include "platform/Log.h"
#include "services/AdsManager.h"

void WatchVideo::start() {
    if (engine::Text* t = coins.get()) t->text = std::to_string(GameConstant::REWARDED_COINS);
    if (engine::Text* t = gems.get()) t->text = std::to_string(GameConstant::REWARDED_GEMS);
    say("");
}

void WatchVideo::say(const std::string& term) {
    if (engine::Text* t = Message.get()) t->text = term.empty() ? "" : engine::Localisation::translate(term);
}

void WatchVideo::ShowRewardedVideo() {
    rewards::click();
    if (waiting_) return;
    AdsManager* ads = AdsManager::instance();
    const bool shown = ads && ads->showRewardedAdvert(this, [this](bool completed) {
        waiting_ = false;
        if (!completed) {
            engine::Log::write("Video not completed - no reward");
            say("VideoRewardNotWatched");
            return;
        }
        engine::Log::write("Video completed - Offer a reward to the player");
        rewards::pay(GameConstant::REWARDED_COINS, GameConstant::REWARDED_GEMS, nullptr);
        say("");
        ShowRewardedPopup();
    });
    if (!shown) {
        say("VideoRewardNoAdvert");
        return;
    }
    waiting_ = true;
    say("");
}

void WatchVideo::ShowRewardedPopup() {
    engine::Node* p = RewardedPopup.get();
    if (!p) return;
    p->setActive(true);
    if (engine::Text* t = Rewardedcoins.get()) t->text = std::to_string(GameConstant::REWARDED_COINS);
    if (engine::Text* t = Rewardedgems.get()) t->text = std::to_string(GameConstant::REWARDED_GEMS);
}

void WatchVideo::closeRewardedPopup() {
    rewards::click();
    if (engine::Node* p = RewardedPopup.get()) p->setActive(false);
}

void WatchVideo::closePopup() {
    rewards::click();
    node()->destroy();
}

/*
 * Pays coins and gems for completed adverts while the day's count allows it. The count is read
 * through today(), which works out the day without storing it; the profile changes only in the
 * callback handed to rewards::pay, where day and count are written together. ShowRewardedVideo
 * checks the limit at the press and again when the advert ends, and showWatchButton brings the
 * button and the message in line with the result.
 */
#include "meta/WatchVideo.h"

#include "data/GameConstant.h"
#include "meta/RewardPayment.h"
#include "meta/SettingsLanguage.h"
#include "platform/Localisation.h"
#include "platform/Log.h"
#include "platform/ProfileStore.h"
#include "platform/Services.h"
#include "services/AdsManager.h"

#include <algorithm>
#include <cmath>

using engine::Prefs;

namespace {

struct Today {
    int day;     ///< the day the count belongs to: never before the latest day seen
    int watched; ///< videos paid on it
};

Today today() {
    const double now = engine::Services::clock().now();
    const int clockDay = static_cast<int>(std::floor(now / 86400.0));
    // With 20000 stored, a clock at 20001 gives day 20001 with no videos, while a clock at 19998
    // gives day 20000 with its stored count.
    const int latest = Prefs::GetInt(WatchVideo::dayKey);
    // A clock set back stays on the latest day seen, and so does its count.
    if (clockDay > latest) return {clockDay, 0};
    // A negative stored count is read as zero, so it cannot raise the number of videos above
    // dailyLimit.
    return {latest, std::max(0, Prefs::GetInt(WatchVideo::countKey))};
}

} // namespace

int WatchVideo::videosLeftToday() {
    return std::max(0, dailyLimit - today().watched);
}

void WatchVideo::start() {
    if (engine::Text* t = coins.get()) t->text = std::to_string(GameConstant::REWARDED_COINS);
    if (engine::Text* t = gems.get()) t->text = std::to_string(GameConstant::REWARDED_GEMS);
    // Cleared before showWatchButton, which may put the limit text into the same label.
    say("");
    showWatchButton();
}

void WatchVideo::say(const std::string& term) {
    if (engine::Text* t = Message.get()) t->text = term.empty() ? "" : engine::Localisation::translate(term);
}

void WatchVideo::sayLimitReached() {
    // The argument replaces "{n}" in the term's text. Without the label or the term, attach gives
    // null and the message stays as it was.
    if (LocalizedText* l = LocalizedText::attach(Message.get(), "VideoRewardLimitReached"))
        l->setArgument(std::to_string(dailyLimit));
}

void WatchVideo::showWatchButton() {
    engine::Text* label = btnTxt.get();
    if (!label) return;
    const bool open = videosLeftToday() > 0;
    // Through its term, so that it follows a language switch and a long translation is narrowed.
    LocalizedText::attach(label, open ? "VideoRewardWatch" : "VideoRewardLimitButton");
    if (!open) sayLimitReached();
    rewards::showSpent(label->node()->parent(), !open);
}

void WatchVideo::ShowRewardedVideo() {
    rewards::click();
    if (waiting_) return;
    // The day's count may have changed since the button was last drawn, so a refused press also
    // redraws it.
    if (videosLeftToday() <= 0) {
        showWatchButton();
        return;
    }
    AdsManager* ads = AdsManager::instance();
    const bool shown = ads && ads->showRewardedAdvert(this, [this](bool completed) {
        waiting_ = false;
        if (!completed) {
            engine::Log::write("Video not completed - no reward");
            say("VideoRewardNotWatched");
            return;
        }
        // The clock may have been moved while the advert was up: the day's count decides again.
        const Today t = today();
        if (t.watched >= dailyLimit) {
            showWatchButton();
            return;
        }
        engine::Log::write("Video completed - Offer a reward to the player");
        // Captures t by value, so what is stored is the day and count just checked: day 20000 with
        // 2 videos becomes day 20000 with 3.
        rewards::pay(GameConstant::REWARDED_COINS, GameConstant::REWARDED_GEMS, [t] {
            Prefs::SetInt(dayKey, t.day);
            Prefs::SetInt(countKey, t.watched + 1);
        });
        // In this order, because after the fifth video showWatchButton writes the limit text,
        // which a later say("") would wipe.
        say("");
        showWatchButton();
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
    // Only hidden, so the next paid video can show it again; closePopup destroys the whole popup
    // instead.
    if (engine::Node* p = RewardedPopup.get()) p->setActive(false);
}

void WatchVideo::closePopup() {
    rewards::click();
    node()->destroy();
}

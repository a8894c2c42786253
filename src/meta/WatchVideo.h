#pragma once
// The video reward popup: 100 coins and 1 gem for each advert watched to its end, up to dailyLimit a day
// by the wall clock. An advert closed early, none to show, or a day's limit reached pays nothing and the
// popup says so. It stays open for another watch.
//
// The day's count is kept in the profile with the latest day the clock has shown, so setting the clock
// back does not open new watches: they wait for a day after the latest one seen.
#include "platform/Text.h"

class WatchVideo : public engine::Component {
public:
    static constexpr int dailyLimit = 5;
    static constexpr const char* dayKey = "VideoReward_Day"; ///< the latest day seen (days since 1970, UTC)
    static constexpr const char* countKey = "VideoReward_Count"; ///< the videos paid on that day

    engine::Handle<engine::Text> coins, gems, btnTxt, topTxt, Rewardedcoins, Rewardedgems;
    engine::Handle<engine::Text> Message; ///< why a watch paid nothing
    engine::Handle<engine::Node> RewardedPopup;

    /// The videos that may still pay today; reading stores nothing.
    static int videosLeftToday();

    void start() override;
    /// The watch button: shows a rewarded advert and pays when the advert service reports it completed.
    void ShowRewardedVideo();
    void ShowRewardedPopup();
    void closePopup();
    /// The confirmation panel's close button.
    void closeRewardedPopup();

private:
    void say(const std::string& term);
    void sayLimitReached();
    /// The watch button as the day's count stands: its label, and greyed with the reason said once the
    /// limit is reached.
    void showWatchButton();
    bool waiting_ = false; ///< an advert is on screen for this popup
};

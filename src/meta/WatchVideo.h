#pragma once
// The video reward popup: 100 coins and 1 gem for each advert watched to its end. An advert closed early,
// or none to show, pays nothing and the popup says so. It stays open for another watch.
#include "platform/Text.h"

class WatchVideo : public engine::Component {
public:
    engine::Handle<engine::Text> coins, gems, btnTxt, topTxt, Rewardedcoins, Rewardedgems;
    engine::Handle<engine::Text> Message; ///< why a watch paid nothing
    engine::Handle<engine::Node> RewardedPopup;

    void start() override;
    /// The watch button: shows a rewarded advert and pays when the advert service reports it completed.
    void ShowRewardedVideo();
    void ShowRewardedPopup();
    void closePopup();
    /// The confirmation panel's close button.
    void closeRewardedPopup();

private:
    void say(const std::string& term);
    bool waiting_ = false; ///< an advert is on screen for this popup
};

#pragma once
// The daily-reward calendar: a tile per day of the prize list with its prize, the days of the current run
// ticked, today's tile marked and, while its prize is claimable, a claim button. A claim pays the prize
// in the same commit as the daily-rewards service's record of it.
#include "platform/Image.h"
#include "platform/Signal.h"
#include "platform/Text.h"

#include <vector>

class DailyRewardsPopup : public engine::Component {
public:
    /// Heard after a prize was claimed and committed.
    static inline engine::Signal<> claimed;

    /// Day tiles, day 1 first; each has the children "Tick", "Today", "Prize" (picture) and "Amount".
    std::vector<engine::Handle<engine::Node>> Days;
    engine::Handle<engine::Node> ClaimBtn;
    engine::Handle<engine::Node> ComeBack; ///< shown instead of the claim button once today is taken
    /// The calendar's own panel (tiles, claim button, close button): hidden while the reward panel shows.
    engine::Handle<engine::Node> Calendar;
    /// Shown after a claim in place of the calendar: a picture and one object per kind of prize, each with
    /// its value text. Its Ok brings the calendar back, today ticked.
    engine::Handle<engine::Node> RewardPanel;
    engine::Handle<engine::Image> RewardPicture;
    engine::Handle<engine::Node> Coins, Gems, XP, noBurnBooster, profitBooster, fastCookingBooster;

    void start() override;
    /// The claim button: claims today's prize through the daily-rewards service.
    void claimToday();
    /// The service's claim handler for day d (1-based): shows what the prize pays and credits it, without
    /// a commit of its own.
    void claimReward(int d);
    /// Shows the tiles as the service has them now.
    void refreshTiles();
    void closePopup();
    void closeRewardPanel();

    /// The short text of what day d pays on its tile ("50", "X2").
    static std::string tileAmount(int d);
};

// The daily-reward calendar on the map: today's prize claimed once and paid as shown, the map button's
// warning sign, and the next day by the wall clock.
#include "meta/GiftsFixture.h"

#include "platform/DailyRewards.h"

namespace {

// Plays the daily calendar through taps on the Map scene and judges it both by which nodes show
// and by the balances in Prefs. The prize list is static and shared by all tests, so the fixture
// loads the content file again after each one. A day passes when a test moves the fixture's manual
// clock, and the popup and the warning sign must then follow.
const std::string popup = "Canvas/Daily Rewards Landscape";

struct DailyCalendar : GiftsFixture {
    void TearDown() override {
        std::string error; // the shipped prizes again, for the tests after
        // EXPECT, not ASSERT: a failed load must not return early and skip the base TearDown,
        // which ends the run and removes the profile directory.
        EXPECT_TRUE(engine::DailyRewards::loadPrizes(
            std::string(SIZZLEMOOR_SOURCE_DIR) + "/content/daily_rewards.json", error));
        GiftsFixture::TearDown();
    }
    void open() {
        // On arrival at level five the map has already opened the popup, so the button is tapped
        // only when it is not there.
        if (!shown(popup)) {
            ASSERT_TRUE(tap("Canvas/DailyRewardsBtn"));
        }
        ASSERT_TRUE(shown(popup));
    }
    bool warning() const { return shown("Canvas/DailyRewardsBtn/WarningSign"); }
    bool ticked(int d) const { return shown(popup + "/Panel/Day" + std::to_string(d) + "/Tick"); }
    bool today(int d) const { return shown(popup + "/Panel/Day" + std::to_string(d) + "/Today"); }
};

} // namespace

TEST_F(DailyCalendar, APrizeOfCoinsAndBoostersPaysEveryBoosterItShows) {
    engine::DailyPrize p;
    p.reward = 50;
    p.fastCookReward = 2;
    p.picture = "Game/BoosterFastCook";
    engine::DailyRewards::setPrizes({p, p});
    mapAt(1, 1);
    // Switched after mapAt, so the seeded profile is copied and committed first. From here on a
    // change outlives killAndReopen only if the game itself commits it.
    useProfileFile();
    const int coins0 = coins(), boosts0 = engine::Prefs::GetInt("fastCookBoost");
    open();
    ASSERT_TRUE(tap(popup + "/Panel/ClaimBtn"));
    ASSERT_TRUE(shown(popup + "/RewardPanel"));
    EXPECT_EQ(text(popup + "/RewardPanel/Panel/fastCookingBooster/FastCookingValue"), "X2");
    EXPECT_EQ(text(popup + "/RewardPanel/Panel/Coins/CoinsValue"), "50");
    EXPECT_FALSE(shown(popup + "/RewardPanel/Panel/Gems"));
    EXPECT_FALSE(shown(popup + "/RewardPanel/Panel/noBurnBooster"));

    killAndReopen(); // the prize was committed with the claim
    EXPECT_EQ(coins(), coins0 + 50);
    EXPECT_EQ(engine::Prefs::GetInt("fastCookBoost"), boosts0 + 2);
    EXPECT_EQ(engine::Services::dailyRewards().availableReward(), 0);
}

TEST_F(DailyCalendar, DayOneThenDayTwoByTheClockAndNotAgainWhenTheClockGoesBack) {
    mapAt(1, 1);
    EXPECT_TRUE(warning());
    open();
    EXPECT_TRUE(today(1));
    EXPECT_FALSE(ticked(1));
    const int coins0 = coins();
    ASSERT_TRUE(tap(popup + "/Panel/ClaimBtn"));
    const auto& prizes = engine::DailyRewards::prizes();
    EXPECT_EQ(coins(), coins0 + prizes[0].reward);
    EXPECT_FALSE(shown(popup + "/Panel")) << "the prize takes the calendar's place";
    ASSERT_TRUE(tap(popup + "/RewardPanel/Panel/Ok"));
    EXPECT_FALSE(shown(popup + "/RewardPanel"));
    EXPECT_TRUE(ticked(1));
    EXPECT_FALSE(shown(popup + "/Panel/ClaimBtn"));
    EXPECT_TRUE(shown(popup + "/Panel/ComeBack"));
    EXPECT_FALSE(warning()) << "the sign goes with the claim";

    clock().advance(engine::DailyRewards::daySeconds);
    // 1.1 s is 66 frames, with no scene load between the clock's move and the check.
    run(1.1);
    EXPECT_TRUE(warning()) << "a new day shows without leaving the map";
    ASSERT_TRUE(tap(popup + "/Panel/CloseBtn") || tap(popup + "/Panel/closePopup"));
    open();
    EXPECT_TRUE(today(2));
    EXPECT_TRUE(ticked(1));
    const int noBurn0 = engine::Prefs::GetInt("noBurnBoost");
    ASSERT_TRUE(tap(popup + "/Panel/ClaimBtn"));
    EXPECT_EQ(engine::Prefs::GetInt("noBurnBoost"), noBurn0 + prizes[1].noBurnReward);

    // Back to the date of the first claim, with day two already claimed. The map is loaded afresh,
    // so the refusal must come from the stored profile and not from the state of the old popup.
    clock().advance(-engine::DailyRewards::daySeconds);
    world->loadScene("Map");
    frame();
    EXPECT_FALSE(warning());
    open();
    EXPECT_FALSE(shown(popup + "/Panel/ClaimBtn"));
    EXPECT_TRUE(ticked(2));
}

TEST_F(DailyCalendar, TheMapOpensItOnArrivalAtLevelFiveOnly) {
    mapAt(1, 4);
    EXPECT_FALSE(shown(popup));
    mapAt(1, 5);
    EXPECT_TRUE(shown(popup));
}

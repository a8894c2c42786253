// The lose screen and the lives: a lost level takes a life, a replay needs one, and the no-lives popup
// refills them for gems.
#include "level/end/EndScreenFixture.h"

#include "level/end/LevelEnd.h"
#include "level/end/LifeInGame.h"
#include "platform/Services.h"
#include "profile/LevelsSet.h"

namespace {

// Each test plays restaurant 2 at level 3 and then reads back lives, gems, records and the text on
// screen. Four of them lose through loseWith, which writes the results into the shared GS and lets
// the level controller open the lose screen; the refill test opens the no-lives popup directly
// instead. playLevel has to come first, because loseWith needs a level in play and a manager to
// ask. Lives and gems are set by hand wherever a test depends on an exact balance.
struct GameLostTest : EndScreenFixture {
    static engine::LivesService& lives() { return engine::Services::lives(); }

    /// Ends the playing level as finally lost and waits for the lose screen's first frame.
    void loseWith(int coins, int loseType = 1) {
        // The results go into GS before the popup is requested, since the lose screen takes its
        // figures from there.
        GS.Current_Coins = coins;
        GS.Current_XP = 12;
        GS.customersServed = 3;
        GS.Current_Bonus = 8;
        GS.gameLoseType = loseType;
        GS.NoMoreChances = true; // the extra-time offer was refused
        manager().showGameLosePopup();
        // A failed ASSERT in this helper returns from the helper alone, so the calling test still
        // runs its next lines.
        ASSERT_TRUE(runUntil([&] { return shown("Canvas/GameLose"); }, 3));
        frame();
    }
    static void setGems(int gems) { engine::Prefs::SetInt("GlobalGems", gems); }
};

TEST_F(GameLostTest, LosingTakesOneLifeAndShowsWhatWasEarnedWithoutCreditingIt) {
    playLevel(2, 3);
    const int coinsBefore = GlobalFunctions::GetCoins(), gemsBefore = GlobalFunctions::GetGems();
    // Five lives at the start make the 4 below mean exactly one life taken.
    ASSERT_EQ(lives().lives(), 5);
    // Lose type 2 is the one that yields the "Time is up!" reason checked below.
    loseWith(20, 2);
    EXPECT_EQ(GS._gameState, GameSetting::isGameover);
    EXPECT_EQ(lives().lives(), 4);
    EXPECT_EQ(text("Canvas/GameLose/Panel/Rewards/Coins/TxtCoins"), "20");
    EXPECT_EQ(text("Canvas/GameLose/Panel/Rewards/Gems/TxtGems"), "0");
    EXPECT_EQ(text("Canvas/GameLose/Panel/Rewards/XP/TxtXP"), "12");
    EXPECT_EQ(text("Canvas/GameLose/Panel/Stats/Served/ClientServed"), "3");
    EXPECT_EQ(text("Canvas/GameLose/Panel/Stats/Tips/CoinTips"), "8");
    // The wallet still reads 1000 and not 1020: the 20 coins of the lost level are displayed but
    // not added.
    EXPECT_EQ(text("Canvas/GameLose/Panel/Stats/Wallet/CoinsGlobal"), "1000");
    EXPECT_EQ(text("Canvas/GameLose/Panel/Reason"), "Time is up!");
    EXPECT_TRUE(shown("Canvas/Banner")) << "the lose screen shows a bottom banner";
    run(5);
    EXPECT_EQ(lives().lives(), 4) << "one life for the loss, however long the screen stays";

    ASSERT_TRUE(tap("Canvas/GameLose/Panel/Replay"));
    EXPECT_TRUE(leftFor("Restaurant2"));
    EXPECT_EQ(lives().lives(), 4) << "replaying from the lose screen costs no further life";
    EXPECT_EQ(GlobalFunctions::GetCoins(), coinsBefore);
    EXPECT_EQ(GlobalFunctions::GetGems(), gemsBefore);
    EXPECT_TRUE(LevelsSet::getCurrentLevelRestaurantArray().empty());
}

TEST_F(GameLostTest, ALevelLostWithNegativeCoinsShowsNone) {
    playLevel(2, 3);
    // Both the reward and the earned figure are held at 0, so -15 never reaches the player as a
    // negative amount.
    loseWith(-15);
    EXPECT_EQ(text("Canvas/GameLose/Panel/Rewards/Coins/TxtCoins"), "0");
    EXPECT_EQ(text("Canvas/GameLose/Panel/Stats/Earned/CoinsLevel"), "0");
}

TEST_F(GameLostTest, WithTheLastLifeLostReplayOffersARefillThatCostsTwentyFiveGems) {
    playLevel(2, 3);
    // With one life left, the loss itself brings the count to 0, and Replay then has none to play
    // with.
    lives().setLives(1);
    loseWith(5);
    ASSERT_EQ(lives().lives(), 0);

    ASSERT_TRUE(tap("Canvas/GameLose/Panel/Replay"));
    ASSERT_TRUE(shown("Canvas/LifeInGame"));
    EXPECT_EQ(text("Canvas/LifeInGame/Panel/buyLivesAndResetLevel/Price"), "25");
    // A second passes so that a reload started by the press would have time to show itself.
    run(1);
    EXPECT_EQ(world->sceneName(), "Restaurant2");
    EXPECT_FALSE(GlobalFunctions::isLoadingScene) << "no reload without a life";

    // 24 is one gem short of the price. Both ways to buy are tried, the button that also restarts
    // the level and buyLives on its own, and neither may change gems or lives.
    setGems(24);
    ASSERT_TRUE(tap("Canvas/LifeInGame/Panel/buyLivesAndResetLevel"));
    world->find("Canvas/LifeInGame")->getComponent<LifeInGame>()->buyLives();
    frame();
    EXPECT_EQ(GlobalFunctions::GetGems(), 24) << "too few gems: nothing happens";
    EXPECT_EQ(lives().lives(), 0);
    EXPECT_TRUE(shown("Canvas/LifeInGame"));

    // 30 gems less the price of 25 leaves 5, and the lives go to the maximum instead of rising by
    // one.
    setGems(30);
    ASSERT_TRUE(tap("Canvas/LifeInGame/Panel/buyLivesAndResetLevel"));
    EXPECT_EQ(GlobalFunctions::GetGems(), 5);
    EXPECT_EQ(lives().lives(), lives().maxLives());
    EXPECT_TRUE(shown("Canvas/IapSuccess"));
    ASSERT_TRUE(tap("Canvas/LifeInGame/Panel/buyLivesAndResetLevel"));
    EXPECT_EQ(GlobalFunctions::GetGems(), 5) << "a second press while the level reloads charges nothing";
    EXPECT_TRUE(leftFor("Restaurant2"));
}

TEST_F(GameLostTest, TheRefillAloneFillsTheLivesAndClosesThePopup) {
    playLevel(2, 3);
    lives().setLives(0);
    setGems(25);
    // The popup is opened without a loss, so the 25 gems and the empty lives are the only
    // conditions in play.
    LevelEnd::openPopup(*world, "Game/LifeInGame");
    frame();
    // buyLives refills without restarting: exactly 25 gems are enough, the popup goes away and no
    // scene load begins.
    world->find("Canvas/LifeInGame")->getComponent<LifeInGame>()->buyLives();
    frame();
    EXPECT_EQ(GlobalFunctions::GetGems(), 0);
    EXPECT_EQ(lives().lives(), lives().maxLives());
    EXPECT_EQ(world->find("Canvas/LifeInGame"), nullptr);
    EXPECT_FALSE(GlobalFunctions::isLoadingScene);
}

TEST_F(GameLostTest, BackToTheMapFromTheLoseScreen) {
    playLevel(2, 3);
    loseWith(5);
    ASSERT_TRUE(tap("Canvas/GameLose/Panel/BackMap"));
    EXPECT_TRUE(leftFor("Map"));
    EXPECT_EQ(lives().lives(), 4);
    // A loss does not advance the player, so the map still stands at level 3.
    EXPECT_EQ(LevelsSet::getCurrentLevelRestaurant(), 3);
}

} // namespace

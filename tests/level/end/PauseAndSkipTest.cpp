// The pause popup, the leave confirmation and the skip popup: they grow in while the game is frozen,
// and replaying or leaving costs a life while continuing or skipping costs none.
#include "level/end/EndScreenFixture.h"
#include "platform/Localisation.h"

#include "audio/BackgroundMusic.h"
#include "level/end/SkipLevelPopup.h"
#include "platform/AudioSource.h"
#include "platform/Services.h"
#include "profile/LevelsSet.h"

namespace {

// These tests open the pause, leave and skip popups over a running level and check game state,
// time scale, lives and banners after each press. Opening one sets the time scale to 0, so the
// growing panels can't depend on scaled time, and continuing, replaying or leaving has to set it
// back to 1. Buttons that spend a life are pressed twice, because the popup can still be pressed
// while the next scene loads. The skip popup ends the level through the win screen, but only after
// an advert watched to its end.
struct PauseAndSkipTest : EndScreenFixture {
    static engine::LivesService& lives() { return engine::Services::lives(); }
    // The width factor of the node, 1 when fully grown. The path must exist, as the node is not
    // checked for null.
    float scaleOf(const std::string& path) const { return world->find(path)->localScale.x; }
    // Counts the living banners directly under the canvas, so that a banner left behind or opened
    // twice shows up as a wrong number.
    int banners() const {
        int n = 0;
        for (const auto& c : world->findWithTag("Canvas")->children()) n += c->alive() && c->name == "Banner";
        return n;
    }
};

TEST_F(PauseAndSkipTest, ThePausePopupGrowsInOverRealTimeWithABannerAndContinuingBringsTheMusicBack) {
    playLevel(2, 3);
    // The test adds a music player of its own to have an audio source it can watch; the frame
    // after it lets the player start.
    engine::Node* player = world->createNode("SecondMusic");
    auto* music = player->addComponent<BackgroundMusic>();
    frame();
    ASSERT_TRUE(music->audioSource->isPlaying());

    ASSERT_TRUE(tap("Canvas/GameTopBar/PauseBtn"));
    EXPECT_EQ(world->time().timeScale, 0);
    EXPECT_LT(scaleOf("Canvas/PopupPause/Panel"), 1);
    // A quarter of a second of real time has to be enough for the panel to reach full size.
    run(0.25);
    EXPECT_FLOAT_EQ(scaleOf("Canvas/PopupPause/Panel"), 1) << "grown in while scaled time stands still";
    EXPECT_TRUE(music->audioSource->isPaused());
    EXPECT_EQ(banners(), 1);

    ASSERT_TRUE(tap("Canvas/PopupPause/Panel/ContinueGame"));
    EXPECT_EQ(GS._gameState, GameSetting::isPlaying);
    EXPECT_EQ(world->time().timeScale, 1);
    EXPECT_FALSE(shown("Canvas/PopupPause"));
    EXPECT_TRUE(music->audioSource->isPlaying());
    frame();
    // The check looks at the strip inside the banner, so it also holds if the banner node itself
    // remains.
    EXPECT_FALSE(shown("Canvas/Banner/Strip")) << "no banner over the level once the popup is closed";

    // Paused again, it grows in afresh and shows one banner.
    ASSERT_TRUE(tap("Canvas/GameTopBar/PauseBtn"));
    EXPECT_LT(scaleOf("Canvas/PopupPause/Panel"), 1);
    run(0.25);
    EXPECT_FLOAT_EQ(scaleOf("Canvas/PopupPause/Panel"), 1);
    // Still one: the second pause must not add a banner to the first.
    EXPECT_EQ(banners(), 1);
    EXPECT_TRUE(shown("Canvas/Banner/Strip"));
    EXPECT_EQ(lives().lives(), 5) << "pausing and continuing cost nothing";
}

TEST_F(PauseAndSkipTest, ReplayFromThePausePopupCostsOneLifeOnceOrOpensTheNoLivesPopup) {
    playLevel(2, 3);
    // Two lives let a double charge show: one press leaves 1, and a second charge would leave 0.
    lives().setLives(2);
    ASSERT_TRUE(tap("Canvas/GameTopBar/PauseBtn"));
    ASSERT_TRUE(tap("Canvas/PopupPause/Panel/replayLevel"));
    EXPECT_EQ(lives().lives(), 1);
    // Time has to run again before the reload, or the new level would begin frozen.
    EXPECT_EQ(world->time().timeScale, 1);
    ASSERT_TRUE(tap("Canvas/PopupPause/Panel/replayLevel"));
    EXPECT_EQ(lives().lives(), 1) << "a second press while the level reloads takes nothing";
    EXPECT_TRUE(leftFor("Restaurant2"));

    // Now there is no life to pay with, so the same button opens the no-lives popup in place of
    // the pause popup and starts no load.
    lives().setLives(0);
    playLevel(2, 3);
    ASSERT_TRUE(tap("Canvas/GameTopBar/PauseBtn"));
    ASSERT_TRUE(tap("Canvas/PopupPause/Panel/replayLevel"));
    EXPECT_TRUE(shown("Canvas/LifeInGame"));
    EXPECT_FALSE(shown("Canvas/PopupPause"));
    EXPECT_EQ(lives().lives(), 0);
    EXPECT_FALSE(GlobalFunctions::isLoadingScene);
    run(0.4);
    EXPECT_FLOAT_EQ(scaleOf("Canvas/LifeInGame/Panel"), 1) << "popups over the frozen game grow in too";
    ASSERT_TRUE(tap("Canvas/LifeInGame/Panel/closePopup"));
    frame();
    EXPECT_TRUE(shown("Canvas/PopupPause")) << "closing it brings the pause popup back";
}

TEST_F(PauseAndSkipTest, LeavingForTheMapAsksFirstAndCostsOneLife) {
    playLevel(2, 3);
    ASSERT_TRUE(tap("Canvas/GameTopBar/PauseBtn"));
    ASSERT_TRUE(tap("Canvas/PopupPause/Panel/goToMap"));
    ASSERT_TRUE(shown("Canvas/LoseLifeMessage"));
    EXPECT_FALSE(shown("Canvas/PopupPause")) << "the question replaces the pause popup, never stacks on it";
    EXPECT_EQ(lives().lives(), 5) << "asking costs nothing";

    ASSERT_TRUE(tap("Canvas/LoseLifeMessage/Panel/closePopup"));
    EXPECT_EQ(world->find("Canvas/LoseLifeMessage"), nullptr);
    EXPECT_TRUE(shown("Canvas/PopupPause"));
    // Declining returns to the pause popup, and the level remains paused behind it.
    EXPECT_EQ(GS._gameState, GameSetting::isPause);

    ASSERT_TRUE(tap("Canvas/PopupPause/Panel/goToMap"));
    ASSERT_TRUE(tap("Canvas/LoseLifeMessage/Panel/goToMap"));
    // The repeated press lands while the map is loading; 5 lives become 4 and not 3.
    ASSERT_TRUE(tap("Canvas/LoseLifeMessage/Panel/goToMap"));
    EXPECT_EQ(lives().lives(), 4);
    EXPECT_TRUE(leftFor("Map"));
    // Checked again on the map, in case leaving the level scene took a life of its own.
    EXPECT_EQ(lives().lives(), 4);
}

TEST_F(PauseAndSkipTest, ASkipWithAnAdvertReadyEndsTheLevelAsWonWithTheStarsTheCoinsEarned) {
    // With a first target of 100, 150 coins earn one star and 40 earn none. The skip counts as a
    // win in both cases.
    const struct {
        int coins, stars;
    } cases[] = {{150, 1}, {40, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.coins) + " coins");
        freshWorld(1);
        engine::Log::clear();
        playLevel(3, 3);
        targets(100, 200, 300);
        GS.Current_Coins = c.coins;
        // Opening the skip popup pauses the level just as the pause button does.
        ASSERT_TRUE(tap("Canvas/SkipLevelBtn"));
        EXPECT_EQ(GS._gameState, GameSetting::isPause);
        EXPECT_EQ(world->time().timeScale, 0);
        ASSERT_TRUE(shown("Canvas/SkipLevelPopup"));
        run(0.25);
        EXPECT_FLOAT_EQ(scaleOf("Canvas/SkipLevelPopup/Panel"), 1);
        EXPECT_EQ(banners(), 1);

        ASSERT_TRUE(tap("Canvas/SkipLevelPopup/Panel/ShowRewardedVideo"));
        EXPECT_EQ(GS._gameState, GameSetting::isPause) << "shown is not watched";
        ASSERT_TRUE(watchAdvert());
        EXPECT_EQ(logged("Video completed - Offer a reward to the player"), 1);
        EXPECT_EQ(GS._gameState, GameSetting::isGameWin);
        // The popup and its banner are gone a frame after the reward, before the win screen comes
        // up.
        frame();
        EXPECT_EQ(world->find("Canvas/SkipLevelPopup"), nullptr);
        EXPECT_EQ(banners(), 0);
        ASSERT_TRUE(runUntil([&] { return shown("Canvas/GameWin"); }, 3));
        frame();
        EXPECT_EQ(GS.Current_Stars, c.stars);
        EXPECT_EQ(lives().lives(), 5) << "a skip costs no life";
    }
}

TEST_F(PauseAndSkipTest, WithoutAWatchedAdvertTheSkipPopupStaysSaysWhyAndPlayingOnResumes) {
    playLevel(3, 3);
    ASSERT_TRUE(tap("Canvas/SkipLevelBtn"));
    ASSERT_TRUE(tap("Canvas/SkipLevelPopup/Panel/ShowRewardedVideo"));
    // The abandoned advert is tried first, while adverts are still ready; noAdverts then produces
    // the other refusal.
    ASSERT_TRUE(abandonAdvert());
    EXPECT_EQ(text("Canvas/SkipLevelPopup/Panel/AdvertMessage"), engine::Localisation::translate("VideoRewardNotWatched"));
    noAdverts();
    ASSERT_TRUE(tap("Canvas/SkipLevelPopup/Panel/ShowRewardedVideo"));
    EXPECT_EQ(text("Canvas/SkipLevelPopup/Panel/AdvertMessage"), engine::Localisation::translate("WheelNoVideo"));
    EXPECT_TRUE(shown("Canvas/SkipLevelPopup"));
    EXPECT_EQ(GS._gameState, GameSetting::isPause);
    EXPECT_EQ(logged("Video completed - Offer a reward to the player"), 0);

    ASSERT_TRUE(tap("Canvas/SkipLevelPopup/Panel/ContinueGame"));
    // Playing on works after both refusals, and time runs at full speed again.
    EXPECT_EQ(GS._gameState, GameSetting::isPlaying);
    EXPECT_EQ(world->time().timeScale, 1);
    frame();
    EXPECT_EQ(world->find("Canvas/SkipLevelPopup"), nullptr);
}

TEST_F(PauseAndSkipTest, OnlyRestaurantsOneToSixHaveASkipButton) {
    // 1 and 6 are the ends of the range that has the button; 7 and 8 lie just beyond it.
    for (int r : {1, 6, 7, 8}) {
        SCOPED_TRACE("restaurant " + std::to_string(r));
        // A new world for each restaurant keeps the button of an earlier one from being found.
        freshWorld(1);
        playLevel(r, 3);
        EXPECT_EQ(shown("Canvas/SkipLevelBtn"), r <= 6);
    }
}

} // namespace

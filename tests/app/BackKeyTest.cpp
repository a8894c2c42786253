// The back key (Esc, a phone's back): it closes the popup on top, pauses a level, asks before quitting on
// the map, and never presses a control that decides something.
#include "DriverRun.h"

#include "platform/World.h"

namespace {

using json = nlohmann::json;

struct BackKey : DriverRun {
    std::string back() { return run("back")["did"]; }
    bool shown(const std::string& path) { return run("exists " + path)["shown"].get<bool>(); }
    void playLevel(int level) {
        run("scene Map");
        run("pref set int currentRestaurantLevel " + std::to_string(level));
        run("scene Restaurant1");
        run("tap Canvas/MissionPopup/Panel/StartLevel");
    }
};

TEST_F(BackKey, InALevelItPausesThenResumesAndLeavingAsksFirst) {
    playLevel(3);
    EXPECT_EQ(back(), "paused");
    EXPECT_EQ(run("state")["_gameState"], "isPause");
    EXPECT_EQ(back(), "closed Canvas/PopupPause");
    EXPECT_EQ(run("state")["_gameState"], "isPlaying");

    EXPECT_EQ(back(), "paused");
    run("tap Canvas/PopupPause/Panel/goToMap");
    EXPECT_EQ(back(), "closed Canvas/LoseLifeMessage") << "the question closes, the life is kept";
    EXPECT_TRUE(shown("Canvas/PopupPause")) << "back to the pause popup it answered";
    EXPECT_EQ(run("lives")["lives"], 5);
}

TEST_F(BackKey, TheFirstLessonsHaveNoPauseAndTheKeyDoesNothingThere) {
    playLevel(1);
    EXPECT_EQ(back(), "nothing");
    EXPECT_EQ(run("state")["_gameState"], "isPlaying");
}

TEST_F(BackKey, OnTheMapItAsksBeforeQuittingAndAPopupClosesFirst) {
    run("scene Map");
    run("wait 2");
    run("tap Canvas/SettingsBtn");
    EXPECT_EQ(back(), "closed Canvas/Settings");
    EXPECT_EQ(back(), "asked to quit");
    EXPECT_TRUE(shown("Canvas/QuitGame"));
    EXPECT_EQ(back(), "closed Canvas/QuitGame") << "the key itself never quits";
    EXPECT_FALSE(run("back")["quit"].get<bool>());
    run("tap Canvas/QuitGame/Panel/Quit");
    EXPECT_TRUE(app.world().quitRequested());
}

TEST_F(BackKey, AWinScreenAndARunningAdvertIgnoreIt) {
    playLevel(3);
    run("autoplay");
    run("until Canvas/GameWin/Panel/GoNext");
    run("frames 2");
    EXPECT_EQ(back(), "nothing") << "next or replay is the player's choice";
    run("tap Canvas/GameWin/Panel/DoubleCoinsBtn");
    ASSERT_TRUE(run("exists HouseAdvert")["exists"].get<bool>());
    EXPECT_EQ(back(), "nothing") << "an advert closes by its own button";
    EXPECT_TRUE(run("exists HouseAdvert")["exists"].get<bool>());
}

} // namespace

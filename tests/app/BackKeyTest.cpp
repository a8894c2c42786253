// The back key (Esc, a phone's back): it closes the popup on top, pauses a level, asks before quitting on
// the map, and never presses a control that decides something.
#include "DriverRun.h"

#include "app/LayoutCheck.h"
#include "platform/World.h"

namespace {

using json = nlohmann::json;

// Drives the game through text commands and reads the JSON replies. For the back key, "did" tells
// what the press did, and the tests compare that wording exactly, so a changed reply breaks them.
struct BackKey : DriverRun {
    std::string back() { return run("back")["did"]; }
    // The reply to "exists" has separate "exists" and "shown" fields; this reads the second, so an
    // object that is present but hidden counts as false.
    bool shown(const std::string& path) { return run("exists " + path)["shown"].get<bool>(); }
    // The level is stored before the restaurant scene is entered, and play begins only once the
    // mission popup's start button is tapped.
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

    // The second press above resumed the level, so it has to be paused again before the way to the
    // map can be tried.
    EXPECT_EQ(back(), "paused");
    run("tap Canvas/PopupPause/Panel/goToMap");
    EXPECT_EQ(back(), "closed Canvas/LoseLifeMessage") << "the question closes, the life is kept";
    EXPECT_TRUE(shown("Canvas/PopupPause")) << "back to the pause popup it answered";
    EXPECT_EQ(run("lives")["lives"], 5);
}

// Both checks are needed: the reply alone would not show that the level went on playing.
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
    // This press has a second job: the quit dialog was closed just above, so the key opens it
    // again for the tap on Quit that follows.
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
    // Has to stop the test on failure: the win screen also answers "nothing", so without an advert
    // the next check would pass and prove nothing.
    ASSERT_TRUE(run("exists HouseAdvert")["exists"].get<bool>());
    EXPECT_EQ(back(), "nothing") << "an advert closes by its own button";
    EXPECT_TRUE(run("exists HouseAdvert")["exists"].get<bool>());
}

// A dialog opened from another takes its place: one panel, one ribbon, one close button. Closing it, by
// its own button or by the key, brings back the one it came from.
TEST_F(BackKey, ADialogOpenedFromAnotherTakesItsPlaceAndGivesItBack) {
    // One dialog opened from another. The parent and child paths are compared with the list of
    // shown popups, while opener and closer are the controls tapped to go in and back out.
    struct Case {
        const char* what;
        std::vector<std::string> reach; ///< commands from the map to the first dialog
        std::string opener, child, closer, parent;
    };
    // The level list appears twice with the same opener: with lives left, tapping Level1 leads to
    // PrePlay, and after "lives 0" the same tap leads to LifeRefillMap.
    const std::vector<Case> cases = {
        {"the daily prize claimed from its calendar",
         {"clock 86400", "tap Canvas/DailyRewardsBtn"},
         "Canvas/Daily Rewards Landscape/Panel/ClaimBtn",
         "Canvas/Daily Rewards Landscape/RewardPanel/Panel",
         "Canvas/Daily Rewards Landscape/RewardPanel/Panel/Ok",
         "Canvas/Daily Rewards Landscape/Panel"},
        {"the social reward's notice",
         {"pref delete FB_ALREADY_LIKED", "tap Canvas/FBFreeBtn"},
         "Canvas/FBFree/Panel/Like/LikeBtn",
         "Canvas/FBFreeReward/Panel",
         "Canvas/FBFreeReward/Panel/CloseBtn",
         "Canvas/FBFree/Panel"},
        {"a level's popup from the level list",
         {"tap Canvas/LevelsBtn"},
         "Canvas/Levels/Panel/Pages/Restaurant1/Level1",
         "Canvas/PrePlay/Panel",
         "Canvas/PrePlay/Panel/ClosePreplay",
         "Canvas/Levels/Panel"},
        {"the language list from the settings",
         {"tap Canvas/SettingsBtn"},
         "Canvas/Settings/Panel/Language",
         "Canvas/SelectLanguage/Panel",
         "Canvas/SelectLanguage/Panel/CloseLangs",
         "Canvas/Settings/Panel"},
        {"the other games from the settings",
         {"tap Canvas/SettingsBtn"},
         "Canvas/Settings/Panel/CrossPromoBtn",
         "Canvas/Settings/CrossPromo/Panel",
         "Canvas/Settings/CrossPromo/Panel/Close",
         "Canvas/Settings/Panel"},
        {"the no-lives notice from the level list",
         {"lives 0", "tap Canvas/LevelsBtn"},
         "Canvas/Levels/Panel/Pages/Restaurant1/Level1",
         "Canvas/LifeRefillMap/Panel",
         "Canvas/LifeRefillMap/Panel/Close",
         "Canvas/Levels/Panel"},
    };
    using Popups = std::vector<std::string>;
    // Every case runs twice, once for each way of closing, and starts from the map scene again
    // each time. Changes to the profile or clock made by a case's commands are not undone here, so
    // a new case should set up what it depends on.
    for (const Case& c : cases)
        for (const bool byKey : {false, true}) {
            // The checks below are shared by all cases, so this trace is what tells which dialog
            // and which way of closing failed.
            SCOPED_TRACE(std::string(c.what) + (byKey ? ", closed by the key" : ", closed by its button"));
            run("scene Map");
            run("wait 2");
            for (const std::string& cmd : c.reach)
                run(cmd);
            run("wait 1");
            // The whole list is compared, so exactly one popup may be shown. A failure here ends
            // the test, including the cases still to come, because the taps below need this
            // dialog.
            ASSERT_EQ(layout::shownPopups(app.world()), Popups{c.parent});
            run("tap " + c.opener);
            run("wait 1");
            // A parent still visible behind its child would make the list two entries long and
            // fail here.
            EXPECT_EQ(layout::shownPopups(app.world()), Popups{c.child});
            // The reply is only required to differ from "nothing"; the comparison after it proves
            // that the parent came back.
            if (byKey)
                EXPECT_NE(back(), "nothing");
            else
                run("tap " + c.closer);
            run("wait 1");
            EXPECT_EQ(layout::shownPopups(app.world()), Popups{c.parent}) << "back where it was opened";
            // Only the start of the reply is checked: "closed Canvas/Settings" matches at 0,
            // whereas "asked to quit" would mean that the key had passed over the open parent.
            EXPECT_EQ(back().rfind("closed ", 0), 0u) << "and the key closes that one too";
            run("wait 1");
            // An empty list shows that the parent closed without bringing the child back.
            EXPECT_EQ(layout::shownPopups(app.world()), Popups{});
        }
}

} // namespace

// The level list and the play button read everything from the stored level results: stars, locks and
// the highlighted first level, the running level number, and which popup a tap opens.
#include "MapFixture.h"

#include "map/LevelSelect.h"
#include "map/PlayBtn.h"
#include "platform/Services.h"
#include "profile/LevelsSet.h"

using engine::Prefs;

namespace {

// Adds to the map fixture a profile set up by hand and the level list popup. A test calls prepare
// and win first, then loadMap, then openList, because the map and the list go by what is stored.
struct LevelList : MapFixture {
    engine::Node* list = nullptr;

    // Stores one level's result with the stars in the second slot. The key counts levels within
    // the restaurant, from 1, unlike the button names.
    static void win(int r, int l, int stars) {
        Prefs::SetIntArray("Restaurant" + std::to_string(r) + "_level_" + std::to_string(l), {1, stars, 500, 20, 1, 6, 9});
    }
    void prepare(int unlocked, int restaurant, int level) {
        Prefs::SetInt("AlreadyStarted", 1);
        Prefs::SetInt("UnlockedRestaurant", unlocked);
        Prefs::SetInt("currentRestaurant", restaurant);
        Prefs::SetInt("currentRestaurantLevel", level);
        engine::Services::lives().setLives(5);
    }
    /// The map once the player closed the restaurant popup that arriving may open.
    void loadMap() {
        // Qualified because this method hides the base one; without the prefix the call would
        // recurse.
        MapFixture::loadMap();
        if (engine::Node* p = canvas->find("PrePlay")) p->destroy();
        frames(1);
    }
    void openList() {
        list = world.instantiate("Game/Levels", canvas);
        ASSERT_NE(list, nullptr);
        list->setActive(true);
        frames(1);
    }
    // Button names number the levels through all restaurants, 25 to each: level 4 of restaurant 1
    // is Level4 and level 1 of restaurant 2 is Level26.
    engine::Node* button(int r, int l) const {
        return list->find("Panel/Pages/Restaurant" + std::to_string(r) + "/Level" + std::to_string(l + 25 * (r - 1)));
    }
    static bool shown(engine::Node* n, const std::string& path) {
        engine::Node* c = n->find(path);
        return c && c->activeSelf();
    }
    /// The profile without the lives service's own clock keys, which any read of the lives refreshes.
    static std::map<std::string, std::string> progress() {
        auto all = snapshot();
        // rfind with position 0 can match only at the start, so this drops the keys that begin
        // with Lives_.
        std::erase_if(all, [](const auto& kv) { return kv.first.rfind("Lives_", 0) == 0; });
        return all;
    }
    static int starsShown(engine::Node* n) {
        int s = 0;
        for (int i = 1; i <= 3; ++i) s += shown(n, "stars/star" + std::to_string(i));
        return s;
    }
};

TEST_F(LevelList, ButtonsShowStarsPlayableHighlightedOrLocked) {
    using S = LevelSelect::State;
    struct Expect {
        int r, l;
        S state;
        int stars;
        bool locker, shine, text;
    };
    struct Case {
        const char* what;
        int unlocked;
        std::vector<int> wonStars; // stars of restaurant 1's levels 1, 2, ...
        std::vector<Expect> expect;
    };
    // In these cases an unlocked restaurant's first level is highlighted while it has no win;
    // after wins on levels 1 to 3, level 4 is playable and 5 is locked. Restaurant 2 opens through
    // the stored unlock number, with just one level of restaurant 1 won.
    const Case cases[] = {
        {"a fresh profile", 1, {},
         {{1, 1, S::Highlighted, 0, false, true, true}, {1, 2, S::Locked, 0, true, false, false},
          {2, 1, S::Locked, 0, true, false, false}}},
        {"levels 1 to 3 won with 3, 2 and 1 stars", 1, {3, 2, 1},
         {{1, 1, S::Starred, 3, false, false, true}, {1, 2, S::Starred, 2, false, false, true},
          {1, 3, S::Starred, 1, false, false, true}, {1, 4, S::Playable, 0, false, false, true},
          {1, 5, S::Locked, 0, true, false, false}, {1, 25, S::Locked, 0, true, false, false}}},
        {"restaurant 2 unlocked", 2, {3},
         {{2, 1, S::Highlighted, 0, false, true, true}, {2, 2, S::Locked, 0, true, false, false},
          {3, 1, S::Locked, 0, true, false, false}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Prefs::DeleteAll();
        prepare(c.unlocked, 1, 1);
        for (size_t i = 0; i < c.wonStars.size(); ++i) win(1, static_cast<int>(i) + 1, c.wonStars[i]);
        loadMap();
        openList();
        auto* controller = list->getComponent<LevelsController>();
        for (const Expect& e : c.expect) {
            SCOPED_TRACE("restaurant " + std::to_string(e.r) + " level " + std::to_string(e.l));
            controller->showRestaurant(e.r);
            frames(1);
            engine::Node* b = button(e.r, e.l);
            ASSERT_NE(b, nullptr);
            auto* sel = b->getComponent<LevelSelect>();
            // LevelNbr counts within the restaurant, so the button named Level26 holds 1.
            EXPECT_EQ(sel->LevelNbr, e.l);
            EXPECT_EQ(sel->state(), e.state);
            EXPECT_EQ(starsShown(b), e.stars);
            EXPECT_EQ(shown(b, "levelLocker"), e.locker);
            EXPECT_EQ(shown(b, "LevelShine"), e.shine);
            EXPECT_EQ(shown(b, "leveltext"), e.text);
        }
    }
}

TEST_F(LevelList, OpensOnTheSelectedRestaurantAndTabsShowTheirLocks) {
    prepare(2, 2, 3);
    loadMap();
    openList();
    EXPECT_TRUE(shown(list, "Panel/Pages/Restaurant2"));
    EXPECT_FALSE(shown(list, "Panel/Pages/Restaurant1"));
    for (int r : {1, 2, 3, 8}) {
        SCOPED_TRACE(r);
        engine::Node* tab = list->find("Panel/Tabs/Tab" + std::to_string(r));
        ASSERT_NE(tab, nullptr);
        EXPECT_EQ(shown(tab, "BtnOff"), r > 2);
        EXPECT_EQ(shown(tab, "BtnOn"), r <= 2);
    }
    // No frame follows the tap: the pages must have switched by the time it returns.
    world.tapNode(list->find("Panel/Tabs/Tab1"));
    EXPECT_TRUE(shown(list, "Panel/Pages/Restaurant1"));
    EXPECT_FALSE(shown(list, "Panel/Pages/Restaurant2"));
}

TEST_F(LevelList, TappingAReachedLevelSelectsItAndOpensTheRestaurantPopup) {
    prepare(2, 2, 4);
    // Gives levels 1, 2 and 3 the stars 3, 2 and 1, which makes level 4 playable. The stored
    // choice is restaurant 2, level 4, so the tap below has to change both values.
    for (int l = 1; l <= 3; ++l) win(1, l, 3 - l + 1);
    loadMap();
    openList();
    list->getComponent<LevelsController>()->showRestaurant(1);
    frames(1);
    ASSERT_TRUE(world.tapNode(button(1, 2)));
    frames(1);
    EXPECT_EQ(Prefs::GetInt("currentRestaurant"), 1);
    EXPECT_EQ(Prefs::GetInt("currentRestaurantLevel"), 2);
    ASSERT_EQ(shownCount("PrePlay"), 1);
    EXPECT_EQ(textAt(canvas->find("PrePlay"), "Panel/LevelText"), "LEVEL 2") << "the won level is replayed";
    // A second tap while the restaurant popup is open opens no second one.
    world.tapNode(button(1, 4));
    frames(1);
    EXPECT_EQ(shownCount("PrePlay"), 1);
    // Level 4 is playable, so the number stays 2 because of the open popup, not because of a lock.
    EXPECT_EQ(Prefs::GetInt("currentRestaurantLevel"), 2);
}

TEST_F(LevelList, ALockedLevelOrNoLivesChangesNoProgress) {
    struct Case {
        const char* what;
        int level, lives;
        int refills;
    };
    // Level 1 is won, so 2 is playable and 5 is locked. The locked level is refused without any
    // popup, the playable one with the refill popup.
    const Case cases[] = {{"a locked level", 5, 5, 0}, {"a playable level without lives", 2, 0, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Prefs::DeleteAll();
        prepare(1, 1, 2);
        win(1, 1, 2);
        loadMap();
        engine::Services::lives().setLives(c.lives);
        openList();
        // Taken after the map and the list have opened, so a difference can come just from the tap
        // and the frame after it.
        auto before = progress();
        world.tapNode(button(1, c.level));
        frames(1);
        EXPECT_EQ(progress(), before);
        EXPECT_EQ(shownCount("PrePlay"), 0);
        EXPECT_EQ(shownCount("LifeRefillMap"), c.refills);
        list->destroy();
        frames(1);
    }
}

TEST_F(LevelList, CloseDestroysThePopup) {
    prepare(1, 1, 1);
    loadMap();
    openList();
    list->getComponent<LevelsController>()->closeLevelPopup();
    frames(1);
    EXPECT_EQ(shownCount("Levels"), 0);
}

struct PlayButton : LevelList {
    PlayBtn* play() const {
        engine::Node* n = canvas->find("PlayBtn");
        // A node that was destroyed but is still found counts as gone, so null means the button
        // has stepped aside.
        return n && n->alive() ? n->getComponent<PlayBtn>() : nullptr;
    }
};

TEST_F(PlayButton, ShowsTheRunningLevelNumberOrStepsAsideForAReplayedRestaurant) {
    struct Case {
        const char* what;
        int unlocked, r, l;
        bool currentWon;
        const char* label; // nullptr: the button is gone
        const char* tapOpens;
        int unlockPopups;
    };
    // The label is the level plus 25 for each restaurant before it: 7 + 25 = 32, 25 + 50 = 75 and
    // 25 + 175 = 200. The button goes when the chosen level is won and a later restaurant is
    // already open. Winning level 25 of the newest restaurant keeps it and brings up the unlock
    // popup, except at restaurant 8, the last one.
    const Case cases[] = {
        {"a fresh profile", 1, 1, 1, false, "1", "PrePlay", 0},
        {"restaurant 2 at its level 7", 2, 2, 7, false, "32", "PrePlay", 0},
        {"restaurant 1 replayed, its level not won", 2, 1, 6, false, "6", "PrePlay", 0},
        {"restaurant 1 replayed, its level won", 2, 1, 6, true, nullptr, nullptr, 0},
        {"the last level of the open restaurant won", 3, 3, 25, true, "75", "PrePlay", 1},
        {"the last level of the last restaurant won", 8, 8, 25, true, "200", "PrePlay", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Prefs::DeleteAll();
        prepare(c.unlocked, c.r, c.l);
        for (int l = 1; l < c.l; ++l) win(c.r, l, 1);
        if (c.currentWon) win(c.r, c.l, 1);
        loadMap();
        frames(1);
        EXPECT_EQ(shownCount("UnlockRestaurant"), c.unlockPopups);
        PlayBtn* p = play();
        if (!c.label) {
            EXPECT_EQ(p, nullptr);
            continue;
        }
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(textAt(p->node(), "Play/BtnLevelNumber"), c.label);
        // The unlock popup is closed first, so that startLevel is tried without it in the way.
        for (engine::Node* u : {canvas->find("UnlockRestaurant")})
            if (u) u->destroy();
        frames(1);
        p->startLevel();
        frames(1);
        EXPECT_EQ(shownCount(c.tapOpens), 1);
        EXPECT_EQ(LevelsSet::getCurrentLevelRestaurant(), c.l);
    }
}

TEST_F(PlayButton, OpensTheLevelListWhenAnEarlierRestaurantsLevelIsDone) {
    prepare(2, 1, 6);
    loadMap();
    // Selected after the map started: the button stays, and its tap sends the player to the list.
    win(1, 6, 2);
    // startLevel goes by the results stored at the moment of the tap; when the map loaded, level 6
    // was not yet won, so the button stayed.
    play()->startLevel();
    frames(1);
    EXPECT_EQ(shownCount("Levels"), 1);
    EXPECT_EQ(shownCount("PrePlay"), 0);
}

} // namespace

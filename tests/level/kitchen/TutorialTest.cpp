// The level tutorial: steps shown one at a time, advanced by taps on their targets, and the done flag
// that keeps a level's tutorial from running twice.
#include "data/GameSetting.h"
#include "data/TutorialSteps.h"
#include "level/customers/RestaurantManager.h"
#include "level/kitchen/CookingTimer.h"
#include "level/kitchen/TutorialClick.h"
#include "level/kitchen/TutorialController.h"
#include "platform/Log.h"
#include "platform/ProfileStore.h"
#include "platform/World.h"

#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace {

using engine::Prefs;

constexpr float kFrame = 1.f / 60.f;

// Sets just the target and the step to show; the other flags keep their defaults, and the tests
// switch on the ones they are about.
TutorialTap tapOn(const std::string& target, int shows) {
    TutorialTap t;
    t.target = target;
    t.showTutorialNumber = shows;
    return t;
}

/// A canvas with the objects "A" to "D" (D has a cooking clock) and a controller of ten steps, each
/// a hidden overlay node; step n's taps are authored per test before the level starts.
struct LevelTutorialFixture : ::testing::Test {
    // Held by pointer so that fresh and replay can destroy one world and make the next within a
    // test. The three raw pointers below go into it and are stale after either call until build
    // has run again.
    std::unique_ptr<engine::World> w;
    engine::Node* canvas = nullptr;
    TutorialController* tutorial = nullptr;
    CookingTimer* clock = nullptr;

    void SetUp() override { fresh(); }
    /// A new world on a new profile; the old world goes first, since a world restores the one before it.
    void fresh() {
        w.reset();
        w = std::make_unique<engine::World>();
        Prefs::setStore(engine::ProfileStore::inMemory());
        GameSetting::reset();
        GS.currentRestaurant = 1;
        GS.currentLevel = 1;
        GS._gameState = GameSetting::isPause; // as the mission popup leaves it
        RestaurantManager::firstCusHasMoved = false;
        engine::Log::clear();
    }
    void TearDown() override {
        w.reset();
        GameSetting::reset();
    }
    /// The same profile, a new scene: the level played again.
    void replay() {
        // Unlike fresh, this leaves the profile store, the log and firstCusHasMoved as they were,
        // so done flags and resume marks carry over.
        w.reset();
        w = std::make_unique<engine::World>();
        GameSetting::reset();
        GS.currentRestaurant = 1;
        GS.currentLevel = 1;
        GS._gameState = GameSetting::isPause;
    }

    /// Builds and loads the scene with these steps (step n at index n) and runs its first frame;
    /// configure sets up the controller before it wakes.
    void build(std::vector<TutorialStep> steps, const std::string& scene = "Restaurant1",
               const std::function<void(TutorialController&)>& configure = {}) {
        // The lambda copies steps and configure, so the registered scene does not depend on
        // build's arguments still being alive.
        w->registerScene(scene, [this, steps, configure](engine::World& world) {
            engine::Node* root = world.createNode("TutorialController");
            tutorial = root->addComponent<TutorialController>();
            tutorial->steps = steps;
            if (configure) configure(*tutorial);
            // Step i's overlay goes to index i of Tutorial, in line with steps, and starts hidden
            // so that a visible one was shown by the controller.
            for (size_t i = 0; i < steps.size(); ++i) {
                engine::Node* s = root->addChild("Step" + std::to_string(i));
                s->addChild("Hand")->size = {74, 96};
                s->setActive(false);
                tutorial->Tutorial.emplace_back(s);
            }
            // The controller starts as a root node outside the canvas; the first test below checks
            // that it ends up inside, as the last child.
            canvas = world.createNode("Canvas");
            canvas->tag = "Canvas";
            for (const char* name : {"A", "B", "C", "D"})
                canvas->addChild(name)->size = {80, 80};
            engine::Node* c = canvas->find("D")->addChild("Clock");
            clock = c->addComponent<CookingTimer>();
            c->setActive(false); // its isDone is set by the tests, not by a running clock
        });
        w->loadScene(scene);
        frame();
    }
    /// Ten steps, each tapping A to show the next, with step 0's first tap replaced by first.
    void buildWith(const TutorialTap& first, std::vector<TutorialStep> more = {}) {
        std::vector<TutorialStep> steps(10);
        for (int i = 0; i < 10; ++i)
            steps[static_cast<size_t>(i)].taps = {tapOn("A", i + 1)};
        steps[0].taps = {first};
        // An entry without taps leaves the default step alone, so a test can size more to ten and
        // fill in one index. A filled more[0] would replace first.
        for (size_t i = 0; i < more.size(); ++i)
            if (!more[i].taps.empty()) steps[i] = more[i];
        build(steps);
    }
    void play() {
        // The tutorial waits for the playing state, and one frame lets the controller notice the
        // change.
        GS._gameState = GameSetting::isPlaying;
        frame();
    }
    void frame() { w->step(kFrame); }
    void seconds(float s) {
        // Adding 0.5 rounds to the nearest frame: 2.9 seconds gives 174 frames and 3.1 gives 186,
        // on either side of the 180 in three seconds.
        for (int i = 0; i < static_cast<int>(s * 60 + 0.5f); ++i)
            frame();
    }
    void tap(const char* name) {
        // Each tap is followed by one frame, so two calls in a row are about 1/60 second apart,
        // quick enough for a double tap.
        w->tapNode(canvas->find(name));
        frame();
    }
    int step() const { return tutorial->CurrentStep; }
    bool running() const { return tutorial->isTutorial; }
};

TEST_F(LevelTutorialFixture, StartsAtTheLevelsFirstStepOnceTheMissionPopupIsClosedAndShowsOneStep) {
    build(std::vector<TutorialStep>(10, TutorialStep{"h", {tapOn("A", 1)}}));
    frame();
    EXPECT_FALSE(running()) << "not while the level is paused";
    play();
    ASSERT_TRUE(running());
    EXPECT_EQ(step(), 0);
    EXPECT_EQ(canvas->childByName("TutorialController"), w->find("Canvas/TutorialController"));
    EXPECT_EQ(canvas->children().back().get(), w->find("Canvas/TutorialController"))
        << "drawn above everything";
    tap("A");
    EXPECT_EQ(step(), 1);
    for (size_t i = 0; i < tutorial->Tutorial.size(); ++i)
        EXPECT_EQ(tutorial->Tutorial[i]->activeSelf(), i == 1) << "step " << i;
    EXPECT_EQ(tutorial->pointedTarget(), canvas->find("A"));
}

// Each case adjusts step 0's tap, which shows step 4, and then acts on it. An expected step of 4
// means the tap's own number was followed, 1 that the tutorial went to the next step, and 0 that
// it stayed or ended, which running tells apart.
TEST_F(LevelTutorialFixture, ATapStepsOnAsItsTargetSays) {
    struct Case {
        const char* what;
        std::function<void(TutorialTap&)> author;
        std::function<void(LevelTutorialFixture&)> act;
        int step;
        bool running;
    };
    const std::vector<Case> cases = {
        {"a plain target shows its step", [](TutorialTap&) {}, [](auto& f) { f.tap("A"); }, 4, true},
        {"the next step whatever its number says", [](TutorialTap& t) { t.nextTutorialStepOnClick = true; },
         [](auto& f) { f.tap("A"); }, 1, true},
        {"an ending target ends it", [](TutorialTap& t) { t.hideTutorial = true; },
         [](auto& f) { f.tap("A"); }, 0, false},
        {"a double tap target ignores one tap", [](TutorialTap& t) { t.DoubleTap = true; },
         [](auto& f) { f.tap("A"); }, 0, true},
        {"and follows two quick ones", [](TutorialTap& t) { t.DoubleTap = true; },
         [](auto& f) {
             f.tap("A");
             f.tap("A");
         },
         4, true},
        {"but not two slow ones", [](TutorialTap& t) { t.DoubleTap = true; },
         [](auto& f) {
             f.tap("A");
             f.seconds(1);
             f.tap("A");
         },
         0, true},
        {"food still cooking does not count", [](TutorialTap& t) { t.target = "D"; },
         [](auto& f) { f.tap("D"); }, 0, true},
        {"done food does", [](TutorialTap& t) { t.target = "D"; },
         [](auto& f) {
             f.clock->isDone = true;
             f.tap("D");
         },
         4, true},
        {"a tap elsewhere does nothing", [](TutorialTap&) {}, [](auto& f) { f.tap("B"); }, 0, true},
        {"an auto-hiding target waits three seconds", [](TutorialTap& t) { t.AutoHide = true; },
         [](auto& f) { f.seconds(2.9f); }, 0, true},
        {"then steps on by itself", [](TutorialTap& t) { t.AutoHide = true; },
         [](auto& f) { f.seconds(3.1f); }, 4, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A case that ends the tutorial stores its done flag, which would stop the next one from
        // starting on the same profile.
        fresh();
        TutorialTap first = tapOn("A", 4);
        c.author(first);
        buildWith(first);
        play();
        c.act(*this);
        EXPECT_EQ(step(), c.step);
        EXPECT_EQ(running(), c.running);
    }
}

TEST_F(LevelTutorialFixture, ATargetOfALaterStepWaitsForItsStep) {
    std::vector<TutorialStep> steps(10, TutorialStep{"h", {tapOn("A", 1)}});
    // Steps 0 and 1 have different targets: the first tap on B is ignored, and the same tap works
    // once A has led to step 1.
    steps[1].taps = {tapOn("B", 2)};
    build(steps);
    play();
    tap("B");
    EXPECT_EQ(step(), 0) << "B belongs to step 1";
    tap("A");
    tap("B");
    EXPECT_EQ(step(), 2);
}

TEST_F(LevelTutorialFixture, AutoHideAfterNextStepEndsTheTutorialAtTheTapAfterTheNext) {
    TutorialTap first = tapOn("A", 8);
    // The tap shows step 8 and stores 9, the step after it. B asks for step 9, the stored number,
    // and so the tutorial ends and the key is removed instead of another step being shown.
    first.AutoHideAfterNextStep = true;
    std::vector<TutorialStep> more(10);
    more[8].taps = {tapOn("B", 9)};
    buildWith(first, more);
    play();
    tap("A");
    EXPECT_EQ(step(), 8);
    EXPECT_EQ(Prefs::GetInt(TutorialController::autoHideKey), 9);
    tap("B");
    EXPECT_FALSE(running()) << "step 9 is not shown: the tutorial ends";
    EXPECT_FALSE(Prefs::HasKey(TutorialController::autoHideKey));
    EXPECT_EQ(Prefs::GetInt("TutRes1Level1"), 1);
}

TEST_F(LevelTutorialFixture, AnAutoHideKeyLeftByAnAbandonedTutorialIsClearedAtStartAndAtTheEnd) {
    // Has the same number as the step that A will show, so a key that survived the start would end
    // the tutorial at the first tap.
    Prefs::SetInt(TutorialController::autoHideKey, 1);
    buildWith(tapOn("A", 1));
    play();
    tap("A");
    EXPECT_TRUE(running()) << "the stale key does not end this tutorial";
    EXPECT_EQ(step(), 1);

    // A key stored by the last step before a tap that ends it does not outlive the tutorial.
    fresh();
    TutorialTap first = tapOn("A", 1);
    first.AutoHideAfterNextStep = true;
    std::vector<TutorialStep> more(10);
    // The 0 is not followed, since hideTutorial ends the tutorial. B therefore never asks for the
    // step after its own, and the key has to be removed by the ending itself.
    TutorialTap end = tapOn("B", 0);
    end.hideTutorial = true;
    more[1].taps = {end};
    buildWith(first, more);
    play();
    tap("A");
    ASSERT_TRUE(Prefs::HasKey(TutorialController::autoHideKey));
    tap("B");
    EXPECT_FALSE(running());
    EXPECT_FALSE(Prefs::HasKey(TutorialController::autoHideKey));
}

TEST_F(LevelTutorialFixture, EndingStoresTheDoneFlagAndAReplayRunsNoTutorial) {
    TutorialTap end = tapOn("A", 0);
    end.hideTutorial = true;
    buildWith(end);
    play();
    // Set by hand so that the false checked below can come only from the ending.
    RestaurantManager::firstCusHasMoved = true;
    tap("A");
    EXPECT_FALSE(running());
    EXPECT_FALSE(RestaurantManager::firstCusHasMoved) << "customers come freely again";
    EXPECT_EQ(Prefs::GetInt("TutRes1Level1"), 1);
    EXPECT_TRUE(engine::Log::contains("hidden tutorial"));
    EXPECT_FALSE(tutorial->Tutorial[0]->activeSelf());

    // The level played again: a new scene, the same profile.
    replay();
    // This scene's tap would go on to step 1, but the stored TutRes1Level1 flag keeps the
    // controller from starting at all.
    buildWith(tapOn("A", 1));
    play();
    seconds(1);
    EXPECT_FALSE(running());
    EXPECT_TRUE(LevelTutorial::present()) << "the controller stays, not running";
}

TEST_F(LevelTutorialFixture, OnlyTheLevelsOfTheFirstStepTableHaveATutorial) {
    struct Case {
        int restaurant, level;
        int first; ///< -1: none
    };
    const Case cases[] = {{1, 1, 0},  {1, 2, 7},  {1, 10, 22}, {1, 11, -1}, {5, 4, 16}, {5, 5, -1},
                          {2, 4, 15}, {6, 5, -1}, {3, 5, 20},  {4, 6, 15},  {8, 7, -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE("restaurant " + std::to_string(c.restaurant) + " level " + std::to_string(c.level));
        fresh();
        // After fresh, which sets both back to 1, and before build, whose first frame already runs
        // the controller.
        GS.currentRestaurant = c.restaurant;
        GS.currentLevel = c.level;
        // 23 steps give indexes 0 to 22, just enough for the highest first step in the table.
        build(std::vector<TutorialStep>(23, TutorialStep{"h", {tapOn("A", 1)}}));
        play();
        EXPECT_EQ(running(), c.first >= 0);
        if (c.first >= 0)
            EXPECT_EQ(step(), c.first);
        else
            EXPECT_FALSE(tutorial->enabled()) << "the controller hides itself";
    }
}

TEST_F(LevelTutorialFixture, AForcedTutorialStartsWhilePaused) {
    // Level 5 of restaurant 1 starts at step 17. The level is never set to playing here, so the
    // start can only come from forceTutorialShow.
    GS.currentLevel = 5;
    build(std::vector<TutorialStep>(23, TutorialStep{"h", {tapOn("A", 1)}}));
    frame();
    ASSERT_FALSE(running());
    tutorial->forceTutorialShow = true;
    frame();
    EXPECT_TRUE(running());
    EXPECT_EQ(step(), 17);
}

TEST_F(LevelTutorialFixture, AStepMayLetTheNextCustomerInAndStoreAResumeMark) {
    TutorialTap first = tapOn("A", 3);
    first.releaseNewCustomer = true;
    first.StartFromNextTutNumber = true;
    std::vector<TutorialStep> more(10);
    more[3].taps = {tapOn("B", 4)};
    buildWith(first, more);
    play();
    RestaurantManager::firstCusHasMoved = true;
    tap("A");
    EXPECT_FALSE(RestaurantManager::firstCusHasMoved);
    // The key ends in the number of the step being shown, here 3, not of the step that was tapped.
    EXPECT_EQ(Prefs::GetInt("TutRes1Level1startFromNext3"), 1);
    // Raised again because A has just cleared it; B's tap has no releaseNewCustomer and must leave
    // it as it is.
    RestaurantManager::firstCusHasMoved = true;
    tap("B");
    EXPECT_TRUE(RestaurantManager::firstCusHasMoved) << "B lets nobody in";
}

TEST_F(LevelTutorialFixture, TheScreenTutorialsRunOnTheirFirstVisitAndTheInteriorOneResumesAtItsMark) {
    const auto interior = [](TutorialController& t) { t.InteriorTutorial = true; };
    std::vector<TutorialStep> steps(4, TutorialStep{"h", {tapOn("A", 1)}});
    // Step 0 leads straight to step 2, which ends the tutorial, and step 0's tap also stores the
    // mark that the second visit resumes from.
    steps[0].taps[0].showTutorialNumber = 2;
    steps[0].taps[0].StartFromNextTutNumber = true;
    steps[2].taps[0].hideTutorial = true;
    build(steps, "InteriorUpgrade", interior);
    ASSERT_TRUE(running()) << "from the first frame, paused or not";
    EXPECT_EQ(step(), 0);
    tap("A");
    EXPECT_EQ(Prefs::GetInt("InteriorUpgrade_startFromNext2"), 1);

    replay(); // the screen left at step 2 and opened again
    // The mark stored by the first visit makes this one start at step 2 without any tap.
    build(steps, "InteriorUpgrade", interior);
    EXPECT_EQ(step(), 2);
    tap("A");
    EXPECT_FALSE(running());
    EXPECT_EQ(Prefs::GetInt("TutInteriorUpgrade"), 1);
    EXPECT_FALSE(Prefs::HasKey("TutRes1Level1")) << "no level is marked done";
    replay();
    build(steps, "InteriorUpgrade", interior);
    EXPECT_FALSE(running());

    const auto map = [](TutorialController& t) { t.MapTutorial = true; };
    // A new profile, so that nothing stored by the interior tutorial can affect the map's.
    fresh();
    std::vector<TutorialStep> one(1, TutorialStep{"h", {tapOn("A", 0)}});
    one[0].taps[0].hideTutorial = true;
    build(one, "Map", map);
    ASSERT_TRUE(running());
    tap("A");
    EXPECT_EQ(Prefs::GetInt("TutMap1"), 1);
    EXPECT_FALSE(Prefs::HasKey("TutMap2"));
    replay();
    build(one, "Map", map);
    EXPECT_FALSE(running()) << "the map tutorial is shown once";
}

} // namespace

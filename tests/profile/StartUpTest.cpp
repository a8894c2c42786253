// The start-up object: what the first start seeds, what a later start leaves alone, and scene changes
// behind the loading overlay.
#include "data/GameConstant.h"
#include "data/KitchenStems.h"
#include "platform/ProfileStore.h"
#include "platform/Random.h"
#include "platform/Services.h"
#include "platform/Slider.h"
#include "platform/Text.h"
#include "platform/World.h"
#include "profile/GlobalFunctions.h"
#include "scenes/Scenes.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <map>
#include <set>

namespace {

using engine::Prefs;

// Runs the start-up component and the overlay scene change on an in-memory profile, then checks
// the stored keys, lives, reminders and resulting scene. startGame builds a throwaway world on
// each call while the store and services stay in place, which is how a second start on the same
// profile is played out. SceneChange adds a lasting world whose scene builders count their loads.
// Two kinds of time are used: world steps of kFrame carry the routines, and clock().advance moves
// the time of the services.
constexpr float kFrame = 1.f / 60.f;

// The store, the services and the loading flag are shared by the whole process, so SetUp replaces
// all three. The flag is cleared again afterwards, so that a test ending in the middle of a load
// cannot leave it set for the next one.
struct StartUp : ::testing::Test {
    void SetUp() override {
        Prefs::setStore(engine::ProfileStore::inMemory());
        engine::Services::reset(std::make_unique<engine::ManualClock>());
        GlobalFunctions::isLoadingScene = false;
    }
    void TearDown() override { GlobalFunctions::isLoadingScene = false; }

    // The cast holds because SetUp installs a ManualClock; with another clock type it would throw
    // std::bad_cast.
    static engine::ManualClock& clock() {
        return dynamic_cast<engine::ManualClock&>(engine::Services::clock());
    }

    /// One run of the game up to its first frame, on the store that is in place.
    static void startGame() {
        // The world is local and is gone when the function returns, so a second call finds only
        // what the first left in the store, the services and other global state.
        engine::World w;
        engine::Node* n = w.createNode("GlobalFunctions");
        w.buildThenWake(n, [&] { n->addComponent<GlobalFunctions>(); });
        w.step(kFrame);
    }
};

TEST_F(StartUp, AFreshProfileHoldsExactlyWhatTheFirstStartSeeds) {
    startGame();

    EXPECT_EQ(GlobalFunctions::GetCoins(), 1000);
    EXPECT_EQ(GlobalFunctions::GetGems(), 15);
    EXPECT_EQ(GlobalFunctions::GetPinkGems(), 2);
    EXPECT_EQ(Prefs::GetInt("UnlockedRestaurant"), 1);
    EXPECT_EQ(Prefs::GetInt("PlayerSkin"), 1);
    EXPECT_EQ(Prefs::GetInt("PlayerSkinUnlocked1"), 1);
    EXPECT_EQ(Prefs::GetInt("PlayerSkinUnlocked2"), 1);
    EXPECT_FALSE(Prefs::HasKey("PlayerSkinUnlocked3"));
    EXPECT_FLOAT_EQ(Prefs::GetFloat("VolumeMusic"), 1.0f);
    EXPECT_FLOAT_EQ(Prefs::GetFloat("VolumeSound"), 1.0f);

    std::vector<std::string> stems = KitchenStems::all();
    ASSERT_EQ(stems.size(), 50u);
    // Two equal stems would share one Upgrade key and the loop below would still pass, so
    // uniqueness needs its own check.
    EXPECT_EQ(std::set<std::string>(stems.begin(), stems.end()).size(), 50u) << "every item key is its own";
    for (const std::string& stem : stems)
        EXPECT_EQ(Prefs::GetInt(stem + "Upgrade", -1), 1) << stem;
    // Written out by hand, because the loop above takes its keys from KitchenStems and would
    // follow a misspelt stem.
    for (const char* key : {"CokeMachineUpgrade", "ShrimpsPanUpgrade", "RoundWaffleGrillPan1Upgrade"})
        EXPECT_EQ(Prefs::GetInt(key, -1), 1) << key;

    for (int r = 1; r <= 8; ++r)
        for (const char* item : {"Aquarium_", "Tables_", "TV_", "Plants_"}) {
            std::string key = item + std::to_string(r);
            // A seeded 0 and an absent key look the same when the default is 0, so presence is
            // checked first and the read falls back to -1.
            EXPECT_TRUE(Prefs::HasKey(key)) << key;
            EXPECT_EQ(Prefs::GetInt(key, -1), 0) << key;
        }

    for (const char* key : {"noBurnBoost", "profitBoost", "fastCookBoost"})
        EXPECT_EQ(Prefs::GetInt(key), 2) << key;
    for (const char* key : {"PowerBoosterCandy", "PowerBoosterFastBoots", "PowerBoosterUniversalFood"})
        EXPECT_EQ(Prefs::GetInt(key), 3) << key;
    EXPECT_TRUE(Prefs::HasKey("showKitchenUpgrade"));
    EXPECT_EQ(Prefs::GetInt("showKitchenUpgrade", -1), 0);

    auto& lives = engine::Services::lives();
    EXPECT_TRUE(lives.hasInfiniteLives());
    EXPECT_NEAR(lives.infiniteSecondsLeft(), 30 * 60, 1e-6);
    // 1801 seconds, one past the 1800 that were granted.
    clock().advance(30 * 60 + 1);
    EXPECT_FALSE(lives.hasInfiniteLives()) << "the free spell lasts 30 minutes, no more";
}

TEST_F(StartUp, ASecondStartAddsNothingToTheWalletAndCountsTheRemindersFromItsOwnStart) {
    startGame();
    // Spending first makes a repeated seeding visible: 1000 - 300 and 15 - 5 must still read 700
    // and 10 after the second start.
    GlobalFunctions::SubtractCoins(300);
    GlobalFunctions::SubtractGems(5);
    // Two hours outlast the free 30 minutes, so infinite lives seen later could only come from a
    // second grant.
    clock().advance(2 * 3600);
    // The due times are measured from here: the first reminder falls at secondStart + 86400, while
    // one left over from the first start would fall 7200 seconds earlier.
    double secondStart = clock().now();

    startGame();

    EXPECT_EQ(GlobalFunctions::GetCoins(), 700);
    EXPECT_EQ(GlobalFunctions::GetGems(), 10);
    EXPECT_EQ(GlobalFunctions::GetPinkGems(), 2);
    EXPECT_FALSE(engine::Services::lives().hasInfiniteLives()) << "the free infinite lives come once";

    auto reminders = engine::Services::notifications().scheduled();
    ASSERT_EQ(reminders.size(), 3u)
        << "the first start's reminders are cancelled, not kept beside the new ones";
    const struct {
        double after;
        const char* text;
    } expected[] = {{86400, "Chef, Get Your Daily Reward! Come back and serve the customers!"},
                    {172800, "Chef, you've been Naughty! Your Customers are waiting for you!"},
                    {259200, "You Left your Restaurant Burning! Come & serve your customers!"}};
    // Compared by position, so scheduled() has to list the reminders in this order, one, two and
    // three days ahead.
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_DOUBLE_EQ(reminders[i].fireAt, secondStart + expected[i].after) << i;
        EXPECT_EQ(reminders[i].text, expected[i].text);
        EXPECT_EQ(reminders[i].title, "Sizzlemoor");
    }
}

/// A world with the game's templates and two small scenes that count how often they are built.
struct SceneChange : StartUp {
    engine::World world;
    std::map<std::string, int> builds;
    engine::Component* runner = nullptr;

    void SetUp() override {
        StartUp::SetUp();
        // A fixed seed makes the tip draws repeatable, so whether all four turn up within 24 loads
        // does not change from run to run.
        engine::Random::seed(11);
        scenes::registerPopupTemplates(world);
        for (const char* name : {"Here", "First", "Second"})
            world.registerScene(name, [this, name](engine::World& w) {
                ++builds[name];
                w.createNode("Canvas")->tag = "Canvas";
                w.createNode("Runner")->addComponent<engine::Component>();
            });
        world.loadScene("Here");
        // Good only until the next scene load: the Runner goes with its scene, and the new scene
        // builds another.
        runner = world.find("Runner")->getComponent<engine::Component>();
    }
    void run(double seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5); ++i)
            world.step(kFrame);
    }
};

TEST_F(SceneChange, TwoRequestsInTheSameFrameLoadOnlyTheFirstScene) {
    runner->startRoutine(GlobalFunctions::LoadNewScene("First"));
    runner->startRoutine(GlobalFunctions::LoadNewScene("Second"));
    // No step has run yet and the overlay is already expected, so the first part of each routine
    // has to run inside startRoutine. That is where the second request must give way.
    EXPECT_EQ(world.findAllWithTag("Canvas").size(), 1u);
    EXPECT_EQ(world.find("Canvas")->children().size(), 1u) << "one overlay, not two";

    run(5);

    EXPECT_EQ(world.sceneName(), "First");
    EXPECT_EQ(builds["First"], 1);
    EXPECT_EQ(builds["Second"], 0);
    EXPECT_FALSE(GlobalFunctions::isLoadingScene);
}

TEST_F(SceneChange, AChangeCutShortByADirectLoadDoesNotBlockTheNextOne) {
    runner->startRoutine(GlobalFunctions::LoadNewScene("First"));
    // Half a second falls inside the three seconds of the overlay, so the change is still under
    // way when the direct load removes its runner.
    run(0.5);
    world.loadScene("Second"); // the runner of the change goes with the old scene
    // Long enough for the abandoned change to load First after all, if it were still alive.
    run(5);
    ASSERT_EQ(world.sceneName(), "Second");

    world.find("Runner")->getComponent<engine::Component>()->startRoutine(
        GlobalFunctions::LoadNewScene("First"));
    run(5);
    EXPECT_EQ(world.sceneName(), "First");
}

TEST_F(SceneChange, TheOverlayShowsForThreeSecondsWithOneOfTheFourTips) {
    const auto& tips = GameConstant::LoadingDescriptions();
    ASSERT_EQ(tips.size(), 4u);
    std::set<std::string> seen;
    // Several loads in a row: each shows a tip, and the tips are drawn from all four.
    for (int load = 0; load < 24; ++load) {
        runner = world.find("Runner")->getComponent<engine::Component>();
        // The test begins in Here, so even loads going to First and odd ones to Here make each
        // load a real change of scene.
        runner->startRoutine(GlobalFunctions::LoadNewScene(load % 2 ? "Here" : "First"));
        engine::Node* overlay = world.find("Canvas/Loading");
        ASSERT_TRUE(overlay && overlay->activeInHierarchy());
        std::string tip = overlay->find("LoadingText")->getComponent<engine::Text>()->text;
        EXPECT_NE(std::find(tips.begin(), tips.end(), tip), tips.end())
            << "'" << tip << "' is not a loading tip";
        seen.insert(tip);

        auto slider = [&] {
            return world.find("Canvas/Loading/Slider")->getComponent<engine::Slider>()->value();
        };
        EXPECT_FLOAT_EQ(slider(), 0.3f) << "a load that has barely begun shows 0.3";
        int shownFrames = 0;
        // 300 frames is only a cap against an overlay that never leaves; the normal way out is the
        // break.
        for (int f = 0; f < 5 * 60; ++f) {
            world.step(kFrame);
            engine::Node* o = world.find("Canvas/Loading");
            if (!o) break;
            ASSERT_TRUE(o->activeInHierarchy());
            ++shownFrames;
            // The 91st step, about 1.5 seconds in, is past the first second and well before the
            // overlay goes.
            if (f == 90) {
                EXPECT_FLOAT_EQ(slider(), 0.9f) << "after the first second the held load shows 0.9";
            }
        }
        // Three seconds are 180 frames, and a tolerance of 2.5 frames accepts 178 to 182.
        EXPECT_NEAR(shownFrames / 60.0, 3.0, 2.5 / 60) << "load " << load;
        EXPECT_EQ(world.sceneName(), load % 2 ? "Here" : "First");
        EXPECT_FALSE(GlobalFunctions::isLoadingScene);
    }
    EXPECT_EQ(seen.size(), 4u) << "every tip can be drawn";
}

} // namespace

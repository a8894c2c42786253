// The cooking clock: how long food takes to cook and to burn, what it shows and plays meanwhile, and
// what stops it burning.
#include "StationsFixture.h"

#include "data/GameLevelsDB.h"
#include "level/customers/RestaurantManager.h"

namespace {
using CookingTimers = StationsFixture;

// One and a half frames at 60 per second: a phase ends on a whole frame, and the extra half covers
// rounding in the summed time.
constexpr float kOneFrame = 1.5f / 60;

TEST_F(CookingTimers, TablesBonusAndFastCookingShortenBothPhasesOnce) {
    struct Case {
        bool faster;
        double done, burn;
    };
    for (Case c : {Case{false, 7, 7}, Case{true, 2, 7 / 0.65}}) {
        SCOPED_TRACE(c.faster ? "faster before done" : "even pace");
        // Set before the timer's first run, since a timer that has already run keeps the length it
        // had.
        GS.fastCookBoostActive = true;
        pans.clear();
        build(1, 10, [] {});
        Pan p = pans[0];
        p.timer->fasterTimingBeforeDone = c.faster;
        grill->showItems();
        EXPECT_EQ(pictureOf(p.timer->node()->childByName("ImgClock")), "Graphics/INGAME Top GUI/clock3");
        EXPECT_EQ(pictureOf(p.timer->node()->childByName("ImgClockFull")),
                  "Graphics/INGAME Top GUI/clock3-full");

        EXPECT_NEAR(secondsUntil([&] { return p.timer->isDone; }), c.done, kOneFrame);
        EXPECT_FLOAT_EQ(p.timer->_timeNum, 7) << "10 s less the 2 s tables bonus and 1 s of fast cooking";
        EXPECT_EQ(pictureOf(p.timer->node()->childByName("ImgClockEmpty")),
                  "Graphics/INGAME Top GUI/clock2_empty");
        engine::Node* marker = p.timer->FireBall.get();
        ASSERT_NE(marker, nullptr);
        EXPECT_EQ(marker->parent(), p.timer->node());
        EXPECT_EQ(marker->siblingIndex(), 0u) << "the ready marker is drawn behind the clock";
        EXPECT_EQ(marker->localPosition, (engine::Vec3{0, 40, 0}));

        // Counted from the moment the food was done, not from the start of cooking.
        EXPECT_NEAR(secondsUntil([&] { return p.item->isBurned; }), c.burn, kOneFrame);
        EXPECT_TRUE(p.timer->isBurned);
        EXPECT_FALSE(p.timer->node()->activeSelf());
        EXPECT_FLOAT_EQ(p.food->getComponent<engine::Image>()->color.r, 30 / 255.f);
        EXPECT_EQ(GS.foodBurned, 1);
        EXPECT_EQ(playCount("Sound/meat_burn"), 1);
        EXPECT_TRUE(p.food->activeSelf()) << "burned food stays on its pan until it is thrown away";

        kitchen->destroy();
        world.step(kFrame);
        // The count and the recorded sounds outlive the kitchen, and the next round again expects
        // exactly one of each.
        GS.foodBurned = 0;
        plays().clear();
    }
}

// The length is settled on the first run: 10 - 2 = 8 s. Turning the booster on afterwards changes
// the clock's picture, but the second run still takes 8 s and not 7.
TEST_F(CookingTimers, ATimerFirstRunBeforeFastCookingKeepsItsLengthAndOnlyChangesItsClock) {
    build(1, 10);
    Pan p = pans[0];
    grill->showItems();
    EXPECT_NEAR(secondsUntil([&] { return p.timer->isDone; }), 8, kOneFrame);

    // Empties the pan by hand, so that the grill finds it free and starts the same timer again.
    p.food->setActive(false);
    p.timer->ResetTimer();
    GS.fastCookBoostActive = true;
    grill->showItems();
    EXPECT_EQ(pictureOf(p.timer->node()->childByName("ImgClock")), "Graphics/INGAME Top GUI/clock3");
    EXPECT_NEAR(secondsUntil([&] { return p.timer->isDone; }), 8, kOneFrame);
    EXPECT_FALSE(p.timer->fastCookEnabled);
}

TEST_F(CookingTimers, ATimerStandsStillWhileTheGameIsNotPlayed) {
    for (GameSetting::GameState halt : {GameSetting::isPause, GameSetting::isGameover, GameSetting::isGameWin}) {
        SCOPED_TRACE(GameSetting::gameStateName(halt));
        // The round before may have left the game halted, and the new timer has to run for 2 s
        // first.
        GS._gameState = GameSetting::isPlaying;
        pans.clear();
        build(1, 10);
        Pan p = pans[0];
        grill->showItems();
        run(2);
        const float cooked = p.timer->_timeCook;
        ASSERT_NE(p.timer->burnSmoke.get(), nullptr);

        GS._gameState = halt;
        // Longer than the 8 s of cooking and the 8 s of burning together, so a timer that kept
        // running would be far past done.
        run(30);
        EXPECT_FLOAT_EQ(p.timer->_timeCook, cooked);
        EXPECT_FALSE(p.timer->isDone);
        EXPECT_TRUE(p.timer->audio->isPaused());
        // The comparison expects visible smoke for a won game and hidden smoke for the other two
        // states.
        EXPECT_EQ(p.timer->burnSmoke->activeSelf(), halt == GameSetting::isGameWin)
            << "smoke hides while paused or lost";

        GS._gameState = GameSetting::isPlaying;
        world.step(kFrame);
        EXPECT_TRUE(p.timer->burnSmoke->activeSelf());
        EXPECT_FALSE(p.timer->audio->isPaused());
        // The timer goes on from where it stopped: after about 2 s cooked, about 6 of the 8 s
        // remain.
        EXPECT_NEAR(secondsUntil([&] { return p.timer->isDone; }), 8 - cooked, kOneFrame);
        kitchen->destroy();
        world.step(kFrame);
    }
}

// With 4 - 2 = 2 s per phase the food is done at 2.2 s, and the further 3 s pass the point where
// it would burn. The clock hides there, but the food keeps its done state.
TEST_F(CookingTimers, FoodLeftOnThePanDuringTheTutorialStaysDone) {
    build(1, 4);
    tutorial->isTutorial = true;
    Pan p = pans[0];
    grill->showItems();
    run(2.2);
    ASSERT_TRUE(p.timer->isDone);
    run(3);
    EXPECT_FALSE(p.timer->node()->activeSelf()) << "the clock hides when the food would burn";
    run(20);
    EXPECT_TRUE(p.timer->isDone);
    EXPECT_FALSE(p.item->isBurned);
    EXPECT_EQ(GS.foodBurned, 0);
    EXPECT_EQ(playCount("Sound/meat_burn"), 0);
}

TEST_F(CookingTimers, WithTheNoBurnBoosterFoodStaysDoneAndItsSmokeGoesWhenItIsReady) {
    // Switched on before the build, so the pan and its timer start out with the booster.
    GS.burnBoostActive = true;
    build(1, 4);
    Pan p = pans[0];
    grill->showItems();
    EXPECT_TRUE(p.marker->activeSelf()) << "the pan shows the no-burn marker with the food";
    // The handle shows whether the node still exists, which is how the test tells a destroyed
    // smoke from a hidden one.
    engine::Handle<engine::Node> smoke = p.timer->burnSmoke;
    ASSERT_TRUE(smoke);
    run(2.1);
    ASSERT_TRUE(p.timer->isDone);
    EXPECT_FALSE(smoke) << "destroyed";
    EXPECT_FALSE(p.timer->node()->activeSelf());
    run(60);
    EXPECT_FALSE(p.item->isBurned);
    EXPECT_EQ(GS.foodBurned, 0);

    p.item->ProcessFood();
    EXPECT_FALSE(p.food->activeSelf());
    EXPECT_FALSE(p.marker->activeSelf()) << "the marker goes with the food";
}

// The same burn happens in both rounds; level type 3 turns it into a loss, while type 1 plays on
// with the lose type still 0.
TEST_F(CookingTimers, OnlyALevelWhereNoFoodMayBurnIsLostByTheFirstBurn) {
    for (int type : {3, 1}) {
        SCOPED_TRACE("level type " + std::to_string(type));
        RestaurantManager* manager = nullptr;
        pans.clear();
        build(1, 4, [&] {
            kitchen->addChild("GameLevelsDB")->addComponent<GameLevelsDB>();
            manager = kitchen->addChild("RestaurantManager")->addComponent<RestaurantManager>();
        });
        GS.levelType = type;
        GS._gameState = GameSetting::isPlaying;
        grill->showItems();
        run(2.1);
        ASSERT_TRUE(pans[0].timer->isDone);
        // Checked between done and burned, so that the end seen below can be put down to the burn.
        ASSERT_FALSE(manager->endSequenceStarted());
        run(2.1);
        ASSERT_TRUE(pans[0].item->isBurned);
        EXPECT_EQ(manager->endSequenceStarted(), type == 3);
        EXPECT_EQ(GS.gameLoseType, type == 3 ? 3 : 0);
        EXPECT_EQ(GS._gameState, type == 3 ? GameSetting::isGameover : GameSetting::isPlaying);
        kitchen->destroy();
        world.step(kFrame);
        GameSetting::reset();
        // The reset above also clears the restaurant, which the next build needs.
        GS.currentRestaurant = 1;
    }
}

TEST_F(CookingTimers, AColaCupPoursItsSoundOnceWhileOtherStationsLoopUntilDone) {
    CookingTimer* cola = nullptr;
    build(1, 4, [&] {
        engine::Node* cup = kitchen->addChild("Coke");
        engine::Node* clock = cup->addChild("Clock");
        cola = clock->addComponent<CookingTimer>();
        cola->_foodOption = CookingTimer::Drinks;
        cola->_timeNum = 4;
        // Kept inactive through the build, so the test decides when the cup starts pouring.
        clock->setActive(false);
    });
    plays().clear();
    // The cup starts before the pan, which fixes the order of the two sounds: index 0 is the cup,
    // index 1 the pan.
    cola->node()->setActive(true);
    grill->showItems();
    ASSERT_EQ(plays().size(), 2u);
    EXPECT_EQ(plays()[0].clip, "Sound/cooking_loop");
    EXPECT_FALSE(plays()[0].loop) << "the cup";
    EXPECT_EQ(plays()[1].clip, "Sound/cooking_loop");
    EXPECT_TRUE(plays()[1].loop) << "the pan";
    EXPECT_FLOAT_EQ(plays()[1].volume, 0.5f);

    run(2.1);
    // Both phases last 4 - 2 = 2 s, so by 2.1 s the cup and the pan have each played it once.
    EXPECT_EQ(playCount("Sound/food_done"), 2);
    for (auto& p : plays())
        if (p.clip == "Sound/food_done") {
            EXPECT_FALSE(p.loop);
        }
    EXPECT_TRUE(cola->isDone);
    EXPECT_FALSE(cola->node()->activeSelf()) << "a cup stops once full";
    EXPECT_EQ(cola->FireBall.get(), nullptr);
    // Enough for the pan's burn phase to end as well, which adds the third sound; the cup has no
    // such phase.
    run(10);
    EXPECT_FALSE(cola->isBurned);
    EXPECT_EQ(playCount("Sound/food_done"), 3) << "the pan's burn phase ends once, the cup's never";
}

} // namespace

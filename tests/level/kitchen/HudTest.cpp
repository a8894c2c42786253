// The level's top bar and coin piles, played in a real restaurant scene: the coin progress against
// the star targets, the clock of a timed level and when it stands still, the customer bar, coin piles
// collected by themselves or by a tap, and the coin flight to the bar. Plus the two small effect
// components on their own.
#include "data/Content.h"
#include "data/GameSetting.h"
#include "data/GameConstant.h"
#include "level/customers/CoinsEffect.h"
#include "level/customers/OrderPlace.h"
#include "level/customers/PlayerController.h"
#include "level/customers/RestaurantManager.h"
#include "level/customers/StarEffect.h"
#include "level/kitchen/AutoDestroy.h"
#include "level/kitchen/GameTopBar.h"
#include "level/kitchen/SetLayerParticles.h"
#include "level/kitchen/TappableDish.h"
#include "data/TutorialSteps.h"
#include "level/kitchen/TutorialController.h"
#include "platform/AudioOutput.h"
#include "platform/Log.h"
#include "platform/ProfileStore.h"
#include "platform/Random.h"
#include "platform/World.h"
#include "scenes/Scenes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {
using engine::Node;

// Sixty steps make one second, so frame counts in the tests turn into seconds by dividing by 60.
constexpr float kFrame = 1.f / 60.f;

// Gives each test a fresh world with recorded sound, an empty profile and a fixed random seed, and
// moves time in whole frames. Hud adds a restaurant scene to it, Effects a bare canvas.
struct WorldFixture : ::testing::Test {
    engine::RecordingAudioOutput audio; // outlives the world, whose sources stop their voices when freed
    engine::World world;

    void SetUp() override {
        // Held in memory, so no saved progress leaks into a test or out of it.
        engine::Prefs::setStore(engine::ProfileStore::inMemory());
        GameSetting::reset();
        // Fixed, so that whatever the level draws at random comes out the same on every run.
        engine::Random::seed(7);
        world.setAudio(&audio);
        scenes::registerAll(world);
    }
    // The game state is global and would otherwise reach the next test in the process.
    void TearDown() override { GameSetting::reset(); }

    void frames(int n) {
        for (int i = 0; i < n; ++i)
            world.step(kFrame);
    }
    // Rounds up to whole frames. The small subtraction keeps float noise from adding one: 2.9 s is
    // 174 frames, but a product a hair above 174 would be rounded up to 175.
    void seconds(float s) { frames(static_cast<int>(std::ceil(s * 60 - 1e-3f))); }
};

struct Hud : WorldFixture {
    void SetUp() override {
        WorldFixture::SetUp();
        // The content stays loaded for the whole process, so the first test to come here reads it.
        // If that fails, the assertion ends the set-up and the test body does not run.
        if (!Content::loaded()) {
            std::string error;
            ASSERT_TRUE(Content::load(std::string(SIZZLEMOOR_SOURCE_DIR) + "/content", error)) << error;
        }
    }

    /// Loads the level's scene; the bar's first frame has not run yet, so the level state may be adjusted.
    void loadLevel(int restaurant, int level) {
        // The scene learns which level to build from these stored values, so they must be written
        // before it is loaded.
        engine::Prefs::SetInt("currentRestaurant", restaurant);
        engine::Prefs::SetInt("currentRestaurantLevel", level);
        engine::Prefs::SetInt(tutorialDoneFlag(restaurant, level), 1); // the bar without a lesson over it
        world.loadScene("Restaurant" + std::to_string(restaurant));
        GS.TIME_CUS = 1000; // nobody leaves in the middle of a test by running out of patience
    }
    // Starts play the way a player does, from the mission popup; until then the level's clock
    // stands still. A failed assertion here leaves this helper but not the test that called it.
    void startLevel() {
        ASSERT_TRUE(world.tapNode(world.find("Canvas/MissionPopup/Panel/StartLevel")));
        frames(1);
    }

    // Usable once loadLevel has brought a bar into the scene, as the instance is dereferenced
    // without a check.
    GameTopBar& bar() { return *GameTopBar::instance.get(); }
    Node* barNode(const std::string& path) { return bar().node()->find(path); }
    // A missing label gives a text that matches no expected value, so the test fails with a
    // readable message instead of crashing.
    std::string label(const engine::Handle<engine::Text>& t) { return t ? t->text : "<no text>"; }
    // Asks for the whole chain of parents to be active, and counts a path that does not exist as
    // hidden.
    bool shown(const std::string& path) {
        Node* n = world.find(path);
        return n && n->activeInHierarchy();
    }
    // Tables are counted from 0 here but from 1 in the scene: pile(3) is the pile of OrderPlace4.
    CoinsEffect& pile(int table) {
        return *world.find("Canvas/Tables/OrderPlace" + std::to_string(table + 1) + "/Coins")
                    ->getComponent<CoinsEffect>();
    }
    OrderPlace& place(int table) {
        return *world.find("Canvas/Tables/OrderPlace" + std::to_string(table + 1))
                    ->getComponent<OrderPlace>();
    }
    /// A paying customer's pile on the last table, which the first customers do not reach in a test.
    CoinsEffect& pay(int coins, int tip) {
        // Marks the table as taken, so that a test can see the collection set it free again.
        place(3).customerInPlace = true;
        CoinsEffect& p = pile(3);
        p.coinValue = coins;
        p.bonusValue = tip;
        // Comes last, because the pile starts its own collection clock once it is active and
        // should have its amounts by then.
        p.node()->setActive(true);
        return p;
    }
    // Counts from the start of the test, as the record is never cleared in this fixture.
    int cashSounds() const {
        return static_cast<int>(std::count_if(audio.plays.begin(), audio.plays.end(),
                                              [](const auto& p) { return p.clip == "Sound/sound_cash"; }));
    }
    int flights() const {
        int n = 0;
        // Looks at the canvas's direct children and passes over those already destroyed but still
        // listed.
        for (const auto& c : world.findWithTag("Canvas")->children())
            if (c->alive() && c->name == "CoinEffect") ++n;
        return n;
    }
};

// The first star is worth 0.6 of the bar, the next stretch up to 0.75 and the third up to 0.9,
// where the bar jumps to full. So 150 coins give 0.6 + 0.15 * 0.5 = 0.675, and 250 give 0.75 +
// 0.075 = 0.825. From the first star on, the label names the highest target reached.
TEST_F(Hud, TheCoinBarFillsToEachStarAndTheLabelNamesTheTargetBeingPassed) {
    loadLevel(1, 3);
    frames(1);
    // Set after the first frame, to replace the level's own targets with round numbers the cases
    // can be worked out from.
    GS.STAR1 = 100;
    GS.STAR2 = 200;
    GS.STAR3 = 300;
    struct Case {
        int coins;
        float fill;
        const char* label;
        int earned;
    };
    // Rising as a level earns them, then falling as burn penalties take coins back: a star shows earned
    // exactly while the coins reach its target.
    for (const Case& c :
         {Case{50, 0.3f, "50/100", 0}, Case{150, 0.675f, "150/100", 1}, Case{250, 0.825f, "250/200", 2},
          Case{299, 0.8985f, "299/200", 2}, Case{300, 1.f, "300/300", 3}, Case{420, 1.f, "420/300", 3},
          Case{290, 0.885f, "290/200", 2}, Case{199, 0.6f + 0.15f * 0.99f, "199/100", 1},
          Case{29, 0.6f * 0.29f, "29/100", 0}}) {
        SCOPED_TRACE(c.coins);
        GS.Current_Coins = c.coins; // no refresh call: the bar hears every change of the coins
        EXPECT_NEAR(bar().CoinBar->fillAmount, c.fill, 1e-4f);
        EXPECT_EQ(label(bar().txtCoins), c.label);
        engine::Image* stars[3] = {bar().imgStar1.get(), bar().imgStar2.get(), bar().imgStar3.get()};
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(stars[i]->picture, i < c.earned ? "UI/Star" : "UI/StarEmpty") << "star " << i + 1;
            // The sparkle plays under the star of the row, on every refresh within it.
            bool sparkles = stars[i]->node()->childByName("StarParticles") != nullptr;
            // Just the highest earned star sparkles; with none earned the index is -1 and no star
            // matches.
            EXPECT_EQ(sparkles, i == c.earned - 1) << "star " << i + 1;
        }
        frames(60); // the sparkles of this row are gone before the next
    }
}

// The bonus has to reach the label in the same call that serves the dish, so no frame is stepped
// between feeding the customer and the checks.
TEST_F(Hud, TheComboBonusOfAThirdDishShowsAtOnceOnTheCoinLabel) {
    loadLevel(1, 1);
    frames(1);
    startLevel();
    PlayerController* customer = nullptr;
    // Waits up to 30 s of play for a customer who has ordered, and leaves the loop as soon as
    // there is one.
    for (int i = 0; i < 60 * 30 && !(customer && customer->isOrder); ++i) {
        frames(1);
        if (Node* n = world.findWithTag("Player")) customer = n->getComponent<PlayerController>();
    }
    ASSERT_TRUE(customer && customer->isOrder) << "a customer sits and orders";
    GS.countComboDishesServed = 2; // two dishes served within the combo window
    Node* plate = world.createNode("Plate");
    // A universal plate suits the customer whatever was ordered, so the test need not look at the
    // order.
    world.buildThenWake(plate, [&] { plate->addComponent<TappableDish>()->isUniversal = true; });
    plate->getComponent<TappableDish>()->isReadyToServe = true;
    plate->getComponent<TappableDish>()->initiateFeedCustomer(customer->node());
    // Exactly the bonus: the meal's own coins are not part of the total yet.
    EXPECT_EQ(GS.Current_Coins, GameConstant::comboDishesCoins);
    EXPECT_EQ(label(bar().txtCoins),
              std::to_string(GameConstant::comboDishesCoins) + "/" + std::to_string(GS.STAR1));
}

TEST_F(Hud, TheFirstFrameShowsTheLevelsTargetsGoalAndBoosterPlacement) {
    loadLevel(1, 1);
    frames(1);
    // Zero means the level has no clock, so the counter shows the customers and the coin icon
    // stands where the timer icon would.
    EXPECT_EQ(GS.TIME_LEVEL, 0);
    EXPECT_EQ(label(bar().txtCoins), "0/" + std::to_string(GS.STAR1));
    EXPECT_EQ(label(bar().txtCoinsXP), "0");
    EXPECT_EQ(label(bar().txtCUS_NUM), "4") << "a customer-count level counts its customers";
    EXPECT_TRUE(shown("Canvas/GameTopBar/LevelTypeContainer/coinsIcon"));
    EXPECT_FALSE(shown("Canvas/GameTopBar/LevelTypeContainer/timerIcon"));
    EXPECT_TRUE(bar().PowerUpsTop->activeInHierarchy());
    EXPECT_FALSE(bar().PowerUpsRight->activeSelf());
}

// The cases sit at the border: level 3 of the first restaurant has the button, and so does level 1
// of the second, so the level number alone does not decide.
TEST_F(Hud, OnlyTheFirstTwoLevelsOfTheFirstRestaurantHaveNoPauseButton) {
    struct Case {
        int restaurant, level;
        bool pause;
    };
    for (const Case& c : {Case{1, 1, false}, Case{1, 2, false}, Case{1, 3, true}, Case{2, 1, true}}) {
        SCOPED_TRACE("restaurant " + std::to_string(c.restaurant) + " level " + std::to_string(c.level));
        loadLevel(c.restaurant, c.level);
        frames(1);
        EXPECT_EQ(shown("Canvas/GameTopBar/PauseBtn"), c.pause);
    }
}

TEST_F(Hud, ASixtySecondLevelCountsDownOnlyWhileItIsPlayedAndChecksTheEndAtZero) {
    loadLevel(1, 3);
    // Changed between loading and the first frame, in which the bar reads it and sets up its
    // clock.
    GS.TIME_LEVEL = 60;
    frames(1);
    EXPECT_EQ(label(bar().txtCUS_NUM), "60");
    EXPECT_FLOAT_EQ(bar().imgTimeProccess->fillAmount, 1);

    seconds(3);
    EXPECT_EQ(label(bar().txtCUS_NUM), "60") << "the mission popup holds the clock";

    startLevel();
    // Ten whole seconds from 60 leave 50, and the fill follows as 50 / 60, about 0.83.
    seconds(10);
    EXPECT_EQ(label(bar().txtCUS_NUM), "50");
    EXPECT_EQ(GS.currentTimeLevel, 50);
    EXPECT_NEAR(bar().imgTimeProccess->fillAmount, 50.f / 60, 1e-4f);

    ASSERT_TRUE(world.tapNode(world.find("Canvas/GameTopBar/PauseBtn")));
    EXPECT_EQ(GS._gameState, GameSetting::isPause);
    EXPECT_TRUE(shown("Canvas/PopupPause"));
    seconds(5);
    EXPECT_EQ(GS.currentTimeLevel, 50) << "paused";
    ASSERT_TRUE(world.tapNode(world.find("Canvas/PopupPause/Panel/ContinueGame")));

    // A booster purchase pauses the level without stopping time.
    GS._gameState = GameSetting::isPause;
    seconds(3);
    EXPECT_EQ(GS.currentTimeLevel, 50) << "a popup holds the level";
    GS._gameState = GameSetting::isPlaying;

    // The game is playing again here, so the tutorial flag is the one thing that can hold the
    // clock.
    TutorialController::instance->isTutorial = true;
    seconds(3);
    EXPECT_EQ(GS.currentTimeLevel, 50) << "a tutorial runs";
    TutorialController::instance->isTutorial = false;

    // The three holds above cost no time, so exactly the remaining 50 seconds are needed to reach
    // zero.
    seconds(50);
    EXPECT_EQ(label(bar().txtCUS_NUM), "0");
    EXPECT_EQ(GS.currentTimeLevel, 0);
    EXPECT_NEAR(bar().imgTimeProccess->fillAmount, 0, 1e-4f);
    // Time is up with no coins: the level is lost, and the extra-time offer holds it.
    EXPECT_EQ(GS._gameState, GameSetting::isPause);
    EXPECT_TRUE(shown("Canvas/CusBuyTime"));
    EXPECT_EQ(GS.gameLoseType, 2);
    EXPECT_FALSE(bar().isInvoking()) << "the clock stops at zero";
}

TEST_F(Hud, RestartingTheClockNeverRunsTwoClocks) {
    loadLevel(1, 3);
    GS.TIME_LEVEL = 60;
    frames(1);
    startLevel();
    // Stops halfway between two ticks: four have passed, giving 56, and the next is half a second
    // away.
    seconds(4.5f);
    ASSERT_EQ(GS.currentTimeLevel, 56);
    bar().InvokeCountTime();
    seconds(3);
    // One clock ticks three times, from 56 to 53. Had the old one kept running beside it, the
    // count would have dropped about twice as far.
    EXPECT_EQ(GS.currentTimeLevel, 53);
    EXPECT_EQ(label(bar().txtCUS_NUM), "53");
}

TEST_F(Hud, TheCustomerBarShowsWhoIsStillToComeAndAnEmptyBarAsksForTheEndCheck) {
    loadLevel(1, 1); // four customers
    frames(1);
    startLevel();
    frames(70); // the first customer is released within a second of the start
    EXPECT_EQ(bar().countCustomer, 3);
    // One of four customers is in, so 3 / 4 of the bar remains.
    EXPECT_FLOAT_EQ(bar().imgTimeProccess->fillAmount, 0.75f);
    EXPECT_EQ(label(bar().txtCUS_NUM), "3");

    // A level nobody may leave, where somebody did: any end check ends it.
    GS.levelType = 4;
    GS.customersLeftUnserved = 1;
    bar().countCustomer = 0;
    bar().updateProcess();
    EXPECT_EQ(bar().imgTimeProccess->fillAmount, 0);
    EXPECT_EQ(GS._gameState, GameSetting::isPlaying) << "an empty count alone is no reason to check";
    // Below zero is what triggers the end check, and the bar must still show 0 rather than a
    // negative fill.
    bar().countCustomer = -1;
    bar().updateProcess();
    EXPECT_EQ(bar().imgTimeProccess->fillAmount, 0);
    EXPECT_EQ(GS.gameLoseType, 4) << "the end check ran";
    EXPECT_TRUE(shown("Canvas/CusBuyTime"));
}

TEST_F(Hud, AnUntouchedPileIsCollectedAfterThreeSecondsAndPaysCoinsTipAndHalfAsMuchExperience) {
    loadLevel(1, 1);
    frames(1);
    startLevel();
    int before = GS.Current_Coins;
    CoinsEffect& p = pay(15, 3);
    // Together with the 0.2 s further down this brackets the 3 s: still lying there at 2.9,
    // collected by 3.1.
    seconds(2.9f);
    EXPECT_TRUE(p.node()->activeSelf());
    EXPECT_EQ(GS.Current_Coins, before);
    EXPECT_EQ(flights(), 0);

    seconds(0.2f);
    EXPECT_FALSE(p.node()->activeSelf());
    EXPECT_FALSE(place(3).customerInPlace) << "the table is free for the next customer";
    EXPECT_EQ(GS.Current_Coins, before + 15);
    EXPECT_EQ(GS.Current_Bonus, 3);
    // Half of the 15 coins in whole numbers, 15 / 2 = 7. The tip is left out, as 18 / 2 would give
    // 9, and it goes to the bonus and not to the coins.
    EXPECT_EQ(GS.Current_XP, 7);
    EXPECT_EQ(label(bar().txtCoins), std::to_string(before + 15) + "/" + std::to_string(GS.STAR1));
    EXPECT_EQ(label(bar().txtCoinsXP), "7");
    EXPECT_EQ(cashSounds(), 1);
    EXPECT_EQ(flights(), 1);
    EXPECT_TRUE(shown("Canvas/GameTopBar/ContainerTop/CoinsContainer/coinTopEffect"));
}

TEST_F(Hud, ATappedPileIsCollectedAtOnceAndOnlyOnce) {
    loadLevel(1, 1);
    frames(1);
    startLevel();
    CoinsEffect& p = pay(15, 0);
    frames(30);
    ASSERT_TRUE(world.tapNode(p.node()));
    EXPECT_EQ(GS.Current_Coins, 15);
    EXPECT_FALSE(world.tapNode(p.node())) << "a collected pile is hidden";
    // Collecting a second time must pay nothing, and neither may the pile's own 3 s timer, which
    // was already running when the tap came and would run out during the next 4 s.
    p.DestroyCoins(); // as the end of the level collects whatever is left
    seconds(4);
    EXPECT_EQ(GS.Current_Coins, 15);
    EXPECT_EQ(GS.Current_XP, 7);
    EXPECT_EQ(cashSounds(), 1);
}

TEST_F(Hud, APileMarkedToCollectItselfGoesAfterATenthOfASecond) {
    loadLevel(1, 1);
    frames(1);
    startLevel();
    // Must be set before pay activates the pile, as the waiting time is chosen when it starts.
    pile(3).GetAutomatically = true;
    CoinsEffect& p = pay(10, 0);
    // Four frames are 0.067 s and eight are 0.133 s, one on each side of the tenth of a second.
    frames(4);
    EXPECT_TRUE(p.node()->activeSelf());
    frames(4);
    EXPECT_FALSE(p.node()->activeSelf());
    EXPECT_EQ(GS.Current_Coins, 10);
}

TEST_F(Hud, TheCollectedCoinsFlyToTheBarsCoinIconWhichBouncesOnArrival) {
    loadLevel(1, 1);
    frames(1);
    startLevel();
    CoinsEffect& p = pay(5, 0);
    engine::Vec3 from = p.node()->worldPosition();
    ASSERT_TRUE(world.tapNode(p.node()));
    Node* icon = world.find("Canvas/GameTopBar/ContainerTop/CoinsContainer/CoinsImg");
    engine::Handle<Node> flight;
    for (const auto& c : world.findWithTag("Canvas")->children())
        if (c->alive() && c->name == "CoinEffect") flight = c.get();
    ASSERT_TRUE(flight);
    EXPECT_NEAR(flight->worldPosition().x, from.x, 1e-4f);
    EXPECT_NEAR(flight->worldPosition().y, from.y, 1e-4f);
    EXPECT_EQ(flight->worldPosition().z, -100);
    StarEffect* coin = flight->children().front()->getComponent<StarEffect>();
    ASSERT_NE(coin, nullptr);
    EXPECT_EQ(coin->_target.get(), icon);
    // Copied now, because the coin is destroyed together with its flight.
    const float flightTime = coin->time;

    engine::Vec3 last;
    float frameCount = 0;
    // The limit of 120 frames, or 2 s, keeps the test from hanging if the flight never ends.
    while (flight && frameCount < 120) {
        // Saved before the step, since the step that ends the flight also destroys the node.
        last = flight->worldPosition();
        world.step(kFrame);
        ++frameCount;
    }
    EXPECT_FALSE(flight) << "the flight ends on arrival";
    EXPECT_NEAR(frameCount * kFrame, flightTime, 2 * kFrame);
    // The last position seen is one frame short of the icon, on the straight line from the pile.
    engine::Vec3 to = icon->worldPosition();
    engine::Vec3 remaining = to - last, whole = to - from;
    // The flight is drawn at depth -100, so the distances are compared in the x and y plane alone.
    remaining.z = whole.z = 0;
    // At a steady pace one frame covers kFrame / flightTime of the way; 5 percent is added for
    // rounding.
    EXPECT_LE(remaining.length(), whole.length() * kFrame / flightTime * 1.05f);
    // The cross product of two vectors is zero when they lie on one line, so this holds if the
    // flight never left its straight path.
    EXPECT_NEAR(remaining.x * whole.y - remaining.y * whole.x, 0, 1e-3f);

    float peak = 0;
    // Eighteen frames are 0.3 s, within which the icon must reach the full 1.3 of its bounce.
    for (int i = 0; i < 18; ++i) {
        world.step(kFrame);
        peak = std::max(peak, icon->localScale.x);
    }
    EXPECT_NEAR(peak, 1.3f, 1e-3f);
    seconds(1);
    EXPECT_NEAR(icon->localScale.x, 1, 1e-4f);
}

TEST_F(Hud, CoinsArrivingInQuickSuccessionNeverGrowTheIconPastItsBounce) {
    loadLevel(1, 1);
    frames(1);
    startLevel();
    Node* icon = world.find("Canvas/GameTopBar/ContainerTop/CoinsContainer/CoinsImg");
    float peak = 0;
    for (int i = 0; i < 4; ++i) {
        pay(5, 0);
        world.tapNode(pile(3).node());
        // Fifteen frames put the coins 0.25 s apart, so a new one can land before the icon has
        // settled. A bounce that began from the swollen size would climb past 1.3.
        for (int f = 0; f < 15; ++f) {
            world.step(kFrame);
            peak = std::max(peak, icon->localScale.x);
        }
    }
    seconds(2);
    peak = std::max(peak, icon->localScale.x);
    EXPECT_LE(peak, 1.3f + 1e-3f);
    EXPECT_NEAR(icon->localScale.x, 1, 1e-4f);
    // The same pile was filled and tapped four times at 5 coins, and every round has to pay.
    EXPECT_EQ(GS.Current_Coins, 20);
}

// --- the flight and the small effect components on their own ------------------------------------

struct Effects : WorldFixture {
    Node* canvas = nullptr;
    void SetUp() override {
        WorldFixture::SetUp();
        canvas = world.createNode("Canvas");
        canvas->tag = "Canvas";
        // 72 canvas units make one scene unit, so a target at x 400 is about 5.6 scene units away.
        canvas->localScale = {1.f / 72, 1.f / 72};
    }
};

// The flight node moves along the straight line while its child coin swings sideways, so the arc
// is the coin's offset from its parent. Running it to both sides shows that the swing's sign
// follows the target.
TEST_F(Effects, TheCoinSwingsOutTowardsItsTargetsSideAndBackSoItTravelsOnAnArc) {
    for (float targetX : {400.f, -400.f}) {
        SCOPED_TRACE(targetX);
        Node* target = world.createNode("Target", canvas);
        target->localPosition = {targetX, 300, 0};
        Node* flight = world.instantiate("Game/CoinEffect", canvas, {0, -200, 0});
        ASSERT_NE(flight, nullptr);
        Node* coinNode = flight->children().front().get();
        StarEffect* coin = coinNode->getComponent<StarEffect>();
        // Given before the first frame, as a coin without a target ends its flight at once.
        coin->_target = target;
        // The loop needs a handle, because the plain pointer would not tell when the node is
        // destroyed.
        engine::Handle<Node> alive(flight);
        float widest = 0;
        // Starts away from zero, so a flight that never ran would fail the check on the last
        // offset.
        float endOffset = 1;
        while (alive) {
            float offset = coinNode->worldPosition().x - flight->worldPosition().x; // scene units
            // Compares sizes but keeps the sign, which tells the side the coin swung to.
            if (std::abs(offset) > std::abs(widest)) widest = offset;
            endOffset = offset;
            world.step(kFrame);
        }
        EXPECT_NEAR(widest, targetX > 0 ? 0.3f : -0.3f, 0.01f);
        // Seen one frame before arrival, where the ease-in curve is steepest.
        EXPECT_NEAR(endOffset, 0, 0.035f) << "back on the straight line as it arrives";
        world.destroy(target);
        frames(60);
    }
}

TEST_F(Effects, AFlightWithNothingToFlyToEndsAtOnce) {
    engine::Handle<Node> flight(world.instantiate("Game/GemsEffect", canvas));
    ASSERT_TRUE(flight);
    // The coin is there but its target is left unset, so a single frame has to finish the flight.
    ASSERT_NE(flight->find("Gem")->getComponent<StarEffect>(), nullptr);
    frames(1);
    EXPECT_FALSE(flight);
}

TEST_F(Effects, AutoDestroyHidesOrDestroysItsObjectOnceAfterItsTime) {
    for (bool hide : {true, false}) {
        SCOPED_TRACE(hide ? "hide" : "destroy");
        Node* n = world.createNode("Effect", canvas);
        auto* a = n->addComponent<AutoDestroy>();
        a->AutoHide = hide;
        engine::Handle<Node> h(n);
        // The component's time is left at its default; 0.95 s and then 1.05 s lie on either side
        // of one second.
        seconds(0.95f);
        ASSERT_TRUE(h);
        EXPECT_TRUE(h->activeSelf());
        seconds(0.1f);
        if (hide) {
            ASSERT_TRUE(h) << "hidden, not destroyed";
            EXPECT_FALSE(h->activeSelf());
            // Shown again, the object must stay visible: waking it may not start the countdown a
            // second time.
            h->setActive(true);
            seconds(2);
            EXPECT_TRUE(h->activeSelf()) << "it acts once";
            world.destroy(h.get());
            frames(1);
        } else {
            EXPECT_FALSE(h);
        }
    }
}

// The sparkle lasts longer than half a second and is gone after one, which the coin bar test
// relies on when it waits 60 frames between its cases.
TEST_F(Effects, TheStarSparkleEndsByItself) {
    engine::Handle<Node> fx(world.instantiate("Game/StarParticles", canvas));
    ASSERT_TRUE(fx);
    seconds(0.5f);
    EXPECT_TRUE(fx);
    seconds(0.5f);
    EXPECT_FALSE(fx);
}

// Fx starts at index 3 behind A, B and C and moves to 1, the index its parent has after Before.
// The layer of 7 is set on the group, one level above the parent, so it has to be looked up
// through the ancestors.
TEST_F(Effects, AnEffectTakesItsParentsPlaceInTheSiblingOrderAndItsDrawingLayer) {
    Node* group = world.createNode("Group", canvas);
    group->sortingOrder = 7;
    world.createNode("Before", group);
    Node* parent = world.createNode("Parent", group);
    for (const char* name : {"A", "B", "C"})
        world.createNode(name, parent);
    Node* fx = world.createNode("Fx", parent);
    fx->addComponent<SetLayerParticles>();
    // Empties the log, so that the line found below was written during this one frame.
    engine::Log::take();
    frames(1);
    EXPECT_EQ(fx->siblingIndex(), 1u);
    ASSERT_TRUE(fx->sortingOrder.has_value());
    EXPECT_EQ(*fx->sortingOrder, 7);
    auto lines = engine::Log::take();
    EXPECT_NE(std::find(lines.begin(), lines.end(), "Particles layer after: 7"), lines.end());
}

} // namespace

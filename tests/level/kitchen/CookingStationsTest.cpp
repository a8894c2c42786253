// The stations' taps and the chef's actions on arrival: raw food onto pans, portions from fryers and
// pots, done food into the chef's hands, burned food into the bin, ingredients onto plates.
#include "StationsFixture.h"

#include "level/kitchen/GameTopBar.h"
#include "level/kitchen/TappableIngredient.h"
#include "level/kitchen/TutorialClick.h"

namespace {
using Stations = StationsFixture;

// Three calls meet three situations: both unlocked pans free, one free, and none free with a
// locked pan left over.
TEST_F(Stations, RawFoodGoesOnTheFirstFreePanAndAFullGrillTakesNothing) {
    build(3, 10);
    Pan first = pans[0], second = pans[1], locked = pans[2];
    // Locked after the build and before the first call, so the grill has to look at the lock each
    // time it searches for a pan.
    locked.pan->getComponent<UnlockItem>()->Unlocked = false;
    grill->showItems();
    ASSERT_TRUE(first.food->activeSelf());
    // A marker value the grill does not use itself: if a later call touched this busy pan, the raw
    // picture would replace it.
    first.food->getComponent<engine::Image>()->picture = "elsewhere";

    grill->showItems();
    EXPECT_TRUE(second.food->activeSelf());
    EXPECT_EQ(pictureOf(second.food), "Kitchen/Kitchen1/Patty_Raw") << "the raw look";
    EXPECT_TRUE(second.timer->node()->activeInHierarchy());
    EXPECT_FALSE(second.marker->activeSelf()) << "no marker without the booster";

    grill->showItems();
    EXPECT_FALSE(locked.food->activeSelf()) << "a locked pan takes no food";
    EXPECT_EQ(pictureOf(first.food), "elsewhere") << "a busy pan is left alone";
}

// triggerShowItems queues an errand and leaves the pan empty, while showItems, used by the other
// tests, fills the pan at once.
TEST_F(Stations, AStationTapSendsTheChefThereAndRunsItsActionOnArrival) {
    build(1, 10);
    grill->triggerShowItems();
    ASSERT_EQ(chef->errands().size(), 1u);
    EXPECT_EQ(chef->errands().front().target.get(), grill->node());
    // Two frames must be enough for the errand, so the grill has to stand practically where the
    // chef already is.
    world.step(kFrame);
    world.step(kFrame);
    EXPECT_TRUE(pans[0].food->activeSelf());
    EXPECT_FALSE(chef->busy());
}

// Keeps the nodes of one station at hand for the checks. It owns nothing: the pointers are good as
// long as the kitchen holding those nodes stands.
struct PortionStation {
    TappableItems* station;
    CookingTimer* timer;
    engine::Node* smoke;
    std::vector<engine::Node*> portions;
};

// Builds a pot or a fryer from the same parts; the timer's option and the process method a test
// calls decide which one it acts as. Of the three portions the first ones are unlocked: with
// unlocked at 2, indexes 0 and 1 are open and index 2 is locked.
PortionStation addPortionStation(engine::Node* kitchen, CookingTimer::FoodOption option, int unlocked) {
    engine::Node* n = kitchen->addChild("SoupPot");
    PortionStation s{n->addComponent<TappableItems>(), nullptr, n->addChild("Smoke"), {}};
    s.smoke->setActive(false);
    engine::Node* clock = n->addChild("Clock");
    s.timer = clock->addComponent<CookingTimer>();
    s.timer->_foodOption = option;
    // The tables bonus takes 2 s off, which leaves 3 s of cooking; that is why the tests below run
    // 3.1 s per batch.
    s.timer->_timeNum = 5;
    // An active clock means a batch is cooking, so it has to start hidden; the tests read its
    // active flag to see whether a batch began.
    clock->setActive(false);
    s.station->Clock = clock;
    s.station->smokeEffect = s.smoke;
    for (int i = 0; i < 3; ++i) {
        engine::Node* bowl = n->addChild("SmallSoup" + std::to_string(i + 1));
        bowl->addComponent<UnlockItem>()->Unlocked = i < unlocked;
        bowl->setActive(false);
        s.station->ItemsToShow.emplace_back(bowl);
        s.portions.push_back(bowl);
    }
    return s;
}

TEST_F(Stations, APotStartsOnlyWhenEveryBowlOfItsLastBatchIsTakenAndThenFillsThemAll) {
    PortionStation pot;
    build(0, 10, [&] { pot = addPortionStation(kitchen, CookingTimer::ShowAllChildren, 3); });
    pot.portions[1]->setActive(true);
    pot.station->processAllItems();
    EXPECT_FALSE(pot.timer->node()->activeSelf()) << "one bowl is still out";

    pot.portions[1]->setActive(false);
    pot.station->processAllItems();
    ASSERT_TRUE(pot.timer->node()->activeSelf());
    // The smoke is checked after a frame has passed, both here when it appears and below when it
    // goes with the finished batch.
    world.step(kFrame);
    EXPECT_TRUE(pot.smoke->activeSelf());
    run(3.1);
    for (engine::Node* bowl : pot.portions)
        EXPECT_TRUE(bowl->activeSelf());
    EXPECT_FALSE(pot.timer->node()->activeSelf());
    EXPECT_FALSE(pot.timer->isDone) << "reset for the next batch";
    world.step(kFrame);
    EXPECT_FALSE(pot.smoke->activeSelf()) << "the smoke goes with the finished batch";
}

// Two unlocked portions allow two batches. The third call finds both out and must not start the
// clock, even though the locked portion is still hidden.
TEST_F(Stations, AFryerNeedsOneFreePortionAndPutsOutOnePortionPerBatch) {
    PortionStation fryer;
    build(0, 10, [&] { fryer = addPortionStation(kitchen, CookingTimer::FoodWithChildren, 2); });
    fryer.station->processFriedItems();
    ASSERT_TRUE(fryer.timer->node()->activeSelf());
    run(3.1);
    EXPECT_TRUE(fryer.portions[0]->activeSelf());
    EXPECT_FALSE(fryer.portions[1]->activeSelf());
    fryer.station->processFriedItems();
    run(3.1);
    EXPECT_TRUE(fryer.portions[1]->activeSelf());
    fryer.station->processFriedItems();
    EXPECT_FALSE(fryer.timer->node()->activeSelf())
        << "both unlocked portions are out; the locked one never counts";
}

TEST_F(Stations, DoneFoodLandsInTheHandSlotNearestTheEndOfTheContainer) {
    build(2, 3);
    grill->showItems();
    grill->showItems();
    run(1.1);
    ASSERT_TRUE(pans[0].timer->isDone);
    // The handle turns empty when its node is destroyed. It is taken now, because the timer is
    // reset once the food leaves the pan and could no longer show what became of the smoke.
    engine::Handle<engine::Node> smoke = pans[0].timer->burnSmoke;

    // Calls the arrival action directly, so this test checks the handover without a walk.
    pans[0].item->ProcessFood();
    // Hand2 is filled first and Hand1 by the second pan's food; the names do not follow the
    // filling order.
    engine::Node* left = hands->childByName("Hand2");
    engine::Node* right = hands->childByName("Hand1");
    ASSERT_TRUE(left->activeSelf());
    EXPECT_FALSE(right->activeSelf());
    auto* slot = left->getComponent<TappableDish>();
    EXPECT_EQ(slot->foodID, "burgerDish");
    EXPECT_TRUE(slot->isReadyToServe);
    EXPECT_EQ(slot->picture(), "Food/Burger/BurgerBunPatty");
    EXPECT_FALSE(pans[0].food->activeSelf()) << "the pan is free again";
    EXPECT_EQ(pictureOf(pans[0].food), "Kitchen/Kitchen1/Patty_Raw");
    EXPECT_FALSE(pans[0].timer->isDone);
    EXPECT_FALSE(pans[0].timer->FireBall);
    EXPECT_FALSE(smoke);

    pans[1].item->ProcessFood();
    EXPECT_TRUE(right->activeSelf());
    // A size of zero reads as false: nothing may be left in the container once both hands are
    // full.
    EXPECT_FALSE(hands->childByName("TappableDishContainer")->children().size());
}

TEST_F(Stations, FoodStillCookingStaysOnItsPanAndFullHandsTakeNothing) {
    build(2, 3);
    grill->showItems();
    // No time has passed since the food went on, so the action must leave both the pan and the
    // hands as they are.
    pans[0].item->ProcessFood();
    EXPECT_TRUE(pans[0].food->activeSelf());
    EXPECT_FALSE(hands->childByName("Hand1")->activeSelf());
    EXPECT_FALSE(hands->childByName("Hand2")->activeSelf());

    // The second call uses the other pan. After 1.1 s the food on pans[0] is past its 3 - 2 = 1 s,
    // so full hands are the one thing left to keep it there.
    grill->showItems();
    run(1.1);
    hands->childByName("Hand1")->setActive(true);
    hands->childByName("Hand2")->setActive(true);
    pans[0].item->triggerServing();
    ASSERT_FALSE(chef->errands().empty());
    // An empty onArrival is the sign that the errand is a mere walk.
    EXPECT_FALSE(chef->errands().back().onArrival) << "the chef walks there with nothing to do";
    run(0.1);
    EXPECT_TRUE(pans[0].food->activeSelf());
}

TEST_F(Stations, ATapOnDoneFoodWalksTheChefThereAndHandsItToHim) {
    build(1, 3);
    grill->showItems();
    run(1.1);
    ASSERT_TRUE(world.tapNode(pans[0].food));
    run(0.1);
    EXPECT_FALSE(pans[0].food->activeSelf());
    EXPECT_TRUE(hands->childByName("Hand2")->activeSelf());
}

// Runs the same burn and tap three times, as the penalty depends on the tutorial controller: a
// running tutorial spares the coins, while an idle one or none at all lets them go.
TEST_F(Stations, ThrowingBurnedFoodAwayCostsTwoCoinsExceptInTheTutorial) {
    enum class Level { Play, Tutorial, NoController };
    for (Level kind : {Level::Play, Level::Tutorial, Level::NoController}) {
        const bool inTutorial = kind == Level::Tutorial;
        SCOPED_TRACE(kind == Level::Play ? "play" : inTutorial ? "tutorial" : "a scene without a tutorial controller");
        // Forgets the previous round's pans, whose nodes are destroyed, so that pans[0] is the one
        // built now.
        pans.clear();
        build(1, 2);
        GS.Current_Coins = 10;
        grill->showItems();
        run(2.1);
        ASSERT_TRUE(pans[0].item->isBurned);
        tutorial->isTutorial = inTutorial;
        // The penalty has to work without a controller to ask, and then counts as ordinary play:
        // 10 - 2 = 8.
        if (kind == Level::NoController) TutorialController::instance.reset();
        // Taken as a baseline, because the sounds of earlier rounds are still in the record.
        const size_t bin = playCount(SoundManager::instance()->sound_RecycleBin);

        ASSERT_TRUE(world.tapNode(pans[0].food));
        EXPECT_FALSE(chef->busy()) << "burned food goes at once, without a walk";
        EXPECT_EQ(GS.Current_Coins, inTutorial ? 10 : 8);
        EXPECT_FALSE(pans[0].food->activeSelf());
        EXPECT_FALSE(pans[0].item->isBurned);
        EXPECT_FALSE(pans[0].timer->isBurned);
        EXPECT_FLOAT_EQ(pans[0].food->getComponent<engine::Image>()->color.r, 1);
        EXPECT_EQ(pictureOf(pans[0].food), "Kitchen/Kitchen1/Patty_Raw");
        EXPECT_FALSE(pans[0].timer->burnSmoke);
        world.step(kFrame);
        EXPECT_EQ(playCount(SoundManager::instance()->sound_RecycleBin), bin + 1);
        kitchen->destroy();
        // Lets the destruction finish before the next round builds its own kitchen.
        world.step(kFrame);
    }
}

TEST_F(Stations, TheTopBarRefreshAfterABurnPenaltyNeverLeavesTheCoinsBelowZero) {
    build(1, 2, [&] { kitchen->addChild("GameTopBar")->addComponent<GameTopBar>(); });
    // One coin less the penalty of two would be -1; the expected result is 0.
    GS.Current_Coins = 1;
    grill->showItems();
    run(2.1);
    ASSERT_TRUE(pans[0].item->isBurned);
    pans[0].item->triggerServing();
    EXPECT_EQ(GS.Current_Coins, 0);
}

// The plates are searched from the end of the container with its last child left out. Dish4 is
// skipped, Dish3 has no patty for the tomato to go on, so Dish2 takes the first tomato and Dish1
// the second.
TEST_F(Stations, AnIngredientGoesOnTheLastPlateThatTakesItNeverOnTheContainersLastChild) {
    TappableIngredient* tomato = nullptr;
    engine::Node* plates = nullptr;
    build(0, 3, [&] {
        plates = kitchen->addChild("Plates");
        for (const char* name : {"Dish1", "Dish2", "Dish3", "Dish4"}) {
            engine::Node* p = plates->addChild(name);
            auto* dish = p->addComponent<TappableDish>();
            dish->foodID = "burgerDish";
            dish->dish = &Content::dishes()[0].dish[0];
            p->addComponent<engine::Image>("Kitchen/Kitchen1/Plate");
        }
        engine::Node* source = kitchen->addChild("TomatoSource");
        tomato = source->addComponent<TappableIngredient>();
        tomato->DraggableItem = source->addChild("Tomato");
        tomato->DishContainer = plates;
    });
    engine::Node* patty = kitchen->addChild("BurgerPatty");
    // Dish3 is left out on purpose, so the search has to pass over a plate that cannot take the
    // tomato.
    for (const char* name : {"Dish1", "Dish2", "Dish4"})
        ASSERT_TRUE(FoodStages::instance->updateDish(patty, plates->childByName(name)));

    tomato->ProcessIngredientFood();
    EXPECT_EQ(plates->childByName("Dish2")->getComponent<TappableDish>()->levelNumber, 2);
    EXPECT_EQ(plates->childByName("Dish1")->getComponent<TappableDish>()->levelNumber, 1);
    EXPECT_EQ(plates->childByName("Dish4")->getComponent<TappableDish>()->levelNumber, 1) << "never a target";

    const int taps = playCount(SoundManager::instance()->sound_materialOther);
    // This variant goes through the chef's queue, hence the short run before the checks.
    tomato->triggerProcessIngredientFoodWithHide();
    run(0.1);
    EXPECT_EQ(plates->childByName("Dish1")->getComponent<TappableDish>()->levelNumber, 2);
    EXPECT_FALSE(tomato->node()->activeSelf()) << "a one-use source hides once a plate took its item";

    tomato->node()->setActive(true);
    // Dish1 and Dish2 both have their tomato now, so no plate is left and the source must stay
    // visible.
    tomato->ProcessIngredientFoodWithHide();
    EXPECT_TRUE(tomato->node()->activeSelf()) << "no plate took it";
    // Two calls were made since the count was taken, one that found a plate and one that did not.
    EXPECT_EQ(playCount(SoundManager::instance()->sound_materialOther), taps + 2)
        << "the tap sound plays either way";
}

} // namespace

// The step must move on at the handover and not at the tap. Cooking takes 3 - 2 = 1 s, so the food
// is unfinished at 0.5 s and done at 1.2 s.
TEST_F(Stations, FoodTappedWhileCookingStepsTheTutorialOnOnceTheChefTakesItDone) {
    build(1, 3);
    tutorial->isTutorial = true;
    tutorial->CurrentStep = 1;
    auto* click = pans[0].food->addComponent<TutorialClick>();
    click->forStep = 1;
    click->showTutorialNumber = 2;
    grill->showItems();
    run(0.5);
    ASSERT_FALSE(pans[0].timer->isDone);
    world.tapNode(pans[0].food);
    EXPECT_EQ(tutorial->CurrentStep, 1) << "a tap on food still cooking teaches nothing yet";
    run(0.7);
    ASSERT_TRUE(pans[0].timer->isDone);
    pans[0].item->ProcessFood(); // the chef's arrival at the pan
    ASSERT_TRUE(hands->childByName("Hand2")->activeSelf());
    EXPECT_EQ(tutorial->CurrentStep, 2) << "else the step would wait for food that is gone";
}

// The chef's errands: taps visited in tap order with their own actions on arrival, the walking speed,
// the looping animation chosen from the hands, and the universal-food booster on what he carries.
#include "KitchenFixture.h"

#include "platform/SkeletonAnimation.h"

#include <memory>
#include <vector>

namespace {

// Queues errands straight on the chef with a target and an action, so a test needs no dish or pan
// behind the tap. The usual course is to place stations, tap them, step frames or wait until he is
// idle, then compare chefNode's position with what the actions recorded.
struct Chef : KitchenFixture {
    /// A station at x on the chef's line; a tap on it queues action.
    engine::Node* station(const std::string& name, float x) {
        // The tests compare this local x with the chef's world x, so level must add no offset or
        // scale of its own.
        engine::Node* n = world.createNode(name, level);
        n->localPosition = {x, 0, 0};
        return n;
    }
    void tap(engine::Node* target, mainCharacter::triggerFunction action) {
        chef->queueErrand(target, std::move(action));
    }
    /// Seconds of play until the chef stands again.
    float walkTime() {
        // Read from the world's clock, not by counting frames; the difference is taken in double
        // and narrowed to float last, so a long run costs no precision.
        double from = world.time().time;
        untilChefIdle();
        return static_cast<float>(world.time().time - from);
    }
};

// The stations lie on both sides of the chef, so visiting the nearest one first would give another
// order than the taps: sauce at 0.5 is closer than grill at 1.
TEST_F(Chef, ThreeQuickTapsAreVisitedInTapOrderEachActionRunningOnArrival) {
    engine::Node* grill = station("Grill", 1);
    engine::Node* fryer = station("Fryer", -2);
    engine::Node* sauce = station("Sauce", 0.5f);
    struct Visit {
        std::string what;
        float chefX;
    };
    std::vector<Visit> visits;
    // Makes one action per station. The inner lambda copies what, because that parameter is gone
    // once record returns, but holds visits by reference. The chef's x is read when the action
    // runs, so it tells where he stood on arrival.
    auto record = [&](const char* what) {
        return [&, what] { visits.push_back({what, chefNode->worldPosition().x}); };
    };

    tap(grill, record("grill"));
    tap(fryer, record("fryer"));
    frames(10); // a tap queued while walking is reached after the ones before it
    tap(sauce, record("sauce"));
    untilChefIdle();

    // Stops the test here if a visit is missing, since the lines below index the vector.
    ASSERT_EQ(visits.size(), 3u);
    EXPECT_EQ(visits[0].what, "grill");
    EXPECT_EQ(visits[1].what, "fryer");
    EXPECT_EQ(visits[2].what, "sauce");
    EXPECT_NEAR(visits[0].chefX, 1, 1e-3);
    EXPECT_NEAR(visits[1].chefX, -2, 1e-3);
    EXPECT_NEAR(visits[2].chefX, 0.5f, 1e-3);
    EXPECT_FALSE(chef->busy());
    EXPECT_TRUE(chef->errands().empty());
}

TEST_F(Chef, AWalkOfThreeUnitsTakesTwoSecondsOrAboutOnePointSixSevenWithTheSpeedBooster) {
    // The normal pace is 1.5 units per second, so 3 units take 3 / 1.5 = 2 s; with the booster it
    // is 1.8, and 3 / 1.8 is about 1.67 s.
    const std::pair<bool, float> cases[] = {{false, 2.f}, {true, 3.f / 1.8f}};
    for (auto [roller, expected] : cases) {
        GS.rollerActive = roller;
        // Back to the start, or the second case would begin at x 3 with nothing left to walk.
        chefNode->localPosition = {0, 0, 0};
        engine::Node* target = station("Pan", 3);
        tap(target, nullptr);
        // The walk ends on a whole frame, so the measured time can be up to a frame off the exact
        // quotient; half a frame more covers rounding.
        EXPECT_NEAR(walkTime(), expected, 1.5f * kFrame) << "rollerActive " << roller;
        EXPECT_NEAR(chefNode->worldPosition().x, 3, 1e-3);
        target->destroy();
    }
}

// The cup has z 5 before and after the move, so a final z of -0.7 can come only from the chef
// himself. His x of 2 and y of 0 are the cup's values at the tap, not the later -4 and 1.
TEST_F(Chef, AWalkStaysAtTheChefsDepthAndGoesWhereTheTargetWasWhenTapped) {
    chefNode->localPosition = {0, 0, -0.7f};
    engine::Node* cup = station("Cup", 2);
    cup->localPosition.z = 5;
    tap(cup, nullptr);
    cup->localPosition = {-4, 1, 5}; // moved after the tap
    untilChefIdle();
    EXPECT_NEAR(chefNode->worldPosition().x, 2, 1e-3);
    EXPECT_NEAR(chefNode->worldPosition().y, 0, 1e-3);
    EXPECT_FLOAT_EQ(chefNode->worldPosition().z, -0.7f);
}

TEST_F(Chef, ATapWithAnEmptyActionWalksThereAndDoesNothingAndTheNextTapStillGetsItsOwn) {
    engine::Node* cup = station("Cup", 1);
    engine::Node* grill = station("Grill", 2);
    int grillActions = 0;
    tap(cup, nullptr);
    tap(grill, [&] { ++grillActions; });
    frames(40); // 1 unit at 1.5 units per second
    // One frame covers 1.5 / 60 = 0.025 units, so 0.03 lets him be a single frame short of the cup
    // or past it.
    EXPECT_NEAR(chefNode->worldPosition().x, 1, 0.03f) << "reached the cup first";
    EXPECT_EQ(grillActions, 0);
    untilChefIdle();
    EXPECT_EQ(grillActions, 1);
    EXPECT_FALSE(chef->walking());
}

// Guards against an action left over from the previous errand: the cup's empty action sits between
// two real ones, and both lists would show a run at x -1 if either action were used there.
TEST_F(Chef, AnErrandWithNoActionNeverRunsTheActionOfTheErrandBeforeIt) {
    engine::Node* grill = station("Grill", 1);
    engine::Node* cup = station("Cup", -1); // a cup still filling: walked to, nothing taken
    engine::Node* sauce = station("Sauce", 2);
    std::vector<float> grillRuns, sauceRuns;
    tap(grill, [&] { grillRuns.push_back(chefNode->worldPosition().x); });
    tap(cup, nullptr);
    tap(sauce, [&] { sauceRuns.push_back(chefNode->worldPosition().x); });
    untilChefIdle();
    ASSERT_EQ(grillRuns.size(), 1u) << "not run again at the cup";
    EXPECT_NEAR(grillRuns[0], 1, 1e-3);
    ASSERT_EQ(sauceRuns.size(), 1u);
    EXPECT_NEAR(sauceRuns[0], 2, 1e-3);
}

TEST_F(Chef, TheSameItemTappedAgainIsOneMoreErrandThatRunsItsActionAgain) {
    engine::Node* grill = station("Grill", 1);
    int runs = 0;
    tap(grill, [&] { ++runs; });
    frames(5);
    tap(grill, [&] { ++runs; });
    // The errand he is walking to stays in the queue until arrival. Five frames bring him 0.125
    // units along, so the first tap still counts beside the second.
    EXPECT_EQ(chef->errands().size(), 2u);
    untilChefIdle();
    EXPECT_EQ(runs, 2);
    EXPECT_NEAR(chefNode->worldPosition().x, 1, 1e-3);
}

// The errand must keep its own copy of the position and the action, because the target node is
// destroyed while he is on his way.
TEST_F(Chef, ATargetGoneBeforeArrivalStillGetsItsWalkAndItsActionAndTheNextErrandFollows) {
    engine::Node* grill = station("Grill", 2);
    engine::Node* cup = station("Cup", -1);
    std::vector<std::pair<std::string, float>> runs;
    auto record = [&](const char* what) {
        return [&, what] { runs.emplace_back(what, chefNode->worldPosition().x); };
    };
    tap(grill, record("grill"));
    tap(cup, record("cup"));
    frames(10);
    grill->destroy();
    untilChefIdle();
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_EQ(runs[0].first, "grill");
    EXPECT_NEAR(runs[0].second, 2, 1e-3) << "he walks to where it stood when tapped";
    EXPECT_EQ(runs[1].first, "cup");
    EXPECT_NEAR(runs[1].second, -1, 1e-3);

    // An errand without a target has no place to walk to, yet its action still runs, at the x of
    // -1 where the cup errand left him.
    tap(nullptr, record("nothing")); // no target at all: he stays where he is
    untilChefIdle();
    ASSERT_EQ(runs.size(), 3u);
    EXPECT_NEAR(runs[2].second, -1, 1e-3);
}

TEST_F(Chef, APlateGoneBeforeTheChefReachesItLeavesHisHandsFree) {
    TappableDish* burger = addPlate("Dish1", 2, "burgerDish");
    assemble(burger, {"BurgerPatty"});
    // This tap goes through the plate's own handler, unlike the tap helper, so the queued action
    // is the real one and has to cope with a plate that no longer exists.
    ASSERT_TRUE(world.tapNode(burger->node()));
    frames(10);
    burger->node()->destroy();
    untilChefIdle();
    EXPECT_FALSE(chef->busy());
    EXPECT_FALSE(hands[0]->activeSelf());
    EXPECT_FALSE(hands[1]->activeSelf());
    EXPECT_EQ(chef->currentAnimation(), "Idle");
}

TEST_F(Chef, TheLoopingAnimationFollowsTheFullHandsAndWhetherHeWalks) {
    auto rig = std::make_shared<engine::SkeletonData>("Chef");
    // One body part is enough, as the checks look at the animation's name and its loop flag, not
    // at the drawing.
    rig->addPart("Body", "", {0, 0}, {2.4f, 3.6f}, "Chef/skin1/Idle");
    const char* names[] = {"walk",        "Idle",         "OneHand",
                           "OneHandIdle", "OneHandRight", "OneHandRightIdle",
                           "BothHands",   "BothHandIdle"};
    for (const char* n : names)
        rig->addAnimation(n, 1, true);
    engine::SkeletonAnimation* skeleton = nullptr;
    // The chef already exists, so the skeleton is added afterwards and its pointer carried out of
    // the callback for the checks in the loop.
    world.buildThenWake(chefNode, [&] { skeleton = chefNode->addComponent<engine::SkeletonAnimation>(rig); });

    struct Case {
        bool slot0, slot1, walking;
        const char* expected;
    };
    // The rows come in pairs with the same hands: the first starts a walk, and the second lets
    // that walk finish and checks the standing animation.
    const Case cases[] = {
        {false, false, true, "walk"},        {false, false, false, "Idle"},
        {true, false, true, "OneHand"},      {true, false, false, "OneHandIdle"},
        {false, true, true, "OneHandRight"}, {false, true, false, "OneHandRightIdle"},
        {true, true, true, "BothHands"},     {true, true, false, "BothHandIdle"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        hands[0]->setActive(c.slot0);
        hands[1]->setActive(c.slot1);
        if (c.walking)
            tap(station("Pan", chefNode->worldPosition().x + 1), nullptr);
        else
            untilChefIdle();
        // The hands were switched directly and not by the chef, so he is told to choose again; the
        // check then does not depend on what else refreshes the animation.
        chef->SetCharacterAnimation();
        EXPECT_EQ(chef->walking(), c.walking);
        EXPECT_EQ(chef->currentAnimation(), c.expected);
        EXPECT_EQ(skeleton->currentAnimation(0), c.expected);
        ASSERT_NE(skeleton->current(0), nullptr);
        EXPECT_TRUE(skeleton->current(0)->loop);
    }
}

TEST_F(Chef, WalkingAndArrivingSwitchBetweenTheWalkAndTheStandingAnimation) {
    hands[1]->setActive(true);
    engine::Node* grill = station("Grill", 1);
    tap(grill, nullptr);
    // No frame has been stepped since the tap, so the walking animation must be chosen while the
    // errand is being queued.
    EXPECT_EQ(chef->currentAnimation(), "OneHandRight");
    untilChefIdle();
    EXPECT_EQ(chef->currentAnimation(), "OneHandRightIdle");
}

TEST_F(Chef, UniversalFoodMarksEachCarriedPlateOnceAndHidesThePlateOverTheHand) {
    TappableDish* burger = addPlate("Dish1", 1, "burgerDish");
    assemble(burger, {"BurgerPatty"});
    tapAndWait(burger);
    ASSERT_TRUE(hands[0]->activeSelf());
    auto* slot = hands[0]->getComponent<TappableDish>();

    chef->CreateUniversalFood();
    EXPECT_TRUE(slot->isUniversal);
    EXPECT_TRUE(burger->isUniversal);
    EXPECT_EQ(hands[0]->getComponent<engine::Image>()->picture, "Graphics/PowerUps/FeedPowerImage");
    // The plate is hidden by its alpha, and throwing the food away below has to bring it back to 1
    // along with the hand's own picture.
    EXPECT_FLOAT_EQ(burger->node()->getComponent<engine::Image>()->color.a, 0);
    EXPECT_FALSE(hands[1]->getComponent<TappableDish>()->isUniversal) << "the free hand is left alone";

    chef->ThrowToTrash();
    EXPECT_FALSE(burger->isUniversal);
    EXPECT_FLOAT_EQ(burger->node()->getComponent<engine::Image>()->color.a, 1);
    EXPECT_EQ(hands[0]->getComponent<engine::Image>()->picture, "Kitchen/HandSlot");
}

TEST_F(Chef, IsFoundByItsTagWhenTheInstanceIsGone) {
    // With the shared instance emptied, find has to reach the chef in the scene by another way.
    mainCharacter::instance.reset();
    EXPECT_EQ(mainCharacter::find(), chef);
}

} // namespace

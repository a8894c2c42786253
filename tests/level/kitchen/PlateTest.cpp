// Plates: taken into the chef's hands, handed to customers, thrown away by a double tap or the trash
// button, and reset to what they were (a cup refills, a counter plate comes back empty). Also the
// catalogue's effects on the plate's picture and animation, and the customers' patience bar.
#include "KitchenFixture.h"

#include "level/customers/CountTimeOrder.h"
#include "level/kitchen/GoToTrashBtn.h"
#include "level/kitchen/OrderPopup.h"
#include "level/kitchen/TriggerClick.h"
#include "level/kitchen/UpdateSingleDish.h"
#include "platform/Animator.h"
#include "platform/Button.h"

namespace {

using Plates = KitchenFixture;

/// A cup of cola on the counter, filling through its "Clock" in fillSeconds.
TappableDish* addCup(KitchenFixture& k, float x, float fillSeconds) {
    return k.addPlate("Coke", x, "ColaDish", "Food/Burger/Cola", [&](engine::Node* n, TappableDish*) {
        // The clock and UpdateSingleDish are attached inside addPlate's callback, so they are in
        // place before the plate wakes. Tests reach the timer again by the child name "Clock".
        n->addChild("Clock")->addComponent<CookingTimer>()->_timeNum = fillSeconds;
        n->addComponent<UpdateSingleDish>();
    });
}

TEST_F(Plates, ATappedPlateGoesIntoTheFirstFreeHandOnTheHolderJustAboveTheSlot) {
    TappableDish* first = addPlate("Dish1", 1, "burgerDish");
    TappableDish* second = addPlate("Dish2", 2, "burgerDish");
    // The two plates hold different amounts, one item and two, and both must be accepted into a
    // hand.
    assemble(first, {"BurgerPatty"});
    assemble(second, {"BurgerPatty", "TomatoBurgerPatty"});

    tapAndWait(first);
    EXPECT_TRUE(hands[0]->activeSelf());
    EXPECT_FALSE(hands[1]->activeSelf());
    EXPECT_EQ(first->node()->parent(), holder);
    EXPECT_NEAR(first->node()->worldPosition().x, hands[0]->worldPosition().x, 1e-4);
    // The slot sits at (-0.4, 0.6) relative to its container. The plate shares its x and rests
    // 0.05 higher, which is checked in world coordinates because plate and slot have different
    // parents.
    EXPECT_NEAR(first->node()->worldPosition().y, hands[0]->worldPosition().y + 0.05f, 1e-4);
    EXPECT_TRUE(first->isReadyToServe);
    // The link runs both ways: the plate names the hand beneath it, and the hand's own
    // TappableDish names the plate over it.
    EXPECT_TRUE(first->DishBeneath == hands[0]);
    auto* slot0 = hands[0]->getComponent<TappableDish>();
    EXPECT_TRUE(slot0->hasDishOver);
    EXPECT_TRUE(slot0->DishOver == first->node());
    EXPECT_EQ(chef->currentAnimation(), "OneHandIdle");

    tapAndWait(second);
    EXPECT_TRUE(hands[1]->activeSelf());
    EXPECT_EQ(second->node()->parent(), holder);
    EXPECT_EQ(chef->currentAnimation(), "BothHandIdle");

    // The second errand took the chef from about x = 1 to x = 2, so the first plate must have
    // travelled with him to still be over its slot.
    frames(60);
    EXPECT_NEAR(first->node()->worldPosition().y, hands[0]->worldPosition().y + 0.05f, 1e-4)
        << "a carried plate moves with the chef";
}

TEST_F(Plates, WithBothHandsFullAThirdPlateStaysWhereItIs) {
    // An active slot counts as an occupied hand, so switching both on fills the hands without
    // carrying any real plates.
    hands[0]->setActive(true);
    hands[1]->setActive(true);
    TappableDish* plate = addPlate("Dish3", 2, "burgerDish");
    const engine::Vec3 before = plate->node()->worldPosition();
    tapAndWait(plate);
    EXPECT_EQ(plate->node()->parent(), counter);
    EXPECT_EQ(plate->node()->worldPosition(), before);
    EXPECT_FALSE(plate->isReadyToServe);
    EXPECT_NEAR(chefNode->worldPosition().x, 2, 1e-3) << "he walked there all the same";
}

TEST_F(Plates, ACupStillFillingDrawsTheChefButIsTakenOnlyOnceItIsFull) {
    // The two-second fill has to outlast the chef's walk from the origin to x = 1, otherwise the
    // first tap would find a full cup and take it.
    TappableDish* cup = addCup(*this, 1, 2);
    tapAndWait(cup);
    EXPECT_EQ(cup->node()->parent(), counter);
    EXPECT_FALSE(hands[0]->activeSelf());

    // Two more seconds cover the whole fill time by themselves, whatever part of it the walk
    // already used up.
    seconds(2);
    ASSERT_TRUE(cup->node()->find("Clock")->getComponent<CookingTimer>()->isDone);
    tapAndWait(cup);
    EXPECT_EQ(cup->node()->parent(), holder);
}

TEST_F(Plates, TwoTapsOnACarriedPlateThrowItAwayOnlyWhenLessThanHalfASecondApart) {
    // With the extra frame after the first tap, the taps lie 19 frames (about 0.32 s) and 43
    // frames (about 0.72 s) apart, one on each side of the half-second limit.
    const std::pair<float, bool> cases[] = {{0.3f, true}, {0.7f, false}};
    for (auto [gap, thrown] : cases) {
        TappableDish* plate = addPlate("Dish1", 1, "burgerDish");
        assemble(plate, {"BurgerPatty"});
        tapAndWait(plate);
        // A second of rest keeps the tap that picked the plate up from counting as the first half
        // of the double tap.
        seconds(1);
        // The log and the sound count carry over from one case to the next, so the log is emptied
        // and the sounds are measured from a fresh baseline.
        engine::Log::clear();
        const size_t soundsBefore = recycleBinSounds();

        world.tapNode(plate->node());
        frame();
        seconds(gap);
        world.tapNode(plate->node());
        frames(2);

        EXPECT_EQ(!plate->node()->activeSelf(), thrown) << "gap " << gap;
        EXPECT_EQ(plate->node()->parent() == counter, thrown) << "gap " << gap;
        EXPECT_EQ(hands[0]->activeSelf(), !thrown) << "gap " << gap;
        EXPECT_EQ(engine::Log::contains("DoubleTapD"), thrown) << "gap " << gap;
        EXPECT_EQ(recycleBinSounds() - soundsBefore, thrown ? 1u : 0u) << "gap " << gap;
        if (thrown) {
            EXPECT_TRUE(plate->lastLevelComboName.empty());
            EXPECT_EQ(plate->levelNumber, 0);
            EXPECT_EQ(chef->currentAnimation(), "Idle");
        }
        // After the 0.7 s case the plate is still in hand. Emptying the hands before destroying it
        // leaves the slot free, and the extra sound does no harm because soundsBefore is taken
        // again in each round.
        chef->ThrowToTrash();
        plate->node()->destroy();
        frame();
    }
}

TEST_F(Plates, ASingleTapOnAPlateInHandDoesNotMoveTheChef) {
    TappableDish* plate = addPlate("Dish1", 1, "burgerDish");
    tapAndWait(plate);
    world.tapNode(plate->node());
    // The first tap merely marks the plate and waits for a possible second one; it queues no
    // errand, so the chef stays idle.
    EXPECT_TRUE(plate->DishTapped);
    EXPECT_FALSE(chef->busy());
}

TEST_F(Plates, AfterAResetEachKindOfPlateReturnsItsOwnWay) {
    // Three rules are compared: ReturnAndShow on the counter plate, neither rule on the fries, and
    // UpdateSingleDish on the cookie.
    TappableDish* counterPlate = addPlate("Dish1", 1, "burgerDish", "Kitchen/Plate",
                                          [](engine::Node*, TappableDish* p) { p->ReturnAndShow = true; });
    TappableDish* portion = addPlate("Fries1", 2, "FryDish", "Food/Burger/Fries");
    TappableDish* cookie =
        addPlate("Cookie", 3, "CookieDish", "Kitchen/Plate",
                 [](engine::Node* n, TappableDish*) { n->addComponent<UpdateSingleDish>(); });
    EXPECT_EQ(cookie->picture(), "Food/Burger/Cookie") << "set up from the catalogue when shown";
    assemble(counterPlate, {"BurgerPatty"});

    for (TappableDish* p : {counterPlate, portion, cookie}) {
        // The position is noted before the tap, because taking the plate moves it under the holder
        // and the throw must bring it back to exactly this spot.
        const engine::Vec3 home = p->node()->worldPosition();
        tapAndWait(p);
        ASSERT_EQ(p->node()->parent(), holder) << p->node()->name;
        // Throwing each plate away before the next is tapped means that every one of them travels
        // through hands[0].
        chef->ThrowToTrash();
        EXPECT_EQ(p->node()->parent(), counter) << p->node()->name;
        EXPECT_EQ(p->node()->worldPosition(), home) << p->node()->name;
        EXPECT_FALSE(hands[0]->activeSelf());
    }
    EXPECT_TRUE(counterPlate->node()->activeSelf()) << "ReturnAndShow: back on the counter";
    EXPECT_EQ(counterPlate->picture(), "Kitchen/Plate");
    EXPECT_TRUE(counterPlate->lastLevelComboName.empty());
    // The reset drops the assembled stage but keeps the plate's kind: it is again an empty
    // burgerDish plate, ready to be built from the first level.
    EXPECT_EQ(counterPlate->dish, dish("burgerDish"));
    EXPECT_EQ(counterPlate->foodStage, nullptr);
    EXPECT_FALSE(portion->node()->activeSelf()) << "a portion without either rule stays hidden";
    EXPECT_TRUE(cookie->node()->activeSelf()) << "a side-order item comes back";
    EXPECT_EQ(cookie->picture(), "Food/Burger/Cookie");
}

TEST_F(Plates, AThrownAwayCupComesBackAndFillsAgain) {
    TappableDish* cup = addCup(*this, 1, 2);
    // Nothing was assembled here; the stage comes from UpdateSingleDish when the cup is first
    // shown.
    EXPECT_EQ(cup->foodStage, stage("ColaDish", 1, 0));
    seconds(2.1f);
    tapAndWait(cup);
    ASSERT_EQ(cup->node()->parent(), holder);
    chef->ThrowToTrash();

    auto* timer = cup->node()->find("Clock")->getComponent<CookingTimer>();
    EXPECT_TRUE(cup->node()->activeSelf());
    EXPECT_EQ(cup->node()->parent(), counter);
    EXPECT_TRUE(timer->node()->activeSelf());
    EXPECT_FALSE(timer->isDone);
    EXPECT_EQ(cup->picture(), "Food/Burger/Cola");
    EXPECT_EQ(cup->foodStage, stage("ColaDish", 1, 0)) << "set up again when shown";
    // One second is half of the fill, and 1.1 more make 2.1 in total. A timer that had kept its
    // earlier progress would already be done at the first check.
    seconds(1);
    EXPECT_FALSE(timer->isDone);
    seconds(1.1f);
    EXPECT_TRUE(timer->isDone);
}

TEST_F(Plates, TheTrashButtonEmptiesBothHandsWithOneRecycleBinSoundForEach) {
    TappableDish* a = addPlate("Dish1", 1, "burgerDish");
    TappableDish* b = addPlate("Dish2", 2, "burgerDish");
    tapAndWait(a);
    tapAndWait(b);
    engine::Node* bin = nullptr;
    // Building first and waking afterwards lets GoToTrashBtn find the Button already on its node.
    world.buildThenWake(level, [&] {
        bin = level->addChild("GoToTrash");
        bin->size = {1, 1};
        bin->addComponent<engine::Button>();
        bin->addComponent<GoToTrashBtn>();
    });
    const size_t before = recycleBinSounds();
    // This is read after both walks, when the chef stands at the second plate, so any step towards
    // the bin would show up.
    const engine::Vec3 chefAt = chefNode->worldPosition();

    world.tapNode(bin);
    EXPECT_FALSE(hands[0]->activeSelf());
    EXPECT_FALSE(hands[1]->activeSelf());
    EXPECT_EQ(a->node()->parent(), counter);
    EXPECT_EQ(b->node()->parent(), counter);
    EXPECT_EQ(chef->currentAnimation(), "Idle");
    // The hands are empty as soon as the tap returns, while the sounds are counted two frames
    // later.
    frames(2);
    EXPECT_EQ(recycleBinSounds() - before, 2u);
    EXPECT_EQ(chefNode->worldPosition(), chefAt) << "the chef does not walk";
}

TEST_F(Plates, AHandHoldingACookedItemThatIsNotReadyToServeIsLeftByTheTrash) {
    hands[1]->setActive(true); // a cooked item landed there without a dish name
    const size_t before = recycleBinSounds();
    // The slot is active but no plate lies over it and it was never made ready to serve, so the
    // throw leaves it active and still plays one sound.
    chef->ThrowToTrash();
    frames(2);
    EXPECT_TRUE(hands[1]->activeSelf());
    EXPECT_EQ(recycleBinSounds() - before, 1u) << "the sound still plays";

    // The slot carries a TappableDish of its own and hands[0] is free, so without a special rule
    // this tap could send the chef to fetch his own hand.
    world.tapNode(hands[1]);
    EXPECT_FALSE(chef->busy()) << "a hand slot is never carried in the other hand";
}

TEST_F(Plates, AHandedOverPlateNeedsItsDishAndStageInTheOrder) {
    struct Case {
        const char* order;
        std::vector<const ItemStage*> stages;
        const char* dishOrdered;
        bool accepted;
    };
    // The level counts from 1 and the index from 0: patty and then tomato lead to the first stage
    // of level 2, and salad is the second stage of that same level.
    const ItemStage* tomato = stage("burgerDish", 2, 0);
    const ItemStage* salad = stage("burgerDish", 2, 1);
    const Case cases[] = {
        {"the same dish level and stage", {tomato}, "burgerDish", true},
        {"the dish at level 3", {stage("burgerDish", 3, 0)}, "burgerDish", false},
        {"the same dish twice, the stage second", {salad, tomato}, "burgerDish", true},
        {"another dish", {stage("hotdogDish", 2, 0)}, "hotdogDish", false},
    };
    // The step is added before use, so the customers stand at -1.5, 0, 1.5 and 3.
    float x = -3;
    for (const Case& c : cases) {
        TappableDish* plate = addPlate("Dish1", 1, "burgerDish");
        assemble(plate, {"BurgerPatty", "Tomato"});
        ASSERT_EQ(plate->foodStage, tomato);
        tapAndWait(plate);
        // The dish is repeated once per ordered stage, so that the two lists have equal length and
        // entry i of one belongs to entry i of the other.
        std::vector<const Dish*> dishes(c.stages.size(), dish(c.dishOrdered));
        PlayerController* customer = addCustomer("Customer", x += 1.5f, dishes, c.stages);
        serve(customer);
        EXPECT_EQ(plate->node()->parent() == counter, c.accepted) << c.order;
        EXPECT_EQ(hands[0]->activeSelf(), !c.accepted) << c.order;
        // A refused plate goes on pointing at the customer it was offered to, while an accepted
        // one has been reset and points at nobody.
        EXPECT_TRUE(plate->HoveredCustomer == (c.accepted ? nullptr : customer->node())) << c.order;
        // A refused plate is still held, so the hand is emptied before the plate is destroyed; the
        // next case again expects its plate in hands[0].
        chef->ThrowToTrash();
        plate->node()->destroy();
        customer->node()->destroy();
        frame();
    }
}

TEST_F(Plates, TwoCustomersTappedInTurnAreEachOfferedThePlatesOnTheChefsArrivalAtThem) {
    const ItemStage* tomato = stage("burgerDish", 2, 0);
    TappableDish* plate = addPlate("Dish1", 1, "burgerDish");
    assemble(plate, {"BurgerPatty", "Tomato"});
    tapAndWait(plate);
    // Both customers want the very stage the chef carries, so nothing but the order of his visits
    // decides who gets it.
    PlayerController* first = addCustomer("First", -3, {dish("burgerDish")}, {tomato});
    PlayerController* second = addCustomer("Second", 3, {dish("burgerDish")}, {tomato});
    // No frame passes between the two taps, so both errands are queued before the chef arrives
    // anywhere. If the latest tap chose the receiver, the plate would go to the second customer.
    ASSERT_TRUE(world.tapNode(first->node()));
    ASSERT_TRUE(world.tapNode(second->node())) << "tapped while the chef still walks to the first";
    untilChefIdle();
    EXPECT_TRUE(first->isOrderDone) << "the plate goes to the customer the chef walked to";
    EXPECT_FALSE(second->isOrderDone);
    EXPECT_EQ(plate->node()->parent(), counter);
}

TEST_F(Plates, AUniversalPlateIsTakenByAnyCustomerWhoseBannerIsShown) {
    TappableDish* plate = addPlate("Dish1", 1, "burgerDish");
    assemble(plate, {"BurgerPatty"});
    tapAndWait(plate);
    // This comes after the pickup, so the plate is already in hand when it becomes universal.
    chef->CreateUniversalFood();
    // The order is a level 3 hotdog and the plate a level 1 burger, so an ordinary match can never
    // explain the plate being taken.
    PlayerController* hidden = addCustomer("Gone", 1, {dish("hotdogDish")}, {stage("hotdogDish", 3, 0)});
    hidden->_OrderBanner->setActive(false);
    serve(hidden);
    EXPECT_EQ(plate->node()->parent(), holder) << "a hidden banner takes nothing";

    PlayerController* other = addCustomer("Other", 2, {dish("hotdogDish")}, {stage("hotdogDish", 3, 0)});
    serve(other);
    EXPECT_EQ(plate->node()->parent(), counter);
    EXPECT_FALSE(hands[0]->activeSelf());
}

TEST_F(Plates, ASideOrderItemGoesOnlyToTheSideOrderAskingForItsStage) {
    TappableDish* cookie =
        addPlate("Cookie", 1, "CookieDish", "Kitchen/Plate",
                 [](engine::Node* n, TappableDish*) { n->addComponent<UpdateSingleDish>(); });
    tapAndWait(cookie);
    // The main order names the cookie's exact dish and stage, so the refusal can't come from a
    // mismatch.
    PlayerController* mainOnly = addCustomer("Main", 1, {dish("CookieDish")}, {stage("CookieDish", 1, 0)});
    serve(mainOnly);
    EXPECT_EQ(cookie->node()->parent(), holder) << "a side-order item is not offered to the main order";

    PlayerController* withSide = addCustomer("Side", 2, {}, {}, stage("CookieDish", 1, 0));
    // addCustomer builds just the side order's icon and banner; the dish and stage wanted on the
    // side have to be set here.
    withSide->smallDish = dish("CookieDish");
    withSide->smallFoodStage = stage("CookieDish", 1, 0);
    serve(withSide);
    EXPECT_EQ(cookie->node()->parent(), counter);
    EXPECT_TRUE(cookie->node()->activeSelf());
}

TEST_F(Plates, TheCatalogueChangesThePlatesPictureWobblesItAndLogsARefusal) {
    TappableDish* plate =
        addPlate("Dish1", 1, "burgerDish", "Kitchen/Plate",
                 [](engine::Node* n, TappableDish*) { n->addComponent<engine::Animator>(); });
    auto* anim = plate->node()->getComponent<engine::Animator>();
    assemble(plate, {"BurgerPatty"});
    EXPECT_EQ(plate->picture(), "Food/Burger/BurgerBunPatty");
    EXPECT_EQ(anim->currentState(), "WobbleEffect");
    // Ten frames move the animation away from time zero, so that the zero checked below proves a
    // restart.
    frames(10);
    assemble(plate, {"Tomato"});
    EXPECT_EQ(plate->picture(), "Food/Burger/BurgerTomato");
    EXPECT_FLOAT_EQ(anim->stateTime(), 0) << "the wobble starts over";

    // This node has no TappableDish, and updateDish answers false for it.
    engine::Node* bare = world.createNode("NotAPlate");
    EXPECT_FALSE(stages->updateDish(world.createNode("Salad"), bare));
}

TEST_F(Plates, AnItemAlreadyOnThePlateIsRefusedWithALogLineAndThePictureStays) {
    // A dish whose second level could take its first item again.
    ItemStage a{"A", "Food/Burger/BurgerBunPatty"}, again{"A", "Food/Burger/BurgerTomato"};
    Dish twice{"twiceDish", Dish::FoodType::Food, {{1, false, 3, {a}}, {2, false, 5, {again}}}};
    auto* own = world.createNode("OwnStages", level)->addComponent<FoodStages>();
    // A FoodStages takes the loaded catalogue when it is added, so the test's own catalogue
    // replaces it afterwards.
    own->Restaurants = {{"Restaurant1", {twice}}};
    // addPlate looks dishes up in the fixture's stages and not in own, so it is the foodID that
    // ties this plate to twiceDish.
    TappableDish* plate = addPlate("Dish1", 1, "twiceDish");
    engine::Node* item = world.createNode("A");
    ASSERT_TRUE(own->updateDish(item, plate->node()));
    engine::Log::clear();
    // Level 2 does list "A", with another picture. Were the repeat accepted, the plate would show
    // BurgerTomato at level 2.
    EXPECT_FALSE(own->updateDish(item, plate->node()));
    EXPECT_TRUE(engine::Log::contains("Already Added"));
    EXPECT_EQ(plate->picture(), "Food/Burger/BurgerBunPatty");
    EXPECT_EQ(plate->levelNumber, 1);
}

TEST_F(Plates, AReadyMadeDrinkKeepsItsOwnPictureButTakesItsStage) {
    // The starting picture differs from the catalogue's cola picture, so an overwrite would be
    // noticed.
    TappableDish* cup = addPlate("Coke", 1, "ColaDish", "Kitchen/CupEmpty");
    stages->updateSingleDish(cup->node());
    EXPECT_EQ(cup->picture(), "Kitchen/CupEmpty");
    EXPECT_EQ(cup->foodStage, stage("ColaDish", 1, 0));
    EXPECT_EQ(cup->levelNumber, 1);
    EXPECT_EQ(cup->levelCoins, 8);
}

TEST_F(Plates, FoodStagesTakesTheLoadedCatalogueAndTheLastEnabledHolderWins) {
    engine::Node* other = world.createNode("OtherStages");
    auto* second = other->addComponent<FoodStages>();
    EXPECT_EQ(FoodStages::instance.get(), second);
    EXPECT_EQ(second->Restaurants.size(), Content::dishes().size());
    // Switching the first holder off and on enables it again, which makes it the latest one and
    // hands the instance back to it.
    stages->node()->setActive(false);
    stages->node()->setActive(true);
    EXPECT_EQ(FoodStages::instance.get(), stages);
}

struct Patience : KitchenFixture {
    CountTimeOrder* bar = nullptr;
    engine::Image* fillImage = nullptr;
    void SetUp() override {
        // The base set-up has to run first, since it creates the level that the bar is attached
        // to.
        KitchenFixture::SetUp();
        engine::Node* n = world.createNode("TimeBar", level);
        world.buildThenWake(n, [&] {
            fillImage = n->addComponent<engine::Image>("UI/BarFill");
            bar = n->addComponent<CountTimeOrder>();
            // Set before the bar wakes. With 20 seconds to wait, each second of play takes 0.05
            // off the fill.
            bar->_TimeWait = 20;
        });
    }
};

TEST_F(Patience, ABarOfTwentySecondsIsHalfFullAfterTenSecondsOfPlay) {
    seconds(10);
    EXPECT_NEAR(bar->imageFillAmount, 0.5f, 0.002f);
    EXPECT_NEAR(fillImage->fillAmount, 0.5f, 0.002f);
    // After 13 seconds the fill is 1 - 13/20 = 0.35, below the half mark but above the quarter
    // mark.
    seconds(3);
    EXPECT_TRUE(bar->state50);
    EXPECT_FALSE(bar->state25);
    // That makes 23 seconds on a 20-second bar, so the fill would be -0.15 if it were not held at
    // zero.
    seconds(10);
    EXPECT_TRUE(bar->state25);
    EXPECT_FLOAT_EQ(bar->imageFillAmount, 0) << "never below empty";
}

TEST_F(Patience, TheBarStandsStillWhilePausedOverOrDuringATutorialButRunsWithoutATutorialController) {
    seconds(4);
    const float at = bar->imageFillAmount;
    // Each entry switches one reason for holding the bar on or off, and restores normal play when
    // given false.
    const std::function<void(bool)> holds[] = {
        [](bool on) { GS._gameState = on ? GameSetting::isPause : GameSetting::isPlaying; },
        [](bool on) { GS._gameState = on ? GameSetting::isGameover : GameSetting::isPlaying; },
        [this](bool on) { tutorial->isTutorial = on; },
    };
    for (size_t i = 0; i < std::size(holds); ++i) {
        holds[i](true);
        // Three seconds of play would cost 0.15, far more than the comparison forgives.
        seconds(3);
        EXPECT_FLOAT_EQ(bar->imageFillAmount, at) << "case " << i;
        holds[i](false);
    }
    seconds(2);
    EXPECT_NEAR(bar->imageFillAmount, at - 0.1f, 0.002f) << "and runs on afterwards";
    // A scene without a tutorial controller plays as a level without a tutorial.
    tutorial->node()->setActive(false);
    // The instance is cleared as well as the node switched off, so that the bar finds no
    // controller at all.
    TutorialController::instance = nullptr;
    seconds(2);
    EXPECT_NEAR(bar->imageFillAmount, at - 0.2f, 0.002f) << "without a controller";
}

TEST_F(Patience, AServedDishRefillsTheBarAndClearsItsMarks) {
    // Sixteen seconds leave 0.2 of the bar, which is past both marks.
    seconds(16);
    ASSERT_TRUE(bar->state50);
    ASSERT_TRUE(bar->state25);
    // The flag is a request that the bar carries out and clears in its next frame. That same frame
    // also drains it, leaving 1 - (1/60)/20, about 0.9992.
    bar->ResetTime = true;
    frame();
    EXPECT_FALSE(bar->ResetTime);
    EXPECT_FALSE(bar->state50);
    EXPECT_FALSE(bar->state25);
    EXPECT_NEAR(bar->imageFillAmount, 1 - kFrame / 20, 1e-5);
}

TEST_F(Plates, TheOrderListTicksAnEntryOffAndShrinksItAway) {
    engine::Node* popupNode = world.createNode("OrderPopup", level);
    auto* popup = popupNode->addComponent<OrderPopup>();
    engine::Node* entry = popupNode->addChild("Food1");
    popup->listFood = {entry->addComponent<engine::Image>("Food/Burger/Cola")};
    popup->SetDone(3); // no such entry
    popup->SetDone(0);
    EXPECT_EQ(popup->listFood[0]->picture, "Images/done_order");
    // The picture changes at once, but the shrinking takes time: 0.95 of full size after 0.4 s,
    // and nothing left by 1.3 s.
    seconds(0.4f);
    EXPECT_NEAR(entry->localScale.x, 0.95f, 1e-3);
    seconds(0.9f);
    EXPECT_NEAR(entry->localScale.x, 0, 1e-3);
}

TEST_F(Plates, ATriggerClickPressesItsTargetsButton) {
    engine::Node* target = world.createNode("Replay", level);
    auto* button = target->addComponent<engine::Button>();
    int pressed = 0;
    button->addListener(nullptr, [&] { ++pressed; });
    engine::Node* forwarder = world.createNode("Forward", level);
    forwarder->addComponent<TriggerClick>()->target = target;
    // The tap lands on the forwarder and never on the target, so the single press counted can only
    // have been passed on.
    world.tapNode(forwarder);
    EXPECT_EQ(pressed, 1);
}

} // namespace

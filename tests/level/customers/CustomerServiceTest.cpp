// A customer's visit: the walk in, patience, serving, payment with tip and bonuses, the combo, the side
// order, leaving, and what a departure does to the level.
#include "CustomerFixture.h"

#include "level/customers/mainCharacter.h"
#include "platform/SkeletonAnimation.h"
#include "platform/Text.h"

namespace customers_test {
namespace {

using Visit = CustomerFixture;

std::string animation(PlayerController* pc) {
    return pc->node()->getComponent<engine::SkeletonAnimation>()->currentAnimation(0);
}

TEST_F(Visit, ACustomerWalksInGreetsOrdersAndStopsItsWalkingSound) {
    // The argument is the x the customer starts from. The table stands at x = 0, so at 1 unit per
    // second the walk takes 3 seconds.
    PlayerController* pc = release(-3);
    EXPECT_EQ(animation(pc), "walking");
    EXPECT_TRUE(pc->characterSound->isPlaying());
    EXPECT_EQ(pc->characterSound->clip, "Sound/customer_walk");
    run(2.5f);
    EXPECT_FALSE(pc->isOrder);
    EXPECT_FALSE(pc->_OrderBanner->activeSelf());
    EXPECT_NEAR(pc->node()->worldPosition().x, -0.5f, 0.05f) << "1 unit per second";

    run(0.5f);
    EXPECT_TRUE(pc->isOrder);
    EXPECT_FLOAT_EQ(pc->node()->worldPosition().x, 0) << "snapped to the table";
    EXPECT_TRUE(place->customerInPlace);
    EXPECT_TRUE(pc->_OrderBanner->activeSelf());
    EXPECT_FLOAT_EQ(pc->orderTimer()->_TimeWait, 20);
    EXPECT_EQ(animation(pc), "idleHello");
    EXPECT_FALSE(pc->characterSound->isPlaying());
    run(1.f);
    EXPECT_EQ(animation(pc), "idle");
}

TEST_F(Visit, PatienceRunsOutExceptOnTheFirstTenLevelsOfTheFirstRestaurant) {
    struct Case {
        int restaurant, level;
        bool leaves;
    };
    // The rows sit on both sides of each edge: level 10 against 11 in restaurant 1, and level 1 in
    // restaurant 2, where a low level gives no protection.
    const Case cases[] = {{1, 1, false}, {1, 10, false}, {1, 11, true}, {2, 1, true}, {5, 3, true}};
    for (const Case& c : cases) {
        GS.currentRestaurant = c.restaurant;
        GS.currentLevel = c.level;
        GS.customersLeftUnserved = 0;
        // Grows the catalogue with copies of the first restaurant so that the current one exists.
        // The rows go up in restaurant number, so it never shrinks. Growing may move the dishes in
        // memory, so it comes after the last row's customer is gone and before the next order
        // points into them.
        food->Restaurants.resize(static_cast<size_t>(c.restaurant), food->Restaurants[0]);
        PlayerController* pc = seated();
        // Past the patience of 20 seconds but short of the 26 at which a customer who left is
        // destroyed, so pc can still be read below.
        run(25);
        EXPECT_EQ(pc->hideOrderBanner, c.leaves) << "restaurant " << c.restaurant << " level " << c.level;
        EXPECT_EQ(GS.customersLeftUnserved, c.leaves ? 1 : 0);
        if (!c.leaves) {
            EXPECT_NEAR(pc->_timeLeft, 19.9f, 0.02f) << "it stops within 0.1 s of the limit";
            EXPECT_EQ(animation(pc), "angry") << "yet its bar has run low";
        }
        pc->node()->destroy();
        w.step(kFrame);
        // A customer destroyed in its seat does not go through its departure, so the table is
        // freed by hand for the next row.
        place->customerInPlace = false;
    }
}

TEST_F(Visit, PatienceStandsStillWhilePausedAndDuringTheTutorial) {
    PlayerController* pc = seated();
    run(2);
    // Despite its name the value counts up, from 0 towards _TimeWait, so a clock that stands still
    // keeps it equal.
    float waited = pc->_timeLeft;
    GS._gameState = GameSetting::isPause;
    run(3);
    EXPECT_FLOAT_EQ(pc->_timeLeft, waited);
    EXPECT_TRUE(pc->characterSound->isPaused() || !pc->characterSound->isPlaying());
    // Play resumes first, so that in the second wait only the tutorial can be what holds the
    // clock.
    GS._gameState = GameSetting::isPlaying;
    tutorial->isTutorial = true;
    run(3);
    EXPECT_FLOAT_EQ(pc->_timeLeft, waited);
}

TEST_F(Visit, AnUnservedCustomerLeavesFreesItsTableAndIsGoneSixSecondsLater) {
    // The handle turns false when the node is destroyed, which the raw pc cannot show; pc is not
    // read after the last wait.
    engine::Handle<engine::Node> customer = seated()->node();
    PlayerController* pc = customer->getComponent<PlayerController>();
    // The departing customer walks back to this point. Three units to the left is far enough for
    // the walk to be still going on a second later.
    pc->spawnPoint = {-3, 0, 0};
    run(20.1f);
    EXPECT_TRUE(pc->hideOrderBanner);
    EXPECT_FALSE(pc->_OrderBanner->activeSelf());
    EXPECT_FALSE(place->customerInPlace);
    EXPECT_EQ(GS.customersLeftUnserved, 1);
    EXPECT_EQ(manager->CustomersLeftTableNbr, 1);
    EXPECT_FALSE(pile->activeSelf()) << "nothing paid";
    EXPECT_EQ(animation(pc), "walking");
    EXPECT_TRUE(pc->node()->getComponent<engine::SkeletonAnimation>()->flipX()) << "turned around";
    run(1);
    EXPECT_LT(pc->node()->worldPosition().x, -0.9f) << "on its way back";
    run(5.1f);
    EXPECT_FALSE(customer) << "destroyed six seconds after leaving";
    EXPECT_EQ(GS.customersLeftUnserved, 1) << "counted once";
}

TEST_F(Visit, ACustomerLeavingUnservedOnANoLeavingLevelEndsIt) {
    GS.levelType = 4;
    engine::Handle<engine::Node> customer = seated()->node();
    run(20.1f);
    EXPECT_EQ(GS.gameLoseType, 4);
    EXPECT_EQ(GS._gameState, GameSetting::isGameover);
    EXPECT_FALSE(customer) << "the level's end clears the customers";
}

TEST_F(Visit, AMatchingPlateIsServedAndRefillsThePatienceAWrongOneStaysInHand) {
    GS.maxFoodId = 3;
    // Leaves the burger as the one main dish and its first stage as the one stage, so orders
    // differ only in dish level, 1 to 3.
    GS.excludedFood = {{"ColaDish", true, 0, 0}, {"FryDish", true, 0, 0}, {"burgerDish", false, 0, 1}};
    PlayerController* pc;
    // Seats one customer after another until the order is a burger of level 2. Each round first
    // removes the customer of the round before and steps so that it is really gone; the first
    // round has none to remove.
    do {
        if (place->customer) place->customer->destroy();
        w.step(kFrame);
        pc = seated();
    } while (pc->randomFoodStage[0] != &named("burgerDish")->LevelsNumber[1].FoodStages[0]);
    run(12);
    ASSERT_TRUE(pc->orderTimer()->state50);

    const Dish* burger = named("burgerDish");
    engine::Node* wrong = handOver(pc, burger, &burger->LevelsNumber[2].FoodStages[0]);
    EXPECT_EQ(pc->completedDishesNbr, 0) << "ordered at level 2, offered level 3";
    EXPECT_TRUE(wrong->getComponent<TappableDish>()->isReadyToServe);

    engine::Node* plate = handOver(pc, burger, &burger->LevelsNumber[1].FoodStages[0]);
    EXPECT_EQ(pc->completedDishesNbr, 1);
    EXPECT_FALSE(plate->activeSelf()) << "the plate is emptied";
    EXPECT_FLOAT_EQ(pc->_timeLeft, 0);
    EXPECT_EQ(pc->_OrderBanner->find("Food1/Dish1")->getComponent<engine::Image>()->picture,
              "Images/done_order");
    EXPECT_TRUE(pc->isOrderDone);
    EXPECT_TRUE(pc->randomDish.empty());
    EXPECT_TRUE(pc->randomFoodStage.empty());
    EXPECT_TRUE(pc->orderTimer()->ResetTime) << "the bar is asked to refill";
}

TEST_F(Visit, OfTwoOrderedDishesEachPlateTakesItsOwnIconAndAUniversalPlateTakesAny) {
    GS.maxDishesPerCustomer = 2;
    GS.maxFoodId = 1;
    PlayerController* pc;
    do {
        if (place->customer) place->customer->destroy();
        w.step(kFrame);
        pc = seated();
    } while (pc->dishesNbr != 2);
    // Copied out before serving, because the hand-over removes the entry from both lists. Starting
    // with the second dish shows that plates need not follow the order of the icons.
    const Dish* second = pc->randomDish[1];
    const ItemStage* secondStage = pc->randomFoodStage[1];
    handOver(pc, second, secondStage);
    EXPECT_EQ(pc->completedDishesNbr, 1);
    ASSERT_EQ(pc->randomFoodStage.size(), 1u);
    EXPECT_FALSE(pc->isOrderDone);

    handOver(pc, named("FryDish"), &named("FryDish")->LevelsNumber[0].FoodStages[1], true);
    EXPECT_EQ(pc->completedDishesNbr, 2);
    EXPECT_TRUE(pc->isOrderDone);
    for (int i = 1; i <= 2; ++i)
        EXPECT_EQ(
            pc->_OrderBanner->find("Food2/Dish" + std::to_string(i))->getComponent<engine::Image>()->picture,
            "Images/done_order");
}

struct Payment : CustomerFixture {
    void SetUp() override {
        CustomerFixture::SetUp();
        GS.excludedFood = {{"ColaDish", true, 0, 0}, {"FryDish", true, 0, 0}}; // a burger at 10 coins
    }
    /// A seated customer served its whole order after `wait` seconds, and the frame that closes it.
    PlayerController* servedAfter(float wait) {
        PlayerController* pc = seated();
        pc->bonusInfo.tipamount = tvTip;
        pc->dishPriceInfo.extracoins = aquarium;
        run(wait);
        // Plates go over until the order list is empty. The order is closed and paid not at the
        // last hand-over but in the step that follows.
        while (!pc->randomDish.empty())
            serveNext(pc);
        w.step(kFrame);
        return pc;
    }
    // servedAfter copies these into the customer, so a test sets them before the call; a later
    // change has no effect on it.
    int tvTip = 0, aquarium = 0;
    CoinsEffect* coins() const { return pile->getComponent<CoinsEffect>(); }
};

TEST_F(Payment, AQuickServicePaysATipAndShowsTheReaction) {
    tvTip = 1;
    PlayerController* pc = servedAfter(9.5f); // the bar is still above half
    EXPECT_TRUE(pile->activeSelf());
    EXPECT_EQ(coins()->bonusValue, 2);
    EXPECT_EQ(coins()->coinValue, 10 + 2);
    EXPECT_EQ(GS.customersServed, 1);
    EXPECT_EQ(GS.dishesServed, 1);
    engine::Node* reaction = pc->ExpressionsInstance.get();
    ASSERT_TRUE(reaction);
    EXPECT_EQ(reaction->find("GoldBonus/Coins")->getComponent<engine::Text>()->text, "+2");
    std::string face = reaction->find("Reaction")->getComponent<engine::Image>()->picture;
    EXPECT_TRUE(face == "Graphics/CharacterExpressions/good" || face == "Graphics/CharacterExpressions/tasty")
        << face;
    EXPECT_NEAR(reaction->worldPosition().y, pc->node()->worldPosition().y + 0.39f, 1e-4);
    EXPECT_TRUE(place->customerInPlace) << "the table stays taken until the pile is collected";
}

TEST_F(Payment, ASlowServicePaysNoTipEvenWhereTheLastCustomerLeftOne) {
    coins()->bonusValue = 2; // the pile of the customer before, already collected
    // Half of the 20 seconds is the edge for a tip: 9.5 seconds earned one above, 10.5 does not.
    PlayerController* pc = servedAfter(10.5f);
    EXPECT_EQ(coins()->coinValue, 10);
    EXPECT_EQ(coins()->bonusValue, 0);
    EXPECT_FALSE(pc->ExpressionsInstance);
}

TEST_F(Payment, WithTheProfitBoosterAPriceOfTenWithTipTwoAndAquariumOnePays33) {
    GS.profitBoostActive = true;
    tvTip = 1;
    aquarium = 1;
    PlayerController* pc = servedAfter(1);
    EXPECT_EQ(pc->BoostCoins, 20);
    // 10 for the dish, 20 from the booster, 2 as tip and 1 from the aquarium make 33. The
    // booster's share is twice the price alone, and the tip stays at 2.
    EXPECT_EQ(coins()->coinValue, 33);
    EXPECT_EQ(coins()->bonusValue, 2);
    // Collecting the pile is what moves its coins into Current_Coins and frees the table.
    coins()->DestroyCoins();
    EXPECT_EQ(GS.Current_Coins, 33);
    EXPECT_FALSE(place->customerInPlace);
}

TEST_F(Payment, TheSixthDishOfACombo) {
    PlayerController* pc = seated();
    GS.countComboDishesServed = 5;
    serveNext(pc);
    // Combo coins are credited at the hand-over, while the price of the dish waits in the pile, so
    // the burger's 10 coins are not in this sum.
    EXPECT_EQ(GS.Current_Coins, 6 + 2) << "the full combo's 6 and the popup's 2";
    ASSERT_TRUE(pc->ComboInstance);
    auto* label = pc->ComboInstance->find("Combo")->getComponent<engine::Text>();
    EXPECT_EQ(label->text, "X6 COMBO");
    EXPECT_FLOAT_EQ(label->color.g, 0.227f);
    EXPECT_FLOAT_EQ(label->outlineColor.a, 0.741f);
    EXPECT_EQ(pc->ComboInstance->find("GoldBonus/Coins")->getComponent<engine::Text>()->text, "+2");
}

TEST_F(Payment, ComboDishesWithinFiveSecondsCountAcrossCustomersAndPayFromTheThird) {
    struct Step {
        int before;
        int coins;
        bool popup;
    };
    // The first number is the count ahead of the hand-over: from 0 and 1 the first and second
    // dishes pay nothing, from 2 and 4 the third and fifth pay 2 and show the popup.
    const Step steps[] = {{0, 0, false}, {1, 0, false}, {2, 2, true}, {4, 2, true}};
    for (const Step& s : steps) {
        GS.countComboDishesServed = s.before;
        GS.Current_Coins = 0;
        PlayerController* pc = seated();
        serveNext(pc);
        EXPECT_EQ(GS.countComboDishesServed, s.before + 1);
        EXPECT_FLOAT_EQ(GS.countComboTimer, 5);
        EXPECT_EQ(GS.Current_Coins, s.coins) << "count " << s.before + 1;
        EXPECT_EQ(static_cast<bool>(pc->ComboInstance), s.popup);
        // Taking the customer away by force leaves the table taken and the pile showing, so both
        // are reset here for the next step.
        pc->node()->destroy();
        w.step(kFrame);
        place->customerInPlace = false;
        pile->setActive(false);
    }
}

TEST_F(Payment, AServedCustomerWithAnOpenSideOrderWaitsForItThenLeaves) {
    GS.currentLevel = 2;
    PlayerController* pc = seated();
    // Side orders come by chance, so one is opened by hand if the draw gave none.
    if (!pc->smallDish) pc->ShowSmallBannerOrder();
    serveNext(pc);
    w.step(kFrame);
    EXPECT_TRUE(pc->hideOrderBanner);
    EXPECT_TRUE(pile->activeSelf()) << "its pile is on the table already";
    coins()->DestroyCoins();
    // The side order has 7 seconds: after 4 the customer still waits, and 3.1 more bring it to 7.1
    // and past the limit.
    run(4);
    EXPECT_FALSE(pc->customerLeftTable) << "still waiting for its side order";
    EXPECT_FLOAT_EQ(pc->node()->worldPosition().x, 0);
    run(3.1f);
    EXPECT_TRUE(pc->customerLeftTable);
    EXPECT_FALSE(pc->smallOrderBanner->activeSelf());
    EXPECT_EQ(GS.customersLeftUnserved, 0) << "its main order was served";
    EXPECT_EQ(manager->CustomersLeftTableNbr, 1);
}

TEST_F(Payment, TheSideOrderPaysAtOnceWhenItsItemIsHandedOver) {
    GS.currentLevel = 2;
    PlayerController* pc = seated();
    if (!pc->smallDish) pc->ShowSmallBannerOrder();
    const Dish* cookie = named("CookieDish");
    handOver(pc, cookie, &cookie->LevelsNumber[0].FoodStages[0]);
    // The coins go straight to the total, with no pile to collect first.
    EXPECT_EQ(GS.Current_Coins, 3);
    EXPECT_EQ(GS.Current_XP, 1);
    EXPECT_EQ(GS.dishesServed, 1);
    EXPECT_TRUE(pc->hideSmallOrderBanner);
    EXPECT_FALSE(pc->smallOrderBanner->activeSelf());
    EXPECT_EQ(pc->smallDish, nullptr);
    EXPECT_EQ(GS.countComboDishesServed, 0) << "side orders do not count toward the combo";
    EXPECT_FALSE(pc->hideOrderBanner) << "the main order is still open";
}

TEST_F(Visit, TappingACustomerSendsTheChefToItsServingPoint) {
    engine::Node* chefNode = w.createNode("Chef");
    chefNode->tag = "mainCharacter";
    mainCharacter* chef = nullptr;
    w.buildThenWake(chefNode, [&] { chef = chefNode->addComponent<mainCharacter>(); });
    // Placed away from the table, so that the errand needs a walk and is still unfinished when the
    // checks below look at it.
    chefNode->setWorldPosition({0, -3, 0});
    PlayerController* pc = seated();
    EXPECT_TRUE(w.tapNode(place->node())) << "a tap on the table counts as a tap on its customer";
    EXPECT_EQ(chef->currentCustomer.get(), pc->node());
    ASSERT_EQ(chef->errands().size(), 1u);
    EXPECT_TRUE(chef->walking());
    EXPECT_EQ(chef->errands().front().target.get(), place->invisiblePosition.get());
}

} // namespace
} // namespace customers_test

// What customers order: order sizes, the level's exclusions, side orders and the tutorial's script,
// and what their banners show of it.
#include "CustomerFixture.h"

#include "data/Content.h"
#include "level/customers/DishItemStage.h"
#include "platform/Log.h"

#include <map>
#include <set>

namespace customers_test {
namespace {

// Adds a way to draw many orders without seating anyone. The tests put the level's settings into
// GS first, because calculateDishes works from them at the moment it is called.
struct Orders : CustomerFixture {
    /// A fresh customer's random order (not walked to a table).
    PlayerController* order() {
        engine::Node* c = w.instantiate("Customers/Customer1");
        auto* pc = c->getComponent<PlayerController>();
        pc->calculateDishes();
        // The node goes away at the next world step, not here, so the component may still be read
        // after the return. Callers read the order first and step afterwards; the other way round,
        // pc would dangle.
        c->destroy();
        return pc;
    }
};

TEST_F(Orders, OrderSizesFollowTheLevelLimitAndThreeDishesAreOftenCutToTwo) {
    struct Case {
        int limit;
        double one, two, three;
    };
    // Sizes are drawn evenly from 1 to the limit, and a three is then cut to two 35 times in 100.
    // For a limit of 3 that gives 0.333 for one dish, 0.333 + 0.117 = 0.45 for two and 0.217 for
    // three.
    const Case cases[] = {
        {1, 1, 0, 0}, {2, 0.5, 0.5, 0}, {3, 1 / 3.0, 1 / 3.0 + 1 / 3.0 * 0.35, 1 / 3.0 * 0.65}};
    // With 3000 orders the standard deviation of a share is at most about 0.009, so the tolerance
    // of 0.03 is over three of them wide.
    constexpr int kOrders = 3000;
    for (const Case& c : cases) {
        GS.maxDishesPerCustomer = c.limit;
        std::map<int, int> sizes;
        for (int i = 0; i < kOrders; ++i) {
            PlayerController* pc = order();
            EXPECT_EQ(pc->dishesNbr, pc->maxDishesPerCustomer);
            ++sizes[pc->dishesNbr];
            w.step(kFrame);
        }
        EXPECT_NEAR(sizes[1] / double(kOrders), c.one, 0.03) << "limit " << c.limit;
        EXPECT_NEAR(sizes[2] / double(kOrders), c.two, 0.03) << "limit " << c.limit;
        EXPECT_NEAR(sizes[3] / double(kOrders), c.three, 0.03) << "limit " << c.limit;
    }
}

TEST_F(Orders, TheBannerShowsTheContainerOfTheOrderSizeWithOneIconPerOrderedStage) {
    GS.maxDishesPerCustomer = 3;
    GS.maxFoodId = 3;
    for (int i = 0; i < 40; ++i) {
        engine::Node* c = w.instantiate("Customers/Customer1");
        auto* pc = c->getComponent<PlayerController>();
        pc->calculateDishes();
        const int n = pc->dishesNbr;
        ASSERT_EQ(pc->randomFoodStage.size(), static_cast<size_t>(n));
        EXPECT_TRUE(pc->_OrderBanner->activeSelf());
        int price = 0;
        // The banner holds one container per order size and may show just the one numbered n: an
        // order of two lights Food2 and leaves Food1 and Food3 dark.
        for (int k = 1; k <= 3; ++k) {
            engine::Node* container = pc->_OrderBanner->find("Food" + std::to_string(k));
            EXPECT_EQ(container->activeSelf(), k == n);
        }
        for (int d = 1; d <= n; ++d) {
            engine::Node* icon =
                pc->_OrderBanner->find("Food" + std::to_string(n) + "/Dish" + std::to_string(d));
            // Icons count from 1 and the order's lists from 0, so Dish2 in Food2 shows
            // randomFoodStage[1].
            const ItemStage* s = pc->randomFoodStage[static_cast<size_t>(d - 1)];
            EXPECT_TRUE(icon->activeSelf());
            EXPECT_EQ(icon->getComponent<DishItemStage>()->itemStage, s);
            EXPECT_EQ(icon->getComponent<engine::Image>()->picture, s->stageImage);
            const Dish* ordered = pc->randomDish[static_cast<size_t>(d - 1)];
            EXPECT_NE(ordered->foodType, Dish::FoodType::CookieType);
            // The price belongs to the level, not to the stage, so the level that owns the stage
            // is found by address within the ordered dish. A dish ordered twice is added twice, as
            // the total must be.
            for (const Levels& l : ordered->LevelsNumber)
                for (const ItemStage& st : l.FoodStages)
                    if (&st == s) price += l.levelCoins;
        }
        EXPECT_EQ(pc->dishesTotalCoins, price);
        c->destroy();
        w.step(kFrame);
    }
}

TEST_F(Orders, ExclusionsRemoveDishesCapTheirLevelAndStopAtTheFirstStageLimit) {
    GS.maxFoodId = 3;
    // Only the burger has a third level. Its first entry caps it at level 2, its second limits the stages
    // to the first one, and the third (a cap at 1) comes after the stage limit and is not looked at.
    GS.excludedFood = {{"FryDish", true, 0, 0},
                        {"burgerDish", false, 2, 0},
                        {"burgerDish", false, 0, 1},
                        {"burgerDish", false, 1, 0}};
    const Dish* burger = named("burgerDish");
    std::set<const ItemStage*> seen;
    for (int i = 0; i < 400; ++i) {
        PlayerController* pc = order();
        for (size_t d = 0; d < pc->randomDish.size(); ++d) {
            EXPECT_NE(pc->randomDish[d]->DishName, "FryDish") << "removed with its other limits 0";
            if (pc->randomDish[d] == burger) seen.insert(pc->randomFoodStage[d]);
        }
        w.step(kFrame);
    }
    // Equality checks both sides: nothing beyond the cap or the stage limit was ordered, and both
    // permitted stages did turn up within the 400 orders.
    EXPECT_EQ(seen, (std::set<const ItemStage*>{&burger->LevelsNumber[0].FoodStages[0],
                                                &burger->LevelsNumber[1].FoodStages[0]}));

    GS.excludedFood = {{"burgerDish", false, 0, 9}}; // a stage limit above the stage count: all of them
    // Without this, stages seen under the first exclusions would count toward the second check.
    seen.clear();
    for (int i = 0; i < 400; ++i) {
        PlayerController* pc = order();
        for (size_t d = 0; d < pc->randomDish.size(); ++d)
            if (pc->randomDish[d] == burger) seen.insert(pc->randomFoodStage[d]);
        w.step(kFrame);
    }
    // Each stage of level 2 has to appear, which shows that a limit of 9 neither hides a stage nor
    // reaches past the real ones.
    for (const ItemStage& s : burger->LevelsNumber[1].FoodStages)
        EXPECT_TRUE(seen.count(&s)) << s.stageImage;
}

TEST_F(Orders, ADishLevelWithoutCandidatesOrdersNothingAndSaysSo) {
    // Only the burger has more than one level: without it a draw of dish level 2 or 3 finds nothing.
    GS.maxFoodId = 3;
    GS.maxDishesPerCustomer = 1;
    GS.excludedFood = {{"burgerDish", true, 0, 0}};
    bool found = false;
    // Stops at the first empty order. One draw in three is of dish level 1 and finds a dish, so 60
    // such draws in a row are all but impossible.
    for (int i = 0; i < 60 && !found; ++i) {
        PlayerController* pc = order(); // destroyed at the next step
        if (pc->dishesNbr == 0) {
            found = true;
            EXPECT_TRUE(pc->randomDish.empty());
            EXPECT_EQ(pc->maxDishesPerCustomer, 1) << "the banner keeps the container of the order size";
        }
        w.step(kFrame);
    }
    ASSERT_TRUE(found) << "two draws in three are of dish level 2 or 3";
    EXPECT_TRUE(engine::Log::contains("No dish of restaurant 1 can be ordered at dish level 2") ||
                engine::Log::contains("No dish of restaurant 1 can be ordered at dish level 3"));
}

TEST_F(Orders, OrdersPointIntoTheKitchensCatalogueOnlyWhileItLives) {
    // Served plates are compared with the order by address: an order must come from the records the
    // kitchen's plates point into, and never from a catalogue that has gone.
    PlayerController* pc = order();
    ASSERT_EQ(pc->randomDish.size(), 1u);
    const Dish* ordered = pc->randomDish[0];
    // This reference and the ordered pointer are good only until the kitchen is destroyed below,
    // which is why the address check comes first.
    const std::vector<Dish>& kitchenDishes = food->Restaurants[0].dish;
    // A copy of the dish would have equal fields but lie outside the vector's storage, so the
    // check is on the address range, end excluded.
    EXPECT_TRUE(ordered >= kitchenDishes.data() && ordered < kitchenDishes.data() + kitchenDishes.size());
    w.step(kFrame);

    food->node()->destroy();
    w.step(kFrame);
    // Loaded content would be a second source of dishes, and the empty order below would then not
    // be due.
    ASSERT_FALSE(Content::loaded()) << "no content to fall back on here";
    pc = order();
    EXPECT_TRUE(pc->randomDish.empty());
    EXPECT_TRUE(engine::Log::contains("No dish of restaurant 1 can be ordered at dish level 1"));
}

TEST_F(Orders, SideOrdersComeOnlyFromLevelTwoOnOutsideTheTutorialAboutOnceInFour) {
    struct Case {
        int level;
        bool tutorialPresent, tutorialRunning;
        double share;
    };
    // A scene without a tutorial controller plays as a level without a tutorial: side orders come.
    const Case cases[] = {
        {1, true, false, 0}, {2, true, false, 0.25}, {5, false, false, 0.25}, {5, true, true, 0}};
    for (const Case& c : cases) {
        GS.currentLevel = c.level;
        // Each row sets both the flag and the instance, since the third row clears the instance
        // and the fourth needs it back.
        tutorial->isTutorial = c.tutorialRunning;
        if (c.tutorialPresent)
            TutorialController::instance = tutorial;
        else
            TutorialController::instance.reset();
        int sides = 0;
        constexpr int kCustomers = 400;
        for (int i = 0; i < kCustomers; ++i) {
            PlayerController* pc = release(0);
            if (pc->smallDish) {
                ++sides;
                EXPECT_EQ(pc->smallDish, named("CookieDish"));
                EXPECT_EQ(pc->smallFoodStage, &named("CookieDish")->LevelsNumber[0].FoodStages[0]);
                EXPECT_EQ(pc->smallOrderCoins, 3);
                EXPECT_TRUE(pc->smallOrderBanner->activeSelf());
                EXPECT_FLOAT_EQ(pc->smallOrderTimer()->_TimeWait, 7);
                EXPECT_FALSE(pc->hideSmallOrderBanner);
            } else {
                EXPECT_TRUE(pc->hideSmallOrderBanner) << "no side order: closed at once";
            }
            pc->node()->destroy();
            w.step(kFrame);
        }
        // At 400 customers the tolerance of 0.05 lets about 80 to 120 side orders pass for a share
        // of one in four.
        EXPECT_NEAR(sides / double(kCustomers), c.share, 0.05) << "level " << c.level;
    }
}

TEST_F(Orders, ATutorialCustomerOrdersTheScriptedDishOfTheStep) {
    tutorial->isTutorial = true;
    struct Case {
        int level, step;
        const char* dish;
        bool side;
    };
    const Case cases[] = {{1, 2, "burgerDish", false}, {1, 3, "ColaDish", false}, {2, 12, "FryDish", true}};
    for (const Case& c : cases) {
        // Level and step must be in place before the release, because the scripted dish is chosen
        // from them then.
        GS.currentLevel = c.level;
        tutorial->CurrentStep = c.step;
        PlayerController* pc = release();
        EXPECT_TRUE(pc->isOrder) << "placed at its table at once during a tutorial";
        ASSERT_EQ(pc->randomDish.size(), 1u);
        EXPECT_EQ(pc->randomDish[0]->DishName, c.dish);
        EXPECT_EQ(pc->randomFoodStage[0], &pc->randomDish[0]->LevelsNumber[0].FoodStages[0]);
        EXPECT_EQ(pc->dishesNbr, 1);
        EXPECT_TRUE(pc->_OrderBanner->find("Food1/Dish1")->activeSelf());
        // A running tutorial holds back random side orders, so the one on level 2, step 12 can
        // only come from the script.
        EXPECT_EQ(pc->smallDish != nullptr, c.side);
        pc->node()->destroy();
        w.step(kFrame);
    }
}

TEST_F(Orders, AFinishedTutorialLevelOrOneWithNothingScriptedOrdersAtRandom) {
    tutorial->isTutorial = true;
    GS.currentLevel = 1;
    tutorial->CurrentStep = 9; // "none" on level 1
    PlayerController* pc = release();
    EXPECT_EQ(pc->dishesNbr, 1) << "an order it can be served, not an empty banner";
    pc->node()->destroy();
    w.step(kFrame);

    // Marks the tutorial of restaurant 1, level 1 as done while isTutorial stays true: the saved
    // mark alone has to switch the script off.
    engine::Prefs::SetInt("TutRes1Level1", 1);
    tutorial->CurrentStep = 0;
    // Fixes the sequence of draws, so the 30 orders do not change from run to run.
    engine::Random::seed(3);
    int notBurger = 0;
    for (int i = 0; i < 30; ++i) {
        pc = release();
        ASSERT_EQ(pc->randomDish.size(), 1u);
        // The script would give a burger each time, so a single other dish shows that the order
        // was drawn.
        if (pc->randomDish[0]->DishName != "burgerDish") ++notBurger;
        pc->node()->destroy();
        w.step(kFrame);
    }
    EXPECT_GT(notBurger, 0) << "the script is not used once the level's tutorial is done";
}

} // namespace
} // namespace customers_test

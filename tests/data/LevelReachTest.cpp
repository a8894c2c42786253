// The most coins a level can give bounds its star targets: a target beyond it could never be reached.
#include "data/LevelReach.h"

#include "data/GameConstant.h"

#include <gtest/gtest.h>

namespace {

// Builds a dish level with a single stage. Number and price go into the stage name, so priced(3,
// 18) gives Stage3_18 and the levels of a dish stay distinct.
Levels priced(int number, int coins) {
    return Levels{number,
                  false,
                  coins,
                  {ItemStage{"Stage" + std::to_string(number) + "_" + std::to_string(coins),
                             "Pic" + std::to_string(coins), false}}};
}

/// A burger of 10, 14 and 18 coins, a cola of 5 and a cookie side order of 3.
Restaurant menu() {
    Restaurant r;
    r.RestaurantName = "Restaurant1";
    r.dish.push_back({"burgerDish", Dish::FoodType::Food, {priced(1, 10), priced(2, 14), priced(3, 18)}});
    r.dish.push_back({"colaDish", Dish::FoodType::Drink, {priced(1, 5)}});
    r.dish.push_back({"cookieDish", Dish::FoodType::CookieType, {priced(1, 3)}});
    return r;
}

/// An aquarium of up to 3 coins an order and a TV of up to 2 coins of tip.
InteriorUpgrade interior() {
    InteriorUpgrade in;
    InteriorUpgradeLevel aquarium{"Aquarium", {}}, tv{"TV", {}};
    // The four steps give the aquarium 0, 1, 2 and 3 coins and the TV 0, 1, 2 and 2, so the best
    // values are 3 and 2.
    for (int k = 0; k <= 3; ++k) {
        InteriorUpgradeInfo a, t;
        a.extracoins = k;
        t.tipamount = k < 2 ? k : 2;
        aquarium.levelNumber.push_back(a);
        tv.levelNumber.push_back(t);
    }
    in.levelDB = {aquarium, tv};
    return in;
}

// An untimed level of type 1 whose star targets of 1 are placeholders; tests that need a clock or
// real targets set them afterwards. The three int parameters are easy to swap: customers, highest
// dish level, dishes per order.
LevelDB countLevel(int customers, int maxFoodId, int dishes) {
    LevelDB l;
    l.LevelNumber = 1;
    l.customerNbr = customers;
    l.maxFoodId = maxFoodId;
    l.maxDishesPerCustomer = dishes;
    l.levelType = 1;
    l.customerWaitingTime = 60;
    l.star1 = l.star2 = l.star3 = 1;
    return l;
}

} // namespace

TEST(LevelReach, EveryCustomerBringsTheDearestOrderWithTheBestBonusesAndBoosters) {
    const LevelReach reach = levelReach(countLevel(4, 3, 2), menu(), interior());
    EXPECT_EQ(reach.customers, 4);
    // Two burgers of 18 tripled by the profit booster, the cookie, the best tip and aquarium, a combo on
    // each of the three plates.
    const long long combo = GameConstant::comboDishesCoins + GameConstant::comboMaxMultiplierGold;
    // The booster factor applies to the two burgers only: 2 * 18 = 36 coins are multiplied, while
    // cookie, tip and aquarium are added once each. The cookie comes on top of the two dishes and
    // makes the third plate for the combo.
    EXPECT_EQ(reach.perCustomer, 2 * 18 * (1 + GameConstant::profitBoostMultiplier) + 3 +
                                     (2 + GameConstant::standardTipBonus) + 3 + 3 * combo);
    EXPECT_EQ(reach.coins(), 4 * reach.perCustomer);
}

TEST(LevelReach, OnlyTheDishesTheLevelCanOrderCount) {
    // Baseline with one customer and one dish, the burger at 18. The cases differ from it only in
    // that dish, so cookie, tip, aquarium and combo cancel out.
    const long long full = levelReach(countLevel(1, 3, 1), menu(), interior()).perCustomer;
    const long long perCoin = 1 + GameConstant::profitBoostMultiplier; // a dish's coins, boosted
    struct Case {
        const char* what;
        int maxFoodId;
        std::vector<ExcludedFood> excluded;
        int dearest;
    };
    // With the cap at dish level 1 the burger falls from 18 to 10, so the result must drop by 8 *
    // perCoin. Held back, it leaves the cola at 5, a drop of 13 * perCoin. The last case shows
    // that a maxLevelNumber of 0 means no cap.
    const std::vector<Case> cases = {
        {"dish levels up to maxFoodId", 2, {}, 14},
        {"the burger capped at dish level 1", 3, {{"burgerDish", false, 1, 0}}, 10},
        {"the burger held back", 3, {{"burgerDish", true, 0, 0}}, 5},
        {"a stage limit keeps the dish level", 3, {{"burgerDish", false, 0, 1}}, 18},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LevelDB level = countLevel(1, c.maxFoodId, 1);
        level.ExcludedFood = c.excluded;
        EXPECT_EQ(levelReach(level, menu(), interior()).perCustomer, full - (18 - c.dearest) * perCoin);
    }
}

TEST(LevelReach, ATimedLevelCountsTheCustomersItsClockCanRelease) {
    LevelDB level = countLevel(3, 1, 1);
    level.levelType = 2;
    level.levelTime = 120;
    // 120 / 4 = 30 releases plus the customer at the start make 31; the customerNbr of 3 does not
    // limit the result.
    EXPECT_EQ(levelReach(level, menu(), interior()).customers, 31) << "one at the start, one every 4 s";
    // One second more begins another interval, which counts in full: 121 / 4 is rounded up to 31,
    // plus the first customer.
    level.levelTime = 121;
    EXPECT_EQ(levelReach(level, menu(), interior()).customers, 32);
}

TEST(LevelReach, AStarTargetBeyondTheReachIsRefusedNamingTheLevelAndTheFigures) {
    const std::vector<Restaurant> dishes{menu()};
    const std::vector<InteriorUpgrade> rooms{interior()};
    LevelDB level = countLevel(4, 3, 2);
    level.LevelNumber = 1;
    const long long most = levelReach(level, menu(), interior()).coins();
    // The limit itself is still allowed, so the next test value, one coin higher, is the first to
    // be refused.
    level.star3 = static_cast<int>(most);
    // The vector holds a copy of level, which is why the later changes go through
    // levels[0].levelDB[0].
    std::vector<RestaurantDB> levels{{"Restaurant1", {level}}};
    std::string error;
    EXPECT_TRUE(checkStarTargets(levels, "levels.json", dishes, rooms, error))
        << "a target just within reach";

    levels[0].levelDB[0].star3 = static_cast<int>(most + 1);
    EXPECT_FALSE(checkStarTargets(levels, "levels.json", dishes, rooms, error));
    // Divides without remainder, because most is the sum for 4 equal customers.
    const std::string per = std::to_string(most / 4);
    EXPECT_EQ(error, "levels.json: restaurant 1 level 1: star3 (" + std::to_string(most + 1) +
                         ") is above the most coins the level can give (" + std::to_string(most) +
                         ": 4 customers of at most " + per + " coins)");

    // Now all three targets lie beyond the reach, and the message must name star1 rather than
    // star3. The error left from the check before contains no star1, so a match can only come from
    // this call.
    levels[0].levelDB[0].star1 = levels[0].levelDB[0].star2 = static_cast<int>(most + 1);
    EXPECT_FALSE(checkStarTargets(levels, "levels.json", dishes, rooms, error));
    EXPECT_NE(error.find("star1 ("), std::string::npos) << "the level cannot be won at all: " << error;
}

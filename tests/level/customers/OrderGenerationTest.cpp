// What a customer orders, as plain functions: the draws an order takes and in which order, the level's
// limits and exclusions, a dish level with nothing to offer, the tutorial's script and the side order.
#include "level/customers/OrderGeneration.h"

#include <gtest/gtest.h>

#include <deque>
#include <string>

namespace {

/// Answers each draw with the next scripted value and writes down what was asked ("r1,4" for a range
/// [1, 4), "v" for a value), so a test sees the draws in the order they are taken.
class ScriptedDice : public OrderDice {
public:
    ScriptedDice(std::deque<int> ranges, std::deque<float> values = {})
        : ranges_(std::move(ranges)), values_(std::move(values)) {}
    std::string asked;

    // Returning low when the script runs out keeps the caller inside its range, so the test goes
    // on and reports the failure instead of indexing past a list.
    int range(int low, int high) override {
        asked += "r" + std::to_string(low) + "," + std::to_string(high) + " ";
        if (ranges_.empty()) {
            ADD_FAILURE() << "an unscripted range draw";
            return low;
        }
        int v = ranges_.front();
        ranges_.pop_front();
        EXPECT_TRUE(v >= low && v < high) << v << " outside [" << low << ", " << high << ")";
        return v;
    }
    float value() override {
        asked += "v ";
        if (values_.empty()) {
            ADD_FAILURE() << "an unscripted value draw";
            return 0;
        }
        float v = values_.front();
        values_.pop_front();
        return v;
    }
    // An unscripted draw fails where it is taken, and this catches scripted draws that never came;
    // together they fix the exact number of draws.
    bool used() const { return ranges_.empty() && values_.empty(); }

private:
    std::deque<int> ranges_;
    std::deque<float> values_;
};

Levels level(int number, int coins, std::vector<std::string> pictures) {
    Levels l;
    l.levelNumber = number;
    l.levelCoins = coins;
    for (auto& p : pictures)
        l.FoodStages.push_back({"", p, false});
    return l;
}

/// A soup of one dish level, a burger of three and a cookie (the side dish).
Restaurant kitchen() {
    Restaurant r;
    r.RestaurantName = "Restaurant1";
    // The order of the dishes matters to the scripts, since a dish draw is an index into the
    // candidates in catalogue order: at level 1 soup is 0 and burger is 1.
    r.dish.push_back({"soup", Dish::FoodType::Food, {level(1, 5, {"soup1", "soup2"})}});
    r.dish.push_back(
        {"burger",
         Dish::FoodType::Food,
         {level(1, 10, {"b1a", "b1b"}), level(2, 20, {"b2a", "b2b", "b2c"}), level(3, 30, {"b3a"})}});
    r.dish.push_back({"cookie", Dish::FoodType::CookieType, {level(1, 3, {"cookie"})}});
    return r;
}

// Plain values in place of pointers into the catalogue, so expected orders can be written as
// literals. The slot is the position within the order, counted from 1.
struct Drawn {
    std::string dish, picture;
    int coins, slot;
};

std::vector<Drawn> drawn(const Order& o) {
    std::vector<Drawn> out;
    for (const OrderedDish& d : o.dishes)
        out.push_back({d.dish->DishName, d.stage->stageImage, d.coins, d.slot});
    return out;
}

bool operator==(const Drawn& a, const Drawn& b) {
    return a.dish == b.dish && a.picture == b.picture && a.coins == b.coins && a.slot == b.slot;
}

void PrintTo(const Drawn& d, std::ostream* os) {
    *os << d.dish << "/" << d.picture << " " << d.coins << " coins in slot " << d.slot;
}

TEST(OrderGeneration, ARandomOrderDrawsItsSizeThenEachDishLevelDishAndStageWithinTheLimits) {
    struct Case {
        const char* story;
        // Largest order size, highest dish level, then the exclusions as dish name, removal, level
        // cap and stage limit, where a cap or limit of 0 means none.
        OrderLimits limits;
        std::deque<int> ranges;
        std::deque<float> values;
        int size;
        std::vector<Drawn> dishes;
        std::vector<int> unorderable;
        std::string asked;
    };
    // Draws go size, a cut value if the size is 3, then level, dish and stage for each slot. In
    // the first row the limit of 1 skips the size: level 2 has the burger alone, index 0, and its
    // stage 1 is b2b for 20 coins. In the exclusion row level 3 is drawn, yet the cap lowers the
    // burger to level 1 and leaves one stage, b1a. In the last row level 2 has no candidate, so
    // slot 1 stays empty, 2 is noted and soup2 lands in slot 2.
    const Case cases[] = {
        {"a limit of one draws no size",
         {1, 2, {}},
         {2, 0, 1},
         {},
         1,
         {{"burger", "b2b", 20, 1}},
         {},
         "r1,3 r0,1 r0,3 "},
        {"two dishes of level one: two candidates each",
         {2, 1, {}},
         {2, 1, 1, 1, 1, 0, 1},
         {},
         2,
         {{"burger", "b1b", 10, 1}, {"soup", "soup2", 5, 2}},
         {},
         "r1,3 r1,2 r0,2 r0,2 r1,2 r0,2 r0,2 "},
        {"three dishes are cut to two below 0.35",
         {3, 1, {}},
         {3, 1, 0, 0, 1, 1, 1},
         {0.34f},
         2,
         {{"soup", "soup1", 5, 1}, {"burger", "b1b", 10, 2}},
         {},
         "r1,4 v r1,2 r0,2 r0,2 r1,2 r0,2 r0,2 "},
        {"three dishes stay three from 0.35 on",
         {3, 1, {}},
         {3, 1, 0, 0, 1, 0, 0, 1, 0, 1},
         {0.35f},
         3,
         {{"soup", "soup1", 5, 1}, {"soup", "soup1", 5, 2}, {"soup", "soup2", 5, 3}},
         {},
         "r1,4 v r1,2 r0,2 r0,2 r1,2 r0,2 r0,2 r1,2 r0,2 r0,2 "},
        {"an exclusion caps the burger at level one and its first stage",
         {1, 3, {{"burger", false, 1, 1}}},
         {3, 0, 0},
         {},
         1,
         {{"burger", "b1a", 10, 1}},
         {},
         "r1,4 r0,1 r0,1 "},
        {"a dish level with nothing to offer leaves its slot empty and draws no dish",
         {2, 2, {{"burger", true, 0, 0}}},
         {2, 2, 1, 0, 1},
         {},
         2,
         {{"soup", "soup2", 5, 2}},
         {2},
         "r1,3 r1,3 r1,3 r0,1 r0,2 "},
    };
    // Orders point into this catalogue, so it has to outlive each order read in the loop.
    const Restaurant r = kitchen();
    for (const Case& c : cases) {
        ScriptedDice dice(c.ranges, c.values);
        Order o = randomOrder(&r, c.limits, dice);
        EXPECT_EQ(o.size, c.size) << c.story;
        EXPECT_EQ(drawn(o), c.dishes) << c.story;
        EXPECT_EQ(o.unorderable, c.unorderable) << c.story;
        // Compares the bounds as well as the sequence, so a changed candidate count shows even
        // where the drawn dish is the same.
        EXPECT_EQ(dice.asked, c.asked) << c.story;
        EXPECT_TRUE(dice.used()) << c.story;
        EXPECT_FALSE(o.sideOrder) << c.story;
    }
}

TEST(OrderGeneration, WithoutACatalogueEveryDishLevelHasNothingToOffer) {
    // One draw for the size and one for each slot's dish level; with no candidates neither a dish
    // nor a stage is drawn.
    ScriptedDice dice({2, 1, 3});
    Order o = randomOrder(nullptr, {2, 3, {}}, dice);
    EXPECT_EQ(o.size, 2);
    EXPECT_TRUE(o.dishes.empty());
    EXPECT_EQ(o.unorderable, (std::vector<int>{1, 3}));
    EXPECT_TRUE(dice.used());
}

TEST(OrderGeneration, TheTutorialsScriptOrdersItsDishWithoutADrawAndFallsBackToARandomOrder) {
    const Restaurant r = kitchen();
    const OrderLimits limits{1, 1, {}};
    auto row = [](const char* dish, int level, int stage, bool side) {
        TutorialOrder t;
        t.dishName = dish;
        t.dishLevel = level;
        t.stageIndex = stage;
        t.sideOrder = side;
        return t;
    };

    ScriptedDice none({});
    const TutorialOrder burger = row("burger", 2, 2, true);
    // Dish levels count from 1 and stages from 0, so level 2, stage 2 is b2c at 20 coins. The
    // limits allow level 1 only, which shows that a script is not bound by them.
    Order scripted = makeOrder(&r, limits, &burger, none);
    EXPECT_EQ(scripted.size, 1);
    EXPECT_EQ(drawn(scripted), (std::vector<Drawn>{{"burger", "b2c", 20, 1}}));
    EXPECT_TRUE(scripted.sideOrder);
    EXPECT_EQ(none.asked, "") << "a scripted order takes no draw";

    // A script the catalogue cannot serve would leave the customer waiting for ever.
    const TutorialOrder rows[] = {row("pizza", 1, 0, true), row("burger", 2, 3, false),
                                  row("soup", 2, 0, false)};
    // Each row misses in another way: no dish called pizza, stage 3 where the burger's level 2
    // ends at 2, and level 2 of a soup that has only one.
    for (const TutorialOrder& t : rows) {
        // Level 1, dish 0, stage 1 give soup2 for 5 coins, with no size draw under a limit of 1.
        ScriptedDice dice({1, 0, 1});
        Order o = makeOrder(&r, limits, &t, dice);
        EXPECT_EQ(drawn(o), (std::vector<Drawn>{{"soup", "soup2", 5, 1}}))
            << t.dishName << " " << t.stageIndex;
        EXPECT_EQ(o.sideOrder, t.sideOrder) << "the script's side order comes either way";
        EXPECT_TRUE(dice.used());
    }

    ScriptedDice dice({1, 1, 0});
    Order o = makeOrder(&r, limits, nullptr, dice);
    EXPECT_EQ(drawn(o), (std::vector<Drawn>{{"burger", "b1a", 10, 1}}));
    EXPECT_FALSE(o.sideOrder);
}

TEST(OrderGeneration, TheSideOrderIsTheFirstStageOfTheSideDishOrNothing) {
    const Restaurant r = kitchen();
    OrderedDish side = sideOrder(&r);
    ASSERT_NE(side.dish, nullptr);
    EXPECT_EQ(side.dish->DishName, "cookie");
    EXPECT_EQ(side.stage, &side.dish->LevelsNumber[0].FoodStages[0]);
    EXPECT_EQ(side.coins, 3);

    Restaurant plain = r;
    // Removes the cookie, which kitchen adds last, so no side dish is left.
    plain.dish.pop_back();
    EXPECT_EQ(sideOrder(&plain).dish, nullptr);
    EXPECT_EQ(sideOrder(nullptr).dish, nullptr);
}

} // namespace

// Design rules of the shipped catalogue: every stage can be built from the items of its kitchen, every
// order a level can draw can be cooked with what that level's kitchen has, and the prices are those the
// star targets of the levels were set from.
#include "data/DishCatalogue.h"
#include "data/GameConstant.h"
#include "data/TutorialOrders.h"

#include <gtest/gtest.h>
#include <map>

namespace {

using GC = GameConstant;

/// The items of a kitchen that go on plates (object names of the cooked items and ingredients) and the
/// ready-made plates (named by their dish), each with the level from which the kitchen has it.
struct Kitchen {
    // Each key is handed to putOnPlate as the name of the item, so it must match what the
    // catalogue's stages are built from, letter for letter.
    std::map<std::string, int> items;
    // Keys are compared with Dish::DishName; a dish found here is never searched for item by item.
    std::map<std::string, int> readyMade;
};

// Restaurants 5 to 8 share the kitchens of 1 to 4, so r may run from 1 to 8: restaurant 6 gives (6
// - 1) % 4 = 1, the second kitchen. r must be at least 1, because 0 would give the index -1.
const Kitchen& kitchenOf(int r) {
    // Built on the first call and kept until the program ends, so the returned reference, and the
    // iterators buildAll takes from it, stay valid.
    static const Kitchen kitchens[4] = {
        {{{"BurgerPatty", 1},
          {"HotDog", GC::hotdogUnlockLevel},
          {"Tomato", GC::tomatoUnlockLevel},
          {"Salad", GC::lettuceUnlockLevel},
          {"Ketchup", GC::mustardAndKetchupUnlockLevel},
          {"Mustard", GC::mustardAndKetchupUnlockLevel}},
         {{"FryDish", GC::friesUnlockLevel}, {"ColaDish", 1}, {"CookieDish", GC::cookiesUnlockLevel}}},
        {{{"Pasta", 1},
          {"Salmon", GC::salmonUnlockLevel},
          {"Cheese", GC::cheeseUnlockLevel},
          {"Herbs", GC::herbsUnlockLevel},
          {"Chilli", GC::chilliUnlockLevel},
          {"Lemon", GC::lemonUnlockLevel},
          {"Mayo", GC::mayoUnlockLevel}},
         {{"SoupDish", GC::soupUnlockLevel},
          {"CoffeeDish", 1},
          {"CookieCakeDish", GC::cookieCakeUnlockLevel}}},
        {{{"SpringRolls", 1},
          {"ChickenWings", GC::chickenWingsUnlockLevel},
          {"Shrimps", GC::shrimpsUnlockLevel},
          {"Rice", GC::riceUnlockLevel},
          {"TomatoSauce", GC::tomatoSauceUnlockLevel},
          {"SoySauce", GC::soySauceUnlockLevel},
          {"ChineseMayo", GC::chineseMayoUnlockLevel},
          {"Broccoli", GC::broccoliUnlockLevel}},
         {{"SoupDish", GC::chineseSoupUnlockLevel},
          {"ChineseTeaDish", 1},
          {"ChineseCookieCakeDish", GC::chineseCookieCakeUnlockLevel}}},
        {{{"SquaredWaffle", 1},
          {"RoundWaffle", GC::roundWaffleUnlockLevel},
          {"Strawberry", GC::strawberryUnlockLevel},
          {"Honey", GC::honeyUnlockLevel},
          {"WhippedCream", GC::creamUnlockLevel},
          {"TubeCream", GC::tubeCreamUnlockLevel},
          {"Blueberry", GC::blueberryUnlockLevel},
          {"Raspberry", GC::raspberryUnlockLevel}},
         {{"ShakeDish", 1}, {"AustralianCookieCakeDish", GC::australianCookieCakeUnlockLevel}}},
    };
    return kitchens[(r - 1) % 4];
}

// Loads the catalogue and the levels once, works out from which level each stage can be built, and
// lets the tests read the result. The results are keyed by the address of the stages inside
// dishes(), so no test may change or reload that vector: moved stages would no longer be found.
class ShippedDishes : public ::testing::Test {
protected:
    // Runs once before the first test of the suite. The dishes must be loaded before buildAll,
    // which walks them and records pointers to their stages. A failed ASSERT leaves this function
    // at once, so nothing is built from a catalogue that did not load.
    static void SetUpTestSuite() {
        std::string error;
        const std::string dir = std::string(SIZZLEMOOR_SOURCE_DIR) + "/content";
        ASSERT_TRUE(loadDishCatalogue(dir + "/dishes.json", dishes(), error)) << error;
        ASSERT_TRUE(loadLevelDatabase(dir + "/levels.json", levels(), error)) << error;
        for (int r = 1; r <= 8; ++r)
            buildAll(r);
    }
    static std::vector<Restaurant>& dishes() {
        static std::vector<Restaurant> d;
        return d;
    }
    static std::vector<RestaurantDB>& levels() {
        static std::vector<RestaurantDB> l;
        return l;
    }
    /// For each stage, the first level at which its kitchen can build it.
    static std::map<const ItemStage*, int>& buildable() {
        // A stage that no sequence of items reaches has no entry at all; buildableFrom turns that
        // into 0.
        static std::map<const ItemStage*, int> b;
        return b;
    }

    // Several sequences can end in the same stage, and the earliest level wins. emplace leaves an
    // existing entry alone and reports it through fresh: a stage noted at 4 and then reached at 3
    // ends up at 3, while a later 5 changes nothing.
    static void note(const ItemStage* stage, int level) {
        auto [it, fresh] = buildable().emplace(stage, level);
        if (!fresh) it->second = std::min(it->second, level);
    }

    /// Puts every sequence of the kitchen's items on fresh plates of each dish, as the chef would.
    static void buildAll(int r) {
        const Kitchen& kitchen = kitchenOf(r);
        for (const Dish& dish : dishes()[r - 1].dish) {
            // Ready-made dishes come as a whole, so their single step is setReadyMadeStage and
            // their level is the unlock level of the dish itself. The lookup is per kitchen, which
            // lets SoupDish have a different unlock constant in the second and the third kitchen.
            if (auto ready = kitchen.readyMade.find(dish.DishName); ready != kitchen.readyMade.end()) {
                DishPlate plate;
                plate.foodID = dish.DishName;
                setReadyMadeStage(dishes(), r, plate);
                // Without a stage there is nothing to note, and the dish then shows up as 0 in the
                // tests.
                if (plate.foodStage) note(plate.foodStage, ready->second);
                continue;
            }
            // A plate on the way to a finished dish, with the highest unlock level among the items
            // put on it so far.
            struct Partial {
                DishPlate plate;
                int level;
            };
            // The search goes breadth first from one plate that has only the dish's name. Its
            // level is 1, the lowest there is, so the first item alone decides the level of the
            // next plate.
            std::vector<Partial> frontier = {{DishPlate{{}, dish.DishName}, 1}};
            // After n rounds the frontier holds the plates with n items. The loop ends when no
            // plate takes anything more, so it relies on putOnPlate refusing further items sooner
            // or later.
            while (!frontier.empty()) {
                std::vector<Partial> next;
                for (const Partial& p : frontier) {
                    for (const auto& [item, unlock] : kitchen.items) {
                        // Each item is tried on its own copy, so that p stays unchanged for the
                        // items that follow.
                        Partial q = p;
                        if (putOnPlate(dishes(), r, item, q.plate) != PlateResult::Taken) continue;
                        // A plate needs all of its items, so the latest unlock counts: an item of
                        // level 2 added to a plate at level 4 leaves it at 4, and an item of level
                        // 5 raises it to 5.
                        q.level = std::max(p.level, unlock);
                        note(q.plate.foodStage, q.level);
                        // Plates that reach the same stage in another order are kept as well,
                        // since their levels may differ; note sorts out the minimum.
                        next.push_back(q);
                    }
                }
                frontier = std::move(next);
            }
        }
    }

    // The lookup is by address, so the stage must be a reference into dishes(); a copy would give
    // 0, the value for a stage never built.
    static int buildableFrom(const ItemStage& stage) {
        auto it = buildable().find(&stage);
        return it == buildable().end() ? 0 : it->second;
    }
};

// Outer lists are dish levels, inner lists their stages. In the row of pastaDish, {1, 3, 4} says
// that the three stages of dish level 2 can be built from levels 1, 3 and 4. A changed unlock
// constant that moves one of these levels fails here.
TEST_F(ShippedDishes, EveryStageCanBeBuiltFromItsKitchensItemsFromTheLevelTheLevelsAssume) {
    // Restaurants 1 to 4: the level from which each stage is buildable, in catalogue order.
    const std::map<std::string, std::vector<std::vector<int>>> expected = {
        {"burgerDish", {{1}, {4, 4}, {4}}},
        {"hotdogDish", {{2}, {3, 3}, {3}}},
        {"FryDish", {{2}}},
        {"ColaDish", {{1}}},
        {"CookieDish", {{2}}},
        {"pastaDish", {{1}, {1, 3, 4}, {4, 4, 3}}},
        {"fishDish", {{2}, {2, 3}, {3}}},
        {"CoffeeDish", {{1}}},
        {"CookieCakeDish", {{2}}},
        {"SpringRollsDish", {{1}, {1, 2, 4}, {2, 4, 4, 4}, {5}}},
        {"ChickenWingsDish", {{2}, {2, 3}, {3}}},
        {"ShrimpsDish", {{3}, {3, 4}, {4}}},
        {"SoupDish", {{2}}},
        {"ChineseTeaDish", {{1}}},
        {"ChineseCookieCakeDish", {{2}}},
        {"SquaredWafflesDish", {{1}, {1, 2}, {2, 3, 3}, {3, 4, 4, 4, 5, 5, 5}, {6}}},
        {"RoundWafflesDish", {{2}, {2, 3}, {4}}},
        {"ShakeDish", {{1}}},
        {"AustralianCookieCakeDish", {{2}}},
    };
    // Rows are found by dish name alone, so restaurants 5 to 8 are held to the same levels as the
    // kitchens they share, and SoupDish has one row for two kitchens.
    for (std::size_t r = 0; r < dishes().size(); ++r) {
        for (const Dish& dish : dishes()[r].dish) {
            SCOPED_TRACE("restaurant " + std::to_string(r + 1) + " " + dish.DishName);
            auto want = expected.find(dish.DishName);
            ASSERT_NE(want, expected.end());
            // Must stop the test on a mismatch, because k indexes both lists below.
            ASSERT_EQ(dish.LevelsNumber.size(), want->second.size());
            for (std::size_t k = 0; k < dish.LevelsNumber.size(); ++k) {
                std::vector<int> got;
                for (const ItemStage& s : dish.LevelsNumber[k].FoodStages)
                    got.push_back(buildableFrom(s));
                EXPECT_EQ(got, want->second[k]) << "dish level " << k + 1 << " (0: never buildable)";
            }
        }
    }
}

// Goes through what the order code itself would offer: for each level of each restaurant, every
// food id up to maxFoodId, every candidate dish for it, and every stage open to that choice.
TEST_F(ShippedDishes, EveryOrderALevelCanDrawCanBeCookedWithWhatTheLevelsKitchenHas) {
    for (std::size_t r = 0; r < levels().size(); ++r) {
        const Restaurant& restaurant = dishes()[r];
        for (const LevelDB& l : levels()[r].levelDB) {
            for (int k = 1; k <= l.maxFoodId; ++k) {
                for (const Dish* dish : orderCandidates(restaurant, k, l.ExcludedFood)) {
                    // dishLevel counts from 1, hence the - 1 below, and stages says how many
                    // stages, from the first on, can be drawn. Later stages of that dish level are
                    // not checked for this k.
                    const OrderChoice choice = orderChoice(*dish, k, l.ExcludedFood);
                    const auto& stages = dish->LevelsNumber[choice.dishLevel - 1].FoodStages;
                    for (int s = 0; s < choice.stages; ++s) {
                        const int from = buildableFrom(stages[s]);
                        // The lower bound is needed because 0 means never buildable and would
                        // otherwise pass as an early level.
                        EXPECT_TRUE(from >= 1 && from <= l.LevelNumber)
                            << "restaurant " << r + 1 << " level " << l.LevelNumber << ": " << dish->DishName
                            << " dish level " << choice.dishLevel << " stage " << s + 1
                            << " is buildable from level " << from;
                    }
                }
            }
            // Side orders come from level 2 on.
            if (l.LevelNumber >= 2) {
                // The limit is 2 and not l.LevelNumber, since level 2 is the first to ask for a
                // side dish and an unlocked item stays available.
                EXPECT_LE(buildableFrom(sideDish(restaurant)->LevelsNumber[0].FoodStages[0]), 2);
            }
        }
    }
}

// A tutorial row names a kitchen from 1 to 4 and applies to both restaurants that use it, so
// kitchen 2 is checked in restaurants 2 and 6. Rows without a dish have no order to cook.
TEST_F(ShippedDishes, EveryScriptedTutorialOrderCanBeCookedInItsLevel) {
    for (const TutorialOrder& row : tutorialOrders()) {
        if (!row.dishName) continue;
        for (int r : {row.kitchen, row.kitchen + 4}) {
            const Dish* dish = dishForOrder(dishes()[r - 1], row.dishName, row.dishLevel);
            ASSERT_NE(dish, nullptr);
            // dishLevel counts from 1 but stageIndex from 0, so only the first is reduced.
            const int from = buildableFrom(dish->LevelsNumber[row.dishLevel - 1].FoodStages[row.stageIndex]);
            EXPECT_TRUE(from >= 1 && from <= row.firstLevel)
                << "restaurant " << r << " level " << row.firstLevel << ": " << row.dishName
                << " is buildable from " << from;
        }
    }
}

// An item whose name is inside another's would be refused once the other is on the plate.
TEST_F(ShippedDishes, NoItemNameOfAKitchenContainsAnother) {
    // Four restaurants cover all the kitchens. Both loops run over the same map, so each pair is
    // tried both ways and an item also meets itself, which a == b lets through. Names may overlap
    // between kitchens: Tomato and TomatoSauce, or Mayo and ChineseMayo, never share one.
    for (int r = 1; r <= 4; ++r)
        for (const auto& [a, levelA] : kitchenOf(r).items)
            for (const auto& [b, levelB] : kitchenOf(r).items)
                EXPECT_TRUE(a == b || b.find(a) == std::string::npos) << a << " is inside " << b;
}

// Recomputes each price from the restaurant and the dish level: dish level 2 in restaurant 3 costs
// 10 + 4 + 4 = 18. If a price is changed on purpose, the star targets have to be looked at again
// along with this formula.
TEST_F(ShippedDishes, PricesAreThoseTheStarTargetsWereSetFrom) {
    for (int r = 1; r <= 8; ++r) {
        for (const Dish& dish : dishes()[r - 1].dish) {
            for (const Levels& level : dish.LevelsNumber) {
                int price = 10 + 2 * (r - 1) + 4 * (level.levelNumber - 1);
                // Drinks and cookies are tested first because they too have a single dish level
                // and would otherwise get the price of the last branch. In restaurant 3 a drink
                // costs 12, a cookie 7 and another dish of one level 16.
                if (dish.foodType == Dish::FoodType::Drink)
                    price = 8 + 2 * (r - 1);
                else if (dish.foodType == Dish::FoodType::CookieType)
                    price = 5 + (r - 1);
                else if (dish.LevelsNumber.size() == 1)
                    price = 12 + 2 * (r - 1);
                EXPECT_EQ(level.levelCoins, price)
                    << "restaurant " << r << " " << dish.DishName << " dish level " << level.levelNumber;
            }
        }
    }
}

// Compares names, types, combos and stage images, but not prices, which rise with the restaurant
// number.
TEST_F(ShippedDishes, RestaurantsFiveToEightServeTheDishesOfTheKitchenTheyShare) {
    for (int r = 5; r <= 8; ++r) {
        const auto& mine = dishes()[r - 1].dish;
        // Index r - 5 is restaurant r - 4: restaurant 7 is compared with restaurant 3.
        const auto& shared = dishes()[r - 5].dish;
        ASSERT_EQ(mine.size(), shared.size()) << "restaurant " << r;
        for (std::size_t d = 0; d < mine.size(); ++d) {
            SCOPED_TRACE("restaurant " + std::to_string(r) + " " + mine[d].DishName);
            EXPECT_EQ(mine[d].DishName, shared[d].DishName);
            EXPECT_EQ(mine[d].foodType, shared[d].foodType);
            ASSERT_EQ(mine[d].LevelsNumber.size(), shared[d].LevelsNumber.size());
            for (std::size_t k = 0; k < mine[d].LevelsNumber.size(); ++k) {
                const auto& a = mine[d].LevelsNumber[k].FoodStages;
                const auto& b = shared[d].LevelsNumber[k].FoodStages;
                ASSERT_EQ(a.size(), b.size());
                for (std::size_t s = 0; s < a.size(); ++s) {
                    EXPECT_EQ(a[s].comboName, b[s].comboName);
                    EXPECT_EQ(a[s].stageImage, b[s].stageImage);
                }
            }
        }
    }
}

} // namespace

// Loading and checking the dish catalogue: the shipped file, broken copies of it, and how it must fit the
// level database and the tutorial's scripted orders.
#include "data/DishCatalogue.h"
#include "data/Content.h"
#include "data/TutorialOrders.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <unistd.h>

namespace {

using nlohmann::json;
namespace fs = std::filesystem;

const std::string contentDir = std::string(SIZZLEMOOR_SOURCE_DIR) + "/content";

// A missing or malformed file makes `json::parse` throw, so this is used on intact files only. The
// tests that need a broken file hand its path to the loader instead.
json readJson(const std::string& path) {
    std::ifstream in(path);
    return json::parse(in);
}

/// A scratch copy of the content folder whose files a case may break; removed with the fixture.
class BrokenContent : public ::testing::Test {
protected:
    // The process number keeps test programs that run at the same time out of each other's folder.
    // `dir` must stay declared above the two paths, because members are initialised in the order
    // of declaration and both paths are built from it.
    fs::path dir = fs::temp_directory_path() / ("sizzlemoor-dishes-" + std::to_string(::getpid()));
    std::string dishesPath = (dir / "dishes.json").string();
    std::string levelsPath = (dir / "levels.json").string();

    void SetUp() override {
        fs::create_directories(dir);
        // Files left behind by a run that ended early may still be broken, so existing ones are
        // overwritten with the shipped content.
        fs::copy(contentDir, dir, fs::copy_options::overwrite_existing | fs::copy_options::recursive);
    }
    void TearDown() override { fs::remove_all(dir); }

    // The helpers count from 1, as the error lines do, and return references into `doc`, so
    // assigning to the result edits the document. `dish(d, 7, 3)` is `Restaurants[6]`, `dish[2]`,
    // reported as the third dish of restaurant 7. The restaurant, dish, level or stage asked for
    // must exist.
    static json& dish(json& doc, int r, int d) { return doc["Restaurants"][r - 1]["dish"][d - 1]; }
    static json& dishLevel(json& doc, int r, int d, int k) { return dish(doc, r, d)["LevelsNumber"][k - 1]; }
    static json& stage(json& doc, int r, int d, int k, int s) {
        return dishLevel(doc, r, d, k)["FoodStages"][s - 1];
    }
    // The level file spells its top key `restaurants` in lower case, unlike the `Restaurants` of
    // the dish file. On a document that can be changed, `[]` with the wrong spelling would add a
    // new entry and not fail.
    static json& level(json& doc, int r, int l) { return doc["restaurants"][r - 1]["levelDB"][l - 1]; }

    /// Loads both files as the game does and runs the cross-checks; the error line, or "" when all pass.
    std::string loadBoth() const {
        std::vector<RestaurantDB> levels;
        std::vector<Restaurant> dishes;
        std::string error;
        // The order decides which error is seen: the level file first, then the catalogue, then
        // the comparison of the two. A case meant for the comparison must therefore leave both
        // files valid on their own.
        if (!loadLevelDatabase(levelsPath, levels, error)) return error;
        if (!loadDishCatalogue(dishesPath, dishes, error)) {
            EXPECT_TRUE(dishes.empty()) << "a refused file must not hand out a partial catalogue";
            return error;
        }
        // Both paths are passed along because the comparison names the file at fault, which can be
        // either one, and some of its lines mention both.
        if (!checkDishesFitLevels(dishes, dishesPath, levels, levelsPath, error)) return error;
        return "";
    }
};

TEST(DishCatalogue, TheShippedCatalogueLoadsWithEveryRestaurantAtIndexMinusOneAndFitsTheLevels) {
    std::vector<Restaurant> dishes;
    std::vector<RestaurantDB> levels;
    std::string error;
    ASSERT_TRUE(loadDishCatalogue(contentDir + "/dishes.json", dishes, error)) << error;
    ASSERT_TRUE(loadLevelDatabase(contentDir + "/levels.json", levels, error)) << error;
    // Nothing is read here. The two file names serve only as text for the error line, so short
    // ones will do.
    EXPECT_TRUE(checkDishesFitLevels(dishes, "dishes.json", levels, "levels.json", error)) << error;
    ASSERT_EQ(dishes.size(), 8u);
    // Position and name must agree, so that code can reach restaurant r at index r - 1: index 0
    // holds `Restaurant1` and index 7 holds `Restaurant8`.
    for (std::size_t r = 0; r < dishes.size(); ++r) {
        EXPECT_EQ(dishes[r].RestaurantName, "Restaurant" + std::to_string(r + 1));
        // The kitchen's side-order dish is returned as a pointer, null when there is none. Every
        // shipped restaurant must have one.
        ASSERT_NE(sideDish(dishes[r]), nullptr);
    }
    // Spot-check that every field is read.
    const Dish& burger = dishes[0].dish[0];
    EXPECT_EQ(burger.DishName, "burgerDish");
    EXPECT_EQ(burger.foodType, Dish::FoodType::Food);
    // The size is asserted before indexing, because the lines below read entries 0 and 1. Entry 1
    // is the dish level numbered 2.
    ASSERT_EQ(burger.LevelsNumber.size(), 3u);
    EXPECT_EQ(burger.LevelsNumber[1].levelNumber, 2);
    EXPECT_EQ(burger.LevelsNumber[1].levelCoins, 14);
    EXPECT_EQ(burger.LevelsNumber[0].FoodStages[0].stageImage, "Food/Burger/BurgerBunPatty");
    EXPECT_EQ(sideDish(dishes[3])->DishName, "AustralianCookieCakeDish");
    EXPECT_EQ(dishes[1].dish[3].foodType, Dish::FoodType::Drink);
}

TEST(DishCatalogue, ContentLoadHandsOutTheCatalogue) {
    std::string error;
    ASSERT_TRUE(Content::load(contentDir, error)) << error;
    ASSERT_EQ(Content::dishes().size(), 8u);
    // Index 4 is restaurant 5. The dish names are not unique across the game, since restaurant 1
    // has a `burgerDish` too, so a dish is identified by its restaurant and name together.
    EXPECT_EQ(Content::dishes()[4].dish[0].DishName, "burgerDish");
}

TEST_F(BrokenContent, ABrokenCatalogueIsRefusedWithOneLineNamingRestaurantDishAndRule) {
    // `breakIt` changes one thing in a fresh copy of the shipped catalogue, and `expected` is the
    // single line that must come of it.
    struct Case {
        const char* what;
        std::function<void(json&)> breakIt;
        std::string expected; // after "<path>: "
    };
    // The cases depend on the shipped content, because the expected lines quote its dish names and
    // positions. For example, `dishLevel(d, 1, 1, 2)` is the second dish level of restaurant 1's
    // first dish, reported as `restaurant 1 burgerDish dish level 2`. Renaming or reordering
    // dishes in the content means updating these lines.
    const std::vector<Case> cases = {
        {"a restaurant missing", [](json& d) { d["Restaurants"].erase(7); }, "7 restaurants, expected 8"},
        {"restaurants out of place", [](json& d) { d["Restaurants"][2]["RestaurantName"] = "Restaurant4"; },
         "restaurant 3: RestaurantName Restaurant4 must be Restaurant3"},
        {"a dish level out of order", [](json& d) { dishLevel(d, 1, 1, 2)["levelNumber"] = 3; },
         "restaurant 1 burgerDish dish level 2: levelNumber (3) does not match its position 2"},
        {"two stages of a dish with one picture",
         [](json& d) { stage(d, 2, 1, 3, 1)["stageImage"] = "Food/Pasta/PastaCheese"; },
         "restaurant 2 pastaDish dish level 3 stage 1: stageImage Food/Pasta/PastaCheese is already the "
         "picture of "
         "dish level 2 stage 1"},
        {"two stages of a dish level with one combo name",
         [](json& d) { stage(d, 1, 1, 2, 2)["comboName"] = "TomatoBurgerPatty"; },
         "restaurant 1 burgerDish dish level 2 stage 2: comboName TomatoBurgerPatty is already the combo "
         "name of "
         "stage 1"},
        {"no side-order dish", [](json& d) { d["Restaurants"][3]["dish"].erase(3); },
         "restaurant 4: has no side-order dish (foodType CookieType)"},
        {"a second side-order dish",
         [](json& d) {
             // The fifth dish of restaurant 1 is its side order, so a copy of it is a valid dish
             // apart from being the second of its kind.
             json extra = dish(d, 1, 5);
             // The copy needs a name of its own, or the line could be about a name that appears
             // twice.
             extra["DishName"] = "BigCookieDish";
             // The first stage's combo name has to follow the new dish name, because the
             // ready-made plate of a side order takes only that name. Left as it was, the copy
             // would break this rule as well.
             extra["LevelsNumber"][0]["FoodStages"][0]["comboName"] = "BigCookieDish";
             d["Restaurants"][0]["dish"].push_back(extra);
         },
         "restaurant 1: a second side-order dish BigCookieDish (foodType CookieType) after CookieDish"},
        {"a dish for nothing", [](json& d) { dishLevel(d, 5, 4, 1)["levelCoins"] = 0; },
         "restaurant 5 ColaDish dish level 1: levelCoins (0) must be above 0"},
        {"a dish that costs the customer", [](json& d) { dishLevel(d, 6, 2, 3)["levelCoins"] = -4; },
         "restaurant 6 fishDish dish level 3: levelCoins (-4) must be above 0"},
        {"a price that wraps the payment", [](json& d) { dishLevel(d, 1, 1, 2)["levelCoins"] = 2147483000; },
         "restaurant 1 burgerDish dish level 2: levelCoins (2147483000) is above the limit of 10000 coins"},
        {"an unknown kind of dish", [](json& d) { dish(d, 6, 2)["foodType"] = "Snack"; },
         "restaurant 6 fishDish: foodType \"Snack\" is not Food, Drink, CompletedFood or CookieType"},
        {"a kind given by number", [](json& d) { dish(d, 6, 2)["foodType"] = 1; },
         "restaurant 6 fishDish: foodType 1 is not Food, Drink, CompletedFood or CookieType"},
        {"a dish without levels", [](json& d) { dish(d, 7, 3)["LevelsNumber"] = json::array(); },
         "restaurant 7 ShrimpsDish: LevelsNumber is empty"},
        {"a dish level without stages", [](json& d) { dishLevel(d, 3, 1, 2)["FoodStages"] = json::array(); },
         "restaurant 3 SpringRollsDish dish level 2: FoodStages is empty"},
        {"a drink its cup cannot take", [](json& d) { stage(d, 8, 3, 1, 1)["comboName"] = "Shake"; },
         "restaurant 8 ShakeDish: the first stage of dish level 1 must have the combo name ShakeDish, which "
         "its "
         "ready-made plate takes"},
        {"a side order its plate cannot take", [](json& d) { stage(d, 2, 5, 1, 1)["comboName"] = "Cake"; },
         "restaurant 2 CookieCakeDish: the first stage of dish level 1 must have the combo name "
         "CookieCakeDish, "
         "which its ready-made plate takes"},
        {"two dishes with one name", [](json& d) { dish(d, 3, 2)["DishName"] = "SpringRollsDish"; },
         "restaurant 3: DishName SpringRollsDish appears twice"},
        {"a dish without a name", [](json& d) { dish(d, 2, 1)["DishName"] = ""; },
         "restaurant 2 dish 1: DishName is empty"},
        {"a stage without a picture", [](json& d) { stage(d, 1, 1, 1, 1).erase("stageImage"); },
         "restaurant 1 burgerDish dish level 1 stage 1: missing field stageImage"},
        {"a misspelt field", [](json& d) { dishLevel(d, 4, 2, 1)["levelCoin"] = 3; },
         "restaurant 4 RoundWafflesDish dish level 1: unknown field levelCoin"},
        {"a flag that is no flag", [](json& d) { stage(d, 4, 1, 1, 1)["stageCompleted"] = "yes"; },
         "restaurant 4 SquaredWafflesDish dish level 1 stage 1: stageCompleted must be true or false"},
    };
    // The intact document is read before the loop, since the loop overwrites this same file.
    const json real = readJson(dishesPath);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from a new copy, so the damage done by one case cannot reach the next.
        json doc = real;
        c.breakIt(doc);
        // The stream is a temporary, so it is flushed and closed at the end of this statement,
        // before `loadBoth` opens the file. A named stream still open at that point could leave
        // the file incomplete.
        std::ofstream(dishesPath) << doc.dump(1);
        // The level file stays as shipped and passes, so the line must start with the catalogue's
        // path.
        EXPECT_EQ(loadBoth(), dishesPath + ": " + c.expected);
    }
}

TEST_F(BrokenContent, ACatalogueAndLevelsThatDoNotFitAreRefusedWithTheLevelOrOrderNamed) {
    const json realLevels = readJson(levelsPath);
    const json realDishes = readJson(dishesPath);
    // The first level of restaurant 7 that orders spring rolls with broccoli, the only dish level 4.
    int firstFourthLevel = 0;
    // Entry 6 is restaurant 7. The loop takes the first level whose `maxFoodId` reaches 4, because
    // the check reports the first level that fails, and looking it up keeps the expected line
    // right when levels are rebalanced.
    for (const json& l : realLevels["restaurants"][6]["levelDB"])
        if (l["maxFoodId"].get<int>() >= 4) {
            firstFourthLevel = l["LevelNumber"].get<int>();
            break;
        }
    // Zero means that no such level was found. The test stops here, because the expected line
    // would otherwise name a level 0.
    ASSERT_GT(firstFourthLevel, 0);

    struct Case {
        const char* what;
        // Every case receives both documents and changes one of them, but the file named in the
        // error need not be the one changed: taking away a dish level can leave a level that
        // orders something nobody cooks.
        std::function<void(json& levels, json& dishes)> breakIt;
        std::string expected;
    };
    const std::vector<Case> cases = {
        {"an exclusion naming a dish of another kitchen",
         [](json& l, json&) { level(l, 2, 1)["ExcludedFood"][0]["DishName"] = "burgerDish"; },
         levelsPath +
             ": restaurant 2 level 1: ExcludedFood 1: DishName burgerDish is not a dish of Restaurant2 in " +
             dishesPath},
        {"a dish level no dish has", [](json& l, json&) { level(l, 1, 25)["maxFoodId"] = 4; },
         levelsPath + ": restaurant 1 level 25: maxFoodId (4): no dish of " + dishesPath +
             " can be ordered at dish level 4"},
        {"every dish of a dish level removed",
         [](json& l, json&) {
             // The two exclusions are added to those the level already has. Removing `burgerDish`
             // alone would not be enough: `ColaDish` has to go as well before nothing is left to
             // order at dish level 1.
             level(l, 1, 1)["ExcludedFood"].push_back({{"DishName", "burgerDish"},
                                                       {"removeAllLevels", true},
                                                       {"maxLevelNumber", 0},
                                                       {"maxFoodStageNumber", 0}});
             level(l, 1, 1)["ExcludedFood"].push_back({{"DishName", "ColaDish"},
                                                       {"removeAllLevels", true},
                                                       {"maxLevelNumber", 0},
                                                       {"maxFoodStageNumber", 0}});
         },
         levelsPath + ": restaurant 1 level 1: maxFoodId (1): no dish of " + dishesPath +
             " can be ordered at dish level 1"},
        {"the only dish level 4 taken from the catalogue",
         [](json&, json& d) { dish(d, 7, 1)["LevelsNumber"].erase(3); },
         levelsPath + ": restaurant 7 level " + std::to_string(firstFourthLevel) +
             ": maxFoodId (4): no dish of " + dishesPath + " can be ordered at dish level 4"},
        {"a tutorial stage missing", [](json&, json& d) { dishLevel(d, 6, 1, 3)["FoodStages"].erase(2); },
         dishesPath +
             ": restaurant 6: the tutorial order of level 3 (pastaDish, dish level 3, stage 3): the dish "
             "level has no such stage"},
        {"a tutorial dish level missing",
         [](json&, json& d) {
             // The last dish level is removed first, so that the index of the other does not
             // shift. Both have to go: with just the second removed, the third would move to
             // position 2 with the wrong number, and the catalogue's own check would refuse the
             // file before the tutorial order is looked at.
             dish(d, 3, 3)["LevelsNumber"].erase(2);
             dish(d, 3, 3)["LevelsNumber"].erase(1);
         },
         dishesPath +
             ": restaurant 3: the tutorial order of level 3 (ShrimpsDish, dish level 2, stage 1): the dish "
             "has no such dish level"},
        {"a tutorial dish renamed",
         [](json&, json& d) {
             // The dish name and the first stage's combo name change together, so that the rule
             // tying the two for ready-made dishes cannot refuse the file first. What remains
             // wrong is that the tutorial still asks for `ColaDish`.
             dish(d, 1, 4)["DishName"] = "SodaDish";
             stage(d, 1, 4, 1, 1)["comboName"] = "SodaDish";
         },
         dishesPath +
             ": restaurant 1: the tutorial order of level 1 (ColaDish, dish level 1, stage 1): no such dish"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Both documents are copied afresh and both files written again in every case, even when
        // one is unchanged. This also undoes what the case before did to the other file.
        json levels = realLevels;
        json dishes = realDishes;
        c.breakIt(levels, dishes);
        std::ofstream(levelsPath) << levels.dump(1);
        std::ofstream(dishesPath) << dishes.dump(1);
        EXPECT_EQ(loadBoth(), c.expected);
    }
}

TEST_F(BrokenContent, TheGameRefusesToStartOnABrokenCatalogueAndKeepsWhatItHad) {
    std::string error;
    // A good load comes first, so there is something to keep when the second load fails. Without
    // it, the last two checks would have nothing to compare with.
    ASSERT_TRUE(Content::load(contentDir, error)) << error;
    json doc = readJson(dishesPath);
    // Dish level 2 now carries the number 1, which breaks the rule that a number equals its
    // position.
    dishLevel(doc, 2, 1, 2)["levelNumber"] = 1;
    std::ofstream(dishesPath) << doc.dump(1);
    EXPECT_FALSE(Content::load(dir.string(), error));
    EXPECT_EQ(error,
              dishesPath +
                  ": restaurant 2 pastaDish dish level 2: levelNumber (1) does not match its position 2");
    // A refused load must change nothing: the folder and the eight restaurants are still those of
    // the first load, not a mixture of the two.
    EXPECT_EQ(Content::dir(), contentDir);
    EXPECT_EQ(Content::dishes().size(), 8u);
}

TEST_F(BrokenContent, MalformedOrMissingFilesAreNamed) {
    // The stray second comma is on the third line of the text, as each `\n` starts a new one, and
    // that is the line number expected in the error.
    std::ofstream(dishesPath) << "{\n  \"Restaurants\": [\n    {\"RestaurantName\": \"Restaurant1\",, }\n";
    std::vector<Restaurant> dishes;
    std::string error;
    EXPECT_FALSE(loadDishCatalogue(dishesPath, dishes, error));
    // `rfind` with position 0 asks whether the error starts with this text. The column and the
    // parser's own wording after it are left open.
    EXPECT_EQ(error.rfind(dishesPath + ": parse error at line 3, column", 0), 0u) << error;
    // Once removed, the same path gives a different line: a file that cannot be read is told apart
    // from one that cannot be parsed. The error left by the earlier call is replaced, not added
    // to.
    fs::remove(dishesPath);
    EXPECT_FALSE(loadDishCatalogue(dishesPath, dishes, error));
    EXPECT_EQ(error, dishesPath + ": cannot be read");
}

TEST(TutorialOrders, TheScriptIsLookedUpByKitchenLevelAndStep) {
    // `stageIndex` counts from 0, while the error lines count stages from 1. Index 2 of
    // `pastaDish` in restaurant 6, level 3 is the order that the catalogue check calls stage 3.
    struct Case {
        int restaurant, level, step;
        const char* dish; // nullptr: no order
        int dishLevel, stageIndex;
        bool side;
    };
    // In the first level of restaurant 1, steps 0 and 2 give the burger, step 3 the cola and step
    // 7 nothing, so the step matters there. In level 8, step 40 still finds an order. Restaurant 9
    // does not exist and gives null like any step without an order.
    const std::vector<Case> cases = {
        {1, 1, 0, "burgerDish", 1, 0, false},
        {1, 1, 2, "burgerDish", 1, 0, false},
        {1, 1, 3, "ColaDish", 1, 0, false},
        {1, 1, 7, nullptr, 0, 0, false},
        {5, 2, 12, "FryDish", 1, 0, true},
        {1, 6, 0, nullptr, 0, 0, false},
        {1, 8, 40, "burgerDish", 1, 0, false},
        {1, 9, 0, "hotdogDish", 1, 0, false},
        {1, 11, 0, "burgerDish", 1, 0, false},
        {6, 3, 0, "pastaDish", 3, 2, false},
        {2, 9, 0, "CoffeeDish", 1, 0, false},
        {7, 4, 0, "SpringRollsDish", 3, 3, false},
        {8, 2, 9, "RoundWafflesDish", 2, 0, true},
        {4, 2, 10, nullptr, 0, 0, false},
        {4, 5, 0, "SquaredWafflesDish", 4, 6, false},
        {9, 1, 0, nullptr, 0, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("restaurant " + std::to_string(c.restaurant) + " level " + std::to_string(c.level) +
                     " step " + std::to_string(c.step));
        // The result is a pointer, and null is a normal answer meaning that nothing is scripted,
        // so a caller has to test it before use.
        const TutorialOrder* order = tutorialOrder(c.restaurant, c.level, c.step);
        if (!c.dish) {
            EXPECT_EQ(order, nullptr);
            // The other columns mean nothing without an order, and reading them through the null
            // pointer would crash.
            continue;
        }
        ASSERT_NE(order, nullptr);
        // The names are C strings, so their characters are compared. `EXPECT_EQ` would compare the
        // two addresses.
        EXPECT_STREQ(order->dishName, c.dish);
        EXPECT_EQ(order->dishLevel, c.dishLevel);
        EXPECT_EQ(order->stageIndex, c.stageIndex);
        EXPECT_EQ(order->sideOrder, c.side);
    }
}

} // namespace

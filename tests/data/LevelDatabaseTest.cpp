/*
 * Checks loadLevelDatabase with the shipped levels.json, which must load with each level at its
 * number minus one, and with damaged copies, which must be refused. A damaged copy is made by
 * parsing the shipped file, changing it in memory and writing it to the fixture's scratch folder,
 * from where the loader reads it. Each refusal is expected as one line that starts with the path
 * and names the place of the mistake as far as it is known. Other tests write malformed text,
 * write nothing, or set a clock that must be accepted.
 */
#include "data/LevelDatabase.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <unistd.h>

namespace {

using nlohmann::json;

const std::string realLevels = std::string(SIZZLEMOOR_SOURCE_DIR) + "/content/levels.json";

/// A scratch folder for broken copies of the level file, removed with the fixture.
class BrokenLevelFile : public ::testing::Test {
protected:
    // The process id separates test processes that run at the same time. Members are initialised
    // in order of declaration, so dir has to come before path.
    std::filesystem::path dir = std::filesystem::temp_directory_path() /
                                ("sizzlemoor-levels-" + std::to_string(::getpid()));
    std::string path = (dir / "levels.json").string();

    void SetUp() override { std::filesystem::create_directories(dir); }
    void TearDown() override { std::filesystem::remove_all(dir); }

    // Opening truncates the file, so a shorter case leaves no tail of the one before it. The
    // temporary stream closes at the end of the statement, before the loader reads the file.
    void write(const std::string& text) { std::ofstream(path) << text; }

    // Returns a newly parsed document each time, so the cases do not build on each other's damage.
    static json real() {
        std::ifstream in(realLevels);
        return json::parse(in);
    }

    // Both numbers count from 1, as in the messages. Access through [] creates a key that is
    // absent, which the misspelt-field case uses to add one.
    static json& level(json& doc, int r, int l) { return doc["restaurants"][r - 1]["levelDB"][l - 1]; }
};

TEST(LevelDatabase, TheShippedLevelsLoadWithEveryRestaurantAndLevelAtIndexMinusOne) {
    std::vector<RestaurantDB> db;
    std::string error;
    ASSERT_TRUE(loadLevelDatabase(realLevels, db, error)) << error;
    ASSERT_EQ(db.size(), 8u);
    for (std::size_t r = 0; r < db.size(); ++r) {
        EXPECT_EQ(db[r].RestaurantName, "Restaurant" + std::to_string(r + 1));
        ASSERT_EQ(db[r].levelDB.size(), 25u);
        // The position carries the number: level 25 stands at index 24.
        for (std::size_t l = 0; l < 25; ++l) EXPECT_EQ(db[r].levelDB[l].LevelNumber, static_cast<int>(l + 1));
    }
}

TEST(LevelDatabase, ExclusionsAreReadWithEveryField) {
    std::vector<RestaurantDB> db;
    std::string error;
    ASSERT_TRUE(loadLevelDatabase(realLevels, db, error)) << error;
    // The first level of the burger kitchen has no hot dogs yet.
    const auto& excluded = db[0].levelDB[0].ExcludedFood;
    auto hotdog = std::find_if(excluded.begin(), excluded.end(),
                               [](const ExcludedFood& e) { return e.DishName == "hotdogDish"; });
    // Ends the test when the dish is not found, before the end iterator would be dereferenced
    // below.
    ASSERT_NE(hotdog, excluded.end());
    EXPECT_TRUE(hotdog->removeAllLevels);
    // A dish that is removed altogether carries 0 in both caps.
    EXPECT_EQ(hotdog->maxLevelNumber, 0);
    EXPECT_EQ(hotdog->maxFoodStageNumber, 0);
}

TEST_F(BrokenLevelFile, IsRefusedWithOneLineNamingRestaurantLevelAndField) {
    struct Case {
        const char* what;
        std::function<void(json&)> breakIt;
        std::string expected; // after "<path>: "
    };
    const std::vector<Case> cases = {
        {"a restaurant missing", [](json& d) { d["restaurants"].erase(7); }, "7 restaurants, expected 8"},
        {"a level missing", [](json& d) { d["restaurants"][4]["levelDB"].erase(24); },
         "restaurant 5: 24 levels, expected 25"},
        {"star2 below star1",
         [](json& d) {
             // Both targets are set, so the outcome does not depend on the shipped values.
             level(d, 3, 12)["star1"] = 200;
             level(d, 3, 12)["star2"] = 150;
         },
         "restaurant 3 level 12: star2 (150) is below star1 (200)"},
        {"star3 below star2",
         [](json& d) {
             // 60 and 90 pass the comparison of star1 with star2, which leaves 80 against 90 as
             // the only order that is broken.
             level(d, 6, 2)["star1"] = 60;
             level(d, 6, 2)["star2"] = 90;
             level(d, 6, 2)["star3"] = 80;
         },
         "restaurant 6 level 2: star3 (80) is below star2 (90)"},
        {"star1 of zero",
         [](json& d) {
             level(d, 1, 1)["star1"] = 0;
         },
         "restaurant 1 level 1: star1 (0) must be above 0"},
        {"a timed level without time",
         [](json& d) {
             // Type 2 is what makes the zero a mistake; level 4 ships as type 1, where a levelTime
             // of 0 is the normal value.
             level(d, 2, 4)["levelType"] = 2;
             level(d, 2, 4)["levelTime"] = 0;
         },
         "restaurant 2 level 4: levelTime (0) must be above 0 on a timed level (levelType 2)"},
        {"an unknown goal", [](json& d) { level(d, 8, 25)["levelType"] = 5; },
         "restaurant 8 level 25: levelType (5) is not 1 to 4"},
        {"four dishes an order", [](json& d) { level(d, 4, 20)["maxDishesPerCustomer"] = 4; },
         "restaurant 4 level 20: maxDishesPerCustomer (4) is not 1 to 3"},
        {"nobody comes", [](json& d) { level(d, 1, 5)["customerNbr"] = 0; },
         "restaurant 1 level 5: customerNbr (0) must be at least 1"},
        // The clock would run out on an empty restaurant: the count decides the level as well.
        {"nobody comes to a timed level",
         [](json& d) {
             // The clock is set to a valid 120 first, so that the customer count alone is at
             // fault.
             level(d, 1, 20)["levelTime"] = 120;
             level(d, 1, 20)["customerNbr"] = 0;
         },
         "restaurant 1 level 20: customerNbr (0) must be at least 1"},
        // Values that pass as 32-bit integers but would never end a level or would wrap its sums.
        {"customers without end", [](json& d) { level(d, 2, 6)["customerNbr"] = 2147483647; },
         "restaurant 2 level 6: customerNbr (2147483647) is above the limit of 1000 customers"},
        {"a level without end", [](json& d) { level(d, 3, 17)["levelTime"] = 2147483647; },
         "restaurant 3 level 17: levelTime (2147483647) is above the limit of 3600 s"},
        {"patience that wraps", [](json& d) { level(d, 4, 1)["customerWaitingTime"] = 2147483600; },
         "restaurant 4 level 1: customerWaitingTime (2147483600) is above the limit of 3600 s"},
        {"gems beyond reason", [](json& d) { level(d, 5, 5)["gems"] = 2000000000; },
         "restaurant 5 level 5: gems (2000000000) is above the limit of 10000 gems"},
        {"no patience", [](json& d) { level(d, 7, 9)["customerWaitingTime"] = 0; },
         "restaurant 7 level 9: customerWaitingTime (0) must be above 0"},
        {"no dish level", [](json& d) { level(d, 5, 3)["maxFoodId"] = 0; },
         "restaurant 5 level 3: maxFoodId (0) must be at least 1"},
        {"negative time", [](json& d) { level(d, 5, 4)["levelTime"] = -30; },
         "restaurant 5 level 4: levelTime (-30) is negative"},
        {"negative gems", [](json& d) { level(d, 2, 10)["gems"] = -1; },
         "restaurant 2 level 10: gems (-1) is negative"},
        {"a missing field", [](json& d) { level(d, 1, 1).erase("customerWaitingTime"); },
         "restaurant 1 level 1: missing field customerWaitingTime"},
        {"a text for a number", [](json& d) { level(d, 3, 3)["gems"] = "3"; },
         "restaurant 3 level 3: gems must be an integer"},
        {"a misspelt field",
         [](json& d) {
             // The correct customerNbr stays in place, so the refusal comes from the extra key and
             // not from a missing one.
             level(d, 2, 2)["custmerNbr"] = 3;
         },
         "restaurant 2 level 2: unknown field custmerNbr"},
        {"a label out of place", [](json& d) { level(d, 4, 7)["LevelNumber"] = 8; },
         "restaurant 4 level 7: LevelNumber (8) does not match its position 7"},
        {"an exclusion without a dish",
         [](json& d) {
             // Replaces the whole list, so the bad entry is the first one; the message counts
             // entries from 1.
             level(d, 1, 2)["ExcludedFood"] = json::array(
                 {{{"DishName", ""}, {"removeAllLevels", true}, {"maxLevelNumber", 0}, {"maxFoodStageNumber", 0}}});
         },
         "restaurant 1 level 2: ExcludedFood 1: DishName is empty"},
        {"an exclusion with a negative cap",
         [](json& d) {
             // Appends behind the exclusions this level ships with. The 3 in the expected text
             // holds only while there are two of them.
             level(d, 1, 1)["ExcludedFood"].push_back(
                 {{"DishName", "burgerDish"}, {"removeAllLevels", false}, {"maxLevelNumber", -1},
                  {"maxFoodStageNumber", 0}});
         },
         "restaurant 1 level 1: ExcludedFood 3: maxLevelNumber (-1) is negative"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        json doc = real();
        c.breakIt(doc);
        write(doc.dump(1));
        std::vector<RestaurantDB> db;
        std::string error;
        EXPECT_FALSE(loadLevelDatabase(path, db, error));
        // The whole text is compared, path included, so a new wording in the loader needs the same
        // change in the table above.
        EXPECT_EQ(error, path + ": " + c.expected);
        EXPECT_TRUE(db.empty()) << "a refused file must not hand out a partial database";
    }
}

TEST_F(BrokenLevelFile, MalformedJsonNamesTheFileAndTheParserPosition) {
    write("{\n  \"restaurants\": [\n    {\"RestaurantName\": \"Restaurant1\",, }\n");
    std::vector<RestaurantDB> db;
    std::string error;
    EXPECT_FALSE(loadLevelDatabase(path, db, error));
    // rfind with position 0 can match at the start only. What follows the word column is left
    // open, so the test does not depend on the rest of the parser's wording.
    EXPECT_EQ(error.rfind(path + ": parse error at line 3, column", 0), 0u) << error;
    EXPECT_EQ(error.find('\n'), std::string::npos);
}

TEST_F(BrokenLevelFile, AMissingFileIsNamed) {
    std::vector<RestaurantDB> db;
    std::string error;
    // SetUp creates the folder but no file, so nothing exists at path unless a test calls write.
    EXPECT_FALSE(loadLevelDatabase(path, db, error));
    EXPECT_EQ(error, path + ": cannot be read");
}

TEST_F(BrokenLevelFile, ATimedLevelMayHaveAnyGoal) {
    json doc = real();
    // Only the clock changes; levelType stays as shipped. The 120 must come back from index 19,
    // the place of level 20.
    level(doc, 1, 20)["levelTime"] = 120;
    write(doc.dump());
    std::vector<RestaurantDB> db;
    std::string error;
    ASSERT_TRUE(loadLevelDatabase(path, db, error)) << error;
    EXPECT_EQ(db[0].levelDB[19].levelTime, 120);
}

} // namespace

/*
 * Checks that the shipped interior upgrades load and follow their price rules, and that a broken
 * copy is refused with one line telling where it is wrong. Broken copies are made by parsing the
 * shipped JSON, changing it in memory and writing it to a scratch folder, from which the loader
 * reads it. A second check, run on a loaded database, compares the bonus of the tables with the
 * shortest cooking time. The last tests go through Content::load, which has to apply both the
 * loader and that check.
 */
#include "data/InteriorDatabase.h"
#include "data/Content.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <unistd.h>

namespace {

using nlohmann::json;

const std::string contentDir = std::string(SIZZLEMOOR_SOURCE_DIR) + "/content";
const std::string realInterior = contentDir + "/interior.json";

// Parses the file anew on each call, so a change made for one case cannot reach the next.
json real() {
    std::ifstream in(realInterior);
    return json::parse(in);
}

/// Item i (from 1, in file order) of restaurant r.
json& item(json& doc, int r, int i) {
    // Restaurants and items count from 1 here and the arrays from 0. The reference points into
    // doc, so an assignment through it changes the document.
    return doc["InteriorUpgrade"][r - 1]["levelDB"][i - 1];
}
/// Record of interior level k of item i of restaurant r.
json& record(json& doc, int r, int i, int k) {
    // Unlike r and i, k counts from 0, because interior levels run from 0 to 3: record(d, 1, 3, 0)
    // is level 0 of the third item of restaurant 1.
    return item(doc, r, i)["levelNumber"][k];
}

/// A scratch folder for broken copies of the content, removed with the fixture.
class BrokenInteriorFile : public ::testing::Test {
protected:
    // The process id in the name keeps runs that go on at the same time apart.
    std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("sizzlemoor-interior-" + std::to_string(::getpid()));
    // Has to be declared after dir, since members are initialised in the order of their
    // declaration.
    std::string path = (dir / "interior.json").string();

    // Creates the folder only. interior.json does not exist until write is called, which the test
    // of the missing file relies on.
    void SetUp() override { std::filesystem::create_directories(dir); }
    void TearDown() override { std::filesystem::remove_all(dir); }

    // Replaces the whole file, and closes it before returning, so the loader sees the complete
    // text.
    void write(const std::string& text) { std::ofstream(path) << text; }
};

TEST(InteriorDatabase, TheShippedFileHasFourItemsOfFourLevelsInEveryRestaurant) {
    std::vector<InteriorUpgrade> db;
    std::string error;
    ASSERT_TRUE(loadInteriorDatabase(realInterior, db, error)) << error;
    ASSERT_EQ(db.size(), 8u);
    for (std::size_t r = 0; r < db.size(); ++r) {
        SCOPED_TRACE("restaurant " + std::to_string(r + 1));
        ASSERT_EQ(db[r].levelDB.size(), 4u);
        // Items are looked up by name, so this test does not fix their order in the file.
        for (const char* name : kInteriorItemNames) {
            auto it = std::find_if(db[r].levelDB.begin(), db[r].levelDB.end(),
                                   [&](const InteriorUpgradeLevel& l) { return l.InteriorName == name; });
            ASSERT_NE(it, db[r].levelDB.end()) << name;
            ASSERT_EQ(it->levelNumber.size(), 4u);
        }
    }
    // 3 s is also the shortest cooking time that Content::load reports for the shipped content
    // further down.
    EXPECT_TRUE(checkInteriorCookingTimes(db, 3.0f, realInterior, error)) << error;
}

// Compares each price with the level below and with the same item in the restaurant before. The
// second comparison uses the same index i in both restaurants, so it needs the items in the same
// order throughout the file.
TEST(InteriorDatabase, ShippedPricesRiseWithTheLevelAndTheRestaurantAndOnlyTheTopLevelCostsGems) {
    std::vector<InteriorUpgrade> db;
    std::string error;
    ASSERT_TRUE(loadInteriorDatabase(realInterior, db, error)) << error;
    for (std::size_t r = 0; r < db.size(); ++r)
        for (std::size_t i = 0; i < 4; ++i) {
            const auto& levels = db[r].levelDB[i].levelNumber;
            SCOPED_TRACE("restaurant " + std::to_string(r + 1) + " " + db[r].levelDB[i].InteriorName);
            // Level 0 is left out: neither its price nor its xp is checked.
            for (std::size_t k = 1; k < 4; ++k) {
                // Level 1 has only level 0 below it, so the comparison of coins starts at level 2.
                if (k > 1) {
                    EXPECT_GT(levels[k].coins, levels[k - 1].coins) << "level " << k;
                }
                if (r > 0) {
                    EXPECT_GT(levels[k].coins, db[r - 1].levelDB[i].levelNumber[k].coins) << "level " << k;
                }
                EXPECT_GT(levels[k].xp, 0);
            }
            // The loader refuses negative gems, so a sum of 0 means that both levels cost none.
            EXPECT_EQ(levels[1].gems + levels[2].gems, 0);
            EXPECT_GT(levels[3].gems, 0);
        }
}

// Every case breaks the shipped document in one place and gives the exact line expected. To cover
// a new rule of the loader, add a case with its message.
TEST_F(BrokenInteriorFile, IsRefusedWithOneLineNamingRestaurantItemLevelAndField) {
    struct Case {
        const char* what;
        // Changes the parsed document in place; it gets a fresh one for each case.
        std::function<void(json&)> breakIt;
        std::string expected; // after "<path>: "
    };
    // Items in file order: 1 Aquarium, 2 TV, 3 Tables, 4 Plants.
    const std::vector<Case> cases = {
        {"a restaurant missing", [](json& d) { d["InteriorUpgrade"].erase(7); }, "7 restaurants, expected 8"},
        {"an item missing", [](json& d) { d["InteriorUpgrade"][1]["levelDB"].erase(0); },
         "restaurant 2: 3 items, expected 4 (Aquarium, TV, Tables, Plants)"},
        {"an item twice", [](json& d) { item(d, 4, 4)["InteriorName"] = "TV"; },
         "restaurant 4: TV appears twice"},
        {"an unknown item", [](json& d) { item(d, 1, 3)["InteriorName"] = "Sofa"; },
         "restaurant 1 item 3: InteriorName \"Sofa\" is not Aquarium, TV, Tables or Plants"},
        {"a name in another case", [](json& d) { item(d, 8, 4)["InteriorName"] = "plants"; },
         "restaurant 8 item 4: InteriorName \"plants\" is not Aquarium, TV, Tables or Plants"},
        {"a level missing", [](json& d) { item(d, 5, 4)["levelNumber"].erase(3); },
         "restaurant 5 Plants: 3 levels, expected 4 (0 to 3)"},
        {"a level too many", [](json& d) { item(d, 5, 1)["levelNumber"].push_back(record(d, 5, 1, 3)); },
         "restaurant 5 Aquarium: 5 levels, expected 4 (0 to 3)"},
        {"a negative price", [](json& d) { record(d, 6, 2, 2)["coins"] = -5; },
         "restaurant 6 TV level 2: coins (-5) is negative"},
        {"negative gems", [](json& d) { record(d, 7, 1, 3)["gems"] = -1; },
         "restaurant 7 Aquarium level 3: gems (-1) is negative"},
        {"a negative cooking bonus", [](json& d) { record(d, 1, 3, 0)["extratime"] = -0.5; },
         "restaurant 1 Tables level 0: extratime (-0.5) is negative"},
        {"patience falling with the level", [](json& d) { record(d, 3, 4, 3)["waitingtime"] = 5; },
         "restaurant 3 Plants level 3: waitingtime (5) is below level 2 (6)"},
        {"a cooking bonus falling", [](json& d) { record(d, 2, 3, 2)["extratime"] = 0.25; },
         "restaurant 2 Tables level 2: extratime (0.25) is below level 1 (0.5)"},
        {"a tip falling", [](json& d) { record(d, 8, 2, 1)["tipamount"] = 4; },
         "restaurant 8 TV level 2: tipamount (2) is below level 1 (4)"},
        // Added to every payment and to the patience: near 2^31 they would wrap.
        {"aquarium coins that wrap the payment",
         [](json& d) { record(d, 2, 1, 3)["extracoins"] = 2147483600; },
         "restaurant 2 Aquarium level 3: extracoins (2147483600) is above the limit of 10000 coins"},
        {"a tip that wraps the payment", [](json& d) { record(d, 2, 2, 3)["tipamount"] = 2147483647; },
         "restaurant 2 TV level 3: tipamount (2147483647) is above the limit of 10000 coins"},
        {"plants that wrap the patience", [](json& d) { record(d, 1, 4, 3)["waitingtime"] = 2147483600; },
         "restaurant 1 Plants level 3: waitingtime (2147483600) is above the limit of 3600 s"},
        {"a text for a number", [](json& d) { record(d, 3, 1, 1)["coins"] = "200"; },
         "restaurant 3 Aquarium level 1: coins must be an integer"},
        {"a fraction for coins", [](json& d) { record(d, 3, 1, 1)["extracoins"] = 1.5; },
         "restaurant 3 Aquarium level 1: extracoins must be an integer"},
        {"a missing field", [](json& d) { record(d, 4, 3, 2).erase("xp"); },
         "restaurant 4 Tables level 2: missing field xp"},
        {"a misspelt field", [](json& d) { record(d, 4, 4, 1)["waitingtme"] = 3; },
         "restaurant 4 Plants level 1: unknown field waitingtme"},
        {"levels out of order", [](json& d) { std::swap(record(d, 2, 1, 1), record(d, 2, 1, 2)); },
         "restaurant 2 Aquarium level 1: LevelNumber (2) does not match its position 1"},
        {"an item without levels", [](json& d) { item(d, 6, 2).erase("levelNumber"); },
         "restaurant 6 TV: missing field levelNumber"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        json doc = real();
        // The level reported need not be the one edited. With tipamount of level 1 set to 4, level
        // 2 with its 2 is the one that falls below; with levels 1 and 2 swapped, position 1 is the
        // first that does not match.
        c.breakIt(doc);
        write(doc.dump(1));
        // Starts with one empty entry as a marker: a loader that cleared or filled the vector
        // before it refused the file would change the size.
        std::vector<InteriorUpgrade> db(1);
        std::string error;
        EXPECT_FALSE(loadInteriorDatabase(path, db, error));
        // Compares the whole text, so a second message or a line break after the first would fail
        // too.
        EXPECT_EQ(error, path + ": " + c.expected);
        EXPECT_EQ(db.size(), 1u) << "a refused file must leave the database as it was";
    }
}

TEST_F(BrokenInteriorFile, MalformedOrMissingFilesAreNamed) {
    std::vector<InteriorUpgrade> db;
    std::string error;
    // Nothing has been written yet, so the folder is there but the file is not.
    EXPECT_FALSE(loadInteriorDatabase(path, db, error));
    EXPECT_EQ(error, path + ": cannot be read");

    // The doubled comma stands on the third line of the text, which is the line the message must
    // name.
    write("{\n  \"InteriorUpgrade\": [\n    {\"RestaurantNumber\": \"Restaurant1\",, }\n");
    EXPECT_FALSE(loadInteriorDatabase(path, db, error));
    // Matches only the start of the message, leaving the column and the parser's own wording open.
    EXPECT_EQ(error.rfind(path + ": parse error at line 3, column", 0), 0u) << error;
    // The message must stay on one line even though the text it complains about has several.
    EXPECT_EQ(error.find('\n'), std::string::npos);
}

// The bonus plus 1 s must be strictly below the shortest cooking time: 1.5 + 1 = 2.5 passes
// against 2.51 and fails against 2.5. The later steps change the loaded database directly, so the
// loader's own rules are not applied to them.
TEST(InteriorCookingTimes, TheLargestTablesBonusPlusOneSecondMustStayBelowTheShortestCookingTime) {
    std::vector<InteriorUpgrade> db;
    std::string error;
    ASSERT_TRUE(loadInteriorDatabase(realInterior, db, error)) << error;
    // The shipped tables take at most 1.5 s off.
    EXPECT_TRUE(checkInteriorCookingTimes(db, 2.51f, "interior.json", error)) << error;
    EXPECT_FALSE(checkInteriorCookingTimes(db, 2.5f, "interior.json", error))
        << "exactly 1 s left is too little";
    EXPECT_EQ(error, "interior.json: restaurant 1 Tables level 3: extratime (1.5) plus 1 s is not below the "
                     "shortest cooking time (2.5 s)");

    // Only the tables' own bonus counts; another item's unread extratime does not.
    db[2].levelDB[0].levelNumber[3].extratime = 9;
    // The 9 s belong to the first item of restaurant 3, not to its tables. If they counted, 9 + 1
    // would be far above 3 and the check would fail.
    EXPECT_TRUE(checkInteriorCookingTimes(db, 3.0f, "interior.json", error)) << error;

    // Found by name, not by position. The result needs no comparison with end(), because the
    // loader refuses a restaurant that lacks one of the four items.
    auto tables = std::find_if(db[5].levelDB.begin(), db[5].levelDB.end(),
                               [](const InteriorUpgradeLevel& l) { return l.InteriorName == "Tables"; });
    // 2.25 + 1 = 3.25 is not below 3. The value is put on level 2, while level 3 stays at 1.5 or
    // less, so the check has to look at more than the top level.
    tables->levelNumber[2].extratime = 2.25f;
    EXPECT_FALSE(checkInteriorCookingTimes(db, 3.0f, "interior.json", error));
    EXPECT_EQ(error, "interior.json: restaurant 6 Tables level 2: extratime (2.25) plus 1 s is not below the "
                     "shortest cooking time (3 s)");
}

// Copies the whole content folder first, because Content::load needs the other files as well; only
// interior.json is then replaced, so the refusal can come from nothing else.
TEST_F(BrokenInteriorFile, ContentRefusesAFolderWhoseTablesLeaveTooLittleCookingTime) {
    for (const auto& entry : std::filesystem::directory_iterator(contentDir))
        std::filesystem::copy(entry.path(), dir / entry.path().filename(),
                              std::filesystem::copy_options::recursive);
    json doc = real();
    // The top level is raised, so the bonus still does not fall from level to level and the loader
    // itself accepts the file. Only the comparison with the cooking time, 2.5 + 1 = 3.5 against 3,
    // refuses it.
    record(doc, 7, 3, 3)["extratime"] = 2.5;
    write(doc.dump(1));
    std::string error;
    EXPECT_FALSE(Content::load(dir.string(), error));
    EXPECT_EQ(error, path +
                         ": restaurant 7 Tables level 3: extratime (2.5) plus 1 s is not below the shortest "
                         "cooking time (3 s)");

    // With the other files still in place, the missing interior file must be enough to refuse the
    // folder.
    std::filesystem::remove(path);
    EXPECT_FALSE(Content::load(dir.string(), error));
    EXPECT_EQ(error, path + ": cannot be read");
}

TEST(ContentInterior, LoadingTheContentExposesTheInteriorRecords) {
    std::string error;
    ASSERT_TRUE(Content::load(contentDir, error)) << error;
    // Stops the test on a wrong count, because index 7 is read next.
    ASSERT_EQ(Content::interiorUpgrades().size(), 8u);
    // Restaurant 8 is the last entry, so its name shows that the records are kept in the order of
    // their numbers up to the end.
    EXPECT_EQ(Content::interiorUpgrades()[7].RestaurantNumber, "Restaurant8");
}

} // namespace

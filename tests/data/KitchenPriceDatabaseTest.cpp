/*
 * Checks loadKitchenPriceDatabase from two sides: the shipped kitchen_upgrades.json must load with
 * the expected shape and rising prices, and a damaged copy must be refused with an exact message.
 * Each damaged copy starts as a freshly parsed shipped file, gets its change in memory and is
 * written to a scratch folder that the fixture creates and removes. The expected texts rely on
 * shipped item names and counts, so they must follow the content when it changes.
 */
#include "data/KitchenPriceDatabase.h"
#include "data/KitchenStems.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <unistd.h>

namespace {

using nlohmann::json;

const std::string realKitchen = std::string(SIZZLEMOOR_SOURCE_DIR) + "/content/kitchen_upgrades.json";

// Parses the file anew on each call, so a change made for one case cannot reach the next.
json real() {
    std::ifstream in(realKitchen);
    return json::parse(in);
}

/// Record of item i (record index) of restaurant r at kitchen level l.
json& record(json& doc, int r, int l, int i) {
    // r and l count from 1 as in the error messages, i from 0: record(d, 3, 2, 5) is the sixth
    // item of restaurant 3 at level 2. The reference points into doc, so edits through it change
    // the document.
    return doc["KitchenUpgradeDB"][r - 1]["levelDB"][l - 1]["KitchenDishUpgradeDB"][i];
}

TEST(KitchenPriceDatabase, TheShippedFilePricesEveryItemOfEveryRestaurantAtEachLevel) {
    std::vector<KitchenUpgradeDB> db;
    std::string error;
    ASSERT_TRUE(loadKitchenPriceDatabase(realKitchen, db, error)) << error;
    ASSERT_EQ(db.size(), 8u);
    for (int r = 1; r <= 8; ++r) {
        SCOPED_TRACE("restaurant " + std::to_string(r));
        const auto& levels = db[static_cast<size_t>(r - 1)].levelDB;
        ASSERT_EQ(levels.size(), 3u);
        const size_t items = KitchenStems::of(r).size();
        // Restaurants 3 and 7 leave remainder 3 and have seven items; the others have six.
        EXPECT_EQ(items, r % 4 == 3 ? 7u : 6u);
        for (const auto& l : levels) ASSERT_EQ(l.KitchenDishUpgradeDB.size(), items);
        // Both purchasable steps cost something, and the second more than the first.
        for (size_t i = 0; i < items; ++i) {
            const auto& first = levels[0].KitchenDishUpgradeDB[i];
            const auto& second = levels[1].KitchenDishUpgradeDB[i];
            EXPECT_GT(first.coins, 0) << first.dishName;
            EXPECT_GT(second.coins, first.coins) << second.dishName;
        }
    }
}

class BrokenKitchenFile : public ::testing::Test {
protected:
    // The process id keeps test processes running at the same time out of each other's folder. dir
    // must stay declared before path, which is initialised from it.
    std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("sizzlemoor-kitchen-" + std::to_string(::getpid()));
    std::string path = (dir / "kitchen_upgrades.json").string();

    void SetUp() override { std::filesystem::create_directories(dir); }
    void TearDown() override { std::filesystem::remove_all(dir); }
};

TEST_F(BrokenKitchenFile, IsRefusedWithOneLineNamingRestaurantLevelItemAndField) {
    struct Case {
        const char* what;
        std::function<void(json&)> breakIt;
        std::string expected; // after "<path>: "
    };
    // Counts are expected to be reported ahead of labels: after erase(3) restaurant 5 stands
    // fourth, yet the message is the count of 7 and not a number mismatch.
    const std::vector<Case> cases = {
        {"a restaurant missing", [](json& d) { d["KitchenUpgradeDB"].erase(3); }, "7 restaurants, expected 8"},
        {"a level missing", [](json& d) { d["KitchenUpgradeDB"][1]["levelDB"].erase(2); },
         "restaurant 2: 2 levels, expected 3 (1 to 3)"},
        // The cream blender's record holds the place of the four behind it.
        {"a record missing",
         [](json& d) {
             auto& records = d["KitchenUpgradeDB"][3]["levelDB"][0]["KitchenDishUpgradeDB"];
             records.erase(1);
         },
         "restaurant 4 level 1: 5 items, expected 6"},
        {"records shifted", [](json& d) { std::swap(record(d, 3, 2, 5), record(d, 3, 2, 6)); },
         "restaurant 3 level 2 ChickenWingsPan: dishName \"ShrimpsPan\" is not \"ChickenWingsPan\""},
        {"a restaurant 5 record named like restaurant 1", [](json& d) { record(d, 5, 1, 1)["dishName"] = "Fry"; },
         "restaurant 5 level 1 Fry1: dishName \"Fry\" is not \"Fry1\""},
        {"a negative price", [](json& d) { record(d, 6, 2, 4)["coins"] = -10; },
         "restaurant 6 level 2 PastaPan1: coins (-10) is negative"},
        {"negative gems", [](json& d) { record(d, 8, 1, 0)["gems"] = -1; },
         "restaurant 8 level 1 ShakesMachine1: gems (-1) is negative"},
        {"a price as text", [](json& d) { record(d, 1, 1, 0)["coins"] = "250"; },
         "restaurant 1 level 1 CokeMachine: coins must be an integer"},
        {"a missing field", [](json& d) { record(d, 2, 3, 1).erase("xp"); },
         "restaurant 2 level 3 Soup: missing field xp"},
        {"levels out of order",
         [](json& d) { std::swap(d["KitchenUpgradeDB"][6]["levelDB"][0], d["KitchenUpgradeDB"][6]["levelDB"][1]); },
         "restaurant 7 level 1: LevelNumber (2) does not match its position 1"},
        {"restaurants out of order", [](json& d) { std::swap(d["KitchenUpgradeDB"][0], d["KitchenUpgradeDB"][4]); },
         "restaurant 1: RestaurantNumber (5) does not match its position 1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        json doc = real();
        c.breakIt(doc);
        // The temporary stream is destroyed at the end of this statement, which flushes and closes
        // the file before the loader opens it.
        std::ofstream(path) << doc.dump();
        // Starts with one entry, so that a loader which clears or fills the vector before refusing
        // shows up in the size check.
        std::vector<KitchenUpgradeDB> db(1);
        std::string error;
        EXPECT_FALSE(loadKitchenPriceDatabase(path, db, error));
        EXPECT_EQ(error, path + ": " + c.expected);
        EXPECT_EQ(db.size(), 1u) << "a refused file leaves the database as it was";
    }
}

} // namespace

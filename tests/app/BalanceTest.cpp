// The balance run: its tables and summary, and the exit status that fails a level the bot never wins.
#include "app/Balance.h"
#include "data/LevelDatabase.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

CommandLine firstLevelOnly(int seeds) {
    CommandLine cl;
    cl.balance = true;
    cl.restaurant = 1;
    cl.level = 1;
    cl.seeds = seeds;
    return cl;
}

} // namespace

TEST(Balance, TheFirstLevelIsWonWithEveryProfileAndSummed) {
    std::ostringstream report, problems;
    EXPECT_EQ(runBalance(firstLevelOnly(2), report, problems), 0) << problems.str();
    EXPECT_EQ(problems.str(), "");
    const std::string r = report.str();
    for (const char* row : {"| 1 | 1 | 20/30/35 | fresh | 2/2 |", "| 1 | 1 | 20/30/35 | expected | 2/2 |",
                            "| 1 | 1 | 20/30/35 | full | 2/2 |", "| expected | 1/1 | 2/2 |"})
        EXPECT_NE(r.find(row), std::string::npos) << row << "\n" << r;
    EXPECT_EQ(r.find("| 2 |"), std::string::npos) << "only level 1 is played";
}

TEST(Balance, ALevelTheBotCannotWinFailsTheRunByName) {
    // The first star target out of the bot's reach, though within the most the level can give (the content
    // refuses a target beyond that): the level is played to its end and lost every time.
    fs::path dir = fs::temp_directory_path() / ("sizzlemoor-balance-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::copy(fs::path(SIZZLEMOOR_SOURCE_DIR) / "content", dir, fs::copy_options::recursive);
    std::stringstream levels;
    levels << std::ifstream(dir / "levels.json").rdbuf();
    std::string text = levels.str();
    const std::string targets = "\"star1\": 20, \"star2\": 30, \"star3\": 35";
    ASSERT_NE(text.find(targets), std::string::npos);
    text.replace(text.find(targets), targets.size(), "\"star1\": 200, \"star2\": 210, \"star3\": 220");
    std::ofstream(dir / "levels.json") << text;

    CommandLine cl = firstLevelOnly(1);
    cl.contentDir = dir.string();
    std::ostringstream report, problems;
    EXPECT_EQ(runBalance(cl, report, problems), 1);
    EXPECT_EQ(problems.str(), "sizzlemoor: restaurant 1 level 1 is never won by the bot with the expected upgrades\n");
    EXPECT_NE(report.str().find("| expected | 0/1 |"), std::string::npos) << report.str();
    fs::remove_all(dir);
}

// On the levels lost by the first burned food or by the first customer who leaves, every upgrade makes
// the kitchen cook fast and burn fast: the bot must still plan its walks so that nothing burns and
// nobody leaves.
TEST(Balance, WithEveryUpgradeTheBotNeitherBurnsNorLosesACustomerWhereOneWouldLose) {
    std::vector<RestaurantDB> db;
    std::string error;
    ASSERT_TRUE(loadLevelDatabase(std::string(SIZZLEMOOR_SOURCE_DIR) + "/content/levels.json", db, error)) << error;
    int played = 0;
    for (std::size_t r = 0; r < db.size(); ++r)
        for (const LevelDB& l : db[r].levelDB) {
            if (l.levelType != 3 && l.levelType != 4) continue;
            for (uint64_t seed = 1; seed <= 2; ++seed) {
                SCOPED_TRACE("restaurant " + std::to_string(r + 1) + " level " + std::to_string(l.LevelNumber) +
                             " seed " + std::to_string(seed));
                LevelRun run = playLevel(CommandLine{}, static_cast<int>(r + 1), l.LevelNumber, seed,
                                         upgradesFor(UpgradeProfile::Full, l.LevelNumber));
                ASSERT_EQ(run.result.error, "");
                EXPECT_TRUE(run.result.won);
                EXPECT_EQ(l.levelType == 3 ? run.result.foodBurned : run.result.customersLeftUnserved, 0);
                ++played;
            }
        }
    EXPECT_GE(played, 2 * 2 * 8) << "every restaurant has a level of each kind";
}

// The balance run: its tables and summary, the exit status that fails a level the bot never wins, and its
// plays spread over worker processes.
#include "app/Balance.h"
#include "data/LevelDatabase.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// Narrows the run to restaurant 1 level 1; the number of jobs stays at its default.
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
    // The first three rows show the level, its star targets and the wins per profile. The fourth
    // starts with the profile alone: it is the summed one.
    for (const char* row : {"| 1 | 1 | 20/30/35 | fresh | 2/2 |", "| 1 | 1 | 20/30/35 | expected | 2/2 |",
                            "| 1 | 1 | 20/30/35 | full | 2/2 |", "| expected | 1/1 | 2/2 |"})
        EXPECT_NE(r.find(row), std::string::npos) << row << "\n" << r;
    EXPECT_EQ(r.find("| 2 |"), std::string::npos) << "only level 1 is played";
}

TEST(Balance, ALevelTheBotCannotWinFailsTheRunByName) {
    // The first star target out of the bot's reach, though within the most the level can give (the content
    // refuses a target beyond that): the level is played to its end and lost every time.
    fs::path dir = fs::temp_directory_path() / ("sizzlemoor-balance-" + std::to_string(::getpid()));
    // A folder left by an earlier process with the same id would make the copy fail, since copying
    // does not overwrite existing files unless told to.
    fs::remove_all(dir);
    fs::copy(fs::path(SIZZLEMOOR_SOURCE_DIR) / "content", dir, fs::copy_options::recursive);
    std::stringstream levels;
    levels << std::ifstream(dir / "levels.json").rdbuf();
    std::string text = levels.str();
    const std::string targets = "\"star1\": 20, \"star2\": 30, \"star3\": 35";
    // Stops here if the shipped targets have changed: replacing at a position that was not found
    // would throw.
    ASSERT_NE(text.find(targets), std::string::npos);
    // Only the first match is replaced, so the other levels keep their targets. The new ones still
    // rise from star1 to star3.
    text.replace(text.find(targets), targets.size(), "\"star1\": 200, \"star2\": 210, \"star3\": 220");
    // The stream closes at the end of the statement, so the run below reads the complete file.
    std::ofstream(dir / "levels.json") << text;

    CommandLine cl = firstLevelOnly(1);
    cl.contentDir = dir.string();
    std::ostringstream report, problems;
    EXPECT_EQ(runBalance(cl, report, problems), 1);
    // An exact match: one line, for the expected upgrades only, although the raised targets apply
    // to the other profiles too.
    EXPECT_EQ(problems.str(), "sizzlemoor: restaurant 1 level 1 is never won by the bot with the expected upgrades\n");
    EXPECT_NE(report.str().find("| expected | 0/1 |"), std::string::npos) << report.str();
    fs::remove_all(dir);
}

TEST(Balance, TheReportIsTheSameWhateverTheNumberOfJobs) {
    CommandLine cl;
    cl.balance = true;
    // No restaurant is chosen, so level 7 is played in each of them; the checks for restaurant 8
    // below rely on that.
    cl.level = 7;
    cl.seeds = 2;
    std::string tables[2], pages[2];
    const int jobs[] = {1, 3};
    for (int i = 0; i < 2; ++i) {
        cl.jobs = jobs[i];
        std::ostringstream report, problems, page;
        EXPECT_EQ(runBalance(cl, report, problems, &page), 0) << problems.str();
        tables[i] = report.str();
        pages[i] = page.str();
    }
    // Without these two checks a pair of empty reports or pages would pass as equal.
    EXPECT_NE(tables[0].find("## Restaurant 8"), std::string::npos) << tables[0];
    EXPECT_NE(pages[0].find("data-restaurant=\"8\""), std::string::npos);
    EXPECT_EQ(tables[1], tables[0]);
    EXPECT_EQ(pages[1], pages[0]);
}

namespace {

// Jobs for levels 1 to count, all with the fresh profile and seed 1, so a job is told from the
// others by its level alone.
std::vector<BalanceJob> levelsOfRestaurant1(int count) {
    std::vector<BalanceJob> jobs;
    for (int l = 1; l <= count; ++l) jobs.push_back({1, l, UpgradeProfile::Fresh, 1});
    return jobs;
}

} // namespace

TEST(Balance, WorkersSendEveryPlayBackInTheJobsOrder) {
    const std::vector<BalanceJob> jobs = levelsOfRestaurant1(25);
    std::vector<LevelRun> runs;
    std::string error;
    // Short plays first and long ones last, so that the workers finish out of order.
    const PlayJob play = [](const BalanceJob& j) {
        ::usleep(static_cast<useconds_t>((j.level % 4) * 2000));
        // The result depends on the job alone, so the test can work out the expected one again.
        // The fields cover a flag, whole numbers, a fraction, text and a negative number.
        LevelRun run;
        run.result.won = j.level % 2;
        run.result.coins = 10 * j.level;
        // Most thirds have no exact binary or short decimal form, so a value sent back as rounded
        // text would fail the exact comparison below.
        run.result.seconds = j.level / 3.0;
        // The explicit length of 14 (9 characters up to the line break, the zero byte, then 4)
        // keeps what follows the zero byte. Both special characters would cut the text short if it
        // travelled as a line or a C string.
        run.result.error = j.level == 5 ? std::string("no plate\n\0here", 14) : "";
        run.star3 = -j.level;
        return run;
    };
    // 25 jobs for 4 workers. Level 3 sleeps 6 ms and level 4 not at all, so results can arrive in
    // another order than the jobs.
    ASSERT_TRUE(playJobs(jobs, 4, play, runs, error)) << error;
    // The loop indexes runs by job, so a short list has to stop the test here.
    ASSERT_EQ(runs.size(), jobs.size());
    for (std::size_t i = 0; i < jobs.size(); ++i) {
        // Calls the same function in the test's own process, sleep included, to get the value the
        // worker should have sent.
        const LevelRun expected = play(jobs[i]);
        SCOPED_TRACE("level " + std::to_string(jobs[i].level));
        EXPECT_EQ(runs[i].result.won, expected.result.won);
        EXPECT_EQ(runs[i].result.coins, expected.result.coins);
        EXPECT_EQ(runs[i].result.seconds, expected.result.seconds);
        EXPECT_EQ(runs[i].result.error, expected.result.error);
        EXPECT_EQ(runs[i].star3, expected.star3);
    }
}

TEST(Balance, AWorkerThatDiesFailsTheRunNamingItsPlay) {
    struct Case {
        // A plain function pointer is enough because the lambdas below capture nothing.
        void (*die)();
        const char* error;
    };
    const Case cases[] = {
        {[] { std::abort(); }, "a balance worker was killed by signal 6 while playing restaurant 1 level 3 (fresh, seed 1)"},
        {[] { ::_exit(4); }, "a balance worker quit with status 4 while playing restaurant 1 level 3 (fresh, seed 1)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.error);
        std::vector<LevelRun> runs;
        std::string error;
        // It runs inside a worker process, so ending the process there leaves the test itself
        // alive to read the error.
        const PlayJob play = [&c](const BalanceJob& j) {
            if (j.level == 3) c.die();
            return LevelRun{};
        };
        // Level 3 sits in the middle of six jobs shared by two workers, so the message has to name
        // the play that was under way, not just the first or last job.
        EXPECT_FALSE(playJobs(levelsOfRestaurant1(6), 2, play, runs, error));
        EXPECT_EQ(error, c.error);
    }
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
            // Type 3 is lost by the first burned food, type 4 by the first customer who leaves.
            if (l.levelType != 3 && l.levelType != 4) continue;
            for (uint64_t seed = 1; seed <= 2; ++seed) {
                SCOPED_TRACE("restaurant " + std::to_string(r + 1) + " level " + std::to_string(l.LevelNumber) +
                             " seed " + std::to_string(seed));
                // The list counts restaurants from 0 while the game numbers them from 1, hence r +
                // 1.
                LevelRun run = playLevel(CommandLine{}, static_cast<int>(r + 1), l.LevelNumber, seed,
                                         upgradesFor(UpgradeProfile::Full, l.LevelNumber));
                ASSERT_EQ(run.result.error, "");
                EXPECT_TRUE(run.result.won);
                // Each type is checked against the one count that would lose it.
                EXPECT_EQ(l.levelType == 3 ? run.result.foodBurned : run.result.customersLeftUnserved, 0);
                ++played;
            }
        }
    // At least 2 seeds x 2 kinds x 8 restaurants = 32 plays. Without this, a database with no such
    // level would pass by playing nothing.
    EXPECT_GE(played, 2 * 2 * 8) << "every restaurant has a level of each kind";
}

// The daily prize calendar on the wall clock: one prize a day, a streak that a missed day restarts, and a
// clock set back that never opens a prize again.
#include "platform/DailyRewards.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

using engine::DailyRewards;
using engine::ManualClock;
using engine::ProfileStore;

namespace {

// Short name for the length of a calendar day in seconds, in a form that can be scaled: `5 * day`
// and `-2 * day` move the clock by whole days.
constexpr double day = DailyRewards::daySeconds;

// `daily` is built from `*store` and `clock`, so both must be declared before it: members are
// initialised in declaration order and destroyed in reverse.
struct Daily : ::testing::Test {
    std::unique_ptr<ProfileStore> store = ProfileStore::inMemory();
    ManualClock clock; // midnight UTC
    DailyRewards daily{*store, clock};
    std::vector<int> paidDays;

    // The prize list is static, so it outlives the fixture. It is set again before each test
    // because one test empties it. The rewards are 10, 20 and 30 for days 1, 2 and 3.
    void SetUp() override {
        std::vector<engine::DailyPrize> prizes(3);
        for (int i = 0; i < 3; ++i)
            prizes[static_cast<size_t>(i)].reward = 10 * (i + 1);
        DailyRewards::setPrizes(prizes);
    }
    // Gives back the day number that was paid, or 0 when nothing was open. The callback records
    // the day separately, so a test can compare what was returned with what was really paid out.
    int claim() {
        return daily.claim([this](int d) { paidDays.push_back(d); });
    }
};

} // namespace

TEST_F(Daily, TheFirstDayIsClaimableOnceAndTheNextAfterADay) {
    EXPECT_EQ(daily.availableReward(), 1);
    EXPECT_EQ(daily.claimedDays(), 0);
    EXPECT_EQ(claim(), 1);
    EXPECT_EQ(daily.availableReward(), 0);
    EXPECT_EQ(claim(), 0) << "a second claim on the same day pays nothing";
    EXPECT_EQ(daily.todayDay(), 1);
    EXPECT_EQ(daily.claimedDays(), 1);

    // One second short of the next midnight is still day 1; the single second added below crosses
    // the boundary and opens day 2.
    clock.advance(day - 1);
    EXPECT_EQ(daily.availableReward(), 0) << "still the same calendar day";
    clock.advance(1);
    EXPECT_EQ(daily.availableReward(), 2);
    EXPECT_EQ(daily.todayDay(), 2);
    // Day 2 is open but not yet taken, so the streak still counts one claimed day.
    EXPECT_EQ(daily.claimedDays(), 1);
    EXPECT_EQ(claim(), 2);
    EXPECT_EQ(paidDays, (std::vector<int>{1, 2}));
}

TEST_F(Daily, TheDayIsTheCalendarDayNotTwentyFourHoursFromTheClaim) {
    clock.advance(day - 60); // a minute before midnight
    // Claimed at 23:59, so 60 seconds later day 2 is open. A rule of 24 hours since the claim
    // would still give 0 there.
    EXPECT_EQ(claim(), 1);
    clock.advance(60);
    EXPECT_EQ(daily.availableReward(), 2);
}

TEST_F(Daily, SettingTheClockBackNeverOpensAPrizeAgain) {
    // Counting days from 0, the claim falls on day 5. The clock then goes to 0, to 1 and to 6, and
    // 6 is the first day later than the claim.
    clock.advance(5 * day); // the player moves the clock on five days and claims
    ASSERT_EQ(claim(), 1);
    clock.advance(-5 * day); // then back to the true day
    EXPECT_EQ(daily.availableReward(), 0);
    clock.advance(day);
    EXPECT_EQ(daily.availableReward(), 0) << "day 2 of the true calendar is before the day claimed";
    clock.advance(5 * day);
    EXPECT_EQ(daily.availableReward(), 2) << "the day after the claim";
}

TEST_F(Daily, AClaimIsHeldToTheLatestTimeSeenBeforeIt) {
    ASSERT_EQ(claim(), 1);
    clock.advance(3 * day);
    // This read matters by itself: it lets the service see day 3. It offers prize 1 because the
    // days after the first claim were skipped.
    EXPECT_EQ(daily.availableReward(), 1) << "seen three days on, without claiming";
    clock.advance(-2 * day);
    // On day 1 the streak is whole, so prize 2 is paid, but the claim is dated day 3, the latest
    // day seen. Day 3 therefore offers nothing and day 4 is the next to open.
    ASSERT_EQ(claim(), 2) << "back on the day after the first claim";
    clock.advance(2 * day);
    EXPECT_EQ(daily.availableReward(), 0) << "the claim counts as made on the latest day seen";
    clock.advance(day);
    EXPECT_NE(daily.availableReward(), 0);
}

TEST_F(Daily, AMissedDayStartsAgainAndTheLastDayComesRound) {
    ASSERT_EQ(claim(), 1);
    clock.advance(day);
    ASSERT_EQ(claim(), 2);
    // The last claim was on day 1 and this is day 3, so day 2 was missed and the streak starts
    // over.
    clock.advance(2 * day);
    EXPECT_EQ(daily.availableReward(), 1);
    EXPECT_EQ(daily.claimedDays(), 0) << "the broken run shows no ticks";
    ASSERT_EQ(claim(), 1);
    for (int d = 2; d <= 3; ++d) {
        clock.advance(day);
        ASSERT_EQ(claim(), d);
    }
    EXPECT_EQ(daily.claimedDays(), 3);
    clock.advance(day);
    EXPECT_EQ(daily.availableReward(), 1) << "after the last prize the list starts again";
}

TEST_F(Daily, AClaimIsCommittedWithWhatItPaid) {
    auto dir = std::filesystem::temp_directory_path() / ("sizzlemoor-daily-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const std::string path = (dir / "p.db").string();
    {
        auto file = ProfileStore::openFile(path, nullptr);
        DailyRewards onFile{*file, clock};
        // The coins are set inside the callback and nothing commits after it, so `claim` itself
        // must save the payment and the claim together.
        ASSERT_EQ(onFile.claim([&](int) { file->setInt("GlobalCoins", 10); }), 1);
        // dropped without another commit, as a killed game
    }
    // Both halves are checked from the file: the coins without the claim would let the prize be
    // paid twice, the claim without the coins would lose it.
    auto again = ProfileStore::openFile(path, nullptr);
    DailyRewards reread{*again, clock};
    EXPECT_EQ(again->getInt("GlobalCoins"), 10);
    EXPECT_EQ(reread.availableReward(), 0);
    std::filesystem::remove_all(dir);
}

TEST_F(Daily, NoPrizesMeansNothingToClaim) {
    DailyRewards::setPrizes({});
    EXPECT_EQ(daily.availableReward(), 0);
    EXPECT_EQ(claim(), 0);
    // The callback must not run at all when there is no prize, not even with day 0.
    EXPECT_TRUE(paidDays.empty());
}

TEST(DailyPrizes, TheShippedListLoadsAndBrokenEntriesAreRefusedByName) {
    std::string error;
    ASSERT_TRUE(
        DailyRewards::loadPrizes(std::string(SIZZLEMOOR_SOURCE_DIR) + "/content/daily_rewards.json", error))
        << error;
    EXPECT_GE(DailyRewards::prizes().size(), 2u);

    auto dir = std::filesystem::temp_directory_path() / ("sizzlemoor-prizes-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const std::string path = (dir / "d.json").string();
    const struct {
        const char* json;
        const char* says;
    } broken[] = {{R"([{"reward": 5, "picture": "UI/Coin"}, {"reward": "5", "picture": "UI/Coin"}])",
                   "prize 2: field reward must be an integer"},
                  {R"([{"reward": 0, "picture": "UI/Coin"}])", "prize 1: pays nothing"},
                  {R"([{"gemReward": 1}])", "prize 1: field picture"},
                  {R"([])", "non-empty array"}};
    // The list loaded from the content folder is the one each refused load has to leave in place.
    const size_t before = DailyRewards::prizes().size();
    for (const auto& b : broken) {
        // The temporary stream is destroyed at the end of this statement, which flushes and closes
        // the file before `loadPrizes` reads it.
        std::ofstream(path) << b.json;
        std::string e;
        EXPECT_FALSE(DailyRewards::loadPrizes(path, e)) << b.json;
        EXPECT_NE(e.find(b.says), std::string::npos) << e;
        EXPECT_EQ(DailyRewards::prizes().size(), before) << "the old list stays";
    }
    std::filesystem::remove_all(dir);
}

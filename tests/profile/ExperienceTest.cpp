// Experience: the level curve, the level a total reaches (read without writing, stored when experience
// is added), the news of a change, and the payment of the level-up popup for every level risen since
// the last one.
#include "ProfileFixture.h"

#include "profile/GlobalFunctions.h"

#include <climits>

using engine::Prefs;

namespace {

using Experience = ProfileFixture;
using ExperienceFile = ProfileFileFixture;

// Writes the two keys directly and not through AddGameXP, so a test can store a total and a level
// that disagree, with no settling and no signal.
void setExperience(int total, int level) {
    Prefs::SetInt("Current_Player_XP", total);
    Prefs::SetInt("Current_Player_XP_LEVEL", level);
}

TEST(ExperienceCurve, EachLevelIsLeftAbove125TimesItsSquare) {
    const std::pair<int, int> cases[] = {{1, 125},  {2, 500},    {3, 1125},
                                         {4, 2000}, {10, 12500}, {100, 1250000}};
    for (auto [level, total] : cases)
        EXPECT_EQ(GlobalFunctions::threshold(level), total) << level;
    // 125 * 5000 * 5000 is 3,125,000,000, which does not fit an int; the curve stays at INT_MAX
    // instead of wrapping to a negative threshold.
    EXPECT_EQ(GlobalFunctions::threshold(5000), INT_MAX) << "a threshold past the top stays at the top";
}

TEST_F(Experience, AFreshProfileReadsLevelOneWithNoPointsAndWritesNothing) {
    EXPECT_EQ(GlobalFunctions::GetGameXpLvl(), 1);
    EXPECT_EQ(GlobalFunctions::GetGameXpText(), "0/125");
    EXPECT_EQ(GlobalFunctions::ComputeExperiencePoints(), 125);
    // The reads above must not create keys: a profile that was only looked at stays empty.
    EXPECT_TRUE(Prefs::store().keys().empty());

    // A stored level below 1 is read as 1 but left in the store as it is, because reading repairs
    // nothing.
    for (int stored : {0, -3}) {
        Prefs::SetInt("Current_Player_XP_LEVEL", stored);
        EXPECT_EQ(GlobalFunctions::GetGameXpLvl(), 1);
        EXPECT_EQ(GlobalFunctions::ComputeExperiencePoints(), 125);
        EXPECT_EQ(Prefs::GetInt("Current_Player_XP_LEVEL"), stored);
    }
    setExperience(130, 2);
    EXPECT_EQ(GlobalFunctions::GetGameXpText(), "130/500");
}

TEST_F(Experience, TheLevelReadRisesThroughEveryThresholdExceededAndAddingStoresIt) {
    struct Case {
        int total, stored, reached;
    };
    // A threshold has to be exceeded, not just met: 125 points stay at level 1 and 126 reach 2.
    // Several levels can go at once: 5000 is over 4500 (level 6) but not over 6125 (level 7), so
    // it reads as 7. A level stored ahead of its total, as with 0 points at level 4, is kept.
    const Case cases[] = {
        {125, 1, 1},  {126, 1, 2}, {500, 2, 2},  {501, 2, 3}, {600, 1, 3},
        {5000, 1, 7}, {0, 4, 4},   {2000, 4, 4}, {130, 0, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.total) + " points at stored level " + std::to_string(c.stored));
        // Also removes the ShowLevelUp flag of the case before, which would otherwise spoil the
        // cases that expect 0.
        Prefs::DeleteAll();
        setExperience(c.total, c.stored);
        auto before = snapshot();
        EXPECT_EQ(GlobalFunctions::GetGameXpLvl(), c.reached);
        EXPECT_EQ(GlobalFunctions::GetGameXpText(),
                  std::to_string(c.total) + "/" + std::to_string(GlobalFunctions::threshold(c.reached)))
            << "the progress is toward the threshold of the level shown";
        EXPECT_EQ(snapshot(), before) << "reading settles nothing";

        // Adding nothing still settles: the level reached is stored, and the popup is owed only if
        // that level is above the stored one. A stored 0 counts as 1 in that comparison.
        GlobalFunctions::AddGameXP(0);
        EXPECT_EQ(Prefs::GetInt("Current_Player_XP_LEVEL"), c.reached);
        EXPECT_EQ(Prefs::GetInt("ShowLevelUp"), c.reached > std::max(1, c.stored) ? 1 : 0);
    }
}

TEST_F(Experience, TheTotalNeverGoesBelowZeroNorWrapsAndTheLevelNeverDrops) {
    setExperience(300, 2);
    // 300 - 1000 stops at 0, and the stored level 2 stays although 0 points alone would give level
    // 1.
    GlobalFunctions::AddGameXP(-1000);
    EXPECT_EQ(GlobalFunctions::GetGameXP(), 0);
    EXPECT_EQ(Prefs::GetInt("Current_Player_XP_LEVEL"), 2);

    setExperience(10, 2);
    GlobalFunctions::AddGameXP(INT_MAX);
    EXPECT_EQ(GlobalFunctions::GetGameXP(), INT_MAX);
    // Level 4144 ends at 2,146,592,000, which INT_MAX exceeds. Level 4145 would end at
    // 2,147,628,125, so its threshold is held at INT_MAX, which no int total can exceed.
    EXPECT_EQ(GlobalFunctions::GetGameXpLvl(), 4145) << "the first level whose threshold is past the top";
    EXPECT_EQ(GlobalFunctions::GetGameXpText(), std::to_string(INT_MAX) + "/" + std::to_string(INT_MAX));
}

TEST_F(Experience, AnEditedLevelNear2To31ReadsAsTheTopOfTheCurveAndPaysABoundedReward) {
    // Without a cap on the level, the reward would add up some two thousand million levels and
    // overflow.
    setExperience(0, INT_MAX);
    EXPECT_EQ(GlobalFunctions::GetGameXpLvl(), 4145);
    EXPECT_EQ(GlobalFunctions::ComputeExperiencePoints(), INT_MAX);

    Prefs::SetInt("GlobalCoins", 0);
    Prefs::SetInt("ShowLevelUp", 1);
    const auto reward = GlobalFunctions::payLevelUp();
    ASSERT_TRUE(reward);
    EXPECT_EQ(reward->level, 4145);
    // Levels 2 to 4145 at 100 coins and 1 gem each level number.
    EXPECT_EQ(reward->coins, 859258400);
    // The sum of 2 to 4145 is 4145 * 4146 / 2 - 1 = 8,592,584, and a hundred times that still fits
    // an int.
    EXPECT_EQ(reward->gems, 8592584);
    EXPECT_EQ(GlobalFunctions::GetCoins(), 859258400);
}

TEST_F(Experience, AddingExperienceIsNewsHeardOnceTheLevelIsStored) {
    // The listener reads the store itself, so the pairs show what was already written when the
    // signal fired. The second add raises no level and is still news.
    std::vector<std::pair<int, int>> heard; // total and stored level at each emit
    GlobalFunctions::experienceChanged.connect(nullptr, [&] {
        heard.push_back({Prefs::GetInt("Current_Player_XP"), Prefs::GetInt("Current_Player_XP_LEVEL")});
    });
    GlobalFunctions::AddGameXP(130);
    GlobalFunctions::AddGameXP(5);
    // The signal outlives this test while the lambda refers to a local vector, so the connection
    // has to go before the vector does.
    GlobalFunctions::experienceChanged.disconnectAll();
    EXPECT_EQ(heard, (std::vector<std::pair<int, int>>{{130, 2}, {135, 2}}));
}

TEST_F(Experience, NothingOwedPaysNothing) {
    Prefs::SetInt("GlobalCoins", 1000);
    setExperience(130, 2);
    // The level alone owes nothing: without the ShowLevelUp flag no coin is paid and no paid level
    // is recorded.
    EXPECT_FALSE(GlobalFunctions::payLevelUp());
    EXPECT_EQ(GlobalFunctions::GetCoins(), 1000);
    EXPECT_FALSE(Prefs::HasKey("LevelUpPaidLevel"));
}

TEST_F(Experience, TheLevelUpPaysEveryLevelRisenSinceTheLastOne) {
    struct Case {
        const char* what;
        int paidBefore; ///< 0: no popup paid yet (the key is absent)
        int stored;
        int total;
        int level, coins, gems;
    };
    // Pays each level after the last paid one up to the level reached, at 100 coins and 1 gem
    // times its number: from 3 to 5 that is 4 + 5 = 9 gems and 900 coins. With no paid level
    // recorded, paying starts at level 2. If the level reached was paid already, that one level is
    // paid again.
    const Case cases[] = {
        {"first popup at level 2", 0, 2, 500, 2, 200, 2},
        {"from 1 to 3 before any popup", 0, 3, 1125, 3, 500, 5},
        {"from 2 to 3", 2, 3, 1125, 3, 300, 3},
        {"from 3 to 5", 3, 5, 3125, 5, 900, 9},
        {"a level paid again when owed once more", 4, 4, 2000, 4, 400, 4},
        {"a total past the stored level pays up to the level reached", 2, 2, 1200, 4, 700, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Prefs::DeleteAll();
        Prefs::SetInt("GlobalCoins", 1000);
        Prefs::SetInt("GlobalGems", 15);
        setExperience(c.total, c.stored);
        Prefs::SetInt("ShowLevelUp", 1);
        if (c.paidBefore) Prefs::SetInt("LevelUpPaidLevel", c.paidBefore);

        auto reward = GlobalFunctions::payLevelUp();
        ASSERT_TRUE(reward);
        EXPECT_EQ(reward->level, c.level);
        EXPECT_EQ(reward->coins, c.coins);
        EXPECT_EQ(reward->gems, c.gems);
        EXPECT_EQ(GlobalFunctions::GetCoins(), 1000 + c.coins);
        EXPECT_EQ(GlobalFunctions::GetGems(), 15 + c.gems);
        EXPECT_EQ(Prefs::GetInt("LevelUpPaidLevel"), c.level);
        // The payment also stores the level it worked out: in the last case 1200 points exceed
        // 1125, so the stored 2 becomes 4.
        EXPECT_EQ(Prefs::GetInt("Current_Player_XP_LEVEL"), c.level);
        EXPECT_EQ(Prefs::GetInt("ShowLevelUp"), 0);
        EXPECT_FALSE(GlobalFunctions::payLevelUp()) << "paid once";
    }
}

TEST_F(ExperienceFile, APaidLevelUpIsNotPaidAgainAfterARestart) {
    setExperience(600, 3);
    Prefs::SetInt("ShowLevelUp", 1);
    Prefs::SetInt("LevelUpPaidLevel", 2);
    ASSERT_TRUE(GlobalFunctions::payLevelUp());
    ASSERT_EQ(GlobalFunctions::GetCoins(), 300);

    // Reloads from the file, so only committed values come back. Coins, gems and the cleared flag
    // have to be there together, or a restart could pay twice or lose the reward.
    reopen(); // the game is killed right after the popup: nothing else was committed
    EXPECT_EQ(GlobalFunctions::GetCoins(), 300) << "the payment was committed";
    EXPECT_EQ(GlobalFunctions::GetGems(), 3);
    EXPECT_EQ(Prefs::GetInt("ShowLevelUp"), 0) << "and so was the popup having been shown";
    // 601 points are still level 3, so this add settles without owing a new popup.
    GlobalFunctions::AddGameXP(1);
    EXPECT_FALSE(GlobalFunctions::payLevelUp());
    EXPECT_EQ(GlobalFunctions::GetCoins(), 300);
    EXPECT_EQ(GlobalFunctions::GetGems(), 3);
}

} // namespace

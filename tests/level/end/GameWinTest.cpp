// The win screen: the star rating and the gem reward it leaves, the count-ups and the stars, doubling
// for an advert, recording the win on Next and where Next leads.
#include "level/end/EndScreenFixture.h"

#include "platform/Image.h"
#include "platform/Localisation.h"
#include "platform/Services.h"
#include "profile/GlobalFunctions.h"
#include "profile/LevelsSet.h"

namespace {
using engine::Prefs;

// The win tests set star targets and rewards in GS, end the level through winWith, press a button
// on the win screen and compare what was stored. Payment is measured as the difference between two
// Wallet snapshots, so a test doesn't depend on the balance a profile starts with. Nothing is paid
// while the win screen stands: the win is kept under GameWin::kPendingWin until Next pays it,
// Replay gives it up or settlePendingWin pays it at a later start. Level records are read straight
// from the preferences to check what was written.
struct Wallet {
    int coins = 0, gems = 0, pinkGems = 0, xp = 0;
    Wallet operator-(const Wallet& o) const { return {coins - o.coins, gems - o.gems, pinkGems - o.pinkGems, xp - o.xp}; }
    bool operator==(const Wallet&) const = default;
    // GoogleTest uses this operator to print a failed comparison as named amounts.
    friend std::ostream& operator<<(std::ostream& os, const Wallet& w) {
        return os << w.coins << " coins, " << w.gems << " gems, " << w.pinkGems << " pink gems, " << w.xp << " xp";
    }
};

// Reads the four balances at this moment; a snapshot does not follow later payments, so take it
// before the step being measured.
Wallet wallet() {
    return {GlobalFunctions::GetCoins(), GlobalFunctions::GetGems(), GlobalFunctions::GetPinkGems(),
            GlobalFunctions::GetGameXP()};
}

struct GameWinTest : EndScreenFixture {
    // The stored win of a level, empty while it has none. After a leading 1 come stars, coins, xp,
    // gems, customers served and dishes served: {1, 3, 320, 40, 2, 5, 7} is a three-star win with
    // 320 coins and 2 gems. Tests that index it rely on this order, [2] for coins and [4] for
    // gems.
    std::vector<int> record(int r, int l) const {
        return Prefs::GetIntArray("Restaurant" + std::to_string(r) + "_level_" + std::to_string(l));
    }
    // A star counts as lit when its image shows the "UI/Star" picture. The win screen must be
    // standing, because the node is used without a check for null.
    bool starLit(int i) const {
        return world->find("Canvas/GameWin/Panel/Stars/Star" + std::to_string(i))->getComponent<engine::Image>()->picture ==
               "UI/Star";
    }
};

TEST_F(GameWinTest, TheRatingLowersTheGemRewardForFewerStarsButNeverBelowNothing) {
    const struct {
        int coins, reward, stars, gems;
    } cases[] = {
        {90, 3, 3, 3}, {120, 3, 3, 3}, // at or above the third target
        {75, 3, 2, 2}, {89, 3, 2, 2},  // exactly the second target counts
        {60, 3, 1, 1}, {74, 3, 1, 1},  // a reward of 3 won with 1 star gives 1
        {60, 1, 1, 0}, {75, 0, 2, 0},  // a reward smaller than the reduction gives nothing
        {10, 3, 0, 3},                 // below the first target (a skipped level): unchanged
    };
    // No level is loaded, since rateLevel works on GS alone. Each star missing from three takes
    // one gem off, down to 0 at the lowest: a reward of 3 with 1 star becomes 3 - 2 = 1, and a
    // reward of 1 becomes 0. With no star at all the reward is left as it was.
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.coins) + " coins, reward " + std::to_string(c.reward));
        targets(60, 75, 90);
        GS.Current_Coins = c.coins;
        // The reward is set afresh for each case because rateLevel overwrites it with the reduced
        // one.
        GS.Current_Gems = c.reward;
        GameWin::rateLevel();
        EXPECT_EQ(GS.Current_Stars, c.stars);
        EXPECT_EQ(GS.Current_Gems, c.gems);
    }
}

TEST_F(GameWinTest, WinningLevelOneOfRestaurantTwoRecordsItCreditsTheWalletAndGoesToTheMapAtLevelTwo) {
    playLevel(2, 1);
    const Wallet before = wallet();
    ASSERT_EQ(before.coins, 1000) << "a new profile starts with 1000 coins";
    // 320 coins pass the third target of 300, so the win has three stars and the reward of 2 gems
    // stays whole.
    targets(100, 200, 300);
    GS.Current_Gems = 2;
    GS.Current_Bonus = 30;
    winWith(320, 40, 5, 7);
    // 1000 + 320, shown before anything is credited.
    EXPECT_EQ(text("Canvas/GameWin/Panel/Stats/Wallet/CoinsGlobal"), "1320") << "the wallet once this win is paid";
    EXPECT_EQ(text("Canvas/GameWin/Panel/Rewards/PinkGems/TxtPinkGems"), "1");

    ASSERT_TRUE(tap("Canvas/GameWin/Panel/GoNext"));
    // The record takes its values from winWith and the gem reward; the 30 of Current_Bonus appears
    // neither here nor in the wallet.
    EXPECT_EQ(record(2, 1), (std::vector<int>{1, 3, 320, 40, 2, 5, 7}));
    // 320 coins, 2 gems and 40 xp as earned, plus the one pink gem of a first win.
    EXPECT_EQ(wallet() - before, (Wallet{320, 2, 1, 40}));
    EXPECT_EQ(pref("Restaurant2_totalCoins"), 320);
    EXPECT_EQ(pref("Restaurant2_totalGems"), 2);
    EXPECT_EQ(pref("Restaurant2_totalCustomers"), 5);
    EXPECT_EQ(pref("Restaurant2_totalDishes"), 7);
    EXPECT_EQ(pref("Restaurant2_Stars_3"), 1);
    EXPECT_EQ(pref("Restaurant2_NbrLevelsCompleted"), 1);
    EXPECT_EQ(LevelsSet::getCurrentLevelRestaurant(), 2);
    EXPECT_EQ(world->time().timeScale, 1);

    // A second press while the map loads must not record the next level as well.
    ASSERT_TRUE(tap("Canvas/GameWin/Panel/GoNext"));
    // Next has already moved the current level to 2, so a press handled twice would show up as a
    // record for level 2.
    EXPECT_TRUE(record(2, 2).empty());
    EXPECT_EQ(wallet() - before, (Wallet{320, 2, 1, 40}));
    EXPECT_EQ(pref("Restaurant2_NbrLevelsCompleted"), 1);
    EXPECT_EQ(LevelsSet::getCurrentLevelRestaurant(), 2);

    EXPECT_TRUE(leftFor("Map"));
    EXPECT_EQ(pref("showKitchenUpgrade"), 0);
    EXPECT_EQ(pref("NewRestaurantUnlockedPopup"), 0);
    EXPECT_EQ(engine::Services::lives().lives(), engine::Services::lives().maxLives()) << "a win costs no life";
}

TEST_F(GameWinTest, AGemRewardEatenByTheRatingIsRecordedAsNothingAndTakesNoGems) {
    playLevel(2, 3);
    const Wallet before = wallet();
    // 150 coins reach the first target only. One star takes two gems off a reward of 1, which
    // stops at 0 and must not turn into a charge of one gem.
    targets(100, 200, 300);
    GS.Current_Gems = 1;
    winWith(150);
    run(1.1);
    EXPECT_EQ(text("Canvas/GameWin/Panel/Rewards/Gems/TxtGems"), "0");
    ASSERT_TRUE(tap("Canvas/GameWin/Panel/GoNext"));
    EXPECT_EQ(record(2, 3)[4], 0);
    EXPECT_EQ(wallet().gems, before.gems);
    EXPECT_EQ(pref("Restaurant2_totalGems"), 0);
}

TEST_F(GameWinTest, ABetterReplayCreditsOnlyTheDifferencesAndAnEqualOneNothing) {
    playLevel(2, 3);
    const Wallet start = wallet();
    // 300 coins earn one star here, so the reward of 3 is cut to 1 gem. The pink gem comes with a
    // first win even at one star.
    targets(200, 400, 800);
    GS.Current_Gems = 3;
    winWith(300, 20, 4, 6);
    ASSERT_TRUE(tap("Canvas/GameWin/Panel/GoNext"));
    ASSERT_TRUE(leftFor("Map"));
    const Wallet afterFirst = wallet();
    ASSERT_EQ(afterFirst - start, (Wallet{300, 1, 1, 20}));

    LevelsSet::SetCurrentRestaurantLevel(3);
    playLevel(2, 3);
    // The targets and the reward are set again for the new play; the rating of the first win had
    // lowered the reward in GS.
    targets(200, 400, 800);
    GS.Current_Gems = 3;
    // 450 coins earn two stars, one more than before, and the reward of 3 becomes 2.
    winWith(450, 50, 5, 9);
    EXPECT_EQ(text("Canvas/GameWin/Panel/Rewards/PinkGems/TxtPinkGems"), "0");
    ASSERT_TRUE(tap("Canvas/GameWin/Panel/GoNext"));
    EXPECT_EQ(record(2, 3), (std::vector<int>{1, 2, 450, 50, 2, 5, 9}));
    // 450 - 300 coins, 2 - 1 gems and 50 - 20 xp. The pink gem is not paid a second time.
    EXPECT_EQ(wallet() - afterFirst, (Wallet{150, 1, 0, 30})) << "the differences, and no pink gem";
    EXPECT_EQ(pref("Restaurant2_totalCoins"), 450);
    // The totals move by the difference as well: 4 customers become 5, not 9, and 6 dishes become
    // 9, not 15.
    EXPECT_EQ(pref("Restaurant2_totalCustomers"), 5);
    EXPECT_EQ(pref("Restaurant2_totalDishes"), 9);
    EXPECT_EQ(pref("Restaurant2_Stars_1"), 1) << "the star counters keep the first win";
    EXPECT_EQ(pref("Restaurant2_Stars_2"), 0);
    EXPECT_EQ(pref("Restaurant2_NbrLevelsCompleted"), 1);
    ASSERT_TRUE(leftFor("Map"));

    LevelsSet::SetCurrentRestaurantLevel(3);
    playLevel(2, 3);
    targets(200, 400, 800);
    // 700 coins still fall short of the third target of 800. More coins, xp and customers do not
    // count as better without another star.
    winWith(700, 90, 9, 12);
    EXPECT_EQ(text("Canvas/GameWin/Panel/Stats/Wallet/CoinsGlobal"), GlobalFunctions::FormatAmount(wallet().coins))
        << "a replay with no more stars pays nothing";
    ASSERT_TRUE(tap("Canvas/GameWin/Panel/GoNext"));
    EXPECT_EQ(record(2, 3)[2], 450) << "as many stars as before: the record stays";
    EXPECT_EQ(wallet() - afterFirst, (Wallet{150, 1, 0, 30}));
}

TEST_F(GameWinTest, NextLeadsOnByTheLevelJustWon) {
    // The rows pin the edges. Levels 4 and 24 announce a kitchen upgrade while 5 and 25 don't, and
    // level 25 is the last: the current level stays at 25 and the new restaurant is announced
    // instead.
    const struct {
        int restaurant, level;
        const char* scene;
        int levelAfter;
        bool kitchenUpgrade, unlock;
    } cases[] = {
        {1, 1, "Restaurant1", 2, false, false}, // the first level goes straight to the second
        {2, 1, "Map", 2, false, false},         {2, 2, "Map", 3, false, false},
        {2, 4, "Map", 5, true, false},          {2, 5, "Map", 6, false, false},
        {3, 24, "Map", 25, true, false},        {2, 25, "Map", 25, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("restaurant " + std::to_string(c.restaurant) + " level " + std::to_string(c.level));
        // Each case gets a new world, so records and flags of the previous case can't decide the
        // next one.
        freshWorld(1);
        Prefs::SetInt("Rating", 1);
        playLevel(c.restaurant, c.level);
        // Earning exactly the level's own third target gives full stars whatever the authored
        // content sets.
        winWith(GS.STAR3);
        ASSERT_TRUE(tap("Canvas/GameWin/Panel/GoNext"));
        EXPECT_EQ(LevelsSet::getCurrentLevelRestaurant(), c.levelAfter);
        EXPECT_EQ(pref("showKitchenUpgrade"), c.kitchenUpgrade ? 1 : 0);
        EXPECT_EQ(pref("NewRestaurantUnlockedPopup"), c.unlock ? 1 : 0);
        EXPECT_EQ(world->time().timeScale, 1);
        EXPECT_TRUE(leftFor(c.scene));
    }
}

TEST_F(GameWinTest, TheScreenCountsTheRewardsUpAndLightsTheStarsInTurn) {
    playLevel(2, 3);
    targets(100, 200, 300);
    GS.Current_Gems = 4;
    GS.Current_Bonus = 60;
    winWith(300, 25, 6, 8);
    EXPECT_EQ(text("Canvas/GameWin/Panel/Rewards/XP/TxtXP"), "25");
    EXPECT_EQ(text("Canvas/GameWin/Panel/Stats/Served/ClientServed"), "6");
    EXPECT_EQ(text("Canvas/GameWin/Panel/Stats/Earned/CoinsLevel"), "300");
    // The first star is lit from the first frame; the second must follow within half a second and
    // the third within a full one.
    EXPECT_TRUE(starLit(1));
    EXPECT_FALSE(starLit(2));

    run(0.5);
    EXPECT_TRUE(starLit(2));
    EXPECT_FALSE(starLit(3));
    // After 0.5 of 2 seconds an even count would be at 300 / 4 = 75. The bounds of 50 and 120
    // leave room for frame steps.
    int coinsShown = std::stoi(text("Canvas/GameWin/Panel/Rewards/Coins/TxtCoins"));
    EXPECT_GT(coinsShown, 50);
    EXPECT_LT(coinsShown, 120) << "a quarter of the way through its two seconds";
    run(0.5);
    EXPECT_TRUE(starLit(3));
    // 0.5 + 0.5 + 1.2 = 2.2 seconds in all, just past the two seconds of the coin count.
    run(1.2);
    EXPECT_EQ(text("Canvas/GameWin/Panel/Rewards/Coins/TxtCoins"), "300");
    EXPECT_EQ(text("Canvas/GameWin/Panel/Stats/Tips/CoinTips"), "60");
    EXPECT_EQ(text("Canvas/GameWin/Panel/Rewards/Gems/TxtGems"), "4");
    run(1);
    EXPECT_EQ(text("Canvas/GameWin/Panel/Rewards/Coins/TxtCoins"), "300") << "stops at its target";
}

TEST_F(GameWinTest, OneStarLightsOnlyTheFirst) {
    playLevel(2, 3);
    targets(100, 200, 300);
    winWith(150);
    // Two seconds is twice what the third star needs in the test above, so a star still dark here
    // is unearned and not merely late.
    run(2);
    EXPECT_TRUE(starLit(1));
    EXPECT_FALSE(starLit(2));
    EXPECT_FALSE(starLit(3));
}

TEST_F(GameWinTest, DoublingForAnAdvertCreditsTwiceTheCoinsAndGemsOnNext) {
    playLevel(2, 3);
    const Wallet before = wallet();
    // 120 coins meet the third target exactly, which keeps the 2 gems whole. Doubling then gives
    // 240 coins and 4 gems.
    targets(100, 110, 120);
    GS.Current_Gems = 2;
    winWith(120);
    ASSERT_TRUE(tap("Canvas/GameWin/Panel/DoubleCoinsBtn"));
    EXPECT_EQ(logged("Video completed - Offer a reward to the player"), 0) << "shown is not watched";
    ASSERT_TRUE(watchAdvert());
    EXPECT_EQ(logged("Video completed - Offer a reward to the player"), 1);
    EXPECT_TRUE(shown("Canvas/RewardedCongrats"));
    EXPECT_FALSE(world->find("Canvas/GameWin/Panel/DoubleCoinsBtn")->getComponent<engine::Button>()->interactable);
    EXPECT_EQ(wallet().coins, before.coins) << "credited only on Next";
    // The preview already includes the doubled coins while the wallet itself is unchanged.
    EXPECT_EQ(text("Canvas/GameWin/Panel/Stats/Wallet/CoinsGlobal"), GlobalFunctions::FormatAmount(before.coins + 240));

    ASSERT_TRUE(tap("Canvas/GameWin/Panel/GoNext"));
    EXPECT_EQ(wallet().coins - before.coins, 240);
    EXPECT_EQ(wallet().gems - before.gems, 4);
    // The record keeps the doubled coins too, so a later replay is measured against 240.
    EXPECT_EQ(record(2, 3)[2], 240);
}

TEST_F(GameWinTest, WithoutAWatchedAdvertDoublingChangesNothingAndSaysWhy) {
    playLevel(2, 3);
    targets(100, 110, 120);
    GS.Current_Gems = 2;
    winWith(120);
    ASSERT_TRUE(tap("Canvas/GameWin/Panel/DoubleCoinsBtn"));
    // The advert's node is destroyed without its close button, which ends it with no reward.
    ASSERT_TRUE(abandonAdvert());
    EXPECT_EQ(text("Canvas/GameWin/Panel/AdvertMessage"), engine::Localisation::translate("VideoRewardNotWatched"));
    // The second refusal has another cause, no advert to show, and so another message. The button
    // stays usable after both.
    noAdverts();
    ASSERT_TRUE(tap("Canvas/GameWin/Panel/DoubleCoinsBtn"));
    EXPECT_EQ(text("Canvas/GameWin/Panel/AdvertMessage"), engine::Localisation::translate("WheelNoVideo"));
    EXPECT_EQ(GS.Current_Coins, 120);
    EXPECT_EQ(GS.Current_Gems, 2);
    EXPECT_FALSE(shown("Canvas/RewardedCongrats"));
    EXPECT_TRUE(world->find("Canvas/GameWin/Panel/DoubleCoinsBtn")->getComponent<engine::Button>()->interactable);
}

TEST_F(GameWinTest, ReplayAfterAWinForfeitsItsRewards) {
    playLevel(2, 3);
    const Wallet before = wallet();
    winWith(GS.STAR3);
    ASSERT_TRUE(tap("Canvas/GameWin/Panel/Replay"));
    EXPECT_TRUE(leftFor("Restaurant2"));
    // The win was never recorded, so the level counts as not yet won and stays the current one.
    EXPECT_TRUE(record(2, 3).empty());
    EXPECT_EQ(wallet() - before, (Wallet{}));
    EXPECT_EQ(LevelsSet::getCurrentLevelRestaurant(), 3);
    EXPECT_EQ(engine::Services::lives().lives(), engine::Services::lives().maxLives());
}

} // namespace

namespace {

TEST_F(GameWinTest, AGameClosedOnTheWinScreenKeepsItsWinAndTheNextStartPaysItOnce) {
    // Level 4 is chosen because winning it also raises the kitchen upgrade flag, which settling
    // has to set as Next does.
    playLevel(2, 4);
    const Wallet before = wallet();
    targets(100, 200, 300);
    GS.Current_Gems = 2;
    winWith(320, 40, 5, 7);
    ASSERT_TRUE(tap("Canvas/GameWin/Panel/DoubleCoinsBtn"));
    ASSERT_TRUE(watchAdvert());
    // The game is closed here: the next start finds the win the screen stored.
    world->loadScene("Map");
    // The current level is moved away on purpose. Settling must go by the restaurant and level
    // stored with the win, which gives level 5 below and not 2.
    LevelsSet::SetCurrentRestaurantLevel(1);
    ASSERT_TRUE(GameWin::settlePendingWin());
    EXPECT_EQ(record(2, 4), (std::vector<int>{1, 3, 640, 40, 4, 5, 7})) << "doubled before the close";
    // Doubling covers coins and gems, 2 x 320 and 2 x 2; the 40 xp and the single pink gem stay as
    // they are.
    EXPECT_EQ(wallet() - before, (Wallet{640, 4, 1, 40}));
    EXPECT_EQ(pref("Restaurant2_NbrLevelsCompleted"), 1);
    EXPECT_EQ(LevelsSet::getCurrentRestaurant(), 2);
    EXPECT_EQ(LevelsSet::getCurrentLevelRestaurant(), 5) << "the next level, as Next would have chosen";
    EXPECT_EQ(pref("showKitchenUpgrade"), 1);
    EXPECT_FALSE(engine::Prefs::HasKey(GameWin::kPendingWin));
    // The key is gone after the first call, so a second one finds nothing and returns false.
    EXPECT_FALSE(GameWin::settlePendingWin()) << "paid once";
    EXPECT_EQ(wallet() - before, (Wallet{640, 4, 1, 40}));
}

TEST_F(GameWinTest, NextAndReplayLeaveNoWinForTheNextStart) {
    for (const char* button : {"GoNext", "Replay"}) {
        SCOPED_TRACE(button);
        playLevel(2, 3);
        winWith(GS.STAR3);
        // The win is stored as soon as the screen stands, before any button. The second round
        // plays a level already won, and its win is stored just the same.
        EXPECT_TRUE(engine::Prefs::HasKey(GameWin::kPendingWin));
        // The comma operator presses the button first and reads the wallet second, so what Next
        // pays is already in the snapshot and only a second payment could change it.
        const Wallet after = (tap(std::string("Canvas/GameWin/Panel/") + button), wallet());
        EXPECT_FALSE(GameWin::settlePendingWin());
        EXPECT_EQ(wallet() - after, (Wallet{}));
        ASSERT_TRUE(leftFor(std::string(button) == "Replay" ? "Restaurant2" : "Map"));
    }
}

TEST_F(GameWinTest, AStoredWinNamingNoLevelIsDroppedAndPaysNothing) {
    const Wallet before = wallet();
    // Stored wins begin with restaurant and level. The first names restaurant 9, the second level
    // 26 where 25 is the last, and the third is cut short.
    for (const std::vector<int>& bad : {std::vector<int>{9, 1, 3, 100, 10, 1, 5, 5}, std::vector<int>{1, 26, 3, 100, 10, 1, 5, 5},
                                        std::vector<int>{1, 2, 3}}) {
        engine::Prefs::SetIntArray(GameWin::kPendingWin, bad);
        EXPECT_FALSE(GameWin::settlePendingWin());
        // The key is removed even when the win is refused, so a bad entry isn't met again at each
        // start.
        EXPECT_FALSE(engine::Prefs::HasKey(GameWin::kPendingWin));
    }
    EXPECT_EQ(wallet() - before, (Wallet{}));
}

} // namespace

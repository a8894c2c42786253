// The wallet: balances never below zero, every change committed, totals per restaurant, the checks
// and the display helpers of the level-end screens.
#include "ProfileFixture.h"

#include "profile/GlobalFunctions.h"
#include "profile/LevelsSet.h"

#include <climits>
#include <functional>

using engine::Prefs;

namespace {

// Checks the wallet functions on two fixtures: an in-memory profile for the arithmetic and the
// change signal, and a profile file that is reopened to see what was really committed. The
// currency table pairs each stored key with its functions, so one loop can change a balance
// through the function and read the raw key beside it. Further tests cover the totals per
// restaurant, the enough checks, the shortened amounts and the level goal icons, which read their
// input from GS.
struct Currency {
    const char* key;
    std::function<int()> get;
    std::function<void(int)> add;
    std::function<void(int)> subtract; ///< empty for pink gems, which are never spent
};

const std::vector<Currency>& currencies() {
    // The nullptr becomes an empty std::function, which tests as false. Calling it would throw
    // std::bad_function_call, so each loop checks subtract before using it.
    static const std::vector<Currency> all = {
        {"GlobalCoins", GlobalFunctions::GetCoins, GlobalFunctions::AddCoins, GlobalFunctions::SubtractCoins},
        {"GlobalGems", GlobalFunctions::GetGems, GlobalFunctions::AddGems, GlobalFunctions::SubtractGems},
        {"GlobalPinkGems", GlobalFunctions::GetPinkGems, GlobalFunctions::AddPinkGems, nullptr},
    };
    return all;
}

using Wallet = ProfileFixture;
using WalletFile = ProfileFileFixture;

TEST_F(Wallet, EveryBalanceMovesByItsOwnKeyAndNeverGoesBelowZero) {
    for (const Currency& c : currencies()) {
        SCOPED_TRACE(c.key);
        Prefs::DeleteAll();
        EXPECT_EQ(c.get(), 0) << "an absent balance reads 0";
        c.add(30);
        EXPECT_EQ(Prefs::GetInt(c.key), 30);
        c.add(-50);
        EXPECT_EQ(c.get(), 0) << "adding -50 to 30 leaves 0, not -20";
        // The balance is 0 at this point, so INT_MAX lands exactly on the top and the 1 that
        // follows would overflow a plain int sum.
        c.add(INT_MAX);
        c.add(1);
        EXPECT_EQ(c.get(), INT_MAX) << "a balance at the top stays there instead of wrapping below zero";
        if (!c.subtract) continue;
        // The balance still stands at INT_MAX, so a small one is written straight to the key: 10 -
        // 4 leaves 6, and taking 25 from 6 stops at 0.
        Prefs::SetInt(c.key, 10);
        c.subtract(4);
        EXPECT_EQ(c.get(), 6);
        c.subtract(25);
        EXPECT_EQ(c.get(), 0) << "spending more than the balance empties it";
        c.subtract(-7);
        EXPECT_EQ(c.get(), 7) << "a negative spend is a gain";
    }
    // Each currency wrote only its own key.
    Prefs::DeleteAll();
    GlobalFunctions::AddGems(5);
    EXPECT_EQ(GlobalFunctions::GetCoins(), 0);
    EXPECT_EQ(GlobalFunctions::GetPinkGems(), 0);
}

TEST_F(Wallet, EveryRealBalanceChangeIsNewsAndAReadIsNot) {
    int heard = 0;
    // The handler holds a reference to the local heard, while the signal is global and outlasts
    // the test. It therefore has to be disconnected before the test returns, or a later balance
    // change would write to a dead variable.
    GlobalFunctions::walletChanged.connect(nullptr, [&] { ++heard; });
    for (const Currency& c : currencies()) {
        SCOPED_TRACE(c.key);
        Prefs::DeleteAll();
        heard = 0;
        c.add(30);
        EXPECT_EQ(heard, 1);
        // Adding 0 leaves 30 as it is, -50 is cut off at 0 and counts once, and -5 finds nothing
        // to take, so heard goes from 1 to 2.
        c.add(0);
        c.add(-50);
        c.add(-5); // already empty
        EXPECT_EQ(heard, 2) << "only the move from 30 to 0 was a change";
        if (c.subtract) {
            // The balance is 0, so taking 1 changes nothing; subtracting -3 raises it to 3 and is
            // the one change that brings heard from 2 to 3.
            c.subtract(1);
            c.subtract(-3);
            EXPECT_EQ(heard, 3);
        }

        int before = heard;
        auto stored = snapshot();
        c.get();
        GlobalFunctions::checkEnoughCoins(1);
        GlobalFunctions::checkEnoughGems(1);
        GlobalFunctions::getTotalCoinsPerRestaurant();
        EXPECT_EQ(heard, before);
        EXPECT_EQ(snapshot(), stored) << "reading a balance writes nothing";
    }
    GlobalFunctions::walletChanged.disconnectAll();
}

TEST_F(WalletFile, EveryBalanceChangeReachesTheFile) {
    for (const Currency& c : currencies()) {
        SCOPED_TRACE(c.key);
        c.add(40);
        // From here the balance is read back from the file, so add must have committed it without
        // help from the test.
        reopen();
        EXPECT_EQ(c.get(), 40) << "an added amount survives a restart";
        if (!c.subtract) continue;
        c.subtract(15);
        reopen();
        EXPECT_EQ(c.get(), 25) << "a spent amount survives a restart";
    }
}

TEST_F(WalletFile, AWalletChangeAlsoCommitsTheTotalsWrittenBeforeIt) {
    // The win screen adds the restaurant totals and then pays: the payment's commit carries both.
    Prefs::SetInt("currentRestaurant", 2);
    GlobalFunctions::setTotalCoinsPerRestaurant(340);
    GlobalFunctions::setTotalGemsPerRestaurant(3);
    GlobalFunctions::AddCoins(340);
    reopen();
    EXPECT_EQ(Prefs::GetInt("Restaurant2_totalCoins"), 340);
    EXPECT_EQ(Prefs::GetInt("Restaurant2_totalGems"), 3);
    EXPECT_EQ(GlobalFunctions::GetCoins(), 340);
}

// An unlock behaves as the larger of the stored and the requested number: after 3, asking for 2 or
// 3 leaves 3, and 4 raises it. Reopening after each raise shows that it was committed.
TEST_F(WalletFile, UnlockingOnlyRaisesTheRestaurantAndCommits) {
    EXPECT_EQ(GlobalFunctions::getUnlockedRestaurant(), 0);
    GlobalFunctions::UnlockRestaurant(3);
    reopen();
    EXPECT_EQ(GlobalFunctions::getUnlockedRestaurant(), 3);
    GlobalFunctions::UnlockRestaurant(2);
    EXPECT_EQ(GlobalFunctions::getUnlockedRestaurant(), 3) << "unlocking 2 when 3 is open leaves 3";
    GlobalFunctions::UnlockRestaurant(3);
    EXPECT_EQ(GlobalFunctions::getUnlockedRestaurant(), 3);
    GlobalFunctions::UnlockRestaurant(4);
    reopen();
    EXPECT_EQ(GlobalFunctions::getUnlockedRestaurant(), 4);
}

TEST_F(Wallet, TotalsGoToTheRestaurantSelectedAtTheMomentOfTheCall) {
    Prefs::SetInt("currentRestaurant", 3);
    GS.currentRestaurant = 5; // the level being played does not decide
    // Despite its name this adds to the stored total: 120 and then 80 make 200 under
    // Restaurant3_totalCoins.
    GlobalFunctions::setTotalCoinsPerRestaurant(120);
    GlobalFunctions::setTotalCoinsPerRestaurant(80);
    GlobalFunctions::setTotalGemsPerRestaurant(2);
    EXPECT_EQ(Prefs::GetInt("Restaurant3_totalCoins"), 200);
    EXPECT_EQ(Prefs::GetInt("Restaurant3_totalGems"), 2);
    EXPECT_FALSE(Prefs::HasKey("Restaurant5_totalCoins"));
    EXPECT_EQ(GlobalFunctions::getTotalCoinsPerRestaurant(), 200);

    // Changing the key is enough to switch totals, because it is read on each call: restaurant 4
    // starts from 0 and restaurant 3 keeps its 200.
    Prefs::SetInt("currentRestaurant", 4);
    EXPECT_EQ(GlobalFunctions::getTotalCoinsPerRestaurant(), 0);
    GlobalFunctions::setTotalCoinsPerRestaurant(50);
    EXPECT_EQ(Prefs::GetInt("Restaurant4_totalCoins"), 50);
    EXPECT_EQ(Prefs::GetInt("Restaurant3_totalCoins"), 200);

    // The missing key has to count as 1 and not as the usual integer default of 0, which would
    // file the gem under Restaurant0_totalGems.
    Prefs::DeleteKey("currentRestaurant"); // a fresh profile plays restaurant 1
    GlobalFunctions::setTotalGemsPerRestaurant(1);
    EXPECT_EQ(Prefs::GetInt("Restaurant1_totalGems"), 1);
    EXPECT_FALSE(Prefs::HasKey("Restaurant0_totalGems"));
}

TEST_F(Wallet, EnoughChecksAnswerWithoutSpendingAndPlayTheGemSoundOnlyOnYes) {
    const std::string gemSound = "Sound/soundCollectGem";
    struct Case {
        const char* what;
        const char* key;
        std::function<bool(int)> check;
    };
    for (const Case& c : {Case{"gems", "GlobalGems", GlobalFunctions::checkEnoughGems},
                          Case{"coins", "GlobalCoins", GlobalFunctions::checkEnoughCoins}}) {
        SCOPED_TRACE(c.what);
        Prefs::SetInt(c.key, 25);
        // Both checks, coins included, are held to the same gem sound. The count is taken afresh
        // in each round because the gems round has already added to it.
        int before = playsOf(gemSound);
        EXPECT_FALSE(c.check(26));
        EXPECT_EQ(playsOf(gemSound), before) << "a no is silent";
        EXPECT_TRUE(c.check(25)) << "exactly enough is enough";
        EXPECT_EQ(playsOf(gemSound), before + 1);
        EXPECT_TRUE(c.check(0));
        EXPECT_EQ(Prefs::GetInt(c.key), 25) << "a check spends nothing";
    }
}

TEST(FormatAmount, ShortensThousandsAndMillions) {
    struct Case {
        int amount;
        const char* text;
    };
    // Amounts are cut, not rounded: 45678 becomes 45K and 2500000 becomes 2M. Shortening begins at
    // 10000, so 9999 stays whole. The table also pins 99999 and 999999 in full between shortened
    // neighbours, and leaves negative amounts unshortened.
    const Case cases[] = {
        {0, "0"},           {9999, "9999"},         {10000, "10K"},       {45678, "45K"},
        {99998, "99K"},     {99999, "99999"},       {100000, "100K"},     {123456, "123K"},
        {999998, "999K"},   {999999, "999999"},     {1000000, "1M"},      {2500000, "2M"},
        {45000000, "45M"},  {450000000, "450M"},    {INT_MAX, "2147M"},   {-5, "-5"},
        {-45678, "-45678"}, {-2500000, "-2500000"},
    };
    for (const Case& c : cases) EXPECT_EQ(GlobalFunctions::FormatAmount(c.amount), c.text) << c.amount;
}

using LevelTypeIcons = ProfileFixture;

TEST_F(LevelTypeIcons, TheLevelsGoalSwitchesOnOneIconAndNeverHidesAny) {
    struct Case {
        int levelType;
        int timeLimit;
        const char* shown; ///< null: no icon
    };
    // Type 1 gets its icon only without a time limit, type 3 gets one with or without it, and the
    // types outside 1 to 4 get none.
    const Case cases[] = {
        {1, 0, "coinsIcon"}, {1, 90, nullptr},    {2, 90, "timerIcon"}, {3, 0, "noBurn"},
        {3, 120, "noBurn"},  {4, 0, "noRun"},     {0, 0, nullptr},      {5, 0, nullptr},
    };
    const char* icons[] = {"coinsIcon", "timerIcon", "noBurn", "noRun"};
    for (const Case& c : cases) {
        SCOPED_TRACE("type " + std::to_string(c.levelType) + " time " + std::to_string(c.timeLimit));
        engine::Node* container = world.createNode("LevelType", canvas);
        // All icons start switched off, so one found on after the call was switched on by
        // ShowLevelTypes.
        for (const char* icon : icons) world.createNode(icon, container)->setActive(false);
        GS.levelType = c.levelType;
        GS.TIME_LEVEL = c.timeLimit;
        GlobalFunctions::ShowLevelTypes(container);
        // c.shown is tested before the comparison because a std::string must not be built from a
        // null pointer; with null, each icon is expected to be off.
        for (const char* icon : icons)
            EXPECT_EQ(container->find(icon)->activeSelf(), c.shown && std::string(c.shown) == icon) << icon;

        // Icons already on stay on.
        for (const char* icon : icons) container->find(icon)->setActive(true);
        GlobalFunctions::ShowLevelTypes(container);
        for (const char* icon : icons) EXPECT_TRUE(container->find(icon)->activeSelf()) << icon;
        // By now all four icons are on, so the next case builds a container of its own.
        container->destroy();
    }
}

} // namespace

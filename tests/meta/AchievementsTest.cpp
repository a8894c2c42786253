// The achievements: when each one is reached, the warning sign on the map, and a claim that pays once.
#include "meta/MetaFixture.h"

#include "data/GameConstant.h"
#include "meta/AchievementWarning.h"
#include "meta/Achievements.h"
#include "profile/GlobalFunctions.h"

using engine::Prefs;

namespace {

// Checks how profile records turn into achievement states, how the screen and the warning sign
// present those states, and what a claim pays. The cases write raw profile keys, let
// AchievementWarning::checkForNewAchievements() work out the states, and compare the indices that
// come out as Reached. The claim cases go through the real map and its buttons, then reopen the
// profile to see what was committed.
struct AchievementsTest : MetaFixture {
    void won(int restaurant, int level) {
        Prefs::SetIntArray("Restaurant" + std::to_string(restaurant) + "_level_" + std::to_string(level),
                           {1, 3, 100, 10, 1, 5, 8});
    }
    // Runs the check first, because the states read afterwards are the stored ones. Indices come
    // out in ascending order and a Claimed achievement is left out, so expected lists must be
    // sorted and hold unclaimed ones only.
    std::vector<int> reached() {
        AchievementWarning::checkForNewAchievements();
        std::vector<int> out;
        for (int i = 0; i < AchievementWarning::count; ++i)
            if (AchievementWarning::state(i) == AchievementWarning::Reached) out.push_back(i);
        return out;
    }
};

TEST_F(AchievementsTest, AFreshPlayerHasReachedNothingAndTheSignIsOff) {
    loadMap(world);
    frames(world, 2);
    EXPECT_EQ(reached(), std::vector<int>{});
    EXPECT_TRUE(shown(world, "Canvas/AchievementsBtn"));
    EXPECT_FALSE(shown(world, "Canvas/AchievementsBtn/AchievementWarningSign"));
}

// Each row is a figure just short of, at or past a threshold. A single level record is enough:
// with only level 9 of restaurant 1 stored, achievements 0 and 1 are both reached. Levels count
// across restaurants, 25 in the first, so level 4 of restaurant 2 is 25 + 4 = 29 and makes 30 the
// next one.
TEST_F(AchievementsTest, EachIsReachedAtItsFigureAndNotBefore) {
    loadContent();
    const struct {
        const char* what;
        std::function<void(AchievementsTest&)> set;
        std::vector<int> reached;
    } cases[] = {
        {"level 1 won", [](auto& t) { t.won(1, 1); }, {0}},
        {"level 9 won: level 10 is next", [](auto& t) { t.won(1, 9); }, {0, 1}},
        {"level 18 won", [](auto& t) { t.won(1, 18); }, {0, 1}},
        {"level 19 won", [](auto& t) { t.won(1, 19); }, {0, 1, 2}},
        {"overall level 28 won (restaurant 2, level 3)", [](auto& t) { t.won(2, 3); }, {0, 1, 2}},
        {"overall level 29 won (restaurant 2, level 4)", [](auto& t) { t.won(2, 4); }, {0, 1, 2, 3}},
        {"seven restaurants open", [](auto&) { Prefs::SetInt("UnlockedRestaurant", 7); }, {}},
        {"all eight open", [](auto&) { Prefs::SetInt("UnlockedRestaurant", 8); }, {10}},
        {"5999 coins", [](auto&) { Prefs::SetInt("Restaurant1_totalCoins", 5999); }, {11, 12}},
        {"6000 coins", [](auto&) { Prefs::SetInt("Restaurant1_totalCoins", 6000); }, {11, 12, 13}},
        {"other restaurants' totals do not count",
         [](auto&) {
             // 100000 is far above the figures that count for restaurant 1, such as 6000 coins, so
             // a sum over all restaurants would show up here.
             for (int r = 2; r <= 8; ++r)
                 for (const char* k : {"_totalCoins", "_totalGems", "_totalCustomers", "_totalDishes"})
                     Prefs::SetInt("Restaurant" + std::to_string(r) + k, 100000);
         },
         {}},
        {"customers, dishes, gems",
         [](auto&) {
             // Of achievements 4 to 9, only 6 and 9 stay out: 200 customers and 599 dishes do not
             // reach the last step of their groups.
             Prefs::SetInt("Restaurant1_totalCustomers", 200);
             Prefs::SetInt("Restaurant1_totalDishes", 599);
             Prefs::SetInt("Restaurant1_totalGems", 100);
         },
         {4, 5, 7, 8, 14, 15, 16}},
        {"interior above its maximum",
         [](auto&) { Prefs::SetInt("RESTAURANT_1_MAX_INTERIOR_UPGRADES", 13); },
         {}},
        {"interiors at their maximum",
         [](auto&) {
             // Interiors match their maximum exactly: 12 reaches the achievement, while 13 in the
             // case before reaches nothing.
             for (int r = 1; r <= 3; ++r)
                 Prefs::SetInt("RESTAURANT_" + std::to_string(r) + "_MAX_INTERIOR_UPGRADES", 12);
         },
         {17, 18, 19}},
        {"kitchens one short",
         [](auto&) {
             Prefs::SetInt("RESTAURANT_1_MAX_KITCHEN_UPGRADES", 5);
             Prefs::SetInt("RESTAURANT_2_MAX_KITCHEN_UPGRADES", 7);
             Prefs::SetInt("RESTAURANT_3_MAX_KITCHEN_UPGRADES", 9);
         },
         {}},
        {"kitchens at and past their maximum",
         [](auto&) {
             // Kitchens, unlike interiors, also count past their maximum: restaurant 2 fails at 7
             // and passes at 11.
             Prefs::SetInt("RESTAURANT_1_MAX_KITCHEN_UPGRADES", 6);
             Prefs::SetInt("RESTAURANT_2_MAX_KITCHEN_UPGRADES", 11);
             Prefs::SetInt("RESTAURANT_3_MAX_KITCHEN_UPGRADES", 10);
         },
         {20, 21, 22}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // States are kept in the profile too, so without this wipe an achievement reached in one
        // case would still be Reached in the next.
        Prefs::DeleteAll();
        c.set(*this);
        EXPECT_EQ(reached(), c.reached);
    }
}

TEST_F(AchievementsTest, AClaimPaysOnceInTheCommitOfItsState) {
    Prefs::SetInt("UnlockedRestaurant", 8);
    Prefs::Save();
    loadMap(world);
    frames(world, 2);
    ASSERT_TRUE(shown(world, "Canvas/AchievementsBtn/AchievementWarningSign"));
    // Taken after the map has loaded, so the differences below hold only what the claim pays.
    const int coins = GlobalFunctions::GetCoins(), gems = GlobalFunctions::GetGems(),
              xp = GlobalFunctions::GetGameXP();

    ASSERT_TRUE(tap(world, "Canvas/AchievementsBtn"));
    frames(world, 30);
    // Achievement 10 sits on the second page, so the page is turned before its claim button is
    // tapped.
    const std::string row = "Canvas/Achievements/Panel/List/Page2/Achievement_10/";
    ASSERT_TRUE(tap(world, "Canvas/Achievements/Panel/NextPage"));
    EXPECT_EQ(textAt(world.find(row), "Coins/CoinsTxt"), "1000");
    EXPECT_FALSE(shown(world, row + "btn-claim-off"));
    ASSERT_TRUE(tap(world, row + "btn-claim"));
    EXPECT_FALSE(shown(world, row + "btn-claim"));
    EXPECT_TRUE(shown(world, row + "btn-ok"));

    // What a killed game finds: the state and the payment, both or neither.
    reopen();
    EXPECT_EQ(AchievementWarning::state(10), AchievementWarning::Claimed);
    EXPECT_EQ(GlobalFunctions::GetCoins(), coins + 1000);
    EXPECT_EQ(GlobalFunctions::GetGems(), gems + 15);
    EXPECT_EQ(GlobalFunctions::GetGameXP(), xp + 100);

    // A second claim, by a stale button, pays nothing; the condition still holds but it stays claimed.
    auto* screen = world.find("Canvas/Achievements")->getComponent<Achievements>();
    // The claim button is hidden by now, so it is handed straight to the handler instead of being
    // tapped.
    screen->processClaim(world.find(row + "btn-claim"));
    EXPECT_EQ(GlobalFunctions::GetCoins(), coins + 1000);
    EXPECT_FALSE(AchievementWarning::checkForNewAchievements());
    EXPECT_EQ(AchievementWarning::state(10), AchievementWarning::Claimed);
    EXPECT_FALSE(shown(world, "Canvas/AchievementsBtn/AchievementWarningSign"));
}

TEST_F(AchievementsTest, TheScreenShowsEachStateByItsButton) {
    // The states are stored directly, with no level won, so the rows must follow the stored state.
    // The key doubles as the name of the row's node, as the lookup below relies on.
    Prefs::SetInt(AchievementWarning::key(0), AchievementWarning::Claimed);
    Prefs::SetInt(AchievementWarning::key(1), AchievementWarning::Reached);
    Prefs::SetInt("Restaurant1_totalCustomers", 40);
    Prefs::Save();
    loadMap(world);
    ASSERT_TRUE(tap(world, "Canvas/AchievementsBtn"));
    const std::string list = "Canvas/Achievements/Panel/List/Page1/";
    const struct {
        int i;
        const char* button;
    } rows[] = {{0, "btn-ok"}, {1, "btn-claim"}, {4, "btn-claim-off"}};
    // Nine checks, three buttons for each of three rows, so a second button showing beside the
    // right one fails as well.
    for (const auto& r : rows)
        for (const char* b : {"btn-ok", "btn-claim", "btn-claim-off"})
            EXPECT_EQ(shown(world, list + AchievementWarning::key(r.i) + "/" + b), std::string(b) == r.button)
                << r.i << " " << b;
    EXPECT_EQ(textAt(world.find(list + "Achievement_4"), "Progress/Value"), "40/100");
    // Achievement 1 is still unclaimed here, so it is opening the screen that turns the sign off,
    // not claiming.
    EXPECT_FALSE(shown(world, "Canvas/AchievementsBtn/AchievementWarningSign")) << "hidden when opened";
}

} // namespace

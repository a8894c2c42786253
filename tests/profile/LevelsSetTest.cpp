// The progress store: the selected restaurant and level, the records of won levels, the per-restaurant
// counters, the taps on the map's restaurants and the load of a level into the level state.
#include "ProfileFixture.h"

#include "data/GameLevelsDB.h"
#include "map/PrePlayPopup.h"
#include "platform/Services.h"
#include "platform/Text.h"
#include "profile/GlobalFunctions.h"
#include "profile/LevelsSet.h"

using engine::Prefs;

namespace {

using Progress = ProfileFixture;
using ProgressFile = ProfileFileFixture;

/// The level state at the end of a 2-star win: 340 coins, 25 experience, 3 gems, 12 customers, 15 dishes.
void endTwoStarWin() {
    // The win is written into the shared level state, which is where
    // setCurrentLevelRestaurantArray takes its numbers from.
    GS.Current_Stars = 2;
    GS.Current_Coins = 340;
    GS.Current_XP = 25;
    GS.Current_Gems = 3;
    GS.customersServed = 12;
    GS.dishesServed = 15;
}

// Levels and restaurants count from 1, so a missing key and a stored 0 both have to read as 1. An
// unplayed level gives an empty array and not one of zeros.
TEST_F(Progress, AFreshProfileIsAtLevelOneOfRestaurantOneWithNoRecord) {
    EXPECT_EQ(LevelsSet::getCurrentRestaurant(), 1);
    EXPECT_EQ(LevelsSet::getCurrentLevelRestaurant(), 1);
    EXPECT_TRUE(LevelsSet::getCurrentLevelRestaurantArray().empty());
    // Stored zeros read as 1 too.
    Prefs::SetInt("currentRestaurant", 0);
    Prefs::SetInt("currentRestaurantLevel", 0);
    EXPECT_EQ(LevelsSet::getCurrentRestaurant(), 1);
    EXPECT_EQ(LevelsSet::getCurrentLevelRestaurant(), 1);
}

TEST_F(Progress, TheRecordOfAWinIsStoredUnderTheCurrentPairAndReadBack) {
    Prefs::SetInt("currentRestaurant", 3);
    Prefs::SetInt("currentRestaurantLevel", 7);
    endTwoStarWin();
    LevelsSet::setCurrentLevelRestaurantArray();
    // The order of the record is a leading 1, then stars, coins, experience, gems, customers and
    // dishes. Other readers go by position, so a change of order would misread records already
    // saved.
    const std::vector<int> expected{1, 2, 340, 25, 3, 12, 15};
    EXPECT_EQ(Prefs::GetIntArray("Restaurant3_level_7"), expected);
    EXPECT_EQ(LevelsSet::getCurrentLevelRestaurantArray(), expected);

    // Another level of the same restaurant has no record yet.
    LevelsSet::SetCurrentRestaurantLevel(8);
    EXPECT_TRUE(LevelsSet::getCurrentLevelRestaurantArray().empty());

    // A better win replaces the record as a whole.
    LevelsSet::SetCurrentRestaurantLevel(7);
    // Only stars and coins change here; the last four numbers are taken again from the level
    // state, which still holds those of the first win.
    GS.Current_Stars = 3;
    GS.Current_Coins = 410;
    LevelsSet::setCurrentLevelRestaurantArray();
    EXPECT_EQ(LevelsSet::getCurrentLevelRestaurantArray(), (std::vector<int>{1, 3, 410, 25, 3, 12, 15}));
}

TEST_F(ProgressFile, TheLevelAndTheRecordSurviveARestartOnceTheWinScreenPays) {
    // A plain SetInt, still uncommitted. The level setter on the next line commits it too, and the
    // keys checked after the restarts depend on restaurant 2 being selected.
    Prefs::SetInt("currentRestaurant", 2);
    LevelsSet::SetCurrentRestaurantLevel(4);
    reopen();
    EXPECT_EQ(LevelsSet::getCurrentLevelRestaurant(), 4) << "setting the level commits";

    endTwoStarWin();
    LevelsSet::setCurrentLevelRestaurantArray();
    // Counts one more level won with two stars; the argument picks the counter and is not the
    // amount added.
    LevelsSet::setStarsNbrLevels(2);
    LevelsSet::setNbrCompletedLevelsPerRestaurant();
    LevelsSet::setTotalDishesServed(15);
    LevelsSet::setTotalCustomersServed(12);
    // Has to come after the record and the counters: they are expected back after the restart
    // because this payment commits them.
    GlobalFunctions::AddCoins(340); // the win screen's payment commits what came before it
    reopen();
    EXPECT_EQ(LevelsSet::getCurrentLevelRestaurantArray(), (std::vector<int>{1, 2, 340, 25, 3, 12, 15}));
    EXPECT_EQ(LevelsSet::getStarsNbrLevels(2), 1);
    EXPECT_EQ(LevelsSet::getNbrCompletedLevelsPerRestaurant(), 1);
    EXPECT_EQ(LevelsSet::getTotalDishesServed(), 15);
    EXPECT_EQ(LevelsSet::getTotalCustomersServed(), 12);
}

// The setters add to what is stored instead of replacing it: dishes go 15 + 9 = 24, and two wins
// with three stars count as 2. Zero stars have a counter of their own.
TEST_F(Progress, CountersAddUpForTheSelectedRestaurantOnly) {
    Prefs::SetInt("currentRestaurant", 3);
    LevelsSet::setStarsNbrLevels(3);
    LevelsSet::setStarsNbrLevels(3);
    LevelsSet::setStarsNbrLevels(0);
    LevelsSet::setNbrCompletedLevelsPerRestaurant();
    LevelsSet::setNbrCompletedLevelsPerRestaurant();
    LevelsSet::setTotalDishesServed(15);
    LevelsSet::setTotalDishesServed(9);
    LevelsSet::setTotalCustomersServed(12);
    EXPECT_EQ(Prefs::GetInt("Restaurant3_Stars_3"), 2);
    EXPECT_EQ(Prefs::GetInt("Restaurant3_Stars_0"), 1);
    EXPECT_EQ(Prefs::GetInt("Restaurant3_NbrLevelsCompleted"), 2);
    EXPECT_EQ(Prefs::GetInt("Restaurant3_totalDishes"), 24);
    EXPECT_EQ(Prefs::GetInt("Restaurant3_totalCustomers"), 12);
    EXPECT_EQ(LevelsSet::getStarsNbrLevels(3), 2);
    EXPECT_EQ(LevelsSet::getStarsNbrLevels(1), 0);

    // The restaurant's number is part of each key, so switching to 4 shows untouched counters
    // while those of restaurant 3 stay in the store.
    Prefs::SetInt("currentRestaurant", 4);
    EXPECT_EQ(LevelsSet::getStarsNbrLevels(3), 0);
    EXPECT_EQ(LevelsSet::getNbrCompletedLevelsPerRestaurant(), 0);
    EXPECT_EQ(LevelsSet::getTotalDishesServed(), 0);
    EXPECT_EQ(LevelsSet::getTotalCustomersServed(), 0);
}

TEST_F(Progress, TotalsNearTheIntLimitStopThereInsteadOfWrapping) {
    struct Total {
        const char* key;
        // A plain function pointer is enough because the lambdas in the table capture nothing;
        // what they add is written into each of them.
        void (*add)();
    };
    // The keys name restaurant 1 because no restaurant is selected in this test and a missing
    // selection reads as 1.
    const Total totals[] = {
        {"Restaurant1_totalCoins", [] { GlobalFunctions::setTotalCoinsPerRestaurant(74); }},
        {"Restaurant1_totalGems", [] { GlobalFunctions::setTotalGemsPerRestaurant(74); }},
        {"Restaurant1_totalDishes", [] { LevelsSet::setTotalDishesServed(74); }},
        {"Restaurant1_totalCustomers", [] { LevelsSet::setTotalCustomersServed(74); }},
        {"Restaurant1_NbrLevelsCompleted", [] { LevelsSet::setNbrCompletedLevelsPerRestaurant(); }},
        {"Restaurant1_Stars_3", [] { LevelsSet::setStarsNbrLevels(3); }},
    };
    for (const Total& t : totals) {
        // One below the top tries both kinds of step. An add of 74 would pass the limit at once,
        // while a step of one lands exactly on it and must hold there on the second call.
        Prefs::SetInt(t.key, 2147483647 - 1);
        t.add();
        t.add();
        EXPECT_EQ(Prefs::GetInt(t.key), 2147483647) << t.key;
    }
}

TEST(RestaurantNumber, IsTheFirstRunOfDigitsInTheName) {
    struct Case {
        const char* name;
        int number;
    };
    // The whole run is read, so 12 is not cut to 1, and the reading stops at its end:
    // "R3staurant7" is 3, not 37 or 7. The digits may stand anywhere in the name.
    const Case cases[] = {
        {"Restaurant3", 3}, {"Restaurant12", 12}, {"R3staurant7", 3}, {"3x7", 3}, {"Map_Res_8_Plot", 8},
    };
    for (const Case& c : cases) EXPECT_EQ(LevelsSet::restaurantNumberOf(c.name), c.number) << c.name;
}

/// A restaurant of the map with the progress component that serves it.
LevelsSet* mapRestaurant(engine::World& w, const std::string& name) {
    // The node's name matters, since the restaurant's number is read from its digits. The
    // component sits on the same node that it is given as MapRestaurant, so a tap on that node
    // reaches it.
    engine::Node* plot = w.createNode(name);
    auto* set = plot->addComponent<LevelsSet>();
    set->MapRestaurant = plot;
    return set;
}

// A tap is played here by its separate calls, in order: remember the restaurant tapped, then ask
// whether it is open. With 2 unlocked, restaurant 3 is locked, and the question itself opens the
// popup.
TEST_F(ProgressFile, TappingALockedRestaurantRemembersItShowsTheLockAndKeepsTheSelection) {
    Prefs::SetInt("UnlockedRestaurant", 2);
    Prefs::SetInt("currentRestaurant", 1);
    LevelsSet* third = mapRestaurant(world, "Restaurant3");
    EXPECT_EQ(LevelsSet::instance.get(), third) << "the component last enabled is the instance";

    third->SetTemporaryCurrentRestaurant();
    EXPECT_FALSE(third->checkIfRestaurantIsOpened());
    EXPECT_EQ(third->getTemporaryCurrentRestaurant(), 3);
    engine::Node* popup = canvas->find("UnlockRestaurant");
    ASSERT_NE(popup, nullptr) << "the unlock popup opens under the canvas";
    EXPECT_TRUE(popup->activeInHierarchy());
    // The tapped restaurant has its own key, so a tap on a locked one cannot move the player away
    // from the one selected.
    EXPECT_EQ(LevelsSet::getCurrentRestaurant(), 1);
    // Nothing else is saved between the tap and this reload, so the tapped number survives only if
    // the tap's own calls commit it.
    reopen();
    EXPECT_EQ(Prefs::GetInt("TemporaryCurrentRestaurant"), 3) << "the tapped restaurant is committed";
}

TEST_F(ProgressFile, TappingAnOpenRestaurantSelectsItAndCommits) {
    Prefs::SetInt("UnlockedRestaurant", 2);
    LevelsSet* second = mapRestaurant(world, "Restaurant2");
    second->SetTemporaryCurrentRestaurant();
    // Restaurant 2 with 2 unlocked is open: the limit includes the last one unlocked.
    EXPECT_TRUE(second->checkIfRestaurantIsOpened());
    EXPECT_EQ(canvas->find("UnlockRestaurant"), nullptr);
    // Selecting is a step of its own after the check, and it commits, as the reload below shows.
    second->SetCurrentRestaurant();
    reopen();
    EXPECT_EQ(LevelsSet::getCurrentRestaurant(), 2);
}

TEST_F(Progress, TheMapsLockedRestaurantTapOpensTheLockAndLeavesTheSelection) {
    Prefs::SetInt("UnlockedRestaurant", 2);
    Prefs::SetInt("currentRestaurant", 1);
    Prefs::SetInt("currentRestaurantLevel", 4);
    // Marks the player as no longer new; without it a tap can take the first-level path instead of
    // the one tested here.
    Prefs::SetInt("AlreadyStarted", 1);
    LevelsSet* third = mapRestaurant(world, "Restaurant3");
    // Goes through the world's tap handling and not the component's methods, so the wiring from
    // node to component is tested as well.
    ASSERT_TRUE(world.tapNode(third->node()));
    EXPECT_EQ(Prefs::GetInt("TemporaryCurrentRestaurant"), 3);
    EXPECT_NE(canvas->find("UnlockRestaurant"), nullptr);
    EXPECT_EQ(canvas->find("PrePlay"), nullptr);
    EXPECT_EQ(LevelsSet::getCurrentRestaurant(), 1);
    // The level belongs to the selection too: a refused tap must leave both the restaurant and its
    // level 4.
    EXPECT_EQ(LevelsSet::getCurrentLevelRestaurant(), 4);
}

TEST_F(Progress, AnOpenRestaurantTapSelectsItAndOpensOnePrePlayPopup) {
    Prefs::SetInt("UnlockedRestaurant", 2);
    Prefs::SetInt("AlreadyStarted", 1);
    LevelsSet* second = mapRestaurant(world, "Restaurant2");
    ASSERT_TRUE(world.tapNode(second->node()));
    EXPECT_EQ(LevelsSet::getCurrentRestaurant(), 2);
    engine::Node* popup = canvas->find("PrePlay");
    ASSERT_NE(popup, nullptr);
    // One frame lets the popup come fully to life before the second tap.
    world.step(1 / 60.f);
    world.tapNode(second->node());
    int popups = 0;
    // Counts by name among the canvas's direct children and leaves out nodes that are no longer
    // alive, so only a popup really open adds to the sum.
    for (auto& child : canvas->children()) popups += child->name == "PrePlay" && child->alive();
    EXPECT_EQ(popups, 1) << "a second tap while the popup is open opens no other";
}

// AlreadyStarted is left unset, and that is what makes the player new. The restaurant is still
// selected, but the tap switches on the InitialLoading node in place of the popup.
TEST_F(Progress, ANewPlayersFirstTapStartsTheFirstLevelInsteadOfThePopup) {
    Prefs::SetInt("UnlockedRestaurant", 1);
    LevelsSet* first = mapRestaurant(world, "Restaurant1");
    engine::Node* start = world.createNode("InitialLoading", canvas);
    // Has to be off before the tap, or the check that it is active afterwards would prove nothing.
    start->setActive(false);
    first->InitialLoading = start;
    ASSERT_TRUE(world.tapNode(first->node()));
    EXPECT_TRUE(start->activeSelf());
    EXPECT_EQ(canvas->find("PrePlay"), nullptr);
    EXPECT_EQ(LevelsSet::getCurrentRestaurant(), 1);
}

TEST_F(Progress, ThePrePlayPopupOffersOnlyALevelWhoseLevelBeforeWasWon) {
    Prefs::SetInt("currentRestaurant", 2);
    Prefs::SetInt("currentRestaurantLevel", 7); // carried over from another restaurant
    // The only record there is: level 1 is won, so 2 may be played, while 7 may not because level
    // 6 has no record. The popup therefore falls back from 7 to 2.
    Prefs::SetIntArray("Restaurant2_level_1", {1, 3, 100, 10, 1, 4, 4});
    engine::Node* popup = world.instantiate("Game/PrePlay", canvas);
    // The popup settles its level while the world runs, so the store and the title are read only
    // after one frame.
    world.step(1 / 60.f);
    // The corrected level has to reach the store, the component and the title alike; otherwise the
    // player could be shown one level and start another.
    EXPECT_EQ(LevelsSet::getCurrentLevelRestaurant(), 2);
    EXPECT_EQ(popup->getComponent<PrePlayPopup>()->CurrentRestaurantLevel, 2);
    auto* title = popup->find("Panel/LevelText")->getComponent<engine::Text>();
    EXPECT_EQ(title->text, "LEVEL 2");
}

TEST_F(Progress, PlayingWithoutALifeOpensTheRefillPopupInsteadOfTheLevel) {
    engine::Services::lives().setLives(0);
    // Unlimited lives would let the player in with a count of 0, so the test first makes sure that
    // they are off.
    ASSERT_FALSE(engine::Services::lives().hasInfiniteLives());
    engine::Node* popup = world.instantiate("Game/PrePlay", canvas);
    world.step(1 / 60.f);
    popup->getComponent<PrePlayPopup>()->PlayGame();
    EXPECT_NE(canvas->find("LifeRefillMap"), nullptr);
    // The refill popup alone is not enough: the flag shows that no level began loading behind it.
    EXPECT_FALSE(GlobalFunctions::isLoadingScene);
}

struct LevelLoad : ProfileFixture {
    void SetUp() override {
        // The override hides the base SetUp, so it has to be called here, and first, because the
        // lines below use the world and helpers of the base fixture.
        ProfileFixture::SetUp();
        loadContent();
        world.createNode("GameLevelsDB")->addComponent<GameLevelsDB>();
    }
};

// Loads one level, fills the state as if it had been played, loads another and looks for
// leftovers. The level state is shared and outlives a level, so whatever the load does not reset
// would carry into the next one.
TEST_F(LevelLoad, LoadingALevelClearsTheTalliesOfTheLevelBeforeAndCopiesItsRecord) {
    // Level 5 of restaurant 3 has been played to its end with every booster on.
    Prefs::SetInt("currentRestaurant", 3);
    Prefs::SetInt("currentRestaurantLevel", 5);
    LevelsSet::loadLevelGameplayInfo();
    // The values from here on are nonzero or true, so a field the load forgets cannot pass by
    // already holding its cleared value.
    GS.Current_Coins = 480;
    GS.Current_XP = 30;
    GS.Current_Bonus = 55;
    GS.customersServed = 14;
    GS.dishesServed = 21;
    GS.foodBurned = 2;
    GS.customersLeftUnserved = 1;
    GS.fastCookBoostActive = GS.profitBoostActive = GS.burnBoostActive = true;
    GS.customerBuyTimeActivated = GS.triggerHideCustomerBuyTime = true;
    GS.NoMoreChances = GS.rollerActive = true;
    GS.countComboDishesServed = 2;
    GS._gameState = GameSetting::isGameWin;

    // Another restaurant and level, as when a player goes back to the map, so the load cannot be
    // skipped as a repeat.
    Prefs::SetInt("currentRestaurant", 1);
    Prefs::SetInt("currentRestaurantLevel", 1);
    LevelsSet::loadLevelGameplayInfo();

    EXPECT_EQ(GS.Current_Coins, 0);
    EXPECT_EQ(GS.Current_XP, 0);
    EXPECT_EQ(GS.Current_Bonus, 0);
    EXPECT_EQ(GS.customersServed, 0);
    EXPECT_EQ(GS.dishesServed, 0);
    EXPECT_EQ(GS.foodBurned, 0);
    EXPECT_EQ(GS.customersLeftUnserved, 0);
    EXPECT_FALSE(GS.fastCookBoostActive);
    EXPECT_FALSE(GS.profitBoostActive);
    EXPECT_FALSE(GS.burnBoostActive);
    EXPECT_FALSE(GS.customerBuyTimeActivated);
    EXPECT_FALSE(GS.triggerHideCustomerBuyTime);
    EXPECT_FALSE(GS.NoMoreChances);
    EXPECT_FALSE(GS.rollerActive);
    // The combo runs out on its own and the mission popup sets the state: the load leaves both.
    EXPECT_EQ(GS.countComboDishesServed, 2);
    EXPECT_EQ(GS._gameState, GameSetting::isGameWin);
}

TEST_F(LevelLoad, EveryFieldOfTheRecordReachesTheLevelState) {
    struct Pair {
        int r, l;
    };
    // The loads follow one another with no reset between them, so a value or list entry left over
    // from the pair before would show up as a difference.
    for (Pair p : {Pair{1, 1}, Pair{3, 5}, Pair{8, 25}, Pair{5, 13}}) {
        SCOPED_TRACE("restaurant " + std::to_string(p.r) + " level " + std::to_string(p.l));
        Prefs::SetInt("currentRestaurant", p.r);
        Prefs::SetInt("currentRestaurantLevel", p.l);
        LevelsSet::loadLevelGameplayInfo();
        // Restaurants and levels count from 1 and the arrays from 0: restaurant 3, level 5 is
        // levels()[2].levelDB[4].
        const LevelDB& rec = Content::levels()[p.r - 1].levelDB[p.l - 1];
        EXPECT_EQ(GS.currentRestaurant, p.r);
        EXPECT_EQ(GS.currentLevel, p.l);
        EXPECT_EQ(GS.CUS_NUM, rec.customerNbr);
        // Gems start at the record's amount, unlike coins and experience, which a load sets to 0.
        EXPECT_EQ(GS.Current_Gems, rec.gems);
        EXPECT_EQ(GS.TIME_LEVEL, rec.levelTime);
        EXPECT_EQ(GS.TIME_CUS, rec.customerWaitingTime);
        EXPECT_EQ(GS.STAR1, rec.star1);
        EXPECT_EQ(GS.STAR2, rec.star2);
        EXPECT_EQ(GS.STAR3, rec.star3);
        EXPECT_EQ(GS.levelType, rec.levelType);
        EXPECT_EQ(GS.maxFoodId, rec.maxFoodId);
        EXPECT_EQ(GS.maxDishesPerCustomer, rec.maxDishesPerCustomer);
        // ASSERT, because the loop indexes both lists by the record's size and would read past the
        // end of a shorter one. Equal sizes also show that the list was replaced and not added to.
        ASSERT_EQ(GS.excludedFood.size(), rec.ExcludedFood.size());
        for (size_t i = 0; i < rec.ExcludedFood.size(); ++i) {
            EXPECT_EQ(GS.excludedFood[i].DishName, rec.ExcludedFood[i].DishName);
            EXPECT_EQ(GS.excludedFood[i].removeAllLevels, rec.ExcludedFood[i].removeAllLevels);
            EXPECT_EQ(GS.excludedFood[i].maxLevelNumber, rec.ExcludedFood[i].maxLevelNumber);
            EXPECT_EQ(GS.excludedFood[i].maxFoodStageNumber, rec.ExcludedFood[i].maxFoodStageNumber);
        }
    }
}

// The fixture has already added the first GameLevelsDB, so the two created here are newcomers: one
// arrives while an instance is held and one after it is gone.
TEST_F(LevelLoad, TheLevelDatabaseKeepsItsFirstLiveInstance) {
    GameLevelsDB* first = GameLevelsDB::instance();
    ASSERT_NE(first, nullptr);
    engine::Node* second = world.createNode("GameLevelsDB2");
    second->addComponent<GameLevelsDB>();
    // The whole node goes, not just the component, so a GameLevelsDB should not be put on a node
    // that carries anything else worth keeping.
    EXPECT_FALSE(second->alive()) << "a newcomer destroys its own object while one is held";
    EXPECT_EQ(GameLevelsDB::instance(), first);
    // Destroying the holder has to release the instance; if it stayed held, the third component
    // would destroy its own node as the second did.
    first->node()->destroy();
    engine::Node* third = world.createNode("GameLevelsDB3");
    auto* db = third->addComponent<GameLevelsDB>();
    EXPECT_EQ(GameLevelsDB::instance(), db) << "with none held the newcomer becomes the instance";
}

} // namespace

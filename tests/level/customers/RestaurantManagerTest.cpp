// The level controller: releasing customers onto free tables, the end-of-level decision, the combo
// window and the pause.
#include "level/LevelFixture.h"

#include "level/customers/CoinsEffect.h"
#include "level/customers/OrderPlace.h"
#include "level/kitchen/TutorialController.h"
#include "platform/Image.h"
#include "platform/Text.h"
#include "scenes/SceneKit.h"

#include <cmath>
#include <set>

namespace {

// Plays levels frame by frame and checks what the level controller makes of them: when customers
// are let in, how a level ends, how the combo window runs down and what a pause stops. The
// fixtures build on LevelFixture; their helpers drive the level, and the tests read the outcome
// from the manager, the shared GS state and the nodes on the canvas. A test that plays several
// levels calls freshWorld before each further one. A second is 60 frames, and times are compared
// within 1.5/60, a frame and a half.
struct Release : LevelFixture {
    struct Seen {
        double at;
        std::string customersLeft; ///< what the top bar shows right after the release
    };
    // Nodes already noted by noteNewCustomers. playAndWatch empties the list before a new level,
    // so that its customers all count as new.
    std::vector<engine::Handle<engine::Node>> known;

    /// Customers that appeared since the last call, noted with the time and the top bar's count.
    void noteNewCustomers(std::vector<Seen>& out) {
        // A customer is recognised by its node, so it is noted once, in the frame it is first
        // seen, while the top bar still shows the count of that very release.
        for (PlayerController* pc : customers()) {
            bool isNew = true;
            for (auto& h : known)
                if (h.get() == pc->node()) isNew = false;
            if (!isNew) continue;
            known.emplace_back(pc->node());
            auto* text =
                world->find("Canvas/GameTopBar/LevelProgress/TxtCUS_NUM")->getComponent<engine::Text>();
            out.push_back({now(), text->text});
        }
    }
    /// Stands in for serving: a seated customer is gone at once and its table is free again.
    void serveSeatedCustomers() {
        for (PlayerController* pc : customers())
            if (pc->isOrder) {
                // The table's flag is cleared by hand so that the next release finds a free table;
                // otherwise the four tables would fill up and hold back the fifth customer.
                // orderPlaceId is read before the node is destroyed.
                manager()
                    .OrderPlace[static_cast<size_t>(pc->orderPlaceId)]
                    ->getComponent<OrderPlace>()
                    ->customerInPlace = false;
                pc->node()->destroy();
            }
    }
    // Returns the releases in order of time. Within a frame new customers are noted before seated
    // ones are removed; the other way round, one could vanish unseen.
    std::vector<Seen> playAndWatch(const LevelDB& rec, int restaurant, double seconds) {
        known.clear();
        play(rec, restaurant);
        std::vector<Seen> seen;
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
            frame();
            noteNewCustomers(seen);
            serveSeatedCustomers();
        }
        return seen;
    }
};

TEST_F(Release, ACustomerCountLevelReleasesExactlyItsCustomersAtWholeSecondIntervalsAndCountsThemDown) {
    const struct {
        int restaurant;
        int low, high; ///< whole seconds between releases, both included
    } cases[] = {{1, 6, 9}, {2, 4, 7}, {6, 4, 7}};
    for (const auto& c : cases) {
        SCOPED_TRACE("restaurant " + std::to_string(c.restaurant));
        // Gathered over all six seeds: 6 levels with 4 gaps each give 24 draws per restaurant, so
        // that both the shortest and the longest gap turn up.
        std::set<int> gaps;
        for (uint64_t seed = 1; seed <= 6; ++seed) {
            freshWorld(seed);
            std::vector<Seen> seen = playAndWatch(record(5), c.restaurant, 80);

            // With gaps of at most 9 seconds, five releases span no more than 36 seconds, so
            // within 80 seconds a sixth one would show up here.
            ASSERT_EQ(seen.size(), 5u) << "seed " << seed;
            EXPECT_EQ(manager().CountCus, 5);
            // The bar counts the customers still to come: of five, it reads 4 after the first
            // release and 0 after the last.
            for (size_t i = 0; i < seen.size(); ++i)
                EXPECT_EQ(seen[i].customersLeft, std::to_string(4 - i));
            for (size_t i = 1; i < seen.size(); ++i) {
                double gap = seen[i].at - seen[i - 1].at;
                // The gap is compared with its nearest whole second: 6.02 passes as 6, while 6.4
                // fails.
                int whole = static_cast<int>(std::lround(gap));
                EXPECT_NEAR(gap, whole, 1.5 / 60) << "releases come on whole seconds";
                EXPECT_GE(whole, c.low);
                EXPECT_LE(whole, c.high);
                gaps.insert(whole);
            }
        }
        EXPECT_TRUE(gaps.count(c.low) && gaps.count(c.high)) << "both ends of the range are drawn";
    }
}

TEST_F(Release, ATimedLevelReleasesAtItsFixedIntervalBeyondItsCustomerCount) {
    const struct {
        int restaurant;
        int gap;
    } cases[] = {{1, 10}, {3, 8}};
    for (const auto& c : cases) {
        SCOPED_TRACE("restaurant " + std::to_string(c.restaurant));
        freshWorld(3);
        // The record asks for 2 customers and 200 seconds, so six arrivals prove that the count
        // does not cap a timed level. Five gaps of 10 seconds and one second for the first arrival
        // make 51 seconds; restaurant 3 gets 5 * 8 + 1 = 41.
        std::vector<Seen> seen = playAndWatch(record(2, 200, 2), c.restaurant, 5 * c.gap + 1);
        ASSERT_EQ(seen.size(), 6u) << "one at the start and one every " << c.gap << " seconds";
        for (size_t i = 1; i < seen.size(); ++i)
            EXPECT_NEAR(seen[i].at - seen[i - 1].at, c.gap, 1.5 / 60);
    }
}

TEST_F(Release, NothingIsReleasedWhileTheMissionPopupIsUp) {
    // Unlike play, open leaves the level waiting behind its mission popup until StartLevel is
    // tapped. Twenty seconds are longer than any release interval used here.
    open(record(5));
    run(20);
    EXPECT_TRUE(customers().empty());
    EXPECT_EQ(manager().CountCus, 0);
    ASSERT_TRUE(tap("Canvas/MissionPopup/Panel/StartLevel"));
    EXPECT_TRUE(runUntil([&] { return customers().size() == 1; }, 1 + 1.5 / 60))
        << "the next try is a second later";
}

TEST_F(Release, ARunningTutorialLetsInOneCustomerAtATime) {
    open(record(5));
    // Set between opening and starting the level, so that the very first release already happens
    // under the tutorial.
    TutorialController::instance->isTutorial = true;
    ASSERT_TRUE(tap("Canvas/MissionPopup/Panel/StartLevel"));
    ASSERT_TRUE(runUntil([&] { return manager().CountCus == 1; }, 2));
    EXPECT_TRUE(RestaurantManager::firstCusHasMoved);
    // Ten seconds exceed the longest ordinary gap of restaurant 1, which is 9, so it is not the
    // interval that keeps the second customer out.
    run(10);
    EXPECT_EQ(manager().CountCus, 1) << "the tutorial holds the next one";

    // This flag is the gate: the first release left it set, and clearing it lets the next customer
    // in at the following try.
    RestaurantManager::firstCusHasMoved = false;
    double letGo = now();
    ASSERT_TRUE(runUntil([&] { return manager().CountCus == 2; }, 2));
    EXPECT_LE(now() - letGo, 1 + 1.5 / 60);
}

/// A level with more customers than tables, all four tables taken and nobody leaving.
struct FullHouse : LevelFixture {
    // Ends with four customers in the level and the one at table 4 seated; tables count from 0, so
    // that is customerAt(3). Six of the ten customers are still to come, so what holds them back
    // is the lack of a free table.
    void fillEveryTable() {
        play(record(10));
        ASSERT_TRUE(runUntil([&] { return manager().CountCus == 4; }, 60));
        ASSERT_TRUE(
            runUntil([&] { return customers().size() == 4 && customerAt(3) && customerAt(3)->isOrder; }, 30));
    }
    /// Runs frames checking that no table ever holds two waiting customers; stops when pred holds.
    template <class Pred> bool runKeepingOnePerTable(Pred pred, double seconds) {
        // True as soon as pred holds, false when the time is up. A pred that never holds therefore
        // just watches the tables for the whole time, and its callers expect false.
        return runUntil(
            [&] {
                std::multiset<int> tables;
                // A customer walking out still exists after giving up its table, so it is left
                // out. Counting it would report two at one table as soon as a newcomer takes the
                // place.
                for (PlayerController* pc : customers())
                    if (!pc->alreadyTriggeredCustomerLeave) tables.insert(pc->orderPlaceId);
                EXPECT_LE(tables.size(), 4u);
                for (int t : tables)
                    EXPECT_EQ(tables.count(t), 1u) << "table " << t + 1 << " holds two customers";
                return pred();
            },
            seconds);
    }
    // Adds 1 for each customer that has not begun to leave, so 4 means a full house again even
    // while the fifth is still walking out.
    int countNotLeaving() const {
        int n = 0;
        for (PlayerController* pc : customers())
            n += !pc->alreadyTriggeredCustomerLeave;
        return n;
    }
};

TEST_F(FullHouse, ReleasesPauseAndResumeWithinASecondOfACustomerLeavingUnserved) {
    fillEveryTable();
    EXPECT_FALSE(runKeepingOnePerTable([] { return false; }, 30));
    EXPECT_EQ(manager().CountCus, 4) << "no customer without a free table";
    EXPECT_EQ(customers().size(), 4u);

    // _timeLeft grows as patience is used up, so a huge value means that none remains.
    customerAt(1)->_timeLeft = 1e6; // its patience runs out this frame
    frame();
    ASSERT_TRUE(customerAt(1) == nullptr) << "the customer at table 2 leaves";
    double freed = now();
    ASSERT_TRUE(runKeepingOnePerTable([&] { return countNotLeaving() == 4; }, 2));
    EXPECT_LE(now() - freed, 1 + 1.5 / 60);
    // CountCus counts releases and does not drop when somebody leaves: four at first, and the
    // newcomer makes five.
    EXPECT_EQ(manager().CountCus, 5);
    ASSERT_NE(customerAt(1), nullptr) << "the newcomer takes the freed table";
}

TEST_F(FullHouse, ATableWithCoinsOnItStaysTakenUntilTheCoinsAreCollected) {
    fillEveryTable();
    // The customer of table 3 has paid and walked out; the coins lie on the table.
    customerAt(2)->node()->destroy();
    // Table 3 has index 2. Unlike serveSeatedCustomers, this test does not clear customerInPlace
    // itself; freeing the table is left to the tap on the pile.
    engine::Node* pile = world->find("Canvas/Tables/OrderPlace3/Coins");
    pile->getComponent<CoinsEffect>()->coinValue = 12;
    pile->setActive(true);
    // Comes after setActive, so that a collection scheduled on activation is cancelled too.
    pile->getComponent<CoinsEffect>()->cancelInvokes(); // left lying: no collection by itself
    EXPECT_FALSE(runKeepingOnePerTable([] { return false; }, 10));
    EXPECT_EQ(manager().CountCus, 4);

    ASSERT_TRUE(tap("Canvas/Tables/OrderPlace3/Coins"));
    double freed = now();
    EXPECT_EQ(GS.Current_Coins, 12);
    EXPECT_FALSE(pile->activeInHierarchy());
    ASSERT_TRUE(runKeepingOnePerTable([&] { return countNotLeaving() == 4; }, 2));
    EXPECT_LE(now() - freed, 1 + 1.5 / 60);
    ASSERT_NE(customerAt(2), nullptr);
}

struct EndOfLevel : LevelFixture {
    /// These levels are decided at their first loss: the extra-time offer counts as already refused
    /// (the offer has its own tests with the level's end).
    void play(const LevelDB& rec) {
        // This play hides the fixture's, so the plain calls in these tests and in
        // seatTheOnlyCustomer get the refusal too. Without it a loss would stop at the offer, in
        // state isPause instead of isGameover.
        LevelFixture::play(rec);
        GS.NoMoreChances = true;
    }
    /// The level's only customer sits down; its patience is short so that it leaves soon.
    PlayerController* seatTheOnlyCustomer(const LevelDB& rec) {
        // The wait uses EXPECT because ASSERT works only in functions returning void. After a
        // timeout the result can be null, so the caller checks it.
        play(rec);
        EXPECT_TRUE(runUntil([&] { return customerAt(0) && customerAt(0)->isOrder; }, 30));
        return customerAt(0);
    }
    // To be called right after the decision: it expects the PreWin banner first, then runs 1.6
    // seconds itself to see the win screen take over. Time has moved on when it returns.
    void expectWin() {
        EXPECT_EQ(GS._gameState, GameSetting::isGameWin);
        EXPECT_TRUE(shown("Canvas/PreWin"));
        EXPECT_TRUE(customers().empty()) << "the customers go when the level is decided";
        run(1.6);
        EXPECT_FALSE(world->find("Canvas/PreWin"));
        EXPECT_TRUE(shown("Canvas/GameWin"));
        EXPECT_FALSE(shown("Canvas/GameLose"));
    }
    // Has the same timing as expectWin. The lose types passed in are 1 for the last customer gone
    // with too few coins, 2 for the clock run out and 3 for burned food.
    void expectFinalLoss(int loseType) {
        EXPECT_EQ(GS._gameState, GameSetting::isGameover);
        EXPECT_EQ(GS.gameLoseType, loseType);
        EXPECT_TRUE(shown("Canvas/PreLose"));
        EXPECT_TRUE(customers().empty());
        run(1.6);
        EXPECT_FALSE(world->find("Canvas/PreLose"));
        EXPECT_TRUE(shown("Canvas/GameLose"));
        EXPECT_FALSE(shown("Canvas/GameWin"));
    }
};

TEST_F(EndOfLevel, WhenTheLastCustomerHasLeftTheCoinsIncludingThoseOnTheTablesDecide) {
    const struct {
        const char* name;
        int coins; ///< collected before the end
        int pile;  ///< left on a table, uncollected
        bool wins;
    } cases[] = {
        {"one coin short", 19, 0, false},
        {"exactly the first star", 20, 0, true},
        {"the first star only with the pile on the table", 5, 15, true},
        {"one short even with the pile", 4, 15, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        freshWorld(5);
        LevelDB rec = record(1);
        rec.customerWaitingTime = 2;
        rec.LevelNumber = 11; // from level 11 on, customers of restaurant 1 run out of patience
        PlayerController* only = seatTheOnlyCustomer(rec);
        ASSERT_NE(only, nullptr);
        // The first star needs 20 coins. 5 + 15 reach it and 4 + 15 = 19 do not, so the pile has
        // to be added before the coins are compared.
        GS.Current_Coins = c.coins;
        engine::Node* pile = world->find("Canvas/Tables/OrderPlace4/Coins");
        if (c.pile) {
            pile->getComponent<CoinsEffect>()->coinValue = c.pile;
            // Index of table 4, counted from 0. The customer sits at table 1, so the two do not
            // meet.
            pile->getComponent<CoinsEffect>()->id = 3;
            pile->setActive(true);
        }
        // A side order, when it drew one, keeps it at the table for its 7 seconds.
        ASSERT_TRUE(runUntil([&] { return GS._gameState != GameSetting::isPlaying; }, 12))
            << "the customer leaves angry";
        EXPECT_EQ(manager().CustomersLeftTableNbr, 1);
        EXPECT_EQ(GS.Current_Coins, c.coins + c.pile);
        EXPECT_FALSE(pile->activeInHierarchy()) << "the pile is collected by the decision";
        if (c.wins)
            expectWin();
        else
            expectFinalLoss(1);
    }
}

TEST_F(EndOfLevel, ATimedNoBurningLevelIsDecidedByTheClockOrByTheFirstBurn) {
    const struct {
        const char* name;
        int coins;
        double burnAt; ///< seconds into the level a dish burns; 0: nothing burns
        bool wins;
        int loseType;
    } cases[] = {
        {"time out with enough coins", 20, 0, true, 0},
        {"time out one coin short", 19, 0, false, 2},
        {"a burn before the end", 40, 2, false, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        freshWorld(9);
        play(record(14, 5, 3));
        GS.Current_Coins = c.coins;
        if (c.burnAt > 0) {
            // The burn is reported by hand, first the counter and then the check, which decides at
            // once. After 2 of 5 seconds the clock stands at 3, and 40 coins, twice the first
            // star, do not save the level.
            run(c.burnAt);
            ++GS.foodBurned;
            manager().checkGameWinGameLose();
            EXPECT_EQ(GS.currentTimeLevel, 5 - static_cast<int>(c.burnAt))
                << "the level ends before its time";
        } else {
            // The two waits bracket the end: undecided after 4.9 seconds, decided by 5.1.
            EXPECT_FALSE(runUntil([&] { return GS._gameState != GameSetting::isPlaying; }, 4.9));
            EXPECT_TRUE(runUntil([&] { return GS._gameState != GameSetting::isPlaying; }, 0.2));
            EXPECT_EQ(GS.currentTimeLevel, 0);
        }
        if (c.wins)
            expectWin();
        else
            expectFinalLoss(c.loseType);
        // Longer than the whole level of 5 seconds, so a clock that kept running would reach its
        // end and have its chance to change the result.
        run(6);
        EXPECT_EQ(GS._gameState, c.wins ? GameSetting::isGameWin : GameSetting::isGameover) << "the decision stands";
    }
}

TEST_F(EndOfLevel, OnceTheEndingHasBegunNoLaterCheckStartsAnother) {
    // A won level: a burn reported in the same check or afterwards shows no lose screen.
    play(record(14, 5, 3));
    GS.Current_Coins = 25;
    // Only the counter goes up, without a check, so the burn and the end of the clock are judged
    // together. With 25 coins the win goes first.
    ++GS.foodBurned;
    ASSERT_TRUE(runUntil([&] { return GS._gameState != GameSetting::isPlaying; }, 6));
    EXPECT_EQ(GS._gameState, GameSetting::isGameWin);
    manager().checkGameWinGameLose();
    EXPECT_EQ(GS.gameLoseType, 0);
    EXPECT_FALSE(world->find("Canvas/PreLose"));
    expectWin();

    // A level lost for good: reaching the coins and the end of the clock later does not make it won.
    freshWorld(9);
    play(record(14, 5, 3));
    ++GS.foodBurned;
    manager().checkGameWinGameLose();
    ASSERT_EQ(GS._gameState, GameSetting::isGameover);
    // Enough coins and no time left is the state that wins a timed level, yet this one stays lost
    // and keeps 3 as its cause.
    GS.Current_Coins = 100;
    GS.currentTimeLevel = 0;
    manager().checkGameWinGameLose();
    EXPECT_FALSE(world->find("Canvas/PreWin"));
    expectFinalLoss(3);
}

TEST_F(EndOfLevel, NoCustomerComesInBehindTheEndBanner) {
    // Restaurant 1 releases a customer on a timed level every 10 seconds, the first one a second
    // after the start: a 10-second level ends just before the next release is due.
    for (int coins : {25, 5}) {
        SCOPED_TRACE(coins >= 20 ? "won" : "lost");
        freshWorld(2);
        play(record(14, 10, 2));
        GS.Current_Coins = coins;
        ASSERT_TRUE(runUntil([&] { return GS._gameState != GameSetting::isPlaying; }, 11));
        int released = manager().CountCus;
        // Releases would fall at seconds 1 and 11 and the level ends at 10. Three more seconds
        // lead to 13, so a release that was still pending would show.
        run(3);
        EXPECT_EQ(manager().CountCus, released);
        EXPECT_TRUE(customers().empty());
    }
}

struct Combo : LevelFixture {
    engine::Image* timerFull = nullptr;
    engine::Image* loadingBar = nullptr;
    engine::Text* count = nullptr;

    // Opens the level without starting it, so no customers come in, and hangs a combo meter under
    // the top bar. The manager is pointed to it through ComboTimerContainer.
    void SetUp() override {
        LevelFixture::SetUp();
        open(record(5));
        engine::Node* c = kit::node(world->find("Canvas/GameTopBar"), "ComboTimerContainer");
        timerFull = kit::image(c, "timerFull", "UI/BarFill", {}, {100, 10});
        loadingBar = kit::image(c, "ComboLoadingBar", "UI/BarFill", {}, {100, 10});
        count = kit::text(c, "ComboCount", "", {}, {50, 30}, 20);
        manager().ComboTimerContainer = c;
    }
    // Sets the state and the display as they stand in the middle of a combo. A full window is 5
    // seconds, so 3 seconds fill 0.6 of the bar. The loading bar starts at one half so that a
    // reset to 0 can be seen.
    void showCombo(float seconds, int dishes) {
        GS.countComboTimer = seconds;
        GS.countComboDishesServed = dishes;
        timerFull->fillAmount = seconds / 5;
        loadingBar->fillAmount = 0.5f;
        count->text = std::to_string(dishes);
    }
    void expectDisplayReset() const {
        EXPECT_EQ(count->text, RestaurantManager::idleComboCaption()) << "the meter at rest names itself";
        EXPECT_FLOAT_EQ(loadingBar->fillAmount, 0);
        EXPECT_FLOAT_EQ(timerFull->fillAmount, 0);
    }
};

TEST_F(Combo, TheWindowRunsDownInGameTimeAndStandsStillWhileTimeIsFrozen) {
    showCombo(5, 2);
    run(2);
    EXPECT_NEAR(GS.countComboTimer, 3, 1.5 / 60);
    EXPECT_NEAR(timerFull->fillAmount, 0.6f, 0.01f);
    EXPECT_EQ(GS.countComboDishesServed, 2);

    // Frames go on at time scale 0 but game time does not, so ten seconds must change nothing.
    world->setTimeScale(0);
    run(10);
    EXPECT_NEAR(GS.countComboTimer, 3, 1.5 / 60);
    EXPECT_NEAR(timerFull->fillAmount, 0.6f, 0.01f);

    world->setTimeScale(1);
    // About 3 seconds are left: 2.9 of them leave 0.1, and the next 0.2 go past the end, where the
    // timer must stop at exactly 0 and not turn negative.
    run(2.9);
    EXPECT_GT(GS.countComboTimer, 0);
    EXPECT_EQ(GS.countComboDishesServed, 2);
    run(0.2);
    EXPECT_EQ(GS.countComboTimer, 0);
    EXPECT_EQ(GS.countComboDishesServed, 0) << "the dishes of an expired window count no more";
    expectDisplayReset();
}

TEST_F(Combo, AFullComboOrAnExpiredOneIsClearedAtTheNextFrame) {
    const struct {
        const char* name;
        float timer;
        int dishes;
        int dishesAfter;
        bool reset;
    } cases[] = {
        {"six dishes end the window early", 4, 6, 0, true},
        {"three dishes left in an expired window", 0, 3, 0, true},
        {"two dishes left in an expired window wait for the next", 0, 2, 2, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Six dishes clear the combo although 4 seconds remain, and three are cleared because the
        // time is gone. Two in an expired window keep both their count and the number on display.
        showCombo(c.timer, c.dishes);
        frame();
        EXPECT_EQ(GS.countComboTimer, 0);
        EXPECT_EQ(GS.countComboDishesServed, c.dishesAfter);
        if (c.reset)
            expectDisplayReset();
        else
            EXPECT_EQ(count->text, std::to_string(c.dishes));
    }
}

struct Pause : LevelFixture {};

TEST_F(Pause, ThePauseButtonFreezesTheLevelBehindThePausePopup) {
    play(record(5), 2); // the first levels of restaurant 1 have no pause button
    ASSERT_TRUE(runUntil([&] { return customerAt(0) && customerAt(0)->isOrder; }, 30));
    PlayerController* waiting = customerAt(0);
    EXPECT_FALSE(shown("Canvas/PopupPause"));

    ASSERT_TRUE(tap("Canvas/GameTopBar/PauseBtn"));
    EXPECT_EQ(GS._gameState, GameSetting::isPause);
    EXPECT_EQ(world->time().timeScale, 0);
    EXPECT_TRUE(shown("Canvas/PopupPause"));

    // _timeLeft holds the patience used so far and must stay exactly equal. The 30 seconds also
    // exceed restaurant 2's longest gap of 7, so a release that ignored the pause would be
    // counted.
    float patienceUsed = waiting->_timeLeft;
    run(30);
    EXPECT_EQ(waiting->_timeLeft, patienceUsed);
    EXPECT_EQ(manager().CountCus, 1) << "no release while paused";

    ASSERT_TRUE(tap("Canvas/PopupPause/Panel/ContinueGame"));
    EXPECT_EQ(GS._gameState, GameSetting::isPlaying);
    EXPECT_EQ(world->time().timeScale, 1);
    EXPECT_FALSE(shown("Canvas/PopupPause"));
    // One second of play uses patience again, which shows that the pause held the customer's clock
    // and did not end it.
    run(1);
    EXPECT_GT(waiting->_timeLeft, patienceUsed);
}

} // namespace

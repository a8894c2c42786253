// The extra-time offer of a lost level: it undoes the cause of the loss for 20 gems or a video and the
// level plays on; refusing it, or closing it, makes the loss final.
#include "level/end/EndScreenFixture.h"

#include "level/customers/CountTimeOrder.h"
#include "level/end/CustomerBuyTime.h"
#include "level/kitchen/CookingTimer.h"
#include "level/kitchen/GameTopBar.h"
#include "level/kitchen/TappableCookedItem.h"

#include <algorithm>
#include <functional>

namespace {

// Plays levels into a loss and checks both answers to the extra-time offer that follows. The loss
// pauses the game with the offer on screen; a tap on its panel then either undoes the cause and
// resumes play, or makes the loss final. The order is therefore play, lose, answer. Tests and
// level share the GS state, the manager and the top bar, while gems are written straight into the
// preferences. The last test calls the goal text by itself, without losing a level.
const std::string kOffer = "Canvas/CusBuyTime";
// Has to stay below kOffer, as constants in one file are initialised in order. The closing slash
// lets tests append a child's name directly.
const std::string kPanel = kOffer + "/Panel/";

struct CustomerBuyTimeTest : EndScreenFixture {
    /// A level of restaurant 1 past its first levels (their customers never run out of patience).
    static LevelDB level(int customers, int levelTime, int levelType, int levelNumber = 12) {
        LevelDB rec = record(customers, levelTime, levelType);
        rec.LevelNumber = levelNumber;
        return rec;
    }
    bool offered() const { return shown(kOffer); }
    // True once the state leaves isPlaying for whatever reason, a win included, so the tests look
    // at the offer afterwards.
    bool lost(double seconds) {
        return runUntil([] { return GS._gameState != GameSetting::isPlaying; }, seconds);
    }
    static GameTopBar& bar() { return *GameTopBar::instance; }
    static void setGems(int gems) { engine::Prefs::SetInt("GlobalGems", gems); }
    /// Takes the offer with gems, which must succeed.
    void buy() {
        // Exactly the price, whatever was there before, so a purchase leaves no gems.
        setGems(20);
        ASSERT_TRUE(tap(kPanel + "BuyTime"));
        ASSERT_FALSE(offered());
    }
    int seatedCustomers() const {
        int n = 0;
        // Both flags are needed: isOrder tells that the customer has sat down, customerLeftTable
        // that it has gone again.
        for (PlayerController* pc : customers()) n += pc->isOrder && !pc->customerLeftTable;
        return n;
    }
    /// Food put on the grill's next free pan by the chef; the pan is returned once its food shows.
    TappableCookedItem* cookOnGrill() {
        // The food already cooking is noted before the tap; what is active afterwards and not in
        // this list is the new one. If nothing shows within 5 seconds the result is null, which
        // the caller has to check.
        std::vector<TappableCookedItem*> before = cooking();
        EXPECT_TRUE(tap("Canvas/KitchenFront/BurgerGrill"));
        TappableCookedItem* put = nullptr;
        runUntil(
            [&] {
                for (TappableCookedItem* f : cooking())
                    if (std::find(before.begin(), before.end(), f) == before.end()) put = f;
                return put != nullptr;
            },
            5);
        return put;
    }
    std::vector<TappableCookedItem*> cooking() const {
        std::vector<TappableCookedItem*> out;
        for (TappableCookedItem* f : world->findObjectsOfType<TappableCookedItem>())
            if (f->node()->activeInHierarchy()) out.push_back(f);
        return out;
    }
    static CookingTimer* clockOf(TappableCookedItem* food) {
        // Food without a child named Clock gives null, so callers check before using the timer.
        engine::Node* c = food->node()->childByName("Clock");
        return c ? c->getComponent<CookingTimer>() : nullptr;
    }
};

TEST_F(CustomerBuyTimeTest, EachCauseOfLossIsUndoneAndTheLevelPlaysOn) {
    struct Case {
        const char* name;
        LevelDB rec;
        std::function<void()> prepare; ///< before the level starts
        std::function<void()> lose;    ///< plays the level into its loss
        int loseType;
        const char* offerText;
        std::function<void()> undone; ///< after the offer was bought
    };
    // Shared by the lambdas below through references: lose fills them in, and undone reads them
    // after the purchase. pans and waiting are cleared for each case, since they point into the
    // world of the case before.
    std::vector<TappableCookedItem*> pans;
    PlayerController* waiting = nullptr;
    int released = 0;

    // One customer with 2 seconds of patience, at the lowest level number where patience runs out,
    // so this level is lost without further help.
    LevelDB runaways = level(1, 0, 1, 11);
    runaways.customerWaitingTime = 2;

    auto runawayWhileAnotherWaits = [&] {
        ASSERT_TRUE(runUntil([&] { return seatedCustomers() == 2; }, 30));
        // The customer at table 1 runs away, or the first in the list if nobody is there. The
        // other seated one is kept in waiting.
        PlayerController* first = customerAt(0) ? customerAt(0) : customers().front();
        for (PlayerController* pc : customers())
            if (pc != first && pc->isOrder) waiting = pc;
        ASSERT_NE(waiting, nullptr);
        // _timeLeft counts patience used, so the full allowance TIME_CUS means none is left. The
        // 400 given to the other customer make the later refill to almost 0 visible.
        first->_timeLeft = static_cast<float>(GS.TIME_CUS); // its patience runs out now
        waiting->_timeLeft = 400; // and this one's is well down
        ASSERT_TRUE(lost(10));
    };
    auto patienceRefilled = [&] {
        EXPECT_LT(waiting->_timeLeft, 0.1f);
        EXPECT_TRUE(waiting->_OrderBanner->childByName("StarParticles")) << "its banner sparkles";
        // The bar follows the refilled patience at the next frame, so it is read only after one.
        frame();
        EXPECT_NEAR(waiting->orderTimer()->fill(), 1, 0.01f) << "the bar is full again";
        EXPECT_EQ(GS.customersLeftUnserved, 0);
        run(3);
        EXPECT_EQ(GS._gameState, GameSetting::isPlaying) << "the runaway no longer counts";
    };

    const Case cases[] = {
        {"customers exhausted: two more come", runaways, [] {},
         [&] { ASSERT_TRUE(lost(15)); }, 1, "2 more customers are on their way!",
         [&] {
             // The goal grows from 1 to 1 + 2 = 3. One customer had come before and one comes with
             // the purchase, so the top bar shows 3 - 2 = 1 still to come.
             EXPECT_EQ(GS.CUS_NUM, 3);
             EXPECT_EQ(manager().CountCus, 2) << "the first of them is released at once";
             EXPECT_EQ(bar().countCustomer, 1);
             EXPECT_TRUE(runUntil([&] { return manager().CountCus == 3; }, 10));
             EXPECT_EQ(bar().countCustomer, 0);
         }},
        {"time over: thirty more seconds", level(14, 5, 2), [] {},
         [&] {
             ASSERT_TRUE(lost(6));
             released = manager().CountCus;
         },
         2, "30 more seconds on the clock!",
         [&] {
             EXPECT_EQ(GS.currentTimeLevel, 30);
             EXPECT_FLOAT_EQ(bar().imgTimeProccess->fillAmount, 1);
             EXPECT_EQ(manager().CountCus, released + 1) << "a customer comes at once";
             // One customer came with the purchase and the next is due 10 seconds later, which
             // makes released + 2. A chain from before the loss running on beside the new one
             // would bring more.
             run(10.5);
             EXPECT_EQ(GS.currentTimeLevel, 20) << "the countdown runs again";
             EXPECT_EQ(manager().CountCus, released + 2) << "one chain of releases, every 10 seconds";
         }},
        {"burned food forgiven on a customer-count level", level(5, 0, 3),
         [] {
             engine::Prefs::SetInt("CokeMachineUpgrade", 1); // the kitchen counts as seeded
             engine::Prefs::SetInt("BurgerPanUpgrade", 2);
         },
         [&] {
             pans.push_back(cookOnGrill());
             // The second pan starts 3 seconds late, so when the first burns and stops the level,
             // the second is still cooking and the offer has to deal with it too.
             run(3);
             pans.push_back(cookOnGrill());
             ASSERT_TRUE(pans[0] && pans[1]);
             ASSERT_TRUE(lost(40));
             ASSERT_TRUE(pans[0]->isBurned);
             ASSERT_FALSE(pans[1]->isBurned);
         },
         3, "The burned food is forgiven: cook on!",
         [&] {
             EXPECT_EQ(GS.foodBurned, 0);
             // The clock of the food still cooking is finished and hidden by the purchase. The 30
             // seconds further down then show that this food no longer burns.
             CookingTimer* clock = clockOf(pans[1]);
             ASSERT_NE(clock, nullptr);
             EXPECT_TRUE(clock->isDone);
             EXPECT_FALSE(clock->node()->activeSelf());
             EXPECT_EQ(GS.CUS_NUM, 6) << "one more customer";
             EXPECT_EQ(bar().countCustomer, GS.CUS_NUM - manager().CountCus);
             run(30);
             EXPECT_FALSE(pans[1]->isBurned) << "nothing burns any more";
             EXPECT_EQ(GS._gameState, GameSetting::isPlaying);
         }},
        {"runaway forgiven on a customer-count level", level(4, 0, 4), [] {}, runawayWhileAnotherWaits, 4,
         "The customer who walked out is forgiven: serve on!",
         [&] {
             EXPECT_EQ(GS.CUS_NUM, 5) << "one more customer";
             patienceRefilled();
         }},
        {"runaway forgiven on a timed level", level(14, 60, 4), [] {}, runawayWhileAnotherWaits, 4,
         "The customer who walked out is forgiven: serve on!",
         [&] {
             EXPECT_EQ(GS.CUS_NUM, 14) << "a timed level gets time, not customers";
             // A loss with 45 seconds left, for instance, puts the clock at 75. That is more than
             // the level's 60, so the bar is held at 1.
             EXPECT_GT(GS.currentTimeLevel, 60) << "thirty more seconds";
             EXPECT_NEAR(bar().imgTimeProccess->fillAmount, 1, 1e-6f) << "the bar shows at most a full clock";
             patienceRefilled();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        freshWorld(3);
        pans.clear();
        waiting = nullptr;
        // Runs before play because it writes preferences the level is to start with. The loss, the
        // purchase and undone then follow in this order.
        c.prepare();
        play(c.rec);
        c.lose();
        ASSERT_TRUE(offered());
        EXPECT_EQ(GS._gameState, GameSetting::isPause);
        EXPECT_EQ(GS.gameLoseType, c.loseType);
        EXPECT_EQ(text(kPanel + "Offer"), c.offerText);
        const int timeBeforeBuying = GS.currentTimeLevel;
        buy();
        EXPECT_EQ(GS._gameState, GameSetting::isPlaying);
        EXPECT_TRUE(GS.customerBuyTimeActivated);
        EXPECT_FALSE(GS.NoMoreChances);
        // Only the runaway on a timed level gets here: customer-count levels have a levelTime of
        // 0, and the time-over case checks its 30 seconds in undone.
        if (c.rec.levelTime > 0 && c.loseType != 2) {
            EXPECT_EQ(GS.currentTimeLevel, timeBeforeBuying + 30);
        }
        c.undone();
    }
}

TEST_F(CustomerBuyTimeTest, NineteenGemsBuyNothingAndTwentyAreTakenInTheCommitThatResumesTheLevel) {
    play(level(14, 5, 2));
    ASSERT_TRUE(lost(6));
    setGems(19);
    ASSERT_TRUE(tap(kPanel + "BuyTime"));
    EXPECT_TRUE(offered());
    EXPECT_EQ(GS._gameState, GameSetting::isPause);
    EXPECT_EQ(GS.currentTimeLevel, 0);
    EXPECT_EQ(GlobalFunctions::GetGems(), 19);

    setGems(20);
    // Counts the wallet's signals during the purchase. The checks inside the handler run only if
    // it is called, so the count of exactly 1 also proves that they ran.
    int news = 0;
    GlobalFunctions::walletChanged.connect(&manager(), [&] {
        ++news;
        // The wallet speaks after its one commit: by then the level is already bought back.
        EXPECT_EQ(GlobalFunctions::GetGems(), 0);
        EXPECT_EQ(GS._gameState, GameSetting::isPlaying);
        EXPECT_EQ(GS.currentTimeLevel, 30);
    });
    ASSERT_TRUE(tap(kPanel + "BuyTime"));
    EXPECT_EQ(news, 1);
    EXPECT_FALSE(offered());
    EXPECT_EQ(GlobalFunctions::GetGems(), 0);
}

TEST_F(CustomerBuyTimeTest, AVideoTakesTheOfferOnlyWhenAnAdvertIsReady) {
    play(level(14, 5, 2));
    ASSERT_TRUE(lost(6));
    // More than the price, so a video button that took gems instead would show in the balance.
    setGems(50);
    noAdverts();
    ASSERT_TRUE(tap(kPanel + "WatchVideo"));
    EXPECT_TRUE(offered()) << "no advert, no extra time";
    EXPECT_EQ(GS._gameState, GameSetting::isPause);

    engine::Adverts::setReady("all", true);
    // Empties the list so that its size counts just the advert of the next tap.
    AdsManager::clearShownAdverts();
    ASSERT_TRUE(tap(kPanel + "WatchVideo"));
    EXPECT_FALSE(offered());
    EXPECT_EQ(AdsManager::shownAdverts().size(), 1u);
    EXPECT_EQ(GS.currentTimeLevel, 30);
    EXPECT_EQ(GlobalFunctions::GetGems(), 50) << "the video is free";

    // The level waits behind the advert: the thirty seconds are the player's once it is closed.
    ASSERT_TRUE(shown("HouseAdvert"));
    // The extra seconds are granted at the tap, but the state stays isPause while the advert is
    // open, so five seconds must not touch the clock.
    run(5);
    EXPECT_EQ(GS._gameState, GameSetting::isPause);
    EXPECT_EQ(GS.currentTimeLevel, 30);
    ASSERT_TRUE(tap("HouseAdvert/Close"));
    frame();
    EXPECT_EQ(GS._gameState, GameSetting::isPlaying);
    // Just over two seconds, so two whole ones are counted off: 30 - 2 = 28.
    run(2.05);
    EXPECT_EQ(GS.currentTimeLevel, 28);
}

TEST_F(CustomerBuyTimeTest, RefusingOrClosingMakesTheLossFinalAndKeepsItsCause) {
    for (const char* button : {"LoseGame", "CloseBtn"}) {
        SCOPED_TRACE(button);
        freshWorld(4);
        play(level(5, 0, 3));
        // Reporting the burn by hand brings the loss at once, with cause 3, which must still be
        // there after the refusal.
        ++GS.foodBurned;
        manager().checkGameWinGameLose();
        ASSERT_TRUE(offered());
        EXPECT_FALSE(shown(kPanel + "CloseBtn")) << "no close button at first";
        // Both buttons are tried after the delay. By then the close button shows, and the offer
        // has not gone away by itself.
        run(CustomerBuyTime::closeDelay + 0.1);
        ASSERT_TRUE(offered()) << "the offer waits for an answer";
        ASSERT_TRUE(shown(kPanel + "CloseBtn"));

        ASSERT_TRUE(tap(kPanel + button));
        EXPECT_FALSE(offered());
        EXPECT_TRUE(GS.NoMoreChances);
        EXPECT_EQ(GS.gameLoseType, 3);
        EXPECT_EQ(GS._gameState, GameSetting::isGameover);
        EXPECT_TRUE(shown("Canvas/PreLose"));
        EXPECT_TRUE(customers().empty());
        run(1.6);
        EXPECT_TRUE(shown("Canvas/GameLose"));
        EXPECT_EQ(text("Canvas/GameLose/Panel/Reason"), "Some food got burned!");
    }
}

TEST_F(CustomerBuyTimeTest, ALaterLossOffersAgainWithTheGoalAsItStandsThen) {
    LevelDB rec = level(1, 0, 1, 11);
    rec.customerWaitingTime = 2;
    play(rec);
    ASSERT_TRUE(lost(15));
    ASSERT_TRUE(offered());
    EXPECT_EQ(text(kPanel + "GoalRow/Goal"), "0/20");
    EXPECT_EQ(text(kPanel + "BuyTime/CustomerCostGems"), "20");
    EXPECT_TRUE(shown(kPanel + "LevelTypeContainer/coinsIcon"));
    // Waits until the close button would be showing, so that its absence in the second offer
    // proves that the delay starts anew.
    run(CustomerBuyTime::closeDelay + 0.1);
    buy();

    // Still below the 20 coins of the first star, so the level is lost again when the extra
    // customers leave, and the new offer has to show 7 rather than the earlier 0.
    GS.Current_Coins = 7;
    ASSERT_TRUE(runUntil([] { return GS._gameState != GameSetting::isPlaying; }, 40))
        << "the two extra customers run out of patience too";
    ASSERT_TRUE(offered()) << "accepting once does not use up the offer";
    EXPECT_EQ(GS.gameLoseType, 1);
    EXPECT_EQ(text(kPanel + "GoalRow/Goal"), "7/20");
    EXPECT_FALSE(shown(kPanel + "CloseBtn")) << "the close button waits again";
}

TEST_F(CustomerBuyTimeTest, TheGoalAimsAtTheNextStarNotReached) {
    const struct {
        int coins;
        const char* text;
    } cases[] = {{-5, "0/20"}, {19, "19/20"}, {29, "29/20"}, {30, "30/30"}, {39, "39/30"}, {40, "40/40"}, {55, "55/40"}};
    GS.STAR1 = 20;
    GS.STAR2 = 30;
    GS.STAR3 = 40;
    for (const auto& c : cases) {
        GS.Current_Coins = c.coins;
        // The second number changes only when a star is reached: 29 coins still read 29/20, 30
        // read 30/30, and from 40 on it stays at 40. The call also writes to the state, as -5
        // coins are shown as 0 and stored as 0.
        EXPECT_EQ(CustomerBuyTime::goalText(), c.text) << c.coins << " coins";
        EXPECT_EQ(GS.Current_Coins, std::max(0, c.coins)) << "a level never counts less than nothing";
    }
}

} // namespace

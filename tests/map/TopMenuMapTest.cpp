// The map's top bar: it follows every change of the wallet and the experience by itself, its redraw
// writes nothing, and experience added on the map shows the owed level-up popup, pays it and flies
// its rewards to the bar.
#include "MapFixture.h"

#include "level/customers/StarEffect.h"
#include "platform/Localisation.h"
#include "platform/Services.h"
#include "profile/GlobalFunctions.h"
#include "profile/LivesCounter.h"

#include <functional>

using engine::Prefs;

namespace {

using MapTopBar = MapFixture;

// The rows share one wallet and depend on their order: 45678 coins less 45000 leave 678. Rows that
// earn add the target minus the current balance, so the result does not depend on what the first
// start gave. Spending 20 gems out of 12 ends at 0, not at -8.
TEST_F(MapTopBar, EveryBalanceChangeRedrawsTheBarWithNoRefreshCall) {
    loadMap();
    struct Case {
        const char* what;
        std::function<void()> change;
        const char* path;
        const char* text;
    };
    const Case cases[] = {
        {"coins earned", [] { GlobalFunctions::AddCoins(45678 - GlobalFunctions::GetCoins()); },
         "CoinsContainer/CoinsText", "45K"},
        {"coins spent", [] { GlobalFunctions::SubtractCoins(45000); }, "CoinsContainer/CoinsText", "678"},
        {"gems earned", [] { GlobalFunctions::AddGems(12 - GlobalFunctions::GetGems()); },
         "GemsContainer/GemsText", "12"},
        {"gems spent", [] { GlobalFunctions::SubtractGems(20); }, "GemsContainer/GemsText", "0"},
        {"pink gems earned", [] { GlobalFunctions::AddPinkGems(2500000 - GlobalFunctions::GetPinkGems()); },
         "PinkGemsContainer/PinkGemsText", "2M"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.change();
        // No frame runs between the change and this check, so the bar has to redraw within the
        // call that changes the balance.
        EXPECT_EQ(barText(c.path), c.text);
    }
}

// The text shows the total experience against the total the next level needs, not the points
// gained within the level. The thresholds are 125, 500 and 1125: 40 stays on level 1, and 40 + 560
// = 600 passes the first two and lands on level 3.
TEST_F(MapTopBar, ExperienceAddedOnTheMapRedrawsTheLevelAndItsProgress) {
    loadMap();
    EXPECT_EQ(barText("XpContainer/XpLevel"), "1");
    EXPECT_EQ(barText("XpContainer/XpText"), "0/125");
    GlobalFunctions::AddGameXP(40);
    EXPECT_EQ(barText("XpContainer/XpLevel"), "1");
    EXPECT_EQ(barText("XpContainer/XpText"), "40/125");
    GlobalFunctions::AddGameXP(560); // through two thresholds at once
    EXPECT_EQ(barText("XpContainer/XpLevel"), "3");
    EXPECT_EQ(barText("XpContainer/XpText"), "600/1125");
}

TEST_F(MapTopBar, DrawingTheBarWritesNothingEvenWhenTheStoredLevelLagsTheTotal) {
    loadMap();
    // A profile whose total passed the stored level without the level being settled.
    Prefs::SetInt("Current_Player_XP", 600);
    // The two values disagree on purpose: a total of 600 is past the 500 that level 3 needs, while
    // the stored level says 2. Writing the keys directly skips AddGameXP, which would have settled
    // the level.
    Prefs::SetInt("Current_Player_XP_LEVEL", 2);
    auto before = snapshot();
    bar->updateCoinsGemsXp();
    frames(3);
    // The bar works the level out from the total, so it shows 3 although 2 is stored.
    EXPECT_EQ(barText("XpContainer/XpLevel"), "3");
    EXPECT_EQ(barText("XpContainer/XpText"), "600/1125");
    // The stored level must still be 2 after the redraw: drawing neither settles the level nor
    // leads to a payment.
    EXPECT_EQ(snapshot(), before);
    EXPECT_EQ(shownCount("LevelUp"), 0);
}

TEST_F(MapTopBar, AClosedMapHearsNothing) {
    loadMap();
    // This pointer outlives destroy() only until the end of the frame, so no frame may run between
    // the destroy below and the last read of the text.
    engine::Text* coins = bar->node()->find("CoinsContainer/CoinsText")->getComponent<engine::Text>();
    std::string shown = coins->text;
    size_t walletListeners = GlobalFunctions::walletChanged.listenerCount();
    bar->node()->destroy(); // dead at once, freed at the end of the frame
    // The bar stops listening inside destroy() and not when it is freed, so changes made later in
    // the same frame no longer reach it.
    EXPECT_EQ(GlobalFunctions::walletChanged.listenerCount(), walletListeners - 1);
    GlobalFunctions::AddCoins(1000);
    GlobalFunctions::AddGameXP(600);
    EXPECT_EQ(coins->text, shown) << "a destroyed bar is not redrawn";
    EXPECT_EQ(shownCount("LevelUp"), 0) << "nor does it show the popup";
    // Reaching a new level only marks the popup as owed. The mark stays at 1 until a map is there
    // to show the popup and pay.
    EXPECT_EQ(Prefs::GetInt("ShowLevelUp"), 1) << "which stays owed";
}

// Follows an owed level-up through its whole life: earned with no map on screen, shown and paid
// when the map opens, and absent on the arrival after that.
TEST_F(MapTopBar, ALevelWonInTheRestaurantShowsItsOwedPopupWhenTheMapOpens) {
    loadMap(); // the first start's wallet
    frames(2);
    bar->node()->destroy();
    frames(1);
    GlobalFunctions::AddGameXP(130); // the win screen, with no map
    EXPECT_EQ(Prefs::GetInt("ShowLevelUp"), 1);
    // Read after the experience is added and before the map opens. The rewards measured below are
    // therefore paid by showing the popup, not by AddGameXP.
    int coins = GlobalFunctions::GetCoins(), gems = GlobalFunctions::GetGems();
    int gemSounds = playsOf("Sound/soundCollectGem");
    loadMap();
    frames(2);
    ASSERT_EQ(shownCount("LevelUp"), 1);
    engine::Node* popup = canvas->find("LevelUp");
    EXPECT_TRUE(popup->activeInHierarchy());
    EXPECT_EQ(textAt(popup, "Level/LevelNbr"), "2");
    // Level 2 is worth 200 coins and 2 gems, and the labels must agree with what the wallet
    // receives below.
    EXPECT_EQ(textAt(popup, "Coins/CoinsValue"), "200");
    EXPECT_EQ(textAt(popup, "Gems/GemsValue"), "2");
    EXPECT_EQ(GlobalFunctions::GetCoins(), coins + 200);
    EXPECT_EQ(GlobalFunctions::GetGems(), gems + 2);
    EXPECT_EQ(barText("CoinsContainer/CoinsText"), GlobalFunctions::FormatAmount(coins + 200))
        << "the bar follows the payment";
    EXPECT_EQ(barText("XpContainer/XpLevel"), "2");
    EXPECT_EQ(barText("XpContainer/XpText"), "130/500");
    // One play more than before the map opened: the sound accompanies the payment once.
    EXPECT_EQ(playsOf("Sound/soundCollectGem"), gemSounds + 1);

    popup->destroy();
    loadMap();
    frames(2);
    EXPECT_EQ(shownCount("LevelUp"), 0) << "paid once: the next arrival shows nothing";
    // The total goes from 130 to 135, still short of the 500 that level 3 needs.
    GlobalFunctions::AddGameXP(5); // an achievement claimed on the map, no new level
    EXPECT_EQ(shownCount("LevelUp"), 0) << "nothing owed, nothing shown";
    EXPECT_EQ(GlobalFunctions::GetCoins(), coins + 200);
}

// One popup pays the sum of the levels passed: 200 coins for level 2 and 300 for level 3 make 500,
// and 2 + 3 gems make 5. It names the level reached, 3, and not the one in between.
TEST_F(MapTopBar, RisingTwoLevelsShowsOnePopupPayingBoth) {
    struct Case {
        const char* what;
        bool onTheMap; ///< the 600 points are won on the map rather than in a restaurant
    };
    for (const Case& c : {Case{"won in a restaurant", false}, Case{"won on the map", true}}) {
        SCOPED_TRACE(c.what);
        // Returns the profile to level 1, so that the second row's 600 points pass the same two
        // thresholds.
        Prefs::DeleteAll();
        loadMap(); // the first start's wallet
        int coins = GlobalFunctions::GetCoins(), gems = GlobalFunctions::GetGems();
        if (c.onTheMap) {
            // With the map open the popup comes up within this call, so no frames are needed as on
            // the other path.
            GlobalFunctions::AddGameXP(600);
        } else {
            bar->node()->destroy();
            frames(1);
            GlobalFunctions::AddGameXP(600);
            loadMap();
            frames(2);
        }
        ASSERT_EQ(shownCount("LevelUp"), 1);
        engine::Node* popup = canvas->find("LevelUp");
        EXPECT_EQ(textAt(popup, "Level/LevelNbr"), "3");
        EXPECT_EQ(textAt(popup, "Coins/CoinsValue"), "500");
        EXPECT_EQ(textAt(popup, "Gems/GemsValue"), "5");
        EXPECT_EQ(GlobalFunctions::GetCoins(), coins + 500);
        EXPECT_EQ(GlobalFunctions::GetGems(), gems + 5);
        // Showing the popup settles the debt, so the next map does not pay again.
        EXPECT_EQ(Prefs::GetInt("ShowLevelUp"), 0);
        EXPECT_EQ(barText("XpContainer/XpLevel"), "3");
    }
}

TEST_F(MapTopBar, TheRewardsOfTheLevelUpFlyFromThePopupToTheWalletOfTheBar) {
    loadMap();
    GlobalFunctions::AddGameXP(130); // level 2, reached on the map
    ASSERT_EQ(shownCount("LevelUp"), 1);
    engine::Node* coinFlight = canvas->find("CoinEffect");
    engine::Node* gemFlight = canvas->find("GemsEffect");
    ASSERT_NE(coinFlight, nullptr);
    ASSERT_NE(gemFlight, nullptr);
    // Reads the target from the flight's first child, where its StarEffect sits.
    auto targetOf = [](engine::Node* flight) {
        return flight->children().front()->getComponent<StarEffect>()->_target.get();
    };
    EXPECT_EQ(targetOf(coinFlight), bar->node()->find("CoinsContainer/CoinsImg"));
    EXPECT_EQ(targetOf(gemFlight), bar->node()->find("GemsContainer/GemsImg"));
    // The comparison above would also hold if the bar had no such image and both sides were null,
    // so this rules that case out.
    EXPECT_NE(targetOf(coinFlight), nullptr);
    EXPECT_NEAR(coinFlight->worldPosition().x, canvas->find("LevelUp/Coins/CoinsValue")->worldPosition().x,
                1e-4)
        << "the coins start from their label on the popup";
    // Gives the flights a second and a half to land. Each effect node must then be gone and not
    // left on the canvas.
    frames(90);
    EXPECT_EQ(shownCount("CoinEffect"), 0) << "a flight ends at its target";
    EXPECT_EQ(shownCount("GemsEffect"), 0);
}

} // namespace

namespace {

TEST(LivesCounterClock, ShowsMinutesAndSecondsRoundedUpAndHoursShort) {
    const struct {
        double seconds;
        const char* shown;
    } cases[] = {{0, "0:00"}, {-5, "0:00"}, {0.2, "0:01"}, {59.5, "1:00"}, {1800, "30:00"},
                 {3599, "59:59"}, {3600, "1h00"}, {7500, "2h05"}};
    for (const auto& c : cases) EXPECT_EQ(LivesCounter::clockText(c.seconds), c.shown) << c.seconds;
}

TEST_F(MapTopBar, TheBarShowsTheLivesAndTheTimeToTheNextOne) {
    // The services are replaced before the map loads, so that the map and its lives work from the
    // clock this test moves.
    engine::Services::reset(std::make_unique<engine::ManualClock>());
    auto& clock = dynamic_cast<engine::ManualClock&>(engine::Services::clock());
    loadMap();
    engine::LivesService& lives = engine::Services::lives();
    // One second past the end of the free lives, so the bar has to leave the infinite display.
    clock.advance(lives.infiniteSecondsLeft() + 1); // the first start's free lives are over
    // 31 frames are just over half a second, the time the bar is given here to notice the lives
    // and the clock.
    frames(31);
    EXPECT_EQ(barText("LivesContainer/LivesText"), "5");
    EXPECT_EQ(barText("LivesContainer/LivesTimer"), engine::Localisation::translate("LivesFull"));

    lives.setLives(2);
    // Leaves 90 seconds of the recovery to go, which the timer shows as 1:30.
    clock.advance(engine::LivesService::lifeRecoverySeconds - 90);
    frames(31);
    EXPECT_EQ(barText("LivesContainer/LivesText"), "2");
    EXPECT_EQ(barText("LivesContainer/LivesTimer"), "1:30") << "it follows the clock by itself";
    // One second more than the 90 that were left, so the third life is back.
    clock.advance(91);
    frames(31);
    EXPECT_EQ(barText("LivesContainer/LivesText"), "3");

    // The argument is in minutes: 90 shows as 1h30. While it lasts, the infinity sign replaces the
    // count of 3.
    lives.giveInfiniteLives(90);
    frames(31);
    EXPECT_EQ(barText("LivesContainer/LivesText"), "\u221E");
    EXPECT_EQ(barText("LivesContainer/LivesTimer"), "1h30");
}

TEST_F(MapTopBar, WithNoLivesLeftPlayTellsWhenTheNextOneComes) {
    engine::Services::reset(std::make_unique<engine::ManualClock>());
    auto& clock = dynamic_cast<engine::ManualClock&>(engine::Services::clock());
    loadMap();
    clock.advance(engine::Services::lives().infiniteSecondsLeft() + 1);
    // Spends everything just before the card opens, so the wait for the next life starts at its
    // full 30 minutes.
    engine::Services::lives().setLives(0);
    engine::Node* card = world.instantiate("Game/PrePlay", canvas);
    card->setActive(true);
    frames(1);
    world.tapNode(card->find("Panel/PlayBtn"));
    frames(1);
    engine::Node* refill = canvas->find("LifeRefillMap");
    ASSERT_NE(refill, nullptr);
    // The card is only hidden and keeps its place on the canvas, which lets it return when the
    // popup closes.
    EXPECT_FALSE(card->activeSelf()) << "the no-lives popup replaces the restaurant card, never stacks on it";
    EXPECT_EQ(textAt(refill, "Panel/NextLife"), engine::Localisation::format("LivesNextIn", {"30:00"}));
    // The popup counts down while open: a minute on the clock turns 30:00 into 29:00.
    clock.advance(60);
    frames(31);
    EXPECT_EQ(textAt(refill, "Panel/NextLife"), engine::Localisation::format("LivesNextIn", {"29:00"}));
    world.tapNode(refill->find("Panel/Close"));
    frames(1);
    EXPECT_TRUE(card->activeSelf()) << "and the card comes back when it closes";
}

} // namespace

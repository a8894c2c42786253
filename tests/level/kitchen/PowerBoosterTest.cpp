// The power boosters, played in a real restaurant scene: each button's effect and the count it spends,
// the uses that would change nothing and so spend nothing, the purchase popup that opens at a count of
// 0, its price paid in the same commit as the pack, and the level state it puts back on closing.
#include "level/kitchen/PowerBooster.h"
#include "data/Content.h"
#include "data/GameConstant.h"
#include "data/GameSetting.h"
#include "level/customers/CountTimeOrder.h"
#include "level/customers/PlayerController.h"
#include "level/customers/RestaurantManager.h"
#include "level/customers/mainCharacter.h"
#include "level/kitchen/PowerBoosterPopup.h"
#include "level/kitchen/TappableDish.h"
#include "platform/AudioOutput.h"
#include "platform/Localisation.h"
#include "platform/ProfileStore.h"
#include "platform/Random.h"
#include "platform/World.h"
#include "profile/GlobalFunctions.h"
#include "scenes/Scenes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <unistd.h>

namespace {

using engine::Node;
using engine::Prefs;

// The step that frames() hands to the world. seconds() converts at the same 60 frames a second, so
// the two have to change together.
constexpr float kFrame = 1.f / 60.f;
/// A timed level of the first restaurant past its tutorials, so the clock can be watched too.
constexpr int kLevel = 16;

// Each test gets an in-memory profile, a fixed random seed and a world with the real scenes
// registered. The usual path is play() to load and start the level, setStored() to give a booster
// a count, use() to tap its button, then frames() or seconds() to let the result arrive. GS and
// Prefs are global: tests that loop over cases call GameSetting::reset() between them, but the
// profile carries over, so each case has to store its own counts again.
struct Boosters : ::testing::Test {
    // Members are destroyed in reverse order of declaration, so this has to stay declared above
    // world, which is given its address in SetUp().
    engine::RecordingAudioOutput audio; // outlives the world
    engine::World world;

    void SetUp() override {
        engine::Prefs::setStore(engine::ProfileStore::inMemory());
        GameSetting::reset();
        // A fixed seed makes whatever the level draws at random repeat from run to run.
        engine::Random::seed(7);
        world.setAudio(&audio);
        scenes::registerAll(world);
        // Content is shared by the whole process, so it is loaded here only if no earlier test has
        // done so. A failed ASSERT in SetUp() also keeps the test body from running.
        if (!Content::loaded()) {
            std::string error;
            ASSERT_TRUE(Content::load(std::string(SIZZLEMOOR_SOURCE_DIR) + "/content", error)) << error;
        }
    }
    void TearDown() override { GameSetting::reset(); }

    void frames(int n) {
        for (int i = 0; i < n; ++i)
            world.step(kFrame);
    }
    // Rounds up to whole frames. The small amount taken off first stops a float error from adding
    // a frame: 6 seconds give 360 - 0.001 = 359.999, which rounds up to 360 and not 361.
    void seconds(float s) { frames(static_cast<int>(std::ceil(s * 60 - 1e-3f))); }

    /// Loads the level and presses PLAY on its mission card; customers wait 40 seconds at most.
    void play() {
        // Stored before the scene loads, so that whatever reads them on the way up already finds
        // this restaurant and level.
        Prefs::SetInt("currentRestaurant", 1);
        Prefs::SetInt("currentRestaurantLevel", kLevel);
        world.loadScene("Restaurant1");
        // Set again on every call, because the tests that loop reset GameSetting between cases. It
        // goes in after the load and before the first frame.
        GS.TIME_CUS = 40;
        frames(1);
        // A failed ASSERT in a helper returns from the helper alone: the test is marked as failed,
        // but its body goes on after play(). The same holds for use() and untilWaiting().
        ASSERT_TRUE(world.tapNode(world.find("Canvas/MissionPopup/Panel/StartLevel")));
        frames(1);
        ASSERT_EQ(GS._gameState, GameSetting::isPlaying);
    }

    Node* buttonNode(int type) {
        // Indexed by booster type. The types count from 1, so the first entry is a filler and type
        // has to be 1 to 3.
        const char* names[] = {"", "Candy", "UniversalFood", "FastBoots"};
        return world.find(std::string("Canvas/GameTopBar/PowerUpsTop/") + names[type]);
    }
    PowerBooster& button(int type) { return *buttonNode(type)->getComponent<PowerBooster>(); }
    int stored(int type) { return Prefs::GetInt(PowerBooster::storedKey(type)); }
    void setStored(int type, int count) {
        Prefs::SetInt(PowerBooster::storedKey(type), count);
        // Follows the write so that the button on screen takes up the new count. The scene has to
        // be loaded by then, since button() looks the node up in it.
        button(type).SetBoosterData();
    }
    /// The player's tap on a booster button.
    void use(int type) {
        // Checks just that the button took the tap. A refused booster still takes it, so what the
        // tap did is left to the caller to check.
        ASSERT_TRUE(world.tapNode(buttonNode(type)));
        frames(1);
    }
    std::string countLabel(int type) {
        Node* n = buttonNode(type)->find("PowerBoosterNbr/Text");
        // A hidden label gives a marker instead of its text, so a test can tell a count that is
        // not shown from one that reads 0.
        return n->activeInHierarchy() ? n->getComponent<engine::Text>()->text : "<hidden>";
    }
    bool plusShown(int type) { return buttonNode(type)->find("PowerBoosterPlus")->activeInHierarchy(); }
    PowerBoosterPopup* popup() {
        Node* n = world.find("Canvas/PowerBoosterPopup");
        // A node that is still found but already destroyed counts as no popup, so tests can expect
        // nullptr once it has closed.
        return n && n->alive() ? n->getComponent<PowerBoosterPopup>() : nullptr;
    }

    // Gathered afresh on each call, so a list can differ from one taken some frames earlier. It
    // may be empty: call untilWaiting() before taking front().
    std::vector<PlayerController*> waiting() {
        std::vector<PlayerController*> out;
        for (Node* n : world.findAllWithTag("Player")) {
            auto* c = n->getComponent<PlayerController>();
            // Being in the scene is not enough: the customer must have ordered and the order
            // banner must really be on screen.
            if (c && c->isOrder && !c->hideOrderBanner && c->_OrderBanner->activeInHierarchy())
                out.push_back(c);
        }
        return out;
    }
    /// Plays until at least n customers wait at their tables, their patience run down for a while.
    void untilWaiting(size_t n) {
        // Gives up after 5400 frames, 90 seconds of play, so a level that sends too few customers
        // fails the assertion below instead of hanging.
        for (int i = 0; i < 60 * 90 && waiting().size() < n; ++i)
            frames(1);
        ASSERT_GE(waiting().size(), n);
        // Lets the order timers drop from full. Candy refills them, and on full timers its effect
        // could not be seen.
        seconds(6);
    }

    mainCharacter& chef() { return *mainCharacter::find(); }
    /// Done food of dishName in hand slot i, put there as a cooking station puts it: the slot is shown
    /// first, then takes the dish's first stage.
    TappableDish& carry(int slot, const std::string& dishName) {
        Node* hand = chef().Hands[static_cast<size_t>(slot)].get();
        auto* plate = hand->getComponent<TappableDish>();
        hand->setActive(true);
        // dishName has to be a dish of the first restaurant: plate->dish is set only on a match,
        // and the next step reads through it.
        for (const Dish& d : Content::dishes()[0].dish)
            if (d.DishName == dishName) plate->dish = &d;
        plate->foodStage = &plate->dish->LevelsNumber[0].FoodStages[0];
        plate->setPicture(plate->foodStage->stageImage);
        return *plate;
    }
    void untilChefIdle() {
        // Stops after 1800 frames, 30 seconds, without reporting anything. A chef who is still
        // busy then shows up in the caller's own expectations.
        for (int i = 0; i < 1800 && chef().busy(); ++i)
            frames(1);
    }
};

// --- each booster's effect, and the one use it takes from its stored count -----------------------------

TEST_F(Boosters, EachUseHasItsEffectAndTakesOneFromItsStoredCount) {
    // One row per booster. before runs once the level is playing with a count of 3, check after
    // the tap and its frame. What the boosters share is checked in the loop: 3 goes down to 2, in
    // the profile and on the label, and no popup opens.
    struct Case {
        int type;
        std::function<void(Boosters&)> before; ///< makes the booster matter
        std::function<void(Boosters&)> check;  ///< its effect, after the use and a frame
    };
    const Case cases[] = {
        {PowerBooster::Candy,
         [](Boosters& t) {
             // Two customers, so a candy that refilled just one of them would fail the check.
             t.untilWaiting(2);
             for (PlayerController* c : t.waiting())
                 ASSERT_LT(c->orderTimer()->fill(), 0.95f) << c->node()->name;
         },
         [](Boosters& t) {
             for (PlayerController* c : t.waiting()) {
                 // The tap's own frame may already have used up some patience, hence the
                 // tolerance. Of a 40-second wait, 1/60 second is about 0.0004.
                 EXPECT_NEAR(c->orderTimer()->fill(), 1.f, 0.01f) << c->node()->name;
                 // Against its name, _timeLeft is expected near 0 at the moment the timer is full.
                 // The bound of 0.1 leaves room for the frame that use() plays.
                 EXPECT_LT(c->_timeLeft, 0.1f) << "the wait starts over: " << c->node()->name;
             }
         }},
        {PowerBooster::UniversalFood, [](Boosters& t) { t.carry(1, "burgerDish"); },
         [](Boosters& t) {
             // The food is put in the second slot, so a booster that looked at the first hand
             // alone would fail here.
             auto* plate = t.chef().Hands[1]->getComponent<TappableDish>();
             EXPECT_TRUE(plate->isUniversal);
             EXPECT_EQ(plate->picture(), "Graphics/PowerUps/FeedPowerImage") << "drawn unlike any dish";
             EXPECT_FALSE(t.chef().Hands[0]->activeSelf()) << "a free hand stays free";
         }},
        {PowerBooster::FastBoots, [](Boosters&) { ASSERT_FALSE(GS.rollerActive); },
         [](Boosters& t) {
             EXPECT_TRUE(GS.rollerActive);
             EXPECT_FLOAT_EQ(t.chef().speed(), mainCharacter::rollerSpeed);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(PowerBooster::storedKey(c.type));
        play();
        // With 3 in store, one use still leaves a number to show; reaching 0 swaps the label for
        // the buy badge, which has its own test.
        setStored(c.type, 3);
        c.before(*this);
        use(c.type);
        c.check(*this);
        EXPECT_EQ(stored(c.type), 2);
        EXPECT_EQ(countLabel(c.type), "2");
        EXPECT_EQ(popup(), nullptr);
        // Clears what this case left in GS, such as the boots being on, before play() loads the
        // level for the next one.
        GameSetting::reset();
    }
}

// The same customer and the same plate are tried before and after the booster, so the booster is
// the one thing that can turn the refusal into a serving.
TEST_F(Boosters, AUniversalPlateIsAcceptedForADishItDoesNotHold) {
    play();
    untilWaiting(1);
    PlayerController* customer = waiting().front();
    // A cola answers no burger order, until it is made universal.
    carry(0, "ColaDish");
    auto serve = [&] {
        // ServeCustomer() takes no argument, so the customer has to be put in currentCustomer
        // first. The serving itself is an errand, and waiting until the chef is idle makes its
        // result visible to the caller.
        chef().currentCustomer = customer->node();
        chef().queueErrand(customer->node(), [this] { chef().ServeCustomer(); });
        untilChefIdle();
    };
    const int servedBefore = customer->completedDishesNbr;
    // This customer may have asked for a cola after all. The plain plate would then be accepted,
    // and none would be left for the second half, so the refusal is tried only when no cola was
    // ordered.
    bool colaOrdered = false;
    for (const Dish* d : customer->randomDish)
        colaOrdered |= d->DishName == "ColaDish";
    if (!colaOrdered) {
        serve();
        EXPECT_EQ(customer->completedDishesNbr, servedBefore) << "a plain cola is refused";
        EXPECT_TRUE(chef().Hands[0]->activeSelf());
    }
    use(PowerBooster::UniversalFood);
    serve();
    EXPECT_EQ(customer->completedDishesNbr, servedBefore + 1);
    EXPECT_FALSE(chef().Hands[0]->activeSelf()) << "the plate was handed over";
}

// Speed is measured as the number of frames for one fixed trip, 800 units between x = -400 and x =
// 400, so the same distance is timed with and without the boots.
TEST_F(Boosters, FastBootsMakeTheChefWalkTheSameWayFasterForTheRestOfTheLevel) {
    play();
    Node* canvas = world.findWithTag("Canvas");
    Node* left = canvas->addChild("Left");
    left->localPosition = {-400, -150, 0};
    Node* right = canvas->addChild("Right");
    right->localPosition = {400, -150, 0};
    auto walk = [&](Node* to) {
        chef().queueErrand(to);
        int n = 0;
        // The counter lives outside the loop because it is the result: the frames until the chef
        // is idle, 1800 at most.
        for (; n < 1800 && chef().busy(); ++n)
            frames(1);
        return n;
    };
    // Not timed: where the chef stands at the start is unknown, and this walk brings him to one
    // end of the trip.
    walk(left);
    const int plain = walk(right);
    use(PowerBooster::FastBoots);
    const int booted = walk(left);
    // The trip has to be long enough for whole frames to measure it. At 30 frames, one frame more
    // or less is already about 3 percent.
    ASSERT_GT(plain, 30);
    // Over an equal distance the times go inversely with the speeds, so plain over booted has to
    // match roller speed over walking speed.
    EXPECT_NEAR(static_cast<float>(plain) / static_cast<float>(booted),
                mainCharacter::rollerSpeed / mainCharacter::walkSpeed, 0.05f);
    EXPECT_EQ(walk(right), booted) << "still on for the next walk";
}

// --- a use that would change nothing spends nothing, and the bar says why --------------------------------

TEST_F(Boosters, AUseThatWouldChangeNothingSpendsNothingAndSaysWhy) {
    // Every row starts with a count of 3, so it is not an empty store that stops the use. Count,
    // label and game state must come out as they went in, and no popup may open.
    struct Case {
        const char* what;
        int type;
        std::function<void(Boosters&)> setUp;
        const char* hint; ///< its term, "" for no hint
    };
    const Case cases[] = {
        {"candy before any customer waits", PowerBooster::Candy, [](Boosters&) {}, "PowerBoosterNoCustomer"},
        {"universal food with empty hands", PowerBooster::UniversalFood, [](Boosters&) {},
         "PowerBoosterNoPlate"},
        {"universal food on plates already universal", PowerBooster::UniversalFood,
         [](Boosters& t) {
             t.carry(0, "burgerDish").makeUniversal();
             t.carry(1, "ColaDish").makeUniversal();
         },
         "PowerBoosterNoPlate"},
        {"universal food on a side-order item only", PowerBooster::UniversalFood,
         [](Boosters& t) {
             auto* cookie = t.world.find("Canvas/KitchenBack/Cookie")->getComponent<TappableDish>();
             // Confirms that the item belongs to the side orders, which is what this case depends
             // on.
             ASSERT_EQ(cookie->initialDish->foodType, Dish::FoodType::CookieType);
             cookie->moveDishInChefsHands(); // what the chef does on arriving at a tapped side-order item
             // Either hand may have taken the item. Without this check a failed pick-up would
             // quietly turn the case into the empty-hands one above.
             ASSERT_TRUE(t.chef().Hands[0]->activeSelf() || t.chef().Hands[1]->activeSelf());
         },
         "PowerBoosterNoPlate"},
        {"fast boots a second time", PowerBooster::FastBoots, [](Boosters&) { GS.rollerActive = true; },
         "PowerBoosterBootsOn"},
        {"any booster once the level is lost", PowerBooster::FastBoots,
         [](Boosters&) { GS._gameState = GameSetting::isGameover; }, ""},
        {"any booster once the level is won", PowerBooster::Candy,
         [](Boosters& t) {
             // With a customer waiting and patience to refill, the won state is all that can hold
             // the candy back.
             t.untilWaiting(1);
             GS._gameState = GameSetting::isGameWin;
         },
         ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        play();
        setStored(c.type, 3);
        c.setUp(*this);
        // Read after setUp, since some rows change the state themselves; the use has to leave it
        // at that.
        const auto state = GS._gameState;
        use(c.type);
        EXPECT_EQ(stored(c.type), 3);
        EXPECT_EQ(countLabel(c.type), "3");
        EXPECT_EQ(popup(), nullptr);
        EXPECT_EQ(GS._gameState, state);
        // *c.hint looks at the term's first character, so a row without a term skips the lookup
        // and expects no hint.
        const std::string said = *c.hint ? engine::Localisation::translate(c.hint) : "";
        EXPECT_EQ(button(c.type).hintShown(), said);
        if (*c.hint) {
            // A hint that reads the same as its own term counts as having no text.
            EXPECT_NE(said, c.hint) << "the hint has a text";
            seconds(3);
            EXPECT_EQ(button(c.type).hintShown(), "") << "the hint goes after a moment";
        }
        GameSetting::reset();
    }
}

// --- at a count of 0 the button sells instead --------------------------------------------------------------

TEST_F(Boosters, TheLastUseShowsTheBuyBadgeAndTheNextTapOpensThePurchasePopup) {
    for (int type : {PowerBooster::Candy, PowerBooster::UniversalFood, PowerBooster::FastBoots}) {
        SCOPED_TRACE(PowerBooster::storedKey(type));
        play();
        // The smallest count that can still be used, so this one use crosses from using to
        // selling.
        setStored(type, 1);
        // Candy needs a waiting customer and universal food a plate in hand. Without them the use
        // would be refused and the count would stay at 1.
        if (type == PowerBooster::Candy) untilWaiting(1);
        if (type == PowerBooster::UniversalFood) carry(0, "burgerDish");
        use(type);
        EXPECT_EQ(stored(type), 0);
        EXPECT_TRUE(plusShown(type));
        EXPECT_EQ(countLabel(type), "<hidden>");
        ASSERT_EQ(popup(), nullptr);

        if (type == PowerBooster::FastBoots) GS.rollerActive = false; // a new level would have reset it
        use(type);
        PowerBoosterPopup* shop = popup();
        ASSERT_NE(shop, nullptr);
        EXPECT_EQ(shop->PowerBoosterType, type);
        // Booster types count from 1 and the pictures from 0, so type 1 takes picture 0.
        const std::string picture = shop->PowerBoosterImages[static_cast<size_t>(type - 1)];
        ASSERT_EQ(shop->PowerBoosterPopupImages.size(), 3u);
        for (auto& slot : shop->PowerBoosterPopupImages)
            EXPECT_EQ(slot->picture, picture);
        // The pack and price shown are the ones the buying tests see applied: three more boosters
        // for 20 gems.
        EXPECT_EQ(shop->PowerBoosterValue->text, "x3");
        EXPECT_EQ(shop->PowerBoosterGemPrice->text, "20");
        EXPECT_EQ(stored(type), 0) << "opening the popup spends nothing";
        use(type);
        // Counted over the canvas's children because a search by path returns a single node and
        // would not reveal a second popup. Each test adds 0 or 1, and popups already destroyed are
        // left out.
        int open = 0;
        for (const auto& n : world.findWithTag("Canvas")->children())
            open += n->alive() && n->name == "PowerBoosterPopup";
        EXPECT_EQ(open, 1) << "one popup at a time";
        GameSetting::reset();
    }
}

TEST_F(Boosters, WhileThePurchasePopupIsOpenTheLevelStandsStill) {
    play();
    untilWaiting(1);
    setStored(PowerBooster::Candy, 0);
    use(PowerBooster::Candy);
    ASSERT_NE(popup(), nullptr);
    PlayerController* customer = waiting().front();
    // Patience and clock are read with the popup already open, so they must come out unchanged
    // after the five seconds below.
    const float patience = customer->orderTimer()->fill();
    const int clock = GS.currentTimeLevel;
    // The world is still stepped by full frames here; the time scale of 0 is what has to hold the
    // level still.
    seconds(5);
    EXPECT_EQ(GS._gameState, GameSetting::isPause);
    EXPECT_EQ(world.time().timeScale, 0.f);
    EXPECT_FLOAT_EQ(customer->orderTimer()->fill(), patience);
    EXPECT_EQ(GS.currentTimeLevel, clock);
    ASSERT_TRUE(world.tapNode(world.find("Canvas/PowerBoosterPopup/Panel/ContinueGame")));
    frames(1);
    EXPECT_EQ(popup(), nullptr);
    EXPECT_EQ(GS._gameState, GameSetting::isPlaying);
    // Two seconds and not a few frames: clock is a whole number, so a short run might not show
    // that it moves.
    seconds(2);
    EXPECT_LT(customer->orderTimer()->fill(), patience) << "patience runs again";
    EXPECT_LT(GS.currentTimeLevel, clock) << "the clock runs again";
}

// --- buying ----------------------------------------------------------------------------------------------

TEST_F(Boosters, BuyingWithExactlyTheGemsGivesThreeMoreAndResumes) {
    play();
    setStored(PowerBooster::FastBoots, 0);
    // Exactly the price is the lowest amount that must be accepted, and it leaves 0 gems.
    Prefs::SetInt("GlobalGems", GameConstant::PowerBoosterGemPrice);
    use(PowerBooster::FastBoots);
    ASSERT_TRUE(world.tapNode(world.find("Canvas/PowerBoosterPopup/Panel/buyPowerBooster")));
    frames(1);
    EXPECT_EQ(GlobalFunctions::GetGems(), 0);
    EXPECT_EQ(stored(PowerBooster::FastBoots), 3);
    EXPECT_EQ(countLabel(PowerBooster::FastBoots), "3");
    EXPECT_FALSE(plusShown(PowerBooster::FastBoots));
    EXPECT_FALSE(GS.rollerActive) << "buying is not using";
    EXPECT_EQ(popup(), nullptr);
    EXPECT_EQ(GS._gameState, GameSetting::isPlaying);
    EXPECT_EQ(world.time().timeScale, 1.f);
}

TEST_F(Boosters, ShortOfGemsThePurchaseChangesNothingAndSaysWhy) {
    play();
    setStored(PowerBooster::Candy, 0);
    // One gem short, the other side of the limit from the test above.
    Prefs::SetInt("GlobalGems", GameConstant::PowerBoosterGemPrice - 1);
    Prefs::Save();
    use(PowerBooster::Candy);
    PowerBoosterPopup* shop = popup();
    ASSERT_NE(shop, nullptr);
    EXPECT_FALSE(shop->Message->activeSelf());
    ASSERT_TRUE(world.tapNode(world.find("Canvas/PowerBoosterPopup/Panel/buyPowerBooster")));
    frames(1);
    EXPECT_EQ(GlobalFunctions::GetGems(), GameConstant::PowerBoosterGemPrice - 1);
    EXPECT_EQ(stored(PowerBooster::Candy), 0);
    // Compared with the earlier pointer, so a popup that closed and opened again would not pass.
    ASSERT_EQ(popup(), shop) << "the popup stays";
    EXPECT_TRUE(shop->Message->activeInHierarchy());
    // The message has to name the price, so the player learns how many gems the pack takes.
    EXPECT_NE(shop->Message->getComponent<engine::Text>()->text.find("20"), std::string::npos)
        << shop->Message->getComponent<engine::Text>()->text;
    EXPECT_EQ(GS._gameState, GameSetting::isPause) << "still standing still";
}

/// The purchase against a profile file: what a kill leaves is the file as the wallet's news goes out,
/// and once the store is dropped without another commit. Both hold the gems and the pack together.
struct BoosterPurchaseFile : Boosters {
    // The process id in the name keeps test processes that run at the same time out of each
    // other's files.
    std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("sizzlemoor-boosters-" + std::to_string(::getpid()));
    std::string path = (dir / "profile.db").string();

    void SetUp() override {
        Boosters::SetUp();
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        // The base class has just installed an in-memory store. From here on the tests read and
        // write the file instead.
        reopen();
    }
    void TearDown() override {
        Boosters::TearDown();
        // The file's store is replaced before its directory is removed, so it is no longer in use
        // when the file goes.
        engine::Prefs::setStore(engine::ProfileStore::inMemory());
        std::filesystem::remove_all(dir);
    }
    void reopen() {
        // Drops the current store before the same path is opened again, so what is read next comes
        // from the file.
        engine::Prefs::setStore(nullptr);
        std::string notice;
        engine::Prefs::setStore(engine::ProfileStore::openFile(path, &notice));
        ASSERT_EQ(notice, "");
    }
};

TEST_F(BoosterPurchaseFile, TheGemsAndThePackAreOneCommit) {
    play();
    setStored(PowerBooster::UniversalFood, 0);
    Prefs::SetInt("GlobalGems", 45);
    // Commits the starting point, 45 gems and no pack, so that a half-written purchase would show
    // as 45 with 3 or as 25 with 0.
    Prefs::Save();
    use(PowerBooster::UniversalFood);
    ASSERT_NE(popup(), nullptr);
    const std::string copy = (dir / "at-wallet-news.db").string();
    // Runs in the middle of the purchase, at the moment the wallet reports its change, and keeps
    // the file as it is then. Should the news go out more than once, the last copy is the one
    // checked.
    GlobalFunctions::walletChanged.connect(popup(), [&] {
        std::filesystem::copy_file(path, copy, std::filesystem::copy_options::overwrite_existing);
    });
    // No frame is played between this call and the checks, so nothing later in the game can do the
    // saving for it.
    popup()->buyPowerBooster();
    ASSERT_TRUE(std::filesystem::exists(copy)) << "the wallet said it changed";
    {
        std::string notice;
        auto seen = engine::ProfileStore::openFile(copy, &notice);
        // 45 - 20 = 25 gems and 0 + 3 = 3 boosters, both already in the copy.
        EXPECT_EQ(seen->getInt("GlobalGems"), 25);
        EXPECT_EQ(seen->getInt("PowerBoosterUniversalFood"), 3);
    }
    // Nothing is saved before the store is dropped, so what is read back is what the purchase
    // itself committed.
    reopen();
    EXPECT_EQ(Prefs::GetInt("GlobalGems"), 25);
    EXPECT_EQ(Prefs::GetInt("PowerBoosterUniversalFood"), 3);
}

// --- closing puts the level back as it stood, and never revives it -------------------------------------

TEST_F(Boosters, ClosingThePopupPutsBackTheStateTheLevelWasIn) {
    // before puts the level in some state, and buy chooses between the two ways out of the popup.
    // Both ways must lead back to that same state.
    struct Case {
        const char* what;
        std::function<void(Boosters&)> before;
        bool buy;
    };
    auto paused = [](Boosters&) { RestaurantManager::instance->PauseGame(); };
    auto lost = [](Boosters&) { GS._gameState = GameSetting::isGameover; };
    auto won = [](Boosters& t) {
        GS._gameState = GameSetting::isGameWin;
        // The time scale is set to 1 so that this ended level has time running, which the popup
        // must neither stop nor change.
        t.world.setTimeScale(1);
    };
    const Case cases[] = {
        {"playing, closed", [](Boosters&) {}, false},
        {"playing, bought", [](Boosters&) {}, true},
        {"paused, closed", paused, false},
        {"paused, bought", paused, true},
        {"lost, closed", lost, false},
        {"lost, bought", lost, true},
        {"won, bought", won, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        play();
        Prefs::SetInt("GlobalGems", 100);
        setStored(PowerBooster::Candy, 0);
        c.before(*this);
        // Taken after before() has run: these two values are what closing has to bring back. In
        // the paused rows that means staying paused, not going on to play.
        const GameSetting::GameState state = GS._gameState;
        const float scale = world.time().timeScale;
        // A level that is over is not paused by the popup: its state and time scale have to stay
        // put even while the popup is open.
        const bool ended = state == GameSetting::isGameover || state == GameSetting::isGameWin;
        // A paused or ended level hides the bar behind its own screen: the popup is opened as the
        // button would open it.
        Node* n = world.instantiate("Game/PowerBoosterPopup", world.findWithTag("Canvas"));
        auto* shop = n->getComponent<PowerBoosterPopup>();
        // The popup has to know its booster and the button it belongs to before open() is called.
        shop->PowerBoosterType = PowerBooster::Candy;
        shop->PowerBoosterButton = buttonNode(PowerBooster::Candy);
        shop->open();
        frames(1);
        EXPECT_EQ(GS._gameState, ended ? state : GameSetting::isPause);
        EXPECT_EQ(world.time().timeScale, ended ? scale : 0.f);
        if (c.buy)
            shop->buyPowerBooster();
        else
            shop->ContinueGame();
        frames(1);
        EXPECT_EQ(popup(), nullptr);
        EXPECT_EQ(GS._gameState, state);
        EXPECT_EQ(world.time().timeScale, scale);
        // The 100 gems cover the price, so buying gives the three boosters even when the level is
        // paused or over.
        EXPECT_EQ(stored(PowerBooster::Candy), c.buy ? 3 : 0);
        GameSetting::reset();
    }
}

TEST_F(Boosters, ALevelThatEndsWhileThePopupIsOpenStaysEnded) {
    play();
    setStored(PowerBooster::Candy, 0);
    use(PowerBooster::Candy);
    ASSERT_NE(popup(), nullptr);
    // The popup opened over a level in play, so merely putting back the state it found would turn
    // the loss into play again. Closing has to respect a state that changed in between.
    GS._gameState = GameSetting::isGameover;
    popup()->ContinueGame();
    frames(1);
    EXPECT_EQ(GS._gameState, GameSetting::isGameover);
}

} // namespace

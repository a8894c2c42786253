/*
 * Exercises the purchase of kitchen upgrades at three depths: the buy call on an in-memory price
 * table, the same call with the profile in a file, and the screen whose buttons lead to it. A
 * purchase reads the item's stored level, takes the price recorded for that level, and changes
 * wallet, level, restaurant counter and experience together. These values live in the process-wide
 * profile store, so the fixtures start from a fresh run. The purchase tests use prices that encode
 * their position, while the screen tests use the shipped prices and read the expected figures from
 * the database.
 */
#include "upgrades/KitchenUpgrades.h"
#include "upgrades/KitchenUpgradesLevels.h"

#include "FreshRun.h"
#include "data/GameConstant.h"
#include "data/KitchenStems.h"
#include "platform/Log.h"
#include "platform/Node.h"
#include "platform/Text.h"
#include "platform/World.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using engine::Prefs;

/// Prices that spell where they came from: restaurant r, level l, item i -> coins r*100 + l*10 + i,
/// gems l, xp 1000 + that.
std::vector<KitchenUpgradeDB> taggedPrices() {
    // Restaurants and levels count from 1, items from 0. Restaurant 2, level 1, item 4 thus costs
    // 214 coins and 1 gem and gives 1004 experience. An entry is filed under the level the item
    // has before the purchase, so the step from 1 to 2 uses the level 1 entry.
    std::vector<KitchenUpgradeDB> db;
    for (int r = 1; r <= 8; ++r) {
        KitchenUpgradeDB rest{r, {}};
        for (int l = 1; l <= 3; ++l) {
            KitchenLevelUpgradeDB level{l, {}};
            for (int i = 0; i < 7; ++i) level.KitchenDishUpgradeDB.push_back({"", r * 100 + l * 10 + i, l, 1000 + i});
            rest.levelDB.push_back(level);
        }
        db.push_back(rest);
    }
    return db;
}

struct KitchenPurchase : ::testing::Test {
    std::unique_ptr<engine::World> world;
    KitchenUpgradesLevels* db = nullptr;

    // The database is fetched after the fresh run because it belongs to the world, and the tagged
    // prices go in last so that they replace its own content. A failed assertion here keeps the
    // test body from running.
    void SetUp() override {
        ASSERT_TRUE(shippedContentLoaded());
        freshRun(world, 1);
        db = &KitchenUpgradesLevels::findOrCreate(*world);
        db->KitchenUpgradeDB = taggedPrices();
    }
    void TearDown() override { world.reset(); }

    static void wallet(int coins, int gems) {
        Prefs::SetInt("GlobalCoins", coins);
        Prefs::SetInt("GlobalGems", gems);
    }
};

TEST_F(KitchenPurchase, TakesTheRecordPriceAndRaisesTheLevelTheCounterAndTheExperience) {
    Prefs::SetInt("currentRestaurant", 2);
    wallet(1000, 5);
    // Restaurant 2, item 4 (PastaPan) at level 1: coins 214, gems 1.
    auto r = KitchenUpgrade::buy(*db, 2, 4);
    EXPECT_EQ(r.outcome, KitchenUpgrade::Outcome::Bought);
    // The gem price equals the level, so this first step takes 1 of the 5 gems and the second
    // takes 2.
    EXPECT_EQ(Prefs::GetInt("GlobalCoins"), 1000 - 214);
    EXPECT_EQ(Prefs::GetInt("GlobalGems"), 4);
    EXPECT_EQ(Prefs::GetInt("PastaPanUpgrade"), 2);
    EXPECT_EQ(Prefs::GetInt("Current_Player_XP"), 1004);
    // The second step is priced from the level-2 entry; exactly enough leaves nothing.
    wallet(224, 2);
    EXPECT_EQ(KitchenUpgrade::buy(*db, 2, 4).outcome, KitchenUpgrade::Outcome::Bought);
    EXPECT_EQ(Prefs::GetInt("GlobalCoins"), 0);
    EXPECT_EQ(Prefs::GetInt("GlobalGems"), 0);
    EXPECT_EQ(Prefs::GetInt("PastaPanUpgrade"), 3);
    // The counter goes up by one per step bought, not per item: two steps of the same pan make 2.
    EXPECT_EQ(Prefs::GetInt("RESTAURANT_2_MAX_KITCHEN_UPGRADES"), 2);
    // The wallet is ample here, so the refusal can only come from the level having reached 3.
    wallet(10000, 100);
    EXPECT_EQ(KitchenUpgrade::buy(*db, 2, 4).outcome, KitchenUpgrade::Outcome::FullyUpgraded);
    EXPECT_EQ(Prefs::GetInt("GlobalCoins"), 10000);
    EXPECT_EQ(Prefs::GetInt("PastaPanUpgrade"), 3);
}

TEST_F(KitchenPurchase, RestaurantsFiveToEightRaiseTheirOwnKeys) {
    wallet(100000, 100);
    // Restaurant 5 has its own fry key, distinct from the one without a number. Storing 1 in the
    // latter first shows that the purchase leaves it alone.
    Prefs::SetInt("FryUpgrade", 1);
    EXPECT_EQ(KitchenUpgrade::buy(*db, 5, 1).outcome, KitchenUpgrade::Outcome::Bought);
    EXPECT_EQ(Prefs::GetInt("Fry1Upgrade"), 2);
    EXPECT_EQ(Prefs::GetInt("FryUpgrade"), 1);
    EXPECT_EQ(Prefs::GetInt("RESTAURANT_5_MAX_KITCHEN_UPGRADES"), 1);
    EXPECT_EQ(Prefs::GetInt("RESTAURANT_1_MAX_KITCHEN_UPGRADES"), 0);
}

// The amounts sit right at the limits: 109 coins against a price of 110, and 0 gems against 1. The
// tagged table does hold a price for item 6 of restaurant 1, so that refusal comes from the item
// not being sold there, not from a missing record.
TEST_F(KitchenPurchase, WhatCannotBeBoughtChangesNothingAndSaysWhy) {
    struct Case {
        const char* what;
        int restaurant, index, coins, gems;
        KitchenUpgrade::Outcome outcome;
        std::string says;
    };
    // Restaurant 1 item 0 at level 1 costs 110 coins and 1 gem.
    const std::vector<Case> cases = {
        {"one coin short", 1, 0, 109, 5, KitchenUpgrade::Outcome::TooFewCoins,
         "Not enough coins: you need 110, you have 109."},
        {"no gems", 1, 0, 5000, 0, KitchenUpgrade::Outcome::TooFewGems, "Not enough gems: you need 1, you have 0."},
        {"the cream blender", 4, 1, 5000, 5, KitchenUpgrade::Outcome::NotSold, "This item cannot be upgraded."},
        {"no such item", 1, 6, 5000, 5, KitchenUpgrade::Outcome::NotSold, "This item cannot be upgraded."},
        {"no such restaurant", 9, 0, 5000, 5, KitchenUpgrade::Outcome::NotSold, "This item cannot be upgraded."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Restarting per case keeps one case's wallet out of the next. The database pointer has to
        // be fetched again, since it belongs to the world being set up anew.
        freshRun(world, 1);
        db = &KitchenUpgradesLevels::findOrCreate(*world);
        db->KitchenUpgradeDB = taggedPrices();
        wallet(c.coins, c.gems);
        Prefs::Save();
        // The list of keys and their values are both recorded: comparing the keys catches one that
        // a refused purchase adds or removes, comparing the values catches one that it alters.
        const std::vector<std::string> before = Prefs::store().keys();
        std::map<std::string, int> values;
        for (const auto& k : before) values[k] = Prefs::GetInt(k);
        const auto r = KitchenUpgrade::buy(*db, c.restaurant, c.index);
        EXPECT_EQ(r.outcome, c.outcome);
        EXPECT_EQ(KitchenUpgrade::reason(r), c.says);
        EXPECT_EQ(Prefs::store().keys(), before);
        for (const auto& k : before) EXPECT_EQ(Prefs::GetInt(k), values[k]) << k;
    }
}

TEST_F(KitchenPurchase, StoredLevelsOutsideOneToThreeReadAsTheNearestLevel) {
    struct Case {
        const char* what;
        // An empty optional means that the key does not exist at all, which is tested apart from a
        // stored 0.
        std::optional<int> stored;
        int reads;
    };
    const std::vector<Case> cases = {{"missing", std::nullopt, 1}, {"zero", 0, 1},       {"negative", -7, 1},
                                     {"in range", 2, 2},           {"above", 9, 3},      {"at the top", 3, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The purchase at the end of the previous case leaves a level behind, so the key is
        // removed before this case stores its own.
        Prefs::DeleteKey("SoupUpgrade");
        if (c.stored) Prefs::SetInt("SoupUpgrade", *c.stored);
        EXPECT_EQ(KitchenUpgrade::level("Soup"), c.reads);
        // A purchase from such a level is priced from the nearest level's entry, never before the table.
        wallet(100000, 100);
        const auto r = KitchenUpgrade::buy(*db, 2, 1);
        if (c.reads < 3) {
            EXPECT_EQ(r.outcome, KitchenUpgrade::Outcome::Bought);
            // For a stored -7 the level reads as 1, so the price is 211 and the new level is 2,
            // not -6. For a stored 2 the price is 221.
            EXPECT_EQ(r.coins, 200 + c.reads * 10 + 1);
            EXPECT_EQ(Prefs::GetInt("SoupUpgrade"), c.reads + 1);
        } else {
            EXPECT_EQ(r.outcome, KitchenUpgrade::Outcome::FullyUpgraded);
        }
    }
}

TEST_F(KitchenPurchase, KitchenProgressNeverPassesAHundredPercent) {
    // Restaurant 1 counts 6 upgrades as a full kitchen, but sells twelve steps.
    for (int bought : {0, 3, 6, 7, 12, 500}) {
        Prefs::SetInt("RESTAURANT_1_MAX_KITCHEN_UPGRADES", bought);
        // The product is formed before the integer division: 3 upgrades give 300 / 6 = 50, while 7
        // give 116, which is capped at 100.
        EXPECT_EQ(KitchenUpgrade::progressPercent(1), std::min(100, bought * 100 / 6)) << bought;
    }
    // A negative count gives 0, so the percentage is bounded from below as well.
    Prefs::SetInt("RESTAURANT_3_MAX_KITCHEN_UPGRADES", -4);
    EXPECT_EQ(KitchenUpgrade::progressPercent(3), 0);
}

/// A profile on disk, so that what reached the file can be read by a second store.
struct KitchenPurchaseOnDisk : KitchenPurchase {
    // The process id keeps test processes running side by side out of each other's directory. The
    // directory is declared before the file because members are initialised in that order and the
    // file path is built from it.
    std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("sizzlemoor-kitchenbuy-" + std::to_string(::getpid()));
    std::string file = (dir / "profile.db").string();

    // The base setup runs first, so the store opened on the file is the one in force when the test
    // body starts.
    void SetUp() override {
        KitchenPurchase::SetUp();
        std::filesystem::create_directories(dir);
        std::string notice;
        Prefs::setStore(engine::ProfileStore::openFile(file, &notice));
        ASSERT_TRUE(notice.empty()) << notice;
    }
    // An in-memory store takes over before the directory is deleted, so the profile is no longer
    // working on a file inside it.
    void TearDown() override {
        Prefs::setStore(engine::ProfileStore::inMemory());
        KitchenPurchase::TearDown();
        std::filesystem::remove_all(dir);
    }
    // The defaulted comparison lets a whole snapshot be checked at once, so a wallet and a level
    // that disagree cannot slip through as separate results.
    struct OnDisk {
        int coins, gems, level, counter;
        bool operator==(const OnDisk&) const = default;
    };
    // Reads through a second store opened on the same file. It therefore sees what has been
    // committed, not the changes still pending in the store the game is using.
    OnDisk onDisk() const {
        std::string notice;
        auto other = engine::ProfileStore::openFile(file, &notice);
        return {other->getInt("GlobalCoins"), other->getInt("GlobalGems"), other->getInt("BurgerPanUpgrade"),
                other->getInt("RESTAURANT_1_MAX_KITCHEN_UPGRADES")};
    }
};

TEST_F(KitchenPurchaseOnDisk, TheWalletAndTheLevelReachTheFileInOneCommit) {
    // Saving a known state first gives the later reads something definite to compare with, rather
    // than an empty file.
    wallet(500, 3);
    Prefs::SetInt("BurgerPanUpgrade", 1);
    Prefs::Save();
    const OnDisk before{500, 3, 1, 0};
    ASSERT_EQ(onDisk(), before);
    // Midway through the purchase (the experience is added among its keys) nothing has reached the file.
    std::optional<OnDisk> midway;
    // The callback runs inside the buy call and reads the file at that point. The optional stays
    // empty if the signal does not fire, which the test reports separately from a wrong snapshot.
    GlobalFunctions::experienceChanged.connect(db, [&] { midway = onDisk(); });
    ASSERT_EQ(KitchenUpgrade::buy(*db, 1, 4).outcome, KitchenUpgrade::Outcome::Bought);
    ASSERT_TRUE(midway.has_value());
    EXPECT_EQ(*midway, before);
    // Item 4 of restaurant 1 at level 1 costs 114 coins and 1 gem, which leaves 386 coins and 2
    // gems, with the level at 2 and the counter at 1.
    EXPECT_EQ(onDisk(), (OnDisk{500 - 114, 2, 2, 1}));
}

TEST_F(KitchenPurchaseOnDisk, AKillAtAnyMomentLeavesTheWalletAndTheLevelsInAgreement) {
    const std::vector<std::string> stems = KitchenStems::of(1);
    constexpr int kStart = 100000;
    Prefs::setStore(engine::ProfileStore::inMemory()); // the child opens the file on its own
    // The wait before the kill grows by 1.5 ms per trial, from 0 to 34.5 ms, so that the child is
    // stopped at different points of its purchases. No particular point is required: the checks
    // below hold for whatever number of steps was committed.
    for (int trial = 0; trial < 24; ++trial) {
        SCOPED_TRACE("trial " + std::to_string(trial));
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        {
            // The seeding store goes out of scope before the fork, so the child and the later
            // check open the file for themselves. The explicit commit puts the starting values in
            // the file first.
            auto seed = engine::ProfileStore::openFile(file, nullptr);
            seed->setInt("GlobalCoins", kStart);
            seed->setInt("GlobalGems", 100);
            for (const std::string& stem : stems) seed->setInt(stem + "Upgrade", 1);
            ASSERT_TRUE(seed->commit());
        }
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        // The child works on a copy of the parent's memory, including the tagged prices. It raises
        // the items from level 1 to 2, then from 2 to 3. Leaving with _exit skips the destructors
        // and test teardown that belong to the parent.
        if (child == 0) {
            Prefs::setStore(engine::ProfileStore::openFile(file, nullptr));
            for (int step = 0; step < 2; ++step)
                for (int i = 0; i < static_cast<int>(stems.size()); ++i) KitchenUpgrade::buy(*db, 1, i);
            ::_exit(0);
        }
        ::usleep(static_cast<useconds_t>(trial * 1500));
        ::kill(child, SIGKILL);
        ::waitpid(child, nullptr, 0);

        auto after = engine::ProfileStore::openFile(file, nullptr);
        int coins = kStart, gems = 100, bought = 0;
        // Rebuilds the expected wallet from the levels found in the file. If item 0 stands at
        // level 3, its steps cost 110 + 120 coins and 1 + 2 gems and count as two purchases. A
        // kill between separate writes of wallet and level would make these sums disagree.
        for (size_t i = 0; i < stems.size(); ++i) {
            const int level = after->getInt(stems[i] + "Upgrade");
            ASSERT_GE(level, 1);
            ASSERT_LE(level, 3);
            for (int l = 1; l < level; ++l) {
                coins -= db->price(1, static_cast<int>(i), l)->coins;
                gems -= db->price(1, static_cast<int>(i), l)->gems;
                ++bought;
            }
        }
        EXPECT_EQ(after->getInt("GlobalCoins"), coins);
        EXPECT_EQ(after->getInt("GlobalGems"), gems);
        EXPECT_EQ(after->getInt("RESTAURANT_1_MAX_KITCHEN_UPGRADES"), bought);
    }
}

/// The screen as a player meets it: opened on the map, its buttons tapped.
struct KitchenScreen : ::testing::Test {
    std::unique_ptr<engine::World> world;

    void SetUp() override {
        ASSERT_TRUE(shippedContentLoaded());
        freshRun(world, 1);
        world->loadScene("Map");
        step();
    }
    void TearDown() override { world.reset(); }
    // Runs one frame of a sixtieth of a second. The helpers call it after loading, opening and
    // tapping, so the checks see the state after that frame.
    void step() { world->step(1.f / 60.f); }

    // Places the screen under the node tagged Canvas, as a new copy per call. A test that closes
    // the screen must use the pointer from the next call.
    engine::Node* open() {
        engine::Node* screen = world->instantiate("Game/KitchenUpgrades", world->findWithTag("Canvas"));
        step();
        return screen;
    }
    // A missing node or text component yields a marker instead of a crash, so the failed
    // comparison shows that the path was wrong.
    std::string text(engine::Node* root, const std::string& path) const {
        engine::Node* n = root->find(path);
        auto* t = n ? n->getComponent<engine::Text>() : nullptr;
        return t ? t->text : "<none>";
    }
    // Looks at the whole chain of parents: a node that is active itself but sits under a hidden
    // panel counts as not shown.
    bool shown(engine::Node* root, const std::string& path) const {
        engine::Node* n = root->find(path);
        return n && n->activeInHierarchy();
    }
    // Refuses to tap a node that a player could not see, so a test cannot pass by pressing a
    // hidden button.
    void tap(engine::Node* root, const std::string& path) {
        engine::Node* n = root->find(path);
        ASSERT_TRUE(n && n->activeInHierarchy()) << path << " is not shown";
        world->tapNode(n);
        step();
    }
};

TEST_F(KitchenScreen, OpensOnTheCurrentRestaurantPricedFromTheDatabaseAndClearsTheRequest) {
    Prefs::SetInt("showKitchenUpgrade", 1);
    Prefs::SetInt("currentRestaurant", 3);
    engine::Node* s = open();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(Prefs::GetInt("showKitchenUpgrade"), 0);
    EXPECT_TRUE(KitchenUpgrades::instance);
    EXPECT_TRUE(shown(s, "BG/List/Restaurant3"));
    EXPECT_FALSE(shown(s, "BG/List/Restaurant1"));
    const KitchenDishUpgradeDB* price = KitchenUpgradesLevels::instance->price(3, 0, 1);
    ASSERT_NE(price, nullptr);
    // The panel is named after the level on offer, the list entry after the level owned. An item
    // at level 1 therefore shows the level2 panel, priced from the level 1 entry, beside the
    // level1 picture in the list.
    const std::string panel = "BG/UpgradeArea/Restaurant3/Tea/level2/";
    EXPECT_TRUE(shown(s, panel + "mainItems/Button"));
    EXPECT_EQ(text(s, panel + "mainItems/Coins/CoinsText"), std::to_string(price->coins));
    EXPECT_EQ(text(s, panel + "mainItems/Gems/GemsText"), std::to_string(price->gems));
    EXPECT_EQ(text(s, panel + "mainItems/XpBadge/XpVal"), "+" + std::to_string(price->xp));
    EXPECT_TRUE(shown(s, "BG/List/Restaurant3/Tea/level1"));
    EXPECT_FALSE(shown(s, "BG/List/Restaurant3/Tea/level2"));
}

TEST_F(KitchenScreen, ADamagedLevelKeyShowsTheNearestLevel) {
    // The three keys are damaged in different ways: -3 reads as level 1, 7 reads as level 3, and
    // the missing key reads as 1.
    Prefs::SetInt("CokeMachineUpgrade", -3);
    Prefs::SetInt("FryUpgrade", 7);
    Prefs::DeleteKey("HotdogPanUpgrade");
    engine::Node* s = open();
    const std::string area = "BG/UpgradeArea/Restaurant1/";
    EXPECT_TRUE(shown(s, area + "CokeMachine/level2/mainItems/Button"));
    EXPECT_EQ(text(s, area + "CokeMachine/level2/mainItems/Coins/CoinsText"),
              std::to_string(KitchenUpgradesLevels::instance->price(1, 0, 1)->coins));
    EXPECT_TRUE(shown(s, "BG/List/Restaurant1/CokeMachine/level1"));
    // The first item's panel is open from the start, but the others must be chosen in the list
    // before their panels are shown.
    tap(s, "BG/List/Restaurant1/Fry");
    EXPECT_TRUE(shown(s, area + "Fry/level3/FullText"));
    EXPECT_FALSE(shown(s, area + "Fry/level3/mainItems/Button"));
    EXPECT_TRUE(shown(s, "BG/List/Restaurant1/Fry/level3"));
    tap(s, "BG/List/Restaurant1/HotdogPan");
    EXPECT_TRUE(shown(s, area + "HotdogPan/level2/mainItems/Button"));
}

TEST_F(KitchenScreen, PanelTextNeverSetsThePrice) {
    engine::Node* s = open();
    const std::string panel = "BG/UpgradeArea/Restaurant1/CokeMachine/level2/mainItems/";
    const int coins = KitchenUpgradesLevels::instance->price(1, 0, 1)->coins;
    // Five coins above the database price makes the amount taken visible: exactly 5 must remain,
    // although the labels are blanked and altered below.
    Prefs::SetInt("GlobalCoins", coins + 5);
    s->find(panel + "Coins/CoinsText")->getComponent<engine::Text>()->text = "";
    s->find(panel + "Gems/GemsText")->getComponent<engine::Text>()->text = "1.2K";
    tap(s, panel + "Button");
    EXPECT_EQ(Prefs::GetInt("CokeMachineUpgrade"), 2);
    EXPECT_EQ(Prefs::GetInt("GlobalCoins"), 5);
}

TEST_F(KitchenScreen, AnUnaffordableTapSaysWhyOnScreen) {
    engine::Node* s = open();
    // The wallet is lowered after the screen has opened, and the button can still be tapped. The
    // refusal happens at the purchase and appears as a message.
    Prefs::SetInt("GlobalCoins", 3);
    tap(s, "BG/UpgradeArea/Restaurant1/CokeMachine/level2/mainItems/Button");
    EXPECT_EQ(Prefs::GetInt("CokeMachineUpgrade"), 1);
    EXPECT_TRUE(shown(s, "BG/Message"));
    EXPECT_NE(text(s, "BG/Message").find("Not enough coins"), std::string::npos) << text(s, "BG/Message");
}

TEST_F(KitchenScreen, BuyingBothStepsEndsFullyUpgradedAndTheNextLevelShowsTheExtraUnits) {
    Prefs::SetInt("GlobalCoins", 100000);
    Prefs::SetInt("GlobalGems", 100);
    engine::Node* s = open();
    const std::string item = "BG/UpgradeArea/Restaurant1/BurgerPan/";
    tap(s, "BG/List/Restaurant1/BurgerPan");
    EXPECT_TRUE(shown(s, item + "level2"));
    tap(s, item + "level2/mainItems/Button");
    EXPECT_EQ(Prefs::GetInt("BurgerPanUpgrade"), 2);
    // Once a step is bought, the panel moves on to the next level by itself, without another
    // choice in the list.
    EXPECT_TRUE(shown(s, item + "level3/mainItems/Button"));
    EXPECT_TRUE(shown(s, "BG/List/Restaurant1/BurgerPan/level2"));
    tap(s, item + "level3/mainItems/Button");
    EXPECT_EQ(Prefs::GetInt("BurgerPanUpgrade"), 3);
    EXPECT_TRUE(shown(s, item + "level3/FullText"));
    EXPECT_FALSE(shown(s, item + "level3/mainItems/Button"));
    // A reopened screen shows the same from the stored level.
    tap(s, "BG/Close");
    engine::Node* again = open();
    tap(again, "BG/List/Restaurant1/BurgerPan");
    EXPECT_TRUE(shown(again, item + "level3/FullText"));
    EXPECT_FALSE(shown(again, item + "level3/mainItems/Button"));
    tap(again, "BG/List/Restaurant1/CokeMachine");
    tap(again, "BG/UpgradeArea/Restaurant1/CokeMachine/level2/mainItems/Button");
    // Two steps of the burger pan and one of the drinks machine add up to 3.
    EXPECT_EQ(Prefs::GetInt("RESTAURANT_1_MAX_KITCHEN_UPGRADES"), 3);

    world->loadScene("Restaurant1");
    step();
    // The number of units in the restaurant follows the level. The burger pan at level 3 has three
    // pans active, while the drinks machine at level 2 has its second cup but not its third.
    for (int i = 1; i <= 3; ++i) {
        engine::Node* pan = world->find("Canvas/KitchenFront/BurgerGrill/BurgerPans" + std::to_string(i));
        ASSERT_NE(pan, nullptr);
        EXPECT_TRUE(pan->activeSelf()) << "pan " << i;
    }
    engine::Node* cup2 = world->find("Canvas/KitchenFront/Coke2");
    engine::Node* cup3 = world->find("Canvas/KitchenFront/Coke3");
    ASSERT_TRUE(cup2 && cup3);
    EXPECT_TRUE(cup2->activeSelf());
    EXPECT_FALSE(cup3->activeSelf());
}

TEST_F(KitchenScreen, ClosingLandsOnOneRestaurantPopup) {
    engine::Node* s = open();
    tap(s, "BG/Close");
    EXPECT_FALSE(KitchenUpgrades::instance);
    engine::Node* canvas = world->findWithTag("Canvas");
    auto popups = [&] {
        int n = 0;
        // A popup that is still listed among the children but no longer alive is left out of the
        // count.
        for (auto& c : canvas->children()) n += c->alive() && c->name == "PrePlay";
        return n;
    };
    EXPECT_EQ(popups(), 1);
    // Closing a second time must not stack another popup on the one left by the first.
    tap(open(), "BG/Close");
    EXPECT_EQ(popups(), 1);
}

} // namespace

// The mission popup's boosters: which a level offers, using one (once, spending one of its count and
// switching it on for the level that the popup starts), and buying a pack, whose gems and count are
// stored in one commit or not at all.
#include "level/LevelFixture.h"
#include "profile/ProfileFixture.h"

#include "level/kitchen/CookingTimer.h"
#include "level/kitchen/TappableDish.h"
#include "level/kitchen/TutorialController.h"
#include "level/kitchen/UnlockItem.h"
#include "map/MissionPopup.h"
#include "profile/GlobalFunctions.h"

using engine::Prefs;

namespace {

// The order matches the offered array in the level-by-level test. These are panel names, which are
// not always the booster names: the panel is fastCooking, while the count and UseBooster say
// fastCookBoost.
const char* const kPanels[] = {"noBurnBoost", "profitBoost", "fastCooking"};

// Opens levels with the mission popup up and addresses its parts by path. Tests call profile
// before openLevel, so that the popup is built from the counts they chose.
struct Boosters : LevelFixture {
    /// A profile that has been through its first start, with these booster counts and gems.
    static void profile(int noBurn, int profit, int fastCook, int gems = 0) {
        // Marks the first start as done, so that its seeding does not replace the counts set here.
        Prefs::SetInt("setInitialCoinsGems", 1);
        Prefs::SetInt("noBurnBoost", noBurn);
        Prefs::SetInt("profitBoost", profit);
        Prefs::SetInt("fastCookBoost", fastCook);
        Prefs::SetInt("GlobalGems", gems);
    }
    std::string panel(const std::string& name, const std::string& child = "") const {
        return "Canvas/MissionPopup/Panel/Boosters/" + name + (child.empty() ? "" : "/" + child);
    }
    // A missing node or text gives a marker that holds the path, so a comparison fails with a
    // readable message instead of a crash on null.
    std::string text(const std::string& path) const {
        engine::Node* n = world->find(path);
        auto* t = n ? n->getComponent<engine::Text>() : nullptr;
        return t ? t->text : "<no text at " + path + ">";
    }
    void openLevel(int restaurant, int level) {
        LevelDB rec = record(3);
        rec.LevelNumber = level;
        open(rec, restaurant);
    }
    // Valid only while the popup is up: it goes away when the level starts, and the lookup is not
    // checked for null.
    MissionPopup* popup() const { return world->find("Canvas/MissionPopup")->getComponent<MissionPopup>(); }
};

TEST_F(Boosters, LevelsFiveToSevenOfRestaurantOneTeachTheirBoosterWhileThePopupIsUp) {
    // The lessons themselves are under test here, so the fixture must not treat them as already
    // taught.
    lessonTaught = false;
    struct Case {
        int level;
        const char* panel;
        bool startsAtOnce;
        const char* closeWith; ///< under the popup
    };
    // Levels 5 and 7 end their lesson by using the booster, level 6 by starting the level without
    // using it. Level 4 is the control, with no booster to teach and no lesson behind the popup.
    const Case cases[] = {{5, "noBurnBoost", true, "Panel/Boosters/noBurnBoost/btn-use"},
                          {6, "profitBoost", true, "Panel/StartLevel"},
                          {7, "fastCooking", true, "Panel/Boosters/fastCooking/btn-use"},
                          {4, nullptr, false, "Panel/StartLevel"}};
    for (const Case& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.level));
        freshWorld(1);
        profile(2, 2, 2);
        openLevel(1, c.level);
        // The controller needs a frame to begin its lesson, and another after the tap to notice
        // that it is over.
        frame();
        TutorialController* t = TutorialController::get();
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(t->isTutorial, c.startsAtOnce) << "behind the open popup";
        if (c.panel) {
            EXPECT_EQ(t->pointedTarget(), world->find(panel(c.panel, "btn-use")));
        }
        ASSERT_TRUE(tap(std::string("Canvas/MissionPopup/") + c.closeWith));
        frame();
        if (c.panel) {
            EXPECT_FALSE(t->isTutorial) << "the lesson ends by its booster or with the popup";
            // Completion is stored per level, for example under TutRes1Level5, whichever way the
            // lesson ended.
            EXPECT_EQ(Prefs::GetInt("TutRes1Level" + std::to_string(c.level)), 1);
        }
    }
}

// A panel is either locked or usable here, never for sale, because each count is 2. That separates
// being offered at all from having run out.
TEST_F(Boosters, RestaurantOneBringsThemInLevelByLevelAndLaterRestaurantsOfferAll) {
    struct Case {
        int restaurant, level;
        bool offered[3];
    };
    const Case cases[] = {
        {1, 4, {false, false, false}}, {1, 5, {true, false, false}}, {1, 6, {true, true, false}},
        {1, 7, {true, true, true}},    {3, 1, {true, true, true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("restaurant " + std::to_string(c.restaurant) + " level " + std::to_string(c.level));
        freshWorld(1);
        profile(2, 2, 2); // as the first start seeds them
        openLevel(c.restaurant, c.level);
        for (int i = 0; i < 3; ++i) {
            SCOPED_TRACE(kPanels[i]);
            EXPECT_EQ(shown(panel(kPanels[i], "Locker")), !c.offered[i]);
            EXPECT_EQ(shown(panel(kPanels[i], "btn-use")), c.offered[i]);
            EXPECT_EQ(shown(panel(kPanels[i], "currentNumber")), c.offered[i]);
            EXPECT_FALSE(shown(panel(kPanels[i], "btn-buy")));
            if (c.offered[i]) {
                EXPECT_EQ(text(panel(kPanels[i], "currentNumber")), "X2");
            }
        }
        // A locked booster cannot be used by name either.
        if (!c.offered[2]) {
            // Calls the popup directly, as the locked panel shows no button to tap. The lock must
            // hold in UseBooster itself: the count stays at 2 and the effect stays off.
            popup()->UseBooster("fastCookBoost");
            EXPECT_EQ(Prefs::GetInt("fastCookBoost"), 2);
            EXPECT_FALSE(GS.fastCookBoostActive);
        }
    }
}

// A count of -1 is treated like 0 and offers the pack, while a single one left still offers use.
// The player has no gems here, so the prices show even when they cannot be paid.
TEST_F(Boosters, ABoosterWithNoneLeftOffersItsPackForItsGemPrice) {
    profile(0, -1, 1);
    openLevel(2, 1);
    EXPECT_TRUE(shown(panel("noBurnBoost", "btn-buy")));
    EXPECT_EQ(text(panel("noBurnBoost", "btn-buy/cost")), "30");
    EXPECT_FALSE(shown(panel("noBurnBoost", "btn-use")));
    EXPECT_TRUE(shown(panel("profitBoost", "btn-buy")));
    EXPECT_EQ(text(panel("profitBoost", "btn-buy/cost")), "35");
    EXPECT_FALSE(shown(panel("fastCooking", "btn-buy")));
    EXPECT_EQ(text(panel("fastCooking", "currentNumber")), "X1");
}

TEST_F(Boosters, UsingOneSpendsOneSwitchesItOnAndWorksOncePerLevel) {
    profile(2, 2, 3);
    openLevel(1, 7);
    // The snapshot compares the stored profile as a whole, so an unknown name may not create a
    // stray key either. "FastCookBoost" differs from the real name only in its first letter, which
    // shows that case matters.
    auto before = ProfileFixture::snapshot();
    for (const char* name : {"", "turbo", "FastCookBoost"}) popup()->UseBooster(name);
    EXPECT_EQ(ProfileFixture::snapshot(), before) << "an unknown name does nothing";
    EXPECT_FALSE(GS.fastCookBoostActive);

    ASSERT_TRUE(tap(panel("fastCooking", "btn-use")));
    EXPECT_EQ(Prefs::GetInt("fastCookBoost"), 2);
    EXPECT_EQ(text(panel("fastCooking", "currentNumber")), "X2");
    EXPECT_FALSE(shown(panel("fastCooking", "btn-use")));
    EXPECT_TRUE(GS.fastCookBoostActive);
    EXPECT_FALSE(GS.burnBoostActive);
    EXPECT_FALSE(GS.profitBoostActive);

    // Two are still in stock, so it is the limit of one use per level that refuses this call, not
    // an empty count.
    popup()->UseBooster("fastCookBoost"); // its button is gone; a second call spends nothing
    EXPECT_EQ(Prefs::GetInt("fastCookBoost"), 2);
}

TEST_F(Boosters, BuyingTakesTheGemsAndAddsThePackOnlyWhenThePlayerCanPay) {
    struct Case {
        int gems;
        bool bought;
    };
    // The pack costs 15 gems, so 15 and 14 are the two sides of the limit. With 100, a purchase
    // must take the price and leave 85, not empty the wallet.
    for (Case c : {Case{15, true}, Case{14, false}, Case{100, true}}) {
        SCOPED_TRACE(std::to_string(c.gems) + " gems");
        freshWorld(1);
        profile(2, 2, 0, c.gems);
        openLevel(4, 1);
        // Taken after the level has opened, so that whatever opening it stores is not mistaken for
        // an effect of the refused purchase.
        auto before = ProfileFixture::snapshot();
        ASSERT_TRUE(tap(panel("fastCooking", "btn-buy")));
        if (c.bought) {
            EXPECT_EQ(GlobalFunctions::GetGems(), c.gems - 15);
            // A pack adds three, and the count started at 0. That also turns the panel from buying
            // to using without reopening the popup.
            EXPECT_EQ(Prefs::GetInt("fastCookBoost"), 3);
            EXPECT_TRUE(shown(panel("fastCooking", "btn-use")));
            EXPECT_FALSE(shown(panel("fastCooking", "btn-buy")));
            EXPECT_EQ(text(panel("fastCooking", "currentNumber")), "X3");
            EXPECT_FALSE(GS.fastCookBoostActive) << "bought, not yet used";
            EXPECT_FALSE(shown("Canvas/MissionPopup/Panel/Message"));
        } else {
            EXPECT_EQ(ProfileFixture::snapshot(), before);
            EXPECT_TRUE(shown(panel("fastCooking", "btn-buy")));
            EXPECT_FALSE(shown(panel("fastCooking", "btn-use")));
            EXPECT_TRUE(shown("Canvas/MissionPopup/Panel/Message")) << "the popup says why";
            EXPECT_NE(text("Canvas/MissionPopup/Panel/Message").find("gems"), std::string::npos);
        }
    }
}

TEST_F(Boosters, ABoosterSwitchedOnBeforePlayRulesTheLevelThatStarts) {
    struct Case {
        const char* use; ///< panel whose use button is tapped, or none
        bool burns;
        // The bounds are loose around the expected time but do not meet: about 7 s lies between 6
        // and 8, and two thirds of that, about 4.7 s, lies under 5.5. A booster that had no effect
        // would therefore fail.
        double doneBefore, doneAfter; ///< seconds from the food's arrival on the pan to done
    };
    // The burger patty of restaurant 1 cooks in about 7 s; fast cooking takes about a third off.
    const Case cases[] = {
        {nullptr, true, 6, 8},
        {"noBurnBoost", false, 6, 8},
        {"fastCooking", true, 1, 5.5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.use ? c.use : "no booster");
        freshWorld(1);
        profile(2, 2, 2);
        openLevel(1, 7);
        if (c.use) {
            ASSERT_TRUE(tap(panel(c.use, "btn-use")));
        }
        ASSERT_TRUE(tap("Canvas/MissionPopup/Panel/StartLevel"));
        EXPECT_EQ(GS._gameState, GameSetting::isPlaying);
        // Accepts a popup that is already gone as well as one that is destroyed but can still be
        // found.
        EXPECT_FALSE(world->find("Canvas/MissionPopup") && world->find("Canvas/MissionPopup")->alive());
        ASSERT_TRUE(tap("Canvas/KitchenFront/BurgerGrill"));
        const std::string food = "Canvas/KitchenFront/BurgerGrill/BurgerPans1/BurgerPatty";
        // Timing starts once the patty is visible on the pan, so the delay between the tap and its
        // arrival does not count as cooking.
        ASSERT_TRUE(runUntil([&] { return shown(food); }, 10));
        auto* timer = world->find(food + "/Clock")->getComponent<CookingTimer>();
        double start = now();
        ASSERT_TRUE(runUntil([&] { return timer->isDone; }, 20));
        double took = now() - start;
        EXPECT_GT(took, c.doneBefore);
        EXPECT_LT(took, c.doneAfter);
        // The finished patty is left on the pan long enough to burn. Fast cooking shortens only
        // the way to done; its food still burns, unlike with the no-burn booster.
        run(40);
        EXPECT_EQ(GS.foodBurned > 0, c.burns);
    }
}

// The plates are added after the popup opens and before the level starts, because starting the
// level is the step that switches the marks on. The run without the booster shows that it is the
// booster, not the start alone, that does so.
TEST_F(Boosters, WithTheProfitBoosterOnEveryPlateInPlayShowsItsProfitMarkWhenTheLevelStarts) {
    for (bool used : {true, false}) {
        SCOPED_TRACE(used ? "profit booster used" : "not used");
        freshWorld(1);
        profile(2, 2, 2);
        openLevel(1, 7);
        // Plates as the kitchen lays them out: one in play, one still locked.
        engine::Node* canvas = world->findWithTag("Canvas");
        engine::Node* marks[2] = {};
        for (int i = 0; i < 2; ++i) {
            engine::Node* plate = world->createNode("TestPlate" + std::to_string(i), canvas);
            plate->addComponent<UnlockItem>()->Unlocked = i == 0;
            marks[i] = world->createNode("ProfitMark", plate);
            // Marks begin hidden, so an active one at the end was switched on by the level start.
            marks[i]->setActive(false);
            plate->addComponent<TappableDish>()->ProfitBioImage = marks[i];
        }
        if (used) {
            ASSERT_TRUE(tap(panel("profitBoost", "btn-use")));
        }
        ASSERT_TRUE(tap("Canvas/MissionPopup/Panel/StartLevel"));
        EXPECT_EQ(marks[0]->activeSelf(), used);
        EXPECT_FALSE(marks[1]->activeSelf()) << "a locked plate is not in play";
    }
}

/// The purchase against a profile file: what a kill leaves is the file as the wallet's news goes out
/// and once the store is dropped without another commit. Both hold the gems and the pack together.
struct BoosterPurchaseFile : ProfileFileFixture {};

TEST_F(BoosterPurchaseFile, TheGemsAndThePackAreOneCommit) {
    Prefs::SetInt("GlobalGems", 40);
    Prefs::SetInt("noBurnBoost", 0);
    // Puts the starting 40 gems and empty count into the file, so that the copy and the reopened
    // store are compared against a known state.
    Prefs::Save();
    // No level is opened in this fixture, so the place is set by hand. Restaurant 2 is past the
    // level-by-level introduction, so the booster is not locked.
    GS.currentRestaurant = 2;
    GS.currentLevel = 1;
    engine::Node* n = world.instantiate("Game/MissionPopup", canvas);
    ASSERT_NE(n, nullptr);
    world.step(1 / 60.f);
    const std::string copy = (dir / "at-wallet-news.db").string();
    // Copies the file at the moment the wallet announces its change. Had the gems been committed
    // on their own first, the copy would show 10 gems and no boosters. If the signal fires more
    // than once, the last copy is the one kept.
    GlobalFunctions::walletChanged.connect(n->getComponent<MissionPopup>(), [&] {
        std::filesystem::copy_file(path, copy, std::filesystem::copy_options::overwrite_existing);
    });
    n->getComponent<MissionPopup>()->BuyBooster("noBurnBoost");
    ASSERT_TRUE(std::filesystem::exists(copy)) << "the wallet said it changed";
    {
        // The inner block closes the copied store before the real one is reopened.
        std::string notice;
        auto seen = engine::ProfileStore::openFile(copy, &notice);
        // The pack costs 30 of the 40 gems and adds three to a count of 0.
        EXPECT_EQ(seen->getInt("GlobalGems"), 10);
        EXPECT_EQ(seen->getInt("noBurnBoost"), 3);
    }
    // The test does not save before this, so a value that lived only in memory would be lost and
    // read back as 40 gems or no boosters.
    reopen();
    EXPECT_EQ(Prefs::GetInt("GlobalGems"), 10);
    EXPECT_EQ(Prefs::GetInt("noBurnBoost"), 3);
}

} // namespace

// The chef's outfits: the dress-up cards opened from the map, buying with gems in one commit, the outfit
// in use worn by the chef in a level, and the unlock point judged by the furthest progress.
#include "meta/GiftsFixture.h"

#include "meta/DressUp.h"
#include "meta/GiftSkin.h"
#include "meta/SettingsLanguage.h"
#include "platform/Localisation.h"
#include "platform/SkeletonAnimation.h"

namespace {

// Checks the outfit cards against three stored facts: the outfit in use (PlayerSkin), the bought
// ones (a PlayerSkinUnlocked key) and the levels won. Tests tap a card's button, then read the
// card's state, the gems and the keys back. Two tests leave the popup: one loads restaurant scenes
// to see what the chef wears, the other asks GiftSkin::targetPassed directly.
const std::string kCards = "Canvas/DressUp/Panel/DressUpCards/";

struct DressUp : GiftsFixture {
    // Each call loads the map again and selects level 1 of restaurant 1, so the cards are built
    // from the stored profile as it is at that moment.
    void open() {
        mapAt(1, 1);
        ASSERT_TRUE(tap("Canvas/DressUpBtn"));
        frame();
    }
    std::string card(int n, const std::string& child) const { return kCards + "Card" + std::to_string(n) + "/" + child; }
    /// Which of the card's three buttons shows: "use", "current", "buy", or "" when none or several do.
    std::string state(int n) const {
        const bool use = shown(card(n, "useBtn")), cur = shown(card(n, "currentBtn")), buy = shown(card(n, "buyBtn"));
        // The bools add up as 0 or 1. Any sum but 1 means the card shows no button or contradicts
        // itself, and the empty answer then fails every comparison made in these tests.
        if (use + cur + buy != 1) return "";
        return use ? "use" : cur ? "current" : "buy";
    }
};

TEST_F(DressUp, AFreshProfileWearsTheFirstOutfitOwnsTheSecondAndOffersTheThirdForGems) {
    open();
    EXPECT_EQ(state(1), "current");
    EXPECT_EQ(state(2), "use");
    EXPECT_EQ(state(3), "buy");
    EXPECT_EQ(text(card(3, "buyBtn/GemsPrice")), "30");
    EXPECT_TRUE(shown(card(3, "buyBtn/Lock")));
    const std::string title = text(card(3, "Title"));
    // The parts are joined with no space between them, so any spacing has to come from the
    // translated phrases themselves.
    EXPECT_EQ(title, engine::Localisation::translate("Unlock at Level") + "20" +
                         engine::Localisation::translate("DressUpRestaurant") + "1");
    auto* preview = world->find(card(3, "Character"))->getComponent<engine::SkeletonAnimation>();
    ASSERT_TRUE(preview);
    EXPECT_EQ(preview->skin(), "skin3") << "each card shows its own outfit";

    ASSERT_TRUE(LeanLocPrefab::switchTo("French"));
    EXPECT_EQ(text(card(3, "Title")), engine::Localisation::translate("Unlock at Level") + "20" +
                                          engine::Localisation::translate("DressUpRestaurant") + "1")
        << "an open popup follows a language switch";
    EXPECT_NE(text(card(3, "Title")), title);
    // The language outlives this popup, and other tests compare English texts.
    ASSERT_TRUE(LeanLocPrefab::switchTo("English"));
}

TEST_F(DressUp, BuyingTakesExactlyThePriceOwnsAndWearsInOneCommitAndAShortPurseChangesNothing) {
    useProfileFile();
    // One gem short of the price of 30, then exactly the price. The second pass goes on with the
    // profile of the first, in which outfit 2 was put on at the end.
    for (int purse : {29, 30}) {
        SCOPED_TRACE("gems " + std::to_string(purse));
        open();
        engine::Prefs::SetInt("GlobalGems", purse);
        // Commits the purse before the tap. A refused purchase need not commit anything, so
        // without this the 29 gems could be lost in the kill and the balance check would fail.
        engine::Prefs::Save();
        ASSERT_TRUE(tap(card(3, "buyBtn")));
        killAndReopen();
        const bool bought = purse >= 30;
        EXPECT_EQ(gems(), bought ? 0 : purse);
        EXPECT_EQ(engine::Prefs::HasKey("PlayerSkinUnlocked3"), bought) << "kept after a kill";
        EXPECT_EQ(engine::Prefs::GetInt("PlayerSkin"), bought ? 3 : 1);
        open();
        EXPECT_EQ(state(3), bought ? "current" : "buy");
        EXPECT_EQ(state(1), bought ? "use" : "current");
        // After a purchase outfit 3 is worn, so putting on 1 must turn its card to "use". After a
        // refusal outfit 2 is put on instead, and card 3 must still offer the sale.
        ASSERT_TRUE(tap(card(bought ? 1 : 2, "useBtn")));
        EXPECT_EQ(state(3), bought ? "use" : "buy");
        EXPECT_EQ(text(card(3, "Title")).empty(), bought) << "an owned outfit shows no unlock point";
    }
}

TEST_F(DressUp, WearingAnOutfitMovesTheInUseMarkAndTheChefOfEveryLevelWearsIt) {
    open();
    ASSERT_TRUE(tap(card(2, "useBtn")));
    EXPECT_EQ(engine::Prefs::GetInt("PlayerSkin"), 2);
    EXPECT_EQ(state(1), "use");
    EXPECT_EQ(state(2), "current");
    EXPECT_EQ(state(3), "buy");
    const struct {
        int stored, restaurant;
        const char* worn;
    } cases[] = {{2, 1, "skin2"}, {3, 2, "skin3"}, {1, 3, "skin1"}, {9, 1, "skin1"}};
    for (const auto& c : cases) {
        SCOPED_TRACE("PlayerSkin " + std::to_string(c.stored) + " in restaurant " + std::to_string(c.restaurant));
        engine::Prefs::SetInt("PlayerSkin", c.stored);
        world->loadScene("Restaurant" + std::to_string(c.restaurant));
        frame();
        engine::Node* chef = world->findWithTag("mainCharacter");
        ASSERT_TRUE(chef);
        auto* skeleton = chef->getComponent<engine::SkeletonAnimation>();
        ASSERT_TRUE(skeleton);
        EXPECT_EQ(skeleton->skin(), c.worn);
    }
}

TEST_F(DressUp, AnOutfitReachedByProgressStaysWearableWhenAnEarlierLevelIsSelected) {
    mapAt(1, 1);
    won(1, 20);
    open(); // level 1 of restaurant 1 selected again
    EXPECT_EQ(state(3), "use");
    // Unlike the title on a fresh profile, this one leaves out the restaurant part, since only the
    // level is named here.
    EXPECT_EQ(text(card(3, "Title")), engine::Localisation::translate("Unlock at Level") + "20");
    ASSERT_TRUE(tap(card(3, "useBtn")));
    EXPECT_EQ(engine::Prefs::GetInt("PlayerSkin"), 3);
    EXPECT_FALSE(engine::Prefs::HasKey("PlayerSkinUnlocked3")) << "reaching stores nothing";
}

TEST_F(DressUp, AnUnlockPointIsReachedByTheFurthestProgressNotTheRestaurantSelectedNow) {
    const struct {
        int unlocked, won1, won2, curR, curL, T, L;
        // Each row gives the progress (unlocked, won1, won2), the level selected now (curR, curL)
        // and the target, level L of restaurant T. In the first row levels 1 to 9 are won, so a
        // target of level 10 is not reached; in the second the tenth win reaches it.
        bool reached;
    } cases[] = {
        {1, 9, 0, 1, 10, 1, 10, false}, // level 10 still to win
        {1, 10, 0, 1, 11, 1, 10, true},
        {1, 10, 0, 1, 3, 1, 10, true},  // an earlier level selected again: stays reached
        {2, 25, 5, 1, 4, 2, 5, true},   // an earlier restaurant selected again
        {2, 25, 4, 2, 5, 2, 5, false},
        {1, 25, 0, 1, 25, 2, 5, false}, // the restaurant is not open yet
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("case at R" + std::to_string(c.curR) + " L" + std::to_string(c.curL) + " for T" +
                     std::to_string(c.T) + " L" + std::to_string(c.L));
        // Starts each row on a new profile, since wins stored for one row would count in the next.
        freshRun(world, 1);
        mapAt(c.curR, c.curL);
        // Written after mapAt, so that the map load cannot replace the row's progress before it is
        // judged.
        engine::Prefs::SetInt("UnlockedRestaurant", c.unlocked);
        won(1, c.won1);
        won(2, c.won2);
        EXPECT_EQ(GiftSkin::targetPassed(c.T, c.L), c.reached);
    }
}

} // namespace

// Buying interior levels: one profile commit per purchase, nothing changed by a purchase that cannot be
// paid, and the hall, the popup and the next level all following the bought level.
#include "profile/ProfileFixture.h"

#include "data/GameSetting.h"
#include "level/customers/PlayerController.h"
#include "level/customers/RestaurantManager.h"
#include "level/kitchen/CookingTimer.h"
#include "platform/Button.h"
#include "platform/Slider.h"
#include "profile/GlobalFunctions.h"
#include "upgrades/InteriorUpgradePurchase.h"
#include "upgrades/InteriorUpgrades.h"

using engine::Prefs;

namespace {

// Reads an item's values from the loaded content, to compare with what the game charges and
// grants. Restaurants count from 1, hence r - 1, while level indexes the row directly: 1 is the
// first level that can be bought. An unknown item fails the test but still returns a default
// record, so the caller runs on.
InteriorUpgradeInfo shipped(int r, const std::string& item, int level) {
    for (const InteriorUpgradeLevel& it : Content::interiorUpgrades()[static_cast<size_t>(r - 1)].levelDB)
        if (it.InteriorName == item) return it.levelNumber[static_cast<size_t>(level)];
    ADD_FAILURE() << "no " << item << " in restaurant " << r;
    return {};
}

// Adds the interior scene to the profile fixture, so that a test can buy through buyInteriorLevel
// or by tapping the cards, and then check both the stored values and the nodes on screen.
struct InteriorPurchaseFixture : ProfileFileFixture {
    static constexpr float kFrame = 1.f / 60.f;

    /// The interior scene of restaurant r after its first frame, where a fresh profile is seeded.
    void openInterior(int r) {
        loadContent();
        // The restaurant must be stored before the scene loads, and the canvas is looked up only
        // after the first frame.
        Prefs::SetInt("currentRestaurant", r);
        world.loadScene("InteriorUpgrade");
        frames(1);
        canvas = world.findWithTag("Canvas");
        ASSERT_NE(canvas, nullptr);
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) world.step(kFrame);
    }
    // Saves at once, so the amounts are already committed when the purchase under test begins.
    void setWallet(int coins, int gems) {
        Prefs::SetInt("GlobalCoins", coins);
        Prefs::SetInt("GlobalGems", gems);
        Prefs::Save();
    }
    InteriorUpgradeDB& db() { return InteriorUpgradeDB::findOrCreate(world); }
    // Looked up anew on each call, so no pointer to a closed popup is kept; null while none is
    // open.
    engine::Node* popup() const { return canvas->find("InteriorUpgradePopup"); }
    /// Whether the object at path under root is shown.
    static bool shown(engine::Node* root, const std::string& path) {
        engine::Node* n = root ? root->find(path) : nullptr;
        return n && n->activeInHierarchy();
    }
    // Calls the button's handler directly, after checking that the node exists and is visible,
    // then steps one frame so the result can be read. A failed ASSERT leaves only this helper, so
    // the calling test carries on.
    void tapButton(engine::Node* root, const std::string& path) {
        engine::Node* n = root ? root->find(path) : nullptr;
        ASSERT_NE(n, nullptr) << path;
        ASSERT_TRUE(n->activeInHierarchy()) << path;
        n->getComponent<engine::Button>()->onTap();
        frames(1);
    }
};

TEST_F(InteriorPurchaseFixture, ABuyReachesTheFileInOneCommitWithPriceLevelCounterAndExperience) {
    openInterior(1);
    const InteriorUpgradeInfo price = shipped(1, "Plants", 1);
    // Seven coins above the price must remain, and the 3 gems must stay untouched.
    setWallet(price.coins + 7, 3);
    // Read before the purchase, which adds to it.
    const int xp = GlobalFunctions::GetGameXP();

    EXPECT_EQ(buyInteriorLevel(db(), "Plants"), InteriorPurchase::Bought);
    reopen(); // as a kill right after the purchase would: only what was committed is read back
    EXPECT_EQ(Prefs::GetInt("GlobalCoins"), 7);
    EXPECT_EQ(Prefs::GetInt("GlobalGems"), 3);
    EXPECT_EQ(Prefs::GetInt("Plants_1"), 1);
    EXPECT_EQ(Prefs::GetInt("RESTAURANT_1_MAX_INTERIOR_UPGRADES"), 1);
    EXPECT_EQ(Prefs::GetInt("Current_Player_XP"), xp + price.xp);
}

TEST_F(InteriorPurchaseFixture, APurchaseThatCannotBeMadeChangesNothingAndSaysWhy) {
    openInterior(1);
    const InteriorUpgradeInfo third = shipped(1, "Plants", 3);
    // With a price of 0 the gems row would start from -1 gems and no longer test a shortage.
    ASSERT_GT(third.gems, 0) << "the shipped third level must cost gems for the gems case";
    struct Case {
        const char* name;
        int plants, coins, gems;
        const char* item;
        InteriorPurchase expected;
    };
    // The gems row starts from level 2 because the third level is the one that costs gems. The
    // last three rows have ample money, so only the level or the item name can cause the refusal.
    const Case cases[] = {
        {"one coin short", 0, shipped(1, "Plants", 1).coins - 1, 99, "Plants", InteriorPurchase::NotEnoughCoins},
        {"one gem short", 2, 100000, third.gems - 1, "Plants", InteriorPurchase::NotEnoughGems},
        {"already complete", 3, 100000, 99, "Plants", InteriorPurchase::AlreadyTopLevel},
        {"a damaged level above the top", 9, 100000, 99, "Plants", InteriorPurchase::AlreadyTopLevel},
        {"no such item", 0, 100000, 99, "Sofa", InteriorPurchase::UnknownItem},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Prefs::SetInt("Plants_1", c.plants);
        setWallet(c.coins, c.gems);
        // Taken after the row's own setup, so even the damaged level 9 must still be there
        // unchanged after the refusal.
        const auto before = snapshot();
        EXPECT_EQ(buyInteriorLevel(db(), c.item), c.expected);
        EXPECT_EQ(snapshot(), before);
        EXPECT_NE(interiorPurchaseMessage(c.expected), "");
    }
}

TEST_F(InteriorPurchaseFixture, APurchaseInRestaurant2NeverTouchesRestaurant1) {
    openInterior(2);
    setWallet(100000, 99);
    // Level and counter keys carry the restaurant number, so the same item in restaurant 1 must
    // still read 0.
    ASSERT_EQ(buyInteriorLevel(db(), "Tables"), InteriorPurchase::Bought);
    EXPECT_EQ(Prefs::GetInt("Tables_2"), 1);
    EXPECT_EQ(Prefs::GetInt("Tables_1"), 0);
    EXPECT_EQ(Prefs::GetInt("RESTAURANT_2_MAX_INTERIOR_UPGRADES"), 1);
    EXPECT_EQ(Prefs::GetInt("RESTAURANT_1_MAX_INTERIOR_UPGRADES"), 0);
    EXPECT_EQ(GlobalFunctions::GetCoins(), 100000 - shipped(2, "Tables", 1).coins);
}

TEST_F(InteriorPurchaseFixture, TheHallAndThePopupFollowEveryPurchaseUpToCompletion) {
    openInterior(1);
    engine::Node* hall = world.findWithTag("RestaurantBG");
    ASSERT_NE(hall, nullptr);
    EXPECT_TRUE(shown(hall, "Restaurant1/Plants/level0"));
    EXPECT_FALSE(shown(hall, "Restaurant1/Plants/level1"));
    EXPECT_FALSE(shown(hall, "Restaurant1/Plants/LevelBullets/Bullet1/full"));

    tapButton(hall, "Restaurant1/Plants/Tap");
    ASSERT_NE(popup(), nullptr);
    const std::string plants = "Panel/UpgradeArea/Restaurant1/Plants/";
    EXPECT_TRUE(shown(popup(), plants + "level0"));
    // The card named level0 sells level 1: card k shows the price of level k + 1.
    EXPECT_EQ(textAt(popup(), plants + "level0/CoinsPrice/Value"), std::to_string(shipped(1, "Plants", 1).coins));
    EXPECT_EQ(textAt(popup(), "Panel/UpgradesLoader/Percentage"), "0%");

    // Ten coins are too few, so the level stays at 0 and the same card stays up for the second try
    // below.
    setWallet(10, 0);
    tapButton(popup(), plants + "level0/BuyBtn");
    EXPECT_EQ(Prefs::GetInt("Plants_1"), 0);
    EXPECT_EQ(textAt(popup(), "Panel/Message"), interiorPurchaseMessage(InteriorPurchase::NotEnoughCoins));

    setWallet(100000, 99);
    tapButton(popup(), plants + "level0/BuyBtn");
    EXPECT_EQ(Prefs::GetInt("Plants_1"), 1);
    // A successful purchase also removes the refusal left by the first try.
    EXPECT_EQ(textAt(popup(), "Panel/Message"), "");
    EXPECT_FALSE(shown(popup(), plants + "level0"));
    EXPECT_TRUE(shown(popup(), plants + "level1"));
    EXPECT_EQ(textAt(popup(), plants + "level1/CoinsPrice/Value"), std::to_string(shipped(1, "Plants", 2).coins));
    // One of the restaurant's 12 levels is bought: 1 / 12 is 8.3 percent, shown as 8%.
    EXPECT_EQ(textAt(popup(), "Panel/UpgradesLoader/Percentage"), "8%");
    EXPECT_TRUE(shown(hall, "Restaurant1/Plants/level1"));
    EXPECT_FALSE(shown(hall, "Restaurant1/Plants/level0"));
    EXPECT_TRUE(shown(hall, "Restaurant1/Plants/LevelBullets/Bullet1/full"));
    EXPECT_FALSE(shown(hall, "Restaurant1/Plants/LevelBullets/Bullet2/full"));

    frames(60); // the bars fill towards their shares
    auto slider = [&](const char* name) {
        return popup()->find(std::string("Panel/Boosts/") + name)->getComponent<engine::Slider>()->value();
    };
    // One of three plant levels fills at least a third of the waiting bar, while the dish price
    // bar stays at 0 because nothing that feeds it has been bought.
    EXPECT_GE(slider("ClientsWaitingTimeSlider"), 1 / 3.f);
    EXPECT_EQ(slider("BoostDishPriceSlider"), 0.f);

    // Starts from the stored level, so Plants needs two more taps and the other three items three
    // each: 11 taps, and 12 levels with the one already bought. Each tap needs the card revealed
    // by the one before.
    for (const char* item : kInteriorItemNames)
        for (int k = storedInteriorLevel(item, 1); k < 3; ++k)
            tapButton(popup(), std::string("Panel/UpgradeArea/Restaurant1/") + item + "/level" + std::to_string(k) +
                                   "/BuyBtn");
    EXPECT_EQ(Prefs::GetInt("RESTAURANT_1_MAX_INTERIOR_UPGRADES"), 12);
    EXPECT_EQ(textAt(popup(), "Panel/UpgradesLoader/Percentage"), "100%");
    EXPECT_TRUE(shown(popup(), plants + "level3/Max"));
    // At the top level the buy button is absent from the card, not merely hidden.
    EXPECT_EQ(popup()->find(plants + "level3/BuyBtn"), nullptr);
    EXPECT_TRUE(shown(hall, "Restaurant1/Aquarium/level3"));
    EXPECT_TRUE(shown(hall, "Restaurant1/TV/LevelBullets/Bullet3/full"));
}

// Buys the first level of each item through the screens, then loads a restaurant scene and looks
// for each bonus where the level uses it, so the stored levels have to carry over from one scene
// to the other.
TEST_F(InteriorPurchaseFixture, ItemsBoughtInTheHallGiveTheirBonusesInTheNextLevel) {
    openInterior(1);
    setWallet(100000, 99);
    for (const char* item : kInteriorItemNames) {
        tapButton(world.findWithTag("RestaurantBG"), std::string("Restaurant1/") + item + "/Tap");
        tapButton(popup(), std::string("Panel/UpgradeArea/Restaurant1/") + item + "/level0/BuyBtn");
        ASSERT_EQ(storedInteriorLevel(item, 1), 1) << item;
        // Closed after each item, so the next tap in the hall opens the popup afresh.
        popup()->getComponent<InteriorUpgradesPopup>()->closePopup();
        frames(1);
    }

    world.loadScene("Restaurant1");
    frames(1);
    ASSERT_NE(RestaurantManager::instance.get(), nullptr);
    // Plants: the patience of the level's customers.
    EXPECT_EQ(GS.TIME_CUS, Content::levels()[0].levelDB[0].customerWaitingTime + shipped(1, "Plants", 1).waitingtime);
    // Tables: every cooking station takes the bonus off its cooking time.
    const auto timers = world.findObjectsOfType<CookingTimer>();
    // Without this check an empty list would let the loop below pass having compared nothing.
    ASSERT_FALSE(timers.empty());
    for (CookingTimer* t : timers) EXPECT_EQ(t->tablesTimeInfo.extratime, shipped(1, "Tables", 1).extratime);
    // TV and aquarium: the first customer's tip and order bonus.
    tapButton(world.findWithTag("Canvas"), "MissionPopup/Panel/StartLevel");
    PlayerController* customer = nullptr;
    // Waits up to 1800 frames, 30 seconds of game time, and stops at the first customer. One more
    // frame runs before its bonuses are read.
    for (int i = 0; i < 60 * 30 && !customer; ++i) {
        frames(1);
        customer = world.findObjectOfType<PlayerController>();
    }
    ASSERT_NE(customer, nullptr);
    frames(1);
    EXPECT_EQ(customer->bonusInfo.tipamount, shipped(1, "TV", 1).tipamount);
    EXPECT_EQ(customer->dishPriceInfo.extracoins, shipped(1, "Aquarium", 1).extracoins);
}

TEST_F(InteriorPurchaseFixture, ClosingBackOpensOneRestaurantPopupOutsideALevel) {
    openInterior(1);
    tapButton(world.findWithTag("RestaurantBG"), "Restaurant1/TV/Tap");
    ASSERT_NE(popup(), nullptr);
    // Unlike closePopup, this way out also brings up the restaurant popup, PrePlay.
    popup()->getComponent<InteriorUpgradesPopup>()->closeInteriorPopup();
    frames(1);
    EXPECT_EQ(popup(), nullptr);
    EXPECT_NE(canvas->find("PrePlay"), nullptr);

    // PrePlay is still open from the first round, so this second closing must find it and add
    // none.
    tapButton(world.findWithTag("RestaurantBG"), "Restaurant1/TV/Tap");
    popup()->getComponent<InteriorUpgradesPopup>()->closeInteriorPopup();
    frames(1);
    int prePlays = 0;
    // Counts live children only, as a destroyed one may still be in the list.
    for (const auto& c : canvas->children()) prePlays += c->alive() && c->name == "PrePlay";
    EXPECT_EQ(prePlays, 1) << "a restaurant popup already open is not doubled";
}

} // namespace

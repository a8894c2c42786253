// The restaurant popup: its completion bars and bonus sliders read the stored profile, never pass
// 100% and fill up to their values; play and the upgrade entries show only for an opened restaurant;
// the upgrade entries open their screens by name and do nothing visible when a screen is missing.
#include "profile/ProfileFixture.h"

#include "map/PrePlayPopup.h"
#include "platform/Image.h"
#include "platform/Log.h"
#include "platform/Slider.h"
#include "profile/GlobalFunctions.h"

using engine::Prefs;

namespace {

// open() fills `popup`, and the other helpers look below its Panel node, so open() has to come
// first. A test that destroys the popup must open a new one before using the helpers again.
struct PrePlay : ProfileFixture {
    engine::Node* popup = nullptr;

    // Both keys are stored before the popup is created, so it finds them on its first read of the
    // profile. The default of 8 leaves the restaurants used in these tests, 1 to 4, opened. The
    // single step after it draws one frame, so the bars have barely begun to fill when open()
    // returns.
    void open(int restaurant, int unlocked = 8) {
        Prefs::SetInt("currentRestaurant", restaurant);
        Prefs::SetInt("UnlockedRestaurant", unlocked);
        popup = world.instantiate("Game/PrePlay", canvas);
        ASSERT_NE(popup, nullptr);
        world.step(1 / 60.f);
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) world.step(1 / 60.f);
    }
    float fill(const std::string& path) const {
        return popup->find("Panel/" + path)->getComponent<engine::Image>()->fillAmount;
    }
    float slider(const std::string& name) const {
        return popup->find("Panel/Bonuses/" + name + "/Slider")->getComponent<engine::Slider>()->value();
    }
    // A node that does not exist counts as hidden, and so does one whose parent is inactive.
    bool shown(const std::string& path) const {
        engine::Node* n = popup->find("Panel/" + path);
        return n && n->activeInHierarchy();
    }
    PrePlayPopup* component() const { return popup->getComponent<PrePlayPopup>(); }
};

// Each row stores one count and checks two results: the label, which is right from the first
// frame, and the bar, which takes time to get there. The divisor belongs to the restaurant: 3
// kitchen upgrades are 50% of restaurant 1's 6 but 30% of restaurant 3's 10.
TEST_F(PrePlay, CompletionLabelsReadTheStoredCountsAndNeverPassAHundredPercent) {
    struct Case {
        const char* what;
        int restaurant;
        const char* key; ///< with "%" for the restaurant number
        int stored;
        const char* bar;
        const char* label;
        // The fill the bar ends on, from 0 to 1. It keeps the exact share while the label shows
        // whole percents: 1 of 12 reads "8%" but fills to 0.0833.
        float fraction;
    };
    const Case cases[] = {
        {"no kitchen upgrade", 1, "RESTAURANT_%_MAX_KITCHEN_UPGRADES", 0, "KitchenUpgradesLoader", "0%", 0},
        {"3 of 6 kitchen upgrades", 1, "RESTAURANT_%_MAX_KITCHEN_UPGRADES", 3, "KitchenUpgradesLoader", "50%", 0.5f},
        {"more kitchen upgrades than the restaurant has", 1, "RESTAURANT_%_MAX_KITCHEN_UPGRADES", 9,
         "KitchenUpgradesLoader", "100%", 1},
        {"a count below 0", 1, "RESTAURANT_%_MAX_KITCHEN_UPGRADES", -4, "KitchenUpgradesLoader", "0%", 0},
        {"restaurant 3 has 10 kitchen upgrades", 3, "RESTAURANT_%_MAX_KITCHEN_UPGRADES", 3, "KitchenUpgradesLoader",
         "30%", 0.3f},
        {"1 of 12 interior upgrades, whole percent", 2, "RESTAURANT_%_MAX_INTERIOR_UPGRADES", 1,
         "interiorUpgradesLoader", "8%", 1 / 12.f},
        {"too many interior upgrades", 2, "RESTAURANT_%_MAX_INTERIOR_UPGRADES", 13, "interiorUpgradesLoader",
         "100%", 1},
        {"5 of 25 levels", 4, "Restaurant%_NbrLevelsCompleted", 5, "RestaurantLoader", "20%", 0.2f},
        {"levels counted past 25", 4, "Restaurant%_NbrLevelsCompleted", 31, "RestaurantLoader", "100%", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Clears the count left by the row before, so that only this row's key and the two that
        // open() writes are in the profile.
        Prefs::DeleteAll();
        std::string key = c.key;
        // Puts the restaurant number in place of the "%": for restaurant 3 the key becomes
        // "RESTAURANT_3_MAX_KITCHEN_UPGRADES".
        key.replace(key.find('%'), 1, std::to_string(c.restaurant));
        Prefs::SetInt(key, c.stored);
        open(c.restaurant);
        // Read one frame after opening, while the bar is still filling: the label does not count
        // up with it.
        EXPECT_EQ(textAt(popup, std::string("Panel/") + c.bar + "/Percentage"), c.label);
        // At half a bar per second a full bar needs 2 seconds, so 4 seconds leave a wide margin.
        frames(4 * 60); // long enough for any bar to fill
        EXPECT_FLOAT_EQ(fill(std::string(c.bar) + "/Fill"), c.fraction);
        // The frame after destroy() lets the old popup go before the next row opens its own on the
        // same canvas.
        popup->destroy();
        frames(1);
    }
}

// The stored values are chosen so that the targets differ: 8 of 8 kitchen upgrades give 1, 6 of 12
// interior upgrades give 0.5 and 25 of 25 levels give 1. The bonus sliders divide a level by 3, so
// levels 3, 2, 1 and 0 end at 1, 2/3, 1/3 and 0.
TEST_F(PrePlay, BarsAndBonusSlidersFillUpFromEmptyToTheirValuesAndStopThere) {
    Prefs::SetInt("RESTAURANT_2_MAX_KITCHEN_UPGRADES", 8); // all of restaurant 2's
    Prefs::SetInt("RESTAURANT_2_MAX_INTERIOR_UPGRADES", 6);
    Prefs::SetInt("Restaurant2_NbrLevelsCompleted", 25);
    Prefs::SetInt("Aquarium_2", 3);
    Prefs::SetInt("Tables_2", 2);
    Prefs::SetInt("TV_2", 1);
    Prefs::SetInt("Plants_2", 0);
    open(2);
    EXPECT_EQ(textAt(popup, "Panel/KitchenUpgradesLoader/Percentage"), "100%");
    // One frame at half a bar per second fills about 0.008, well under the 0.05 allowed here.
    EXPECT_LT(fill("KitchenUpgradesLoader/Fill"), 0.05f) << "the bar starts empty and fills while shown";
    EXPECT_LT(slider("BoostDishPriceSlider"), 0.05f);
    frames(30);
    float half = fill("KitchenUpgradesLoader/Fill");
    EXPECT_GT(half, 0.2f);
    EXPECT_LT(half, 0.3f); // half a second at half a bar per second
    float most = 0;
    // The bars are sampled after every frame because a bar that overshot and then settled back
    // would pass a check of its final value alone.
    for (int i = 0; i < 4 * 60; ++i) {
        frames(1);
        most = std::max(most, fill("KitchenUpgradesLoader/Fill"));
        ASSERT_LE(fill("interiorUpgradesLoader/Fill"), 0.5f);
        // The small margin absorbs float rounding around 2/3, which has no exact binary value.
        ASSERT_LE(slider("BoostCookingTimeSlider"), 2 / 3.f + 1e-6f);
    }
    // The highest fill seen is exactly 1, which shows both that the bar got there and that it did
    // not pass it.
    EXPECT_FLOAT_EQ(most, 1);
    EXPECT_FLOAT_EQ(fill("interiorUpgradesLoader/Fill"), 0.5f);
    EXPECT_FLOAT_EQ(fill("RestaurantLoader/Fill"), 1);
    EXPECT_FLOAT_EQ(slider("BoostDishPriceSlider"), 1);
    EXPECT_FLOAT_EQ(slider("BoostCookingTimeSlider"), 2 / 3.f);
    EXPECT_FLOAT_EQ(slider("TipsIncreaseSlider"), 1 / 3.f);
    EXPECT_FLOAT_EQ(slider("ClientsWaitingTimeSlider"), 0);
    // The component keeps the stored level itself, 2, and not the 2/3 that the slider shows.
    EXPECT_EQ(component()->TablesLvl, 2);
}

// The statistics bars divide by the restaurant's 25 levels: 10 completed give 0.4, 5 give 0.2, 4
// give 0.16 and 1 gives 0.04.
TEST_F(PrePlay, StatisticsAndTotalsAreThoseOfTheShownRestaurant) {
    Prefs::SetInt("Restaurant3_NbrLevelsCompleted", 10);
    Prefs::SetInt("Restaurant3_Stars_3", 5);
    Prefs::SetInt("Restaurant3_Stars_2", 4);
    Prefs::SetInt("Restaurant3_Stars_1", 1);
    Prefs::SetInt("Restaurant3_totalCoins", 45678);
    Prefs::SetInt("Restaurant3_totalGems", 12);
    Prefs::SetInt("Restaurant3_totalCustomers", 230);
    Prefs::SetInt("Restaurant3_totalDishes", 410);
    // If the popup read restaurant 1's count, the three-star panel would show 9 instead of 5.
    Prefs::SetInt("Restaurant1_Stars_3", 9); // another restaurant's
    open(3);
    EXPECT_EQ(textAt(popup, "Panel/Title"), "SEAFOOD RESTAURANT");
    struct Stat {
        const char* panel;
        const char* number;
        float fill;
    };
    for (const Stat& s : {Stat{"nbrCompletedLevels", "10", 0.4f}, Stat{"nbr3StarsLevels", "5", 0.2f},
                          Stat{"nbr2StarsLevels", "4", 0.16f}, Stat{"nbr1StarsLevels", "1", 0.04f}}) {
        SCOPED_TRACE(s.panel);
        EXPECT_EQ(textAt(popup, std::string("Panel/Statistics/") + s.panel + "/LvlNumber"), s.number);
        EXPECT_FLOAT_EQ(fill(std::string("Statistics/") + s.panel + "/Fill"), s.fill);
    }
    // Thousands are cut, not rounded: 45678 shows "45K" where rounding would give "46K". The
    // amounts below a thousand stand in full.
    EXPECT_EQ(textAt(popup, "Panel/totalCoins"), "45K");
    EXPECT_EQ(textAt(popup, "Panel/totalGems"), "12");
    EXPECT_EQ(textAt(popup, "Panel/totalCustomerServed"), "230");
    EXPECT_EQ(textAt(popup, "Panel/totalDishServed"), "410");
}

TEST_F(PrePlay, PlayAndTheUpgradeEntriesShowOnlyForAnOpenedRestaurant) {
    const char* const buttons[] = {"PlayBtn", "upgradeKitchenBtn", "upgradeInteriorBtn", "upgradeKitchenBtnShine",
                                   "upgradeInteriorBtnShine"};
    struct Case {
        int restaurant, unlocked;
        bool shown;
    };
    // The rows sit on both sides of the limit: restaurant 3 is closed while 2 are unlocked and
    // open once 3 are, so the last unlocked restaurant counts as opened.
    for (const Case& c : {Case{3, 2, false}, Case{3, 3, true}, Case{1, 1, true}}) {
        SCOPED_TRACE("restaurant " + std::to_string(c.restaurant) + ", unlocked " + std::to_string(c.unlocked));
        open(c.restaurant, c.unlocked);
        for (const char* b : buttons) EXPECT_EQ(shown(b), c.shown) << b;
        // Checked for the closed restaurant too: its popup offers no play or upgrade but can still
        // be dismissed.
        EXPECT_TRUE(shown("ClosePreplay"));
        popup->destroy();
        frames(1);
    }
}

TEST_F(PrePlay, TheKitchenEntryOpensTheKitchenScreenInThePopupsPlaceOrOnlyLogsWhenThereIsNone) {
    open(1);
    auto before = snapshot();
    bool kitchenScreen = world.hasTemplate("Game/KitchenUpgrades");
    if (!kitchenScreen) {
        // Empties the log so that the message looked for below can only come from this tap.
        engine::Log::clear();
        ASSERT_TRUE(world.tapNode(popup->find("Panel/upgradeKitchenBtn")));
        frames(1);
        EXPECT_TRUE(engine::Log::contains("Game/KitchenUpgrades is not available"));
        // The one child is the popup itself.
        EXPECT_EQ(canvas->children().size(), 1u) << "nothing else opens";
        EXPECT_EQ(snapshot(), before);
        // The screen as the kitchen shop registers it.
        world.registerTemplate("Game/KitchenUpgrades", [](engine::Node& root) { root.size = {1280, 720}; });
    }
    ASSERT_TRUE(world.tapNode(popup->find("Panel/upgradeKitchenBtn")));
    frames(1);
    engine::Node* kitchen = canvas->find("KitchenUpgrades");
    ASSERT_NE(kitchen, nullptr);
    // The popup has to be alive and inactive at once: it is hidden, not destroyed, so that it can
    // return when the screen closes.
    ASSERT_TRUE(popup->alive());
    EXPECT_FALSE(popup->activeSelf()) << "the screen replaces the popup rather than covering it";
    kitchen->destroy();
    frames(1);
    EXPECT_TRUE(popup->activeSelf()) << "closing the screen comes back to the popup";
}

// The entry knows its scene by name alone, so a scene holding one node is enough when none is
// registered under that name.
TEST_F(PrePlay, TheInteriorEntryLoadsTheInteriorSceneByName) {
    if (!world.hasScene("InteriorUpgrade"))
        world.registerScene("InteriorUpgrade", [](engine::World& w) { w.createNode("Hall"); });
    open(1);
    ASSERT_TRUE(world.tapNode(popup->find("Panel/upgradeInteriorBtn")));
    // The name is checked after three seconds of frames and not right after the tap, which leaves
    // time for the change of scene.
    frames(3 * 60);
    EXPECT_EQ(world.sceneName(), "InteriorUpgrade");
}

} // namespace

// Every screen of the game, in every language and in three window shapes, laid out without a text leaving
// its panel, a text running into a picture beside it, a button under another button or two popups at once.
// Texts are measured with the fonts the window draws them with.
#include "DriverRun.h"
#include "app/GameApp.h"
#include "app/LayoutCheck.h"
#include "meta/SettingsLanguage.h"
#include "platform/sdl/SdlRenderer.h"
#include "scenes/SceneKit.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace {

/// What the check still finds on the shipped screens, each with why it is left for now. The list only
/// shrinks: a finding that is gone must leave it, and any finding not on it fails the test.
/// An entry is "SCREEN: KIND PATH | OTHER", then why it shows.
const std::map<std::string, std::string> kKnownFindings = {
    {"InteriorUpgrade+Game/InteriorUpgradePopup: overlaps-picture Canvas/InteriorUpgradePopup/Panel/UpgradeArea/Restaurant1/Aquarium/level0/Bonus | Canvas/InteriorUpgradePopup/Panel/UpgradeArea/Restaurant1/Aquarium/Card",
     "the translated bonus line runs past its card into the next one"},
    {"InteriorUpgrade+Game/InteriorUpgradePopup: overlaps-picture Canvas/InteriorUpgradePopup/Panel/UpgradeArea/Restaurant1/TV/level0/Bonus | Canvas/InteriorUpgradePopup/Panel/UpgradeArea/Restaurant1/Aquarium/Card",
     "the translated bonus line runs past its card into the next one"},
    {"InteriorUpgrade+Game/InteriorUpgradePopup: overlaps-picture Canvas/InteriorUpgradePopup/Panel/UpgradeArea/Restaurant1/TV/level0/Bonus | Canvas/InteriorUpgradePopup/Panel/UpgradeArea/Restaurant1/TV/Card",
     "the translated bonus line runs past its card into the next one"},
    {"InteriorUpgrade+Game/InteriorUpgradePopup: overlaps-picture Canvas/InteriorUpgradePopup/Panel/UpgradeArea/Restaurant1/TV/level0/Bonus | Canvas/InteriorUpgradePopup/Panel/UpgradeArea/Restaurant1/Tables/Card",
     "the translated bonus line runs past its card into the next one"},
    {"Map+Game/DressUp: overlaps-picture Canvas/DressUp/Panel/DressUpCards/Card1/Title | Canvas/DressUp/Panel/DressUpCards/Card1/Character/Skeleton/Body",
     "the outfit's title runs over the character's body"},
    {"Map+Game/DressUp: overlaps-picture Canvas/DressUp/Panel/DressUpCards/Card2/Title | Canvas/DressUp/Panel/DressUpCards/Card2/Character/Skeleton/Body",
     "the outfit's title runs over the character's body"},
    {"Map+Game/DressUp: overlaps-picture Canvas/DressUp/Panel/DressUpCards/Card3/Title | Canvas/DressUp/Panel/DressUpCards/Card3/Character/Skeleton/Body",
     "the outfit's title runs over the character's body"},
    {"Map+Game/PrePlay: overlaps-picture Canvas/PrePlay/Panel/Bonuses/BoostDishPriceSlider/Caption | Canvas/PrePlay/Panel/Bonuses/BoostDishPriceSlider/Slider/Back",
     "the bonus caption sits on its slider's bar"},
    {"Map+Game/PrePlay: overlaps-picture Canvas/PrePlay/Panel/Bonuses/BoostDishPriceSlider/Caption | Canvas/PrePlay/Panel/Bonuses/BoostDishPriceSlider/Slider/Fill",
     "the bonus caption sits on its slider's bar"},
    {"Map+Game/PrePlay: overlaps-picture Canvas/PrePlay/Panel/Bonuses/TipsIncreaseSlider/Caption | Canvas/PrePlay/Panel/Bonuses/TipsIncreaseSlider/Slider/Back",
     "the bonus caption sits on its slider's bar"},
    {"Map+Game/PrePlay: overlaps-picture Canvas/PrePlay/Panel/Bonuses/TipsIncreaseSlider/Caption | Canvas/PrePlay/Panel/Bonuses/TipsIncreaseSlider/Slider/Fill",
     "the bonus caption sits on its slider's bar"},
    {"Restaurant1 mission level 1: overlaps-picture Canvas/MissionPopup/Panel/Boosters/fastCooking/Name | Canvas/MissionPopup/Panel/Boosters/fastCooking/Locker/Lock",
     "a locked booster's lock covers the top of its name"},
    {"Restaurant1 mission level 1: overlaps-picture Canvas/MissionPopup/Panel/Boosters/noBurnBoost/Name | Canvas/MissionPopup/Panel/Boosters/noBurnBoost/Locker/Lock",
     "a locked booster's lock covers the top of its name"},
    {"Restaurant1 mission level 1: overlaps-picture Canvas/MissionPopup/Panel/Boosters/profitBoost/Name | Canvas/MissionPopup/Panel/Boosters/profitBoost/Locker/Lock",
     "a locked booster's lock covers the top of its name"},
    {"Restaurant1+Game/PowerBoosterPopup: overlaps-picture Canvas/PowerBoosterPopup/Panel/PowerBoosterValue | Canvas/PowerBoosterPopup/Panel/Boosters/Shine",
     "the count runs over the shine behind the booster"},
    {"Map no lives: tap-covered Canvas/World1/Restaurants/Restaurant1 | Canvas/World1/GiftBag_1_5",
     "the gift bag stands on the building's tap area"},
    {"Map no lives: tap-covered Canvas/World1/Restaurants/Restaurant3 | Canvas/PlayBtn/Play",
     "the PLAY button covers the bottom of the third building"},
    {"Map no lives: tap-covered Canvas/World1/Restaurants/Restaurant3 | Canvas/World1/GiftBag_3_10",
     "the gift bag stands on the building's tap area"},
    {"Map+Game/DressUp: leaves-box Canvas/DressUp/Panel/DressUpCards/Card1/Title | Canvas/DressUp/Panel/DressUpCards/Card1/Title",
     "the Spanish title wraps to more lines than its box holds"},
    {"Map+Game/DressUp: leaves-box Canvas/DressUp/Panel/DressUpCards/Card2/Title | Canvas/DressUp/Panel/DressUpCards/Card2/Title",
     "the Spanish title wraps to more lines than its box holds"},
    {"Map+Game/DressUp: leaves-box Canvas/DressUp/Panel/DressUpCards/Card3/Title | Canvas/DressUp/Panel/DressUpCards/Card3/Title",
     "the Spanish title wraps to more lines than its box holds"},
    {"Map+Game/FBFree: leaves-panel Canvas/FBFree/Panel/Share/ShareBtn/Text | Canvas/FBFree/Panel/Share/ShareBtn",
     "a translated label is wider than its button"},
    {"Map+Game/GiftSkin: overlaps-picture Canvas/GiftSkin/Panel/Message | Canvas/GiftSkin/Panel/Rays",
     "the text runs over the edge of the rays drawn behind it"},
    {"Map+Game/KitchenUpgrades: overlaps-picture Canvas/KitchenUpgrades/BG/UpgradeArea/Restaurant1/CokeMachine/Name | Canvas/KitchenUpgrades/BG/UpgradeArea/Restaurant1/CokeMachine/Spot",
     "the item's name touches its spot (1-2 px)"},
    {"Map+Game/UnlockRestaurantComplete: leaves-panel Canvas/UnlockRestaurantComplete/Panel/Name | Canvas/UnlockRestaurantComplete/Panel/Rays",
     "the text runs over the edge of the rays drawn behind it"},
    {"Map+Game/UnlockRestaurantComplete: overlaps-picture Canvas/UnlockRestaurantComplete/Panel/Title | Canvas/UnlockRestaurantComplete/Panel/Rays",
     "the text runs over the edge of the rays drawn behind it"},
    {"Map: tap-covered Canvas/World1/Restaurants/Restaurant1 | Canvas/World1/GiftBag_1_5",
     "the gift bag stands on the building's tap area"},
    {"Map: tap-covered Canvas/World1/Restaurants/Restaurant3 | Canvas/PlayBtn/Play",
     "the PLAY button covers the bottom of the third building"},
    {"Map: tap-covered Canvas/World1/Restaurants/Restaurant3 | Canvas/World1/GiftBag_3_10",
     "the gift bag stands on the building's tap area"},
    {"Restaurant1 lose: overlaps-picture Canvas/CusBuyTime/Panel/BuyTime/CustomerCostGems | Canvas/CusBuyTime/Panel/BuyTime/Gem",
     "a translated button label runs into the button's icon"},
    {"Restaurant1 lose: overlaps-picture Canvas/CusBuyTime/Panel/BuyTime/Text | Canvas/CusBuyTime/Panel/BuyTime/Gem",
     "a translated button label runs into the button's icon"},
    {"Restaurant1 lose: overlaps-picture Canvas/CusBuyTime/Panel/GoalRow/Caption | Canvas/CusBuyTime/Panel/GoalRow/Back",
     "the translated goal caption runs into the coin and its bar"},
    {"Restaurant1 lose: overlaps-picture Canvas/CusBuyTime/Panel/GoalRow/Caption | Canvas/CusBuyTime/Panel/GoalRow/Coin",
     "the translated goal caption runs into the coin and its bar"},
    {"Restaurant1 lose: overlaps-picture Canvas/CusBuyTime/Panel/WatchVideo/Text | Canvas/CusBuyTime/Panel/WatchVideo/Video",
     "a translated button label runs into the button's icon"},
    {"Restaurant1 playing level 6: tap-covered Canvas/CustomerParent/Customer3 | Canvas/Tables/OrderPlace1",
     "a customer walking or sitting in front of a table: the table's tap area lies over it"},
    {"Restaurant1 playing level 6: tap-covered Canvas/CustomerParent/Customer4 | Canvas/Tables/OrderPlace4",
     "a customer walking or sitting in front of a table: the table's tap area lies over it"},
    {"Restaurant1 playing level 6: tap-covered Canvas/KitchenBack/Salad | Canvas/KitchenFront/FriedTap",
     "a topping tray reaches under the fryer's or soup pot's tap area in front of it"},
    {"Restaurant1 playing level 6: tap-covered Canvas/KitchenBack/Tomato | Canvas/KitchenFront/FriedTap",
     "a topping tray reaches under the fryer's or soup pot's tap area in front of it"},
    {"Restaurant2 playing level 6: tap-covered Canvas/CustomerParent/Customer1 | Canvas/Tables/OrderPlace1",
     "a customer walking or sitting in front of a table: the table's tap area lies over it"},
    {"Restaurant2 playing level 6: tap-covered Canvas/CustomerParent/Customer3 | Canvas/Tables/OrderPlace1",
     "a customer walking or sitting in front of a table: the table's tap area lies over it"},
    {"Restaurant2 playing level 6: tap-covered Canvas/CustomerParent/Customer4 | Canvas/Tables/OrderPlace3",
     "a customer walking or sitting in front of a table: the table's tap area lies over it"},
    {"Restaurant2 playing level 6: tap-covered Canvas/KitchenBack/Mayo | Canvas/KitchenFront/SoupTap",
     "a topping tray reaches under the fryer's or soup pot's tap area in front of it"},
    {"Restaurant3 playing level 6: tap-covered Canvas/CustomerParent/Customer1 | Canvas/Tables/OrderPlace1",
     "a customer walking or sitting in front of a table: the table's tap area lies over it"},
    {"Restaurant3 playing level 6: tap-covered Canvas/CustomerParent/Customer3 | Canvas/Tables/OrderPlace1",
     "a customer walking or sitting in front of a table: the table's tap area lies over it"},
    {"Restaurant3 playing level 6: tap-covered Canvas/CustomerParent/Customer4 | Canvas/Tables/OrderPlace3",
     "a customer walking or sitting in front of a table: the table's tap area lies over it"},
    {"Restaurant3 playing level 6: tap-covered Canvas/KitchenBack/Broccoli | Canvas/KitchenFront/ChineseSoupTap",
     "a topping tray reaches under the fryer's or soup pot's tap area in front of it"},
    {"Restaurant3 playing level 6: tap-covered Canvas/KitchenBack/ChineseMayo | Canvas/KitchenFront/ChineseSoupTap",
     "a topping tray reaches under the fryer's or soup pot's tap area in front of it"},
    {"Restaurant4 playing level 6: tap-covered Canvas/CustomerParent/Customer3 | Canvas/Tables/OrderPlace1",
     "a customer walking or sitting in front of a table: the table's tap area lies over it"},
    {"Restaurant5 playing level 6: tap-covered Canvas/CustomerParent/Customer1 | Canvas/Tables/OrderPlace1",
     "a customer walking or sitting in front of a table: the table's tap area lies over it"},
    {"Restaurant5 playing level 6: tap-covered Canvas/CustomerParent/Customer3 | Canvas/Tables/OrderPlace1",
     "a customer walking or sitting in front of a table: the table's tap area lies over it"},
    {"Restaurant5 playing level 6: tap-covered Canvas/CustomerParent/Customer4 | Canvas/Tables/OrderPlace3",
     "a customer walking or sitting in front of a table: the table's tap area lies over it"},
    {"Restaurant5 playing level 6: tap-covered Canvas/KitchenBack/Salad | Canvas/KitchenFront/FriedTap",
     "a topping tray reaches under the fryer's or soup pot's tap area in front of it"},
    {"Restaurant5 playing level 6: tap-covered Canvas/KitchenBack/Tomato | Canvas/KitchenFront/FriedTap",
     "a topping tray reaches under the fryer's or soup pot's tap area in front of it"},
    {"Restaurant6 playing level 6: tap-covered Canvas/CustomerParent/Customer1 | Canvas/Tables/OrderPlace1",
     "a customer walking or sitting in front of a table: the table's tap area lies over it"},
    {"Restaurant6 playing level 6: tap-covered Canvas/CustomerParent/Customer3 | Canvas/Tables/OrderPlace1",
     "a customer walking or sitting in front of a table: the table's tap area lies over it"},
    {"Restaurant6 playing level 6: tap-covered Canvas/CustomerParent/Customer4 | Canvas/Tables/OrderPlace3",
     "a customer walking or sitting in front of a table: the table's tap area lies over it"},
    {"Restaurant6 playing level 6: tap-covered Canvas/KitchenBack/Mayo | Canvas/KitchenFront/SoupTap",
     "a topping tray reaches under the fryer's or soup pot's tap area in front of it"},
    {"Restaurant7 playing level 6: tap-covered Canvas/CustomerParent/Customer1 | Canvas/Tables/OrderPlace1",
     "a customer walking or sitting in front of a table: the table's tap area lies over it"},
    {"Restaurant7 playing level 6: tap-covered Canvas/CustomerParent/Customer3 | Canvas/Tables/OrderPlace1",
     "a customer walking or sitting in front of a table: the table's tap area lies over it"},
    {"Restaurant7 playing level 6: tap-covered Canvas/CustomerParent/Customer4 | Canvas/Tables/OrderPlace3",
     "a customer walking or sitting in front of a table: the table's tap area lies over it"},
    {"Restaurant7 playing level 6: tap-covered Canvas/KitchenBack/Broccoli | Canvas/KitchenFront/ChineseSoupTap",
     "a topping tray reaches under the fryer's or soup pot's tap area in front of it"},
    {"Restaurant7 playing level 6: tap-covered Canvas/KitchenBack/ChineseMayo | Canvas/KitchenFront/ChineseSoupTap",
     "a topping tray reaches under the fryer's or soup pot's tap area in front of it"},
    {"Restaurant8 playing level 6: tap-covered Canvas/CustomerParent/Customer3 | Canvas/Tables/OrderPlace1",
     "a customer walking or sitting in front of a table: the table's tap area lies over it"},
};

/// The shapes a player's window takes: the reference, an old 4:3 monitor, a 19.5:9 phone.
const std::pair<int, int> kShapes[] = {{1280, 720}, {1024, 768}, {2340, 1080}};
const char* const kLanguages[] = {"English", "French", "Spanish"};

struct LayoutCheckTest : DriverRun {
    std::unique_ptr<engine::SdlRenderer> fonts;

    void SetUp() override {
        DriverRun::SetUp();
        fonts = engine::createSoftwareRenderer(8, 8, app.paths().assets);
    }
    void TearDown() override { LeanLocPrefab::switchTo("English"); }
    const engine::TextMeasure& measure() const { return *fonts->textMeasure(); }
};

TEST_F(LayoutCheckTest, EveryScreenInEveryLanguageAndShapeShowsNoFindingButTheKnownOnes) {
    // key → where it shows ("French 1024x768: right 12px")
    std::map<std::string, std::vector<std::string>> found;
    for (const char* language : kLanguages) {
        ASSERT_TRUE(LeanLocPrefab::switchTo(language));
        for (const layout::Screen& s : layout::screens(app.world())) {
            layout::show(app.world(), s);
            for (auto [w, h] : kShapes)
                for (const layout::Finding& f : layout::check(app.world(), w, h, measure()))
                    found[s.name + ": " + f.key()].push_back(std::string(language) + " " + std::to_string(w) + "x" +
                                                              std::to_string(h) + (f.detail.empty() ? "" : ": ") +
                                                              f.detail);
        }
    }
    for (const auto& [key, where] : found)
        if (!kKnownFindings.count(key)) {
            std::string at;
            for (size_t i = 0; i < where.size() && i < 4; ++i) at += "\n    " + where[i];
            ADD_FAILURE() << "new layout finding: " << key << at << (where.size() > 4 ? "\n    ..." : "");
        }
    for (const auto& [key, why] : kKnownFindings)
        EXPECT_TRUE(found.count(key)) << "fixed, so it leaves the known list: " << key << " (" << why << ")";
}

/// Presses that still leave one popup on another, "SCREEN: pressing PATH | POPUPS", with why. Like the list
/// above, it only shrinks.
const std::map<std::string, std::string> kKnownStacks = {};

// Every button a player can reach on a screen, pressed once: what it opens replaces the popup it came
// from, never stacks on it.
TEST_F(LayoutCheckTest, NoButtonLeavesTwoPopupsShown) {
    std::set<std::string> found;
    for (const layout::Screen& s : layout::screens(app.world())) {
        layout::show(app.world(), s);
        for (const std::string& path : layout::reachableButtons(app.world())) {
            layout::show(app.world(), s);
            engine::Node* b = app.world().find(path);
            if (!b || !b->activeInHierarchy()) continue;
            app.world().tapNode(b);
            for (int i = 0; i < 90; ++i) app.world().step(1.0 / 60);
            std::vector<std::string> popups = layout::shownPopups(app.world());
            if (popups.size() < 2) continue;
            std::string key = s.name + ": pressing " + path + " |";
            for (const std::string& p : popups) key += " " + p;
            found.insert(key);
            EXPECT_TRUE(kKnownStacks.count(key)) << "popups on each other: " << key;
        }
    }
    for (const auto& [key, why] : kKnownStacks)
        EXPECT_TRUE(found.count(key)) << "fixed, so it leaves the known list: " << key << " (" << why << ")";
}

// The check on a small screen of its own, each fault put in on purpose: it must name each one.
TEST_F(LayoutCheckTest, TheCheckNamesEachKindOfFaultWithItsPath) {
    engine::World& w = app.world();
    w.registerScene("LayoutFaults", [](engine::World& world) {
        engine::Node* canvas = kit::canvas(world);
        engine::Node* panel = kit::panel(canvas, "Panel", "", {400, 300});
        kit::text(panel, "Fits", "OK", {0, 80}, {200, 50}, 30);
        kit::text(panel, "Wide", "A label far too long for its little panel", {0, 0}, {380, 50}, 30);
        kit::image(panel, "Icon", "UI/Coin", {-150, -80}, {60, 60});
        kit::text(panel, "Price", "1234567", {-100, -80}, {120, 50}, 30);
        kit::button(panel, "Under", "UI/ButtonGreen", {100, -100}, {120, 60}, "", [] {});
        kit::button(panel, "Over", "UI/Close", {140, -100}, {72, 72}, "", [] {});
        kit::panel(canvas, "First", "ONE", {400, 200})->localPosition = {400, 200, 0};
        kit::panel(canvas, "Second", "TWO", {400, 200})->localPosition = {420, 180, 0};
    });
    w.loadScene("LayoutFaults");
    w.step(1.0 / 60);
    std::set<std::string> keys;
    for (const layout::Finding& f : layout::check(w, 1280, 720, measure())) keys.insert(f.key());
    const std::set<std::string> expected = {
        "leaves-panel Canvas/Panel/Wide | Canvas/Panel",
        "overlaps-picture Canvas/Panel/Price | Canvas/Panel/Icon",
        "tap-covered Canvas/Panel/Under | Canvas/Panel/Over",
        "popups-stacked Canvas/Second | Canvas/First",
    };
    EXPECT_EQ(keys, expected);
}

} // namespace

// The lessons of the screens outside the levels as a player meets them. The interior screen's first
// visit: the hand on an item, then on its buy button, then on the way back; a visit left after the
// purchase resumes at the way back, and once ended the screen never shows it again. The map's kitchen
// lesson: with the first arrival that opens the kitchen shop, after the first visit's own lesson.
#include "DriverRun.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <sstream>

using nlohmann::json;

namespace {

struct ScreenTutorialsDriver : DriverRun {
    json lesson() { return run("state")["tutorial"]; }
    void visit() {
        run("scene InteriorUpgrade");
        run("frames 5");
    }
};

const std::string kPlantsBuy = "Canvas/InteriorUpgradePopup/Panel/UpgradeArea/Restaurant2/Plants/level0/BuyBtn";

TEST_F(ScreenTutorialsDriver, TheFirstVisitIsTaughtResumesAfterThePurchaseAndEndsForGood) {
    // The hall shown is the current restaurant's, whatever its number.
    run("pref set int currentRestaurant 2");
    visit();
    json t = lesson();
    ASSERT_TRUE(t["isTutorial"].get<bool>()) << t.dump();
    EXPECT_EQ(t["CurrentStep"], 0);
    EXPECT_EQ(t["target"], "Canvas/RestaurantBG/Restaurant2/Plants/Tap");
    EXPECT_EQ(run("where Canvas/RestaurantBG/Restaurant2/Plants/Tap")["reaches"],
              "Canvas/RestaurantBG/Restaurant2/Plants/Tap")
        << "the overlay takes no tap";

    run("tap Canvas/RestaurantBG/Restaurant2/Plants/Tap");
    run("frames 30");
    t = lesson();
    EXPECT_EQ(t["CurrentStep"], 1);
    EXPECT_EQ(t["target"], kPlantsBuy);

    const int coins = run("pref get GlobalCoins")["value"];
    run("tap " + kPlantsBuy);
    run("frames 10");
    EXPECT_LT(run("pref get GlobalCoins")["value"].get<int>(), coins) << "the tap bought the plants";
    t = lesson();
    EXPECT_EQ(t["CurrentStep"], 2);
    EXPECT_EQ(t["target"], "Canvas/InteriorUpgradePopup/Panel/Close") << "first the card is closed";
    EXPECT_EQ(run("pref get InteriorUpgrade_startFromNext2")["value"], 1);

    // Left here, the next visit starts at the way back.
    visit();
    t = lesson();
    EXPECT_EQ(t["CurrentStep"], 2);
    EXPECT_EQ(t["target"], "Canvas/BackBtn");
    EXPECT_FALSE(run("pref get TutInteriorUpgrade")["value"].is_number());

    run("tap Canvas/BackBtn");
    EXPECT_FALSE(lesson()["isTutorial"].get<bool>());
    EXPECT_EQ(run("pref get TutInteriorUpgrade")["value"], 1);
    run("wait 4");
    EXPECT_EQ(run("state")["scene"], "Map");

    visit();
    t = lesson();
    EXPECT_FALSE(t["isTutorial"].get<bool>());
    EXPECT_EQ(t["target"], "");
}

TEST_F(ScreenTutorialsDriver, TheMapsKitchenLessonComesWithTheFirstKitchenShopAfterTheFirstVisit) {
    run("pref set int currentRestaurantLevel 5");
    run("pref set int showKitchenUpgrade 1");
    run("scene Map");
    run("frames 5");
    EXPECT_FALSE(lesson()["present"].get<bool>()) << "the first visit has its own lesson";

    run("pref set int TutMapHome 1");
    run("pref set int showKitchenUpgrade 0");
    run("scene Map");
    run("frames 5");
    EXPECT_FALSE(lesson()["present"].get<bool>()) << "no shop opened, no lesson";

    run("pref set int showKitchenUpgrade 1");
    run("scene Map");
    run("frames 5");
    json t = lesson();
    ASSERT_TRUE(t["isTutorial"].get<bool>()) << t.dump();
    EXPECT_EQ(t["target"], "Canvas/TopMenuMap/CoinsContainer/CoinsImg");
    run("wait 7.2"); // the coins, then the gems, each for three seconds
    t = lesson();
    EXPECT_EQ(t["CurrentStep"], 2);
    const std::string item = t["target"];
    EXPECT_EQ(item.rfind("Canvas/KitchenUpgrades/BG/List/Restaurant1/", 0), 0u) << item;

    run("tap " + item);
    run("frames 5");
    t = lesson();
    EXPECT_EQ(t["CurrentStep"], 3);
    const std::string buy = t["target"];
    EXPECT_NE(buy.find("/mainItems/Button"), std::string::npos) << buy;
    const int coins = run("pref get GlobalCoins")["value"];
    run("tap " + buy);
    run("frames 5");
    EXPECT_LT(run("pref get GlobalCoins")["value"].get<int>(), coins) << "the pointed button bought a unit";
    EXPECT_EQ(lesson()["CurrentStep"], 4);
    run("wait 3.5");
    EXPECT_EQ(lesson()["target"], "Canvas/KitchenUpgrades/BG/Close");

    run("tap Canvas/KitchenUpgrades/BG/Close");
    run("frames 30");
    EXPECT_EQ(lesson()["target"], "Canvas/PlayBtn/Play") << "with the shop closed, the hand moves to PLAY";
    run("tap Canvas/PlayBtn/Play");
    run("frames 30");
    t = lesson();
    EXPECT_EQ(t["CurrentStep"], 6);
    EXPECT_EQ(t["target"], "Canvas/PrePlay/Panel/PlayBtn");
    run("tap Canvas/PrePlay/Panel/PlayBtn");
    EXPECT_FALSE(lesson()["isTutorial"].get<bool>());
    EXPECT_EQ(run("pref get TutMap1")["value"], 1);
    run("wait 6");

    run("pref set int showKitchenUpgrade 1");
    run("scene Map");
    run("frames 5");
    EXPECT_FALSE(lesson()["present"].get<bool>()) << "given once";
}

} // namespace

// The kitchen layout: what a level shows of its restaurant's kitchen, and how many units of each
// station the stored kitchen upgrades unlock.
#include "data/GameSetting.h"
#include "level/kitchen/DishesStates.h"
#include "level/kitchen/UnlockItem.h"
#include "platform/Log.h"
#include "platform/ProfileStore.h"
#include "platform/World.h"
#include "upgrades/KitchenItems.h"

#include <gtest/gtest.h>

namespace {

using engine::Node;
using engine::Prefs;
using Units = DishesStates::Units;

struct StationLayout : ::testing::Test {
    engine::World world;
    Node* kitchen = nullptr;
    DishesStates* layout = nullptr;

    void SetUp() override {
        Prefs::setStore(engine::ProfileStore::inMemory());
        GameSetting::reset();
        // A fresh profile: every kitchen item at level 1.
        for (const std::string& stem : KitchenItems::allStems())
            Prefs::SetInt(stem + "Upgrade", 1);
    }
    void TearDown() override { GameSetting::reset(); }

    /// Three units, authored hidden and locked (pans marked as taking raw food).
    Units units(const std::string& name, bool pans = false) {
        Units out;
        for (int i = 1; i <= 3; ++i) {
            Node* n = kitchen->addChild(name + std::to_string(i));
            n->addComponent<UnlockItem>()->WithChildrenToUnlock = pans;
            n->setActive(false);
            out.emplace_back(n);
        }
        return out;
    }
    /// Lock overlays, authored shown.
    Units lockers(const std::string& name) {
        Units out;
        for (int i = 1; i <= 3; ++i)
            out.emplace_back(kitchen->addChild(name + std::to_string(i)));
        return out;
    }
    DishesStates::Single single(const std::string& name) {
        Node* n = kitchen->addChild(name);
        n->setActive(false);
        return n;
    }

    /// The burger kitchen authored for restaurants 1 and 5 (the fields with "1" for the second).
    void buildBurgerKitchen() {
        kitchen = world.createNode("Kitchen");
        world.buildThenWake(kitchen, [&] {
            layout = kitchen->addComponent<DishesStates>();
            for (bool second : {false, true}) {
                const std::string s = second ? "1" : "";
                DishesStates& d = *layout;
                (second ? d.Coke1 : d.Coke) = units("Coke" + s);
                (second ? d.BurgerPans1 : d.BurgerPans) = units("BurgerPans" + s, true);
                (second ? d.HotDogPans1 : d.HotDogPans) = units("HotDogPans" + s, true);
                (second ? d.Fries1 : d.Fries) = units("Fries" + s);
                (second ? d.BurgerPanLockers1 : d.BurgerPanLockers) = lockers("BurgerPanLockers" + s);
                (second ? d.HotDogPanLockers1 : d.HotDogPanLockers) = lockers("HotDogPanLockers" + s);
                (second ? d.FriedTap1 : d.FriedTap) = single("FriedTap" + s);
                (second ? d.Ketchup1 : d.Ketchup) = single("Ketchup" + s);
                (second ? d.Mustard1 : d.Mustard) = single("Mustard" + s);
                (second ? d.Tomato1 : d.Tomato) = single("Tomato" + s);
                (second ? d.Salad1 : d.Salad) = single("Salad" + s);
                (second ? d.Cookie1 : d.Cookie) = single("Cookie" + s);
                (second ? d.HotDogBunTap1 : d.HotDogBunTap) = single("HotDogBunTap" + s);
                (second ? d.HotDogSausageTap1 : d.HotDogSausageTap) = single("HotDogSausageTap" + s);
            }
        });
    }

    void playLevel(int restaurant, int level) {
        Prefs::SetInt("currentRestaurant", restaurant);
        Prefs::SetInt("currentRestaurantLevel", level);
        world.step(1 / 60.f);
    }

    Node* at(const std::string& path) const { return kitchen->find(path); }
    bool shown(const std::string& path) const { return at(path)->activeSelf(); }
    bool unlocked(const std::string& path) const { return UnlockItem::isUnlocked(at(path)); }
    /// How many of the three units are unlocked, and how many shown.
    std::pair<int, int> count(const std::string& name) const {
        int u = 0, s = 0;
        for (int i = 1; i <= 3; ++i) {
            u += unlocked(name + std::to_string(i));
            s += shown(name + std::to_string(i));
        }
        return {u, s};
    }
};

TEST_F(StationLayout, AFreshPlayerInTheFirstLevelGetsOneCupAndOneBurgerPanOnly) {
    buildBurgerKitchen();
    playLevel(1, 1);

    EXPECT_EQ(layout->currentLevel, 1);
    EXPECT_EQ(count("Coke"), std::make_pair(1, 1));
    EXPECT_EQ(count("BurgerPans"), std::make_pair(1, 1));
    EXPECT_FALSE(shown("BurgerPanLockers1"));
    EXPECT_TRUE(shown("BurgerPanLockers2"));
    EXPECT_EQ(count("HotDogPans"), std::make_pair(0, 0));
    EXPECT_EQ(count("Fries"), std::make_pair(0, 0));
    EXPECT_TRUE(shown("HotDogPanLockers1"));
    for (const char* name :
         {"HotDogBunTap", "HotDogSausageTap", "FriedTap", "Ketchup", "Mustard", "Tomato", "Salad", "Cookie"})
        EXPECT_FALSE(shown(name)) << name;
    EXPECT_EQ(count("Coke1"), std::make_pair(0, 0)) << "restaurant 5's own cups stay untouched";
}

TEST_F(StationLayout, TheSecondLevelBringsHotDogsTheFryerWithHiddenPortionsAndTheCookie) {
    Prefs::SetInt("FryUpgrade", 2);
    buildBurgerKitchen();
    playLevel(1, 2);

    EXPECT_TRUE(shown("HotDogBunTap"));
    EXPECT_TRUE(shown("HotDogSausageTap"));
    EXPECT_EQ(count("HotDogPans"), std::make_pair(1, 1));
    EXPECT_FALSE(shown("HotDogPanLockers1"));
    EXPECT_TRUE(shown("FriedTap"));
    EXPECT_EQ(count("Fries"), std::make_pair(2, 0)) << "portions appear once the fryer has cooked";
    EXPECT_TRUE(shown("Cookie"));
    EXPECT_FALSE(shown("Ketchup"));
    EXPECT_FALSE(shown("Mustard"));
    EXPECT_FALSE(shown("Tomato"));
}

TEST_F(StationLayout, FromTheThirdLevelTheFriesAreReadyAtTheStartAndToppingsArriveByLevel) {
    struct Case {
        int level;
        bool sauces, tomatoAndSalad;
    };
    for (Case c : {Case{3, true, false}, Case{4, true, true}, Case{12, true, true}}) {
        SCOPED_TRACE("level " + std::to_string(c.level));
        buildBurgerKitchen();
        playLevel(1, c.level);
        EXPECT_EQ(count("Fries"), std::make_pair(1, 1));
        EXPECT_EQ(shown("Ketchup"), c.sauces);
        EXPECT_EQ(shown("Mustard"), c.sauces);
        EXPECT_EQ(shown("Tomato"), c.tomatoAndSalad);
        EXPECT_EQ(shown("Salad"), c.tomatoAndSalad);
        kitchen->destroy();
        world.step(1 / 60.f);
    }
}

TEST_F(StationLayout, RestaurantFiveLaysOutItsOwnObjectsFromItsOwnStoredLevels) {
    Prefs::SetInt("BurgerPanUpgrade", 3);
    Prefs::SetInt("BurgerPan1Upgrade", 2);
    Prefs::SetInt("CokeMachine1Upgrade", 3);
    buildBurgerKitchen();
    playLevel(5, 2);

    EXPECT_EQ(count("BurgerPans1"), std::make_pair(2, 2))
        << "\"BurgerPan1Upgrade\", not \"BurgerPanUpgrade\"";
    EXPECT_EQ(count("Coke1"), std::make_pair(3, 3));
    EXPECT_FALSE(shown("BurgerPanLockers11"));
    EXPECT_FALSE(shown("BurgerPanLockers12"));
    EXPECT_TRUE(shown("BurgerPanLockers13"));
    EXPECT_TRUE(shown("HotDogBunTap1"));
    EXPECT_EQ(count("BurgerPans"), std::make_pair(0, 0)) << "restaurant 1's objects stay as authored";
    EXPECT_FALSE(shown("Cookie"));
}

TEST_F(StationLayout, AStoredLevelBeyondTheAuthoredUnitsLaysOutWhatExistsAndSaysSo) {
    Prefs::SetInt("BurgerPanUpgrade", 7);
    buildBurgerKitchen();
    engine::Log::take();
    playLevel(1, 1);

    EXPECT_EQ(count("BurgerPans"), std::make_pair(3, 3));
    EXPECT_TRUE(engine::Log::contains("DishesStates: \"BurgerPanUpgrade\" is 7 but BurgerPans has 3 units"));
}

TEST_F(StationLayout, ARestaurantOutsideTheGameLaysNothingOut) {
    buildBurgerKitchen();
    playLevel(9, 5);
    EXPECT_EQ(count("Coke"), std::make_pair(0, 0));
    EXPECT_EQ(count("Coke1"), std::make_pair(0, 0));
}

TEST_F(StationLayout, APotsPortionsAreUnlockedButWaitHiddenForItsFirstBatch) {
    Prefs::SetInt("SoupUpgrade", 2);
    kitchen = world.createNode("Kitchen");
    world.buildThenWake(kitchen, [&] {
        layout = kitchen->addComponent<DishesStates>();
        layout->SmallSoup = units("SmallSoup");
        layout->SoupTap = single("SoupTap");
        layout->Herbs = single("Herbs");
    });
    playLevel(2, 2);
    EXPECT_EQ(count("SmallSoup"), std::make_pair(2, 0));
    EXPECT_TRUE(shown("SoupTap"));
    EXPECT_FALSE(shown("Herbs"));
}

TEST_F(StationLayout, TheChineseAndWaffleKitchensOfTheLaterRestaurantsReadTheirOwnKeys) {
    Prefs::SetInt("ShrimpsPan1Upgrade", 2);
    Prefs::SetInt("ShrimpsPanUpgrade", 3);
    kitchen = world.createNode("Kitchen");
    world.buildThenWake(kitchen, [&] {
        layout = kitchen->addComponent<DishesStates>();
        layout->ShrimpsPans1 = units("ShrimpsPans1", true);
        layout->ShrimpsTap1 = single("ShrimpsTap1");
        layout->ShakeBlender1 = single("ShakeBlender1");
        layout->Raspberry1 = single("Raspberry1");
    });
    playLevel(7, 3);
    EXPECT_EQ(count("ShrimpsPans1"), std::make_pair(2, 2));
    EXPECT_TRUE(shown("ShrimpsTap1"));
    EXPECT_FALSE(shown("ShakeBlender1")) << "a waffle object in the Chinese restaurant stays as authored";

    kitchen->destroy();
    kitchen = world.createNode("Kitchen");
    world.buildThenWake(kitchen, [&] {
        layout = kitchen->addComponent<DishesStates>();
        layout->ShakeBlender1 = single("ShakeBlender1");
        layout->Raspberry1 = single("Raspberry1");
    });
    playLevel(8, 5);
    EXPECT_TRUE(shown("ShakeBlender1"));
    EXPECT_FALSE(shown("Raspberry1")) << "raspberries come at level 6";
}

} // namespace

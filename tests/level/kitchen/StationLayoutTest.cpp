// The kitchen layout: what a level shows of its restaurant's kitchen, and how many units of each
// station the stored kitchen upgrades unlock.
#include "data/GameSetting.h"
#include "level/kitchen/DishesStates.h"
#include "level/kitchen/KitchenLayout.h"
#include "level/kitchen/UnlockItem.h"
#include "platform/Log.h"
#include "platform/ProfileStore.h"
#include "platform/World.h"
#include "upgrades/KitchenItems.h"

#include <gtest/gtest.h>

#include <set>

namespace {

using engine::Node;
using engine::Prefs;
using Units = DishesStates::Units;

// Builds a bare kitchen from the KitchenLayout tables instead of loading a scene. buildKitchen()
// creates the objects in their authored state and registers them with a DishesStates. playLevel()
// then stores restaurant and level and steps one frame, in which the layout is done. shown(),
// unlocked() and count() read the result. Stored upgrade levels have to be set before playLevel().
// Both pointers refer to the kitchen built last, which belongs to the world.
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
    void units(const std::string& name, bool pans = false) {
        // A reference to the layout's own list, so the units added here are the ones it will lay
        // out. The names run from 1 to 3, and count() relies on that.
        Units& out = layout->units(name);
        for (int i = 1; i <= 3; ++i) {
            Node* n = kitchen->addChild(name + std::to_string(i));
            n->addComponent<UnlockItem>()->WithChildrenToUnlock = pans;
            n->setActive(false);
            out.emplace_back(n);
        }
    }
    /// Lock overlays, authored shown.
    void lockers(const std::string& name) {
        for (int i = 1; i <= 3; ++i)
            layout->units(name).emplace_back(kitchen->addChild(name + std::to_string(i)));
    }
    /// An object the layout shows from a level on, authored hidden; one there from the start is not its.
    void single(const std::string& name, int fromLevel) {
        if (fromLevel == KitchenLayout::kFromStart) return;
        Node* n = kitchen->addChild(name);
        n->setActive(false);
        layout->single(name) = n;
    }

    /// The kitchen of restaurant r as its scene authors it, but for the objects named in leftOut.
    void buildKitchen(int r, const std::set<std::string>& leftOut = {}) {
        using namespace KitchenLayout;
        const Kitchen& k = *KitchenLayout::of(r);
        kitchen = world.createNode("Kitchen");
        // The lists are filled inside the callback, so the layout has its whole kitchen before it
        // wakes.
        world.buildThenWake(kitchen, [&] {
            layout = kitchen->addComponent<DishesStates>();
            // A name in leftOut is neither created nor registered, which is how a test plays a
            // scene that lacks an object.
            auto made = [&](const char* name) { return !leftOut.count(name); };
            if (made(k.drinks.cups)) units(k.drinks.cups);
            if (made(k.drinks.machine)) single(k.drinks.machine, k.drinks.machineFromLevel);
            for (const PanRow& row : k.pans) {
                if (made(row.pans)) units(row.pans, true);
                if (made(row.lockers)) lockers(row.lockers);
                for (const Source& s : row.taps)
                    if (made(s.name)) single(s.name, s.fromLevel);
            }
            for (const PortionStation& p : k.portions) {
                if (made(p.units)) units(p.units);
                if (made(p.station)) single(p.station, p.fromLevel);
            }
            for (const Ingredient& in : k.ingredients)
                if (made(in.name)) single(in.name, in.fromLevel);
            if (made(k.side.name)) single(k.side.name, k.side.fromLevel);
        });
    }
    /// The layout's lines written since the last call.
    static std::vector<std::string> layoutLines() {
        std::vector<std::string> out;
        // Taking the log empties it. Tests therefore call this once before playLevel() and ignore
        // the result, so that the next call holds just what the layout wrote.
        for (const std::string& line : engine::Log::take())
            if (line.rfind("DishesStates:", 0) == 0) out.push_back(line);
        return out;
    }
    /// Removes the kitchen, for a test that plays a second one.
    void removeKitchen() {
        kitchen->destroy();
        // The frame lets the removal go through before another kitchen with the same object names
        // is built.
        world.step(1 / 60.f);
    }

    void playLevel(int restaurant, int level) {
        Prefs::SetInt("currentRestaurant", restaurant);
        Prefs::SetInt("currentRestaurantLevel", level);
        world.step(1 / 60.f);
    }

    // Ask only for objects that buildKitchen() made: shown() and unlocked() use the node found
    // here directly. Objects present from the start are not created at all.
    Node* at(const std::string& path) const { return kitchen->find(path); }
    bool shown(const std::string& path) const { return at(path)->activeSelf(); }
    bool unlocked(const std::string& path) const { return UnlockItem::isUnlocked(at(path)); }
    /// How many of the three units are unlocked, and how many shown.
    std::pair<int, int> count(const std::string& name) const {
        // The two numbers are kept apart because they can differ: portions that wait for their
        // first batch are unlocked but hidden.
        int u = 0, s = 0;
        for (int i = 1; i <= 3; ++i) {
            u += unlocked(name + std::to_string(i));
            s += shown(name + std::to_string(i));
        }
        return {u, s};
    }
};

TEST_F(StationLayout, AFreshPlayerInTheFirstLevelGetsOneCupAndOneBurgerPanOnly) {
    buildKitchen(1);
    // Throws away anything logged while building, so the check at the end sees the layout's lines
    // alone.
    layoutLines();
    playLevel(1, 1);

    EXPECT_EQ(layout->currentLevel, 1);
    EXPECT_EQ(count("Coke"), std::make_pair(1, 1));
    EXPECT_EQ(count("BurgerPans"), std::make_pair(1, 1));
    // Overlay and pan share a number: the one over the unlocked first pan goes, the one over the
    // still locked second pan stays.
    EXPECT_FALSE(shown("BurgerPanLockers1"));
    EXPECT_TRUE(shown("BurgerPanLockers2"));
    // The hot dog pans are stored at level 1 like the burger pans, yet none is unlocked, because
    // the station is not part of the first level.
    EXPECT_EQ(count("HotDogPans"), std::make_pair(0, 0));
    EXPECT_EQ(count("Fries"), std::make_pair(0, 0));
    EXPECT_TRUE(shown("HotDogPanLockers1"));
    for (const char* name :
         {"HotDogBunTap", "HotDogSausageTap", "FriedTap", "Ketchup", "Mustard", "Tomato", "Salad", "Cookie"})
        EXPECT_FALSE(shown(name)) << name;
    EXPECT_TRUE(layoutLines().empty()) << "a whole kitchen has nothing to report";
}

TEST_F(StationLayout, TheSecondLevelBringsHotDogsTheFryerWithHiddenPortionsAndTheCookie) {
    // Two portions instead of one, so the unlocked count below clearly comes from this stored
    // level.
    Prefs::SetInt("FryUpgrade", 2);
    buildKitchen(1);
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
    // Level 3 is the first with sauces and level 4 the first with tomato and salad; level 12 shows
    // that they stay.
    for (Case c : {Case{3, true, false}, Case{4, true, true}, Case{12, true, true}}) {
        SCOPED_TRACE("level " + std::to_string(c.level));
        buildKitchen(1);
        playLevel(1, c.level);
        // The fryer's stored level is 1, so one portion is unlocked. Unlike in level 2, it is also
        // shown from the start.
        EXPECT_EQ(count("Fries"), std::make_pair(1, 1));
        EXPECT_EQ(shown("Ketchup"), c.sauces);
        EXPECT_EQ(shown("Mustard"), c.sauces);
        EXPECT_EQ(shown("Tomato"), c.tomatoAndSalad);
        EXPECT_EQ(shown("Salad"), c.tomatoAndSalad);
        removeKitchen();
    }
}

TEST_F(StationLayout, RestaurantFiveLaysOutTheBurgerKitchenFromItsOwnStoredLevels) {
    // The two burger keys get different levels, so the number of pans tells which one was read: 2
    // comes from the key with the 1 in it, 3 would come from the other.
    Prefs::SetInt("BurgerPanUpgrade", 3);
    Prefs::SetInt("BurgerPan1Upgrade", 2);
    Prefs::SetInt("CokeMachine1Upgrade", 3);
    buildKitchen(5);
    playLevel(5, 2);

    EXPECT_EQ(count("BurgerPans"), std::make_pair(2, 2)) << "\"BurgerPan1Upgrade\", not \"BurgerPanUpgrade\"";
    EXPECT_EQ(count("Coke"), std::make_pair(3, 3));
    // With two pans unlocked, the overlays over the first and second go and the third stays.
    EXPECT_FALSE(shown("BurgerPanLockers1"));
    EXPECT_FALSE(shown("BurgerPanLockers2"));
    EXPECT_TRUE(shown("BurgerPanLockers3"));
    EXPECT_TRUE(shown("HotDogBunTap"));
}

TEST_F(StationLayout, AStoredLevelBeyondTheAuthoredUnitsLaysOutWhatExistsAndSaysSo) {
    // More than the three units that exist. The layout has to stop at the third pan, and its log
    // line has to give both numbers.
    Prefs::SetInt("BurgerPanUpgrade", 7);
    buildKitchen(1);
    layoutLines();
    playLevel(1, 1);

    EXPECT_EQ(count("BurgerPans"), std::make_pair(3, 3));
    EXPECT_EQ(layoutLines(),
              std::vector<std::string>{"DishesStates: \"BurgerPanUpgrade\" is 7 but BurgerPans has 3 units"});
}

TEST_F(StationLayout, AnObjectTheSceneNeverMadeIsNamedInOneLineAndTheRestIsLaidOut) {
    // This key is spelled with a small d, unlike the HotDogPans units it unlocks.
    Prefs::SetInt("HotdogPanUpgrade", 2);
    // Leaves out one whole row of overlays and one single object, so both kinds of gap are
    // covered.
    buildKitchen(1, {"HotDogPanLockers", "Ketchup"});
    layoutLines();
    playLevel(1, 3);

    // Both gaps have to appear in a single line, not in one line apiece.
    EXPECT_EQ(layoutLines(),
              std::vector<std::string>{"DishesStates: the scene holds no \"HotDogPanLockers\", "
                                       "\"Ketchup\" of restaurant 1's kitchen to lay out"});
    EXPECT_EQ(count("HotDogPans"), std::make_pair(2, 2)) << "pans without overlays still unlock";
    EXPECT_TRUE(shown("Mustard"));
    EXPECT_TRUE(shown("Cookie"));
}

TEST_F(StationLayout, ALevelOfAnotherRestaurantThanTheScenesFindsNothingItKnowsAndSaysSo) {
    buildKitchen(1);
    layoutLines();
    playLevel(3, 5);
    // The cups and pans of the first kitchen keep their authored state, locked and hidden, since
    // restaurant 3 has other stations.
    EXPECT_EQ(count("Coke"), std::make_pair(0, 0));
    EXPECT_EQ(count("BurgerPans"), std::make_pair(0, 0));
    const std::vector<std::string> lines = layoutLines();
    ASSERT_EQ(lines.size(), 1u);
    // Compares only the start of the line, because the list of names goes on after these two.
    EXPECT_EQ(lines[0].rfind("DishesStates: the scene holds no \"Tea\", \"SpringRollsPans\", ", 0), 0u)
        << lines[0];
}

TEST_F(StationLayout, AStoredRestaurantPastTheLastLaysOutTheLastOnesKitchen) {
    buildKitchen(8);
    layoutLines();
    // Restaurant 9 falls back to the kitchen of restaurant 8, while the stored level 5 is used as
    // it is.
    playLevel(9, 5);
    EXPECT_EQ(layout->currentLevel, 5);
    EXPECT_EQ(count(KitchenLayout::of(8)->drinks.cups), std::make_pair(1, 1));
    EXPECT_TRUE(layoutLines().empty()) << "every object of that kitchen is found";
}

TEST_F(StationLayout, APotsPortionsAreUnlockedButWaitHiddenForItsFirstBatch) {
    Prefs::SetInt("SoupUpgrade", 2);
    buildKitchen(2);
    playLevel(2, 2);
    // Stored level 2 unlocks two portions, but none is shown, as with the fries in the first
    // restaurant's second level.
    EXPECT_EQ(count("SmallSoup"), std::make_pair(2, 0));
    EXPECT_TRUE(shown("SoupTap"));
    EXPECT_FALSE(shown("Herbs"));
}

TEST_F(StationLayout, TheChineseAndWaffleKitchensOfTheLaterRestaurantsReadTheirOwnKeys) {
    // Again two similar keys with different levels: the two pans expected below show that
    // restaurant 7 reads the one with the 1.
    Prefs::SetInt("ShrimpsPan1Upgrade", 2);
    Prefs::SetInt("ShrimpsPanUpgrade", 3);
    buildKitchen(7);
    playLevel(7, 3);
    EXPECT_EQ(count("ShrimpsPans"), std::make_pair(2, 2));
    EXPECT_TRUE(shown("ShrimpsTap"));
    EXPECT_FALSE(shown("Broccoli")) << "broccoli comes at level 5";
    // The first kitchen has to go before the next is built, since the helpers look at the latest
    // one alone.
    removeKitchen();

    buildKitchen(8);
    playLevel(8, 5);
    EXPECT_TRUE(shown("ShakeBlender"));
    EXPECT_TRUE(shown("Blueberry"));
    EXPECT_FALSE(shown("Raspberry")) << "raspberries come at level 6";
}

} // namespace

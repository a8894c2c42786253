/*
 * Checks how an interior upgrade record is found by item name and level, and how the single
 * database component lives across scenes and worlds. The lookup tests replace the database content
 * with records whose waiting time encodes their position, so a wrong pick shows in the number
 * itself. The restaurant is not an argument of the lookup: it comes from the stored profile, which
 * a test sets before asking. The instance tests load scenes, step the world and then compare the
 * registered handle with what a search of the world finds.
 */
#include "upgrades/InteriorUpgradeDB.h"

#include "platform/Log.h"
#include "platform/ProfileStore.h"
#include "platform/World.h"

#include <gtest/gtest.h>

namespace {

using engine::Prefs;

/// A record whose waiting time spells where it came from: restaurant, item, level (2, 3, 1 -> 231).
InteriorUpgradeInfo tagged(int r, int item, int level) {
    InteriorUpgradeInfo info;
    info.LevelNumber = level;
    info.waitingtime = r * 100 + item * 10 + level;
    return info;
}

// Pushes levels 0 to 3 in order, so the index in the vector equals the level. For restaurant 1,
// item 3, the waiting times are 130, 131, 132 and 133.
InteriorUpgradeLevel itemOf(const std::string& name, int r, int item) {
    InteriorUpgradeLevel l{name, {}};
    for (int k = 0; k < 4; ++k)
        l.levelNumber.push_back(tagged(r, item, k));
    return l;
}

/// Two restaurants; the second lists its items in another order than the first.
std::vector<InteriorUpgrade> twoRestaurants() {
    return {
        {"Restaurant1",
         {itemOf("Aquarium", 1, 1), itemOf("TV", 1, 2), itemOf("Tables", 1, 3), itemOf("Plants", 1, 4)}},
        {"Restaurant2",
         {itemOf("Plants", 2, 1), itemOf("Tables", 2, 2), itemOf("Aquarium", 2, 3), itemOf("TV", 2, 4)}},
    };
}

struct InteriorLookup : ::testing::Test {
    engine::World world;
    InteriorUpgradeDB* db = nullptr;

    // The profile store is shared by the whole process, so a fresh one keeps a restaurant stored
    // by one test out of the next. The records are assigned last, replacing whatever the database
    // held when it was created.
    void SetUp() override {
        Prefs::setStore(engine::ProfileStore::inMemory());
        db = &InteriorUpgradeDB::findOrCreate(world);
        db->InteriorUpgrade = twoRestaurants();
    }
    int waiting(const std::string& name, int level) const {
        return db->getInteriorUpgrade(name, level).waitingtime;
    }
};

TEST_F(InteriorLookup, ReadsTheCurrentRestaurantOfTheProfile) {
    // Tables is item 3 in restaurant 1 but item 2 in restaurant 2. A position carried over from
    // the first list would give 232 below instead of 222.
    EXPECT_EQ(waiting("Tables", 2), 132) << "no stored restaurant means the first";
    Prefs::SetInt("currentRestaurant", 2);
    EXPECT_EQ(waiting("Tables", 2), 222);
    EXPECT_EQ(waiting("TV", 0), 240);
    EXPECT_EQ(waiting("Plants", 3), 213);
}

TEST_F(InteriorLookup, TheFirstEntryWithExactlyTheNameWins) {
    Prefs::SetInt("currentRestaurant", 2);
    // The duplicate is tagged as item 9, so 291 would reveal that it had been chosen.
    db->InteriorUpgrade[1].levelDB.push_back(itemOf("Plants", 2, 9));
    EXPECT_EQ(waiting("Plants", 1), 211) << "a later entry of the same name is never reached";
}

TEST_F(InteriorLookup, ANameTheRestaurantLacksGivesTheLevelOneRecordOfItsFirstItem) {
    Prefs::SetInt("currentRestaurant", 2);
    for (int level : {0, 1, 3}) {
        SCOPED_TRACE(level);
        // Plants happens to be restaurant 2's first item, so the fallback is 211 whatever level
        // was asked. A lookup ignoring case would return 210 and 213 for levels 0 and 3.
        EXPECT_EQ(waiting("plants", level), 211) << "names are compared exactly";
        EXPECT_EQ(waiting("Sofa", level), 211);
        EXPECT_EQ(waiting("", level), 211);
    }
}

TEST_F(InteriorLookup, ALevelOutside0To3IsClampedAndLogged) {
    struct Case {
        int asked;
        int expected;
    } cases[] = {{-1, 140}, {4, 143}, {99, 143}, {-2147483647 - 1, 140}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.asked);
        // Empties the log before the lookup, so the single line expected afterwards belongs to
        // this case.
        engine::Log::take();
        EXPECT_EQ(waiting("Plants", c.asked), c.expected);
        const auto lines = engine::Log::take();
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_NE(lines[0].find("level " + std::to_string(c.asked) + " of Plants is outside 0 to 3"),
                  std::string::npos)
            << lines[0];
    }
    engine::Log::take();
    EXPECT_EQ(waiting("Plants", 3), 143);
    EXPECT_TRUE(engine::Log::take().empty()) << "levels in range say nothing";
}

TEST_F(InteriorLookup, ARestaurantOutsideTheDatabaseGivesNoBonusRatherThanAFault) {
    // 9 is read as the last restaurant, 8, which this two-restaurant database lacks too.
    for (int r : {3, 9}) {
        SCOPED_TRACE(r);
        Prefs::SetInt("currentRestaurant", r);
        // Level 2 exists for Plants in both listed restaurants, so the zeros come from the missing
        // restaurant and not from the level.
        InteriorUpgradeInfo info = db->getInteriorUpgrade("Plants", 2);
        EXPECT_EQ(info.waitingtime, 0);
        EXPECT_EQ(info.coins, 0);
    }
    Prefs::SetInt("currentRestaurant", 1);
    // Reads 142 from restaurant 1 as the yardstick for the stored -1.
    const int first = waiting("Plants", 2);
    Prefs::SetInt("currentRestaurant", -1);
    EXPECT_EQ(waiting("Plants", 2), first) << "a stored -1 is read as restaurant 1";
}

TEST(InteriorUpgradeDBInstance, OneInstanceSurvivesSceneLoadsAndLaterCopiesDestroyThemselves) {
    Prefs::setStore(engine::ProfileStore::inMemory());
    engine::World world;
    world.registerScene("Map", [](engine::World& w) {
        w.createNode("InteriorUpgradeDB")->addComponent<InteriorUpgradeDB>();
    });
    world.registerScene("Restaurant1", [](engine::World&) {});

    world.loadScene("Map");
    engine::Handle<InteriorUpgradeDB> first = InteriorUpgradeDB::instance;
    ASSERT_TRUE(first) << "enabling registers the instance";
    first->InteriorUpgrade = twoRestaurants(); // marks this copy apart from any fresh one

    world.loadScene("Restaurant1");
    world.step(1 / 60.f);
    EXPECT_TRUE(first) << "survives the scene load";
    EXPECT_EQ(&InteriorUpgradeDB::findOrCreate(world), first.get());

    world.loadScene("Map"); // brings its own copy, which leaves again
    world.step(1 / 60.f);
    EXPECT_EQ(world.findObjectsOfType<InteriorUpgradeDB>().size(), 1u);
    EXPECT_EQ(InteriorUpgradeDB::instance.get(), first.get());
    // 141 is restaurant 1, item 4, level 1: the surviving component still carries the records
    // given to it before the scene loads.
    EXPECT_EQ(first->getInteriorUpgrade("Plants", 1).waitingtime, 141);
}

TEST(InteriorUpgradeDBInstance, FindOrCreateMakesOnePersistentInstanceWhereNoSceneHasOne) {
    Prefs::setStore(engine::ProfileStore::inMemory());
    engine::World world;
    world.registerScene("Restaurant1", [](engine::World&) {});
    world.loadScene("Restaurant1");

    InteriorUpgradeDB& made = InteriorUpgradeDB::findOrCreate(world);
    EXPECT_EQ(made.node()->name, "InteriorUpgradeDB");
    EXPECT_EQ(InteriorUpgradeDB::instance.get(), &made);
    // A handle turns false once its component is gone, so it can be tested after the reload, where
    // a plain reference could not.
    engine::Handle<InteriorUpgradeDB> kept = &made;

    world.loadScene("Restaurant1");
    world.step(1 / 60.f);
    ASSERT_TRUE(kept);
    EXPECT_EQ(&InteriorUpgradeDB::findOrCreate(world), kept.get());
    EXPECT_EQ(world.findObjectsOfType<InteriorUpgradeDB>().size(), 1u);
}

TEST(InteriorUpgradeDBInstance, TheInstanceEndsWithItsWorld) {
    {
        // The inner block destroys the world before the handle is examined.
        engine::World world;
        InteriorUpgradeDB::findOrCreate(world);
        ASSERT_TRUE(InteriorUpgradeDB::instance);
    }
    EXPECT_FALSE(InteriorUpgradeDB::instance);
    engine::World next;
    InteriorUpgradeDB& fresh = InteriorUpgradeDB::findOrCreate(next);
    EXPECT_EQ(&fresh.world(), &next);
}

} // namespace

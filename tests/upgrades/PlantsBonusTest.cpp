// The plants of the restaurant lengthen the customers' patience once, at the start of a level.
#include "data/Content.h"
#include "data/GameSetting.h"
#include "level/customers/RestaurantManager.h"
#include "platform/ProfileStore.h"
#include "platform/World.h"
#include "scenes/Scenes.h"
#include "upgrades/InteriorUpgradeDB.h"

#include <gtest/gtest.h>

namespace {

using engine::Prefs;

struct PlantsBonus : ::testing::Test {
    engine::World world;

    void SetUp() override {
        std::string error;
        ASSERT_TRUE(Content::load(std::string(SIZZLEMOOR_SOURCE_DIR) + "/content", error)) << error;
        Prefs::setStore(engine::ProfileStore::inMemory());
        GameSetting::reset();
        scenes::registerAll(world);
        // The first start seeds every interior level to 0; the levels a test stores come after it.
        startLevel(1);
        ASSERT_TRUE(Prefs::HasKey("Plants_8"));
    }
    void TearDown() override { GameSetting::reset(); }

    /// Loads restaurant r at its first level and runs the first frame, where customers start.
    void startLevel(int r) {
        Prefs::SetInt("currentRestaurant", r);
        world.loadScene("Restaurant" + std::to_string(r));
        world.step(1 / 60.f);
    }
    static int patienceOfFirstLevel(int r) { return Content::levels()[r - 1].levelDB[0].customerWaitingTime; }
    static int plantsBonus(int r, int level) {
        for (const InteriorUpgradeLevel& item : Content::interiorUpgrades()[r - 1].levelDB)
            if (item.InteriorName == "Plants") return item.levelNumber[level].waitingtime;
        return -1;
    }
};

TEST_F(PlantsBonus, TheStoredPlantsLevelAddsItsWaitingTimeToThePatience) {
    for (int level = 0; level <= 3; ++level) {
        SCOPED_TRACE("plants level " + std::to_string(level));
        Prefs::SetInt("Plants_1", level);
        startLevel(1);
        RestaurantManager* manager = RestaurantManager::instance.get();
        ASSERT_NE(manager, nullptr);
        EXPECT_EQ(manager->customerWaitTimeInfo.waitingtime, plantsBonus(1, level));
        EXPECT_EQ(GS.TIME_CUS, patienceOfFirstLevel(1) + plantsBonus(1, level));
    }
    EXPECT_GT(plantsBonus(1, 3), plantsBonus(1, 0)) << "the shipped plants must do something";
}

TEST_F(PlantsBonus, OnlyThePlantsOfThePlayedRestaurantCountAndOnlyOncePerLevel) {
    Prefs::SetInt("Plants_1", 3);
    Prefs::SetInt("TV_2", 3);
    Prefs::SetInt("Plants_2", 1);
    startLevel(2);
    const int expected = patienceOfFirstLevel(2) + plantsBonus(2, 1);
    EXPECT_EQ(GS.TIME_CUS, expected);

    world.step(1 / 60.f);
    world.step(1 / 60.f);
    EXPECT_EQ(GS.TIME_CUS, expected) << "later frames add nothing";

    startLevel(2); // a replay loads the level again
    EXPECT_EQ(GS.TIME_CUS, expected);
}

TEST_F(PlantsBonus, AnUnreadablePlantsLevelStillStartsTheLevelWithTheTopBonus) {
    Prefs::SetInt("Plants_1", 7);
    startLevel(1);
    EXPECT_EQ(GS.TIME_CUS, patienceOfFirstLevel(1) + plantsBonus(1, 3));
}

} // namespace

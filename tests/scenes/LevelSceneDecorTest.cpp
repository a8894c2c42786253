// What a level scene shows besides its kitchen and customers: the profit badges the profit booster
// puts on the plates in play, and the interior items the player bought, each at its stored level.
#include "FreshRun.h"
#include "level/kitchen/TappableDish.h"
#include "level/kitchen/UnlockItem.h"
#include "platform/Image.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

namespace {

struct LevelScene : ::testing::Test {
    std::unique_ptr<engine::World> world;

    void SetUp() override { ASSERT_TRUE(shippedContentLoaded()); }
    void TearDown() override { endRun(world); }

    /// Restaurant 1's level on a new profile past its first start, with two of each booster and
    /// whatever more stored sets.
    void open(int level, const std::function<void()>& stored = {}) {
        freshRun(world, 1);
        if (stored) stored();
        engine::Prefs::SetInt("setInitialCoinsGems", 1);
        for (const char* b : {"noBurnBoost", "profitBoost", "fastCookBoost"}) engine::Prefs::SetInt(b, 2);
        engine::Prefs::SetInt("currentRestaurant", 1);
        engine::Prefs::SetInt("currentRestaurantLevel", level);
        world->loadScene("Restaurant1");
        world->step(1.f / 60.f);
    }
    bool tap(const std::string& path) { return tapShown(*world, path); }
    bool shown(const std::string& path) const { return isShown(*world, path); }
    static void eachPlate(engine::Node* n, const std::function<void(engine::Node*, TappableDish*)>& fn) {
        if (auto* p = n->getComponent<TappableDish>()) fn(n, p);
        for (const auto& child : n->children()) eachPlate(child.get(), fn);
    }
};

TEST_F(LevelScene, TheProfitBoosterShowsTheBadgeOfEveryUnlockedPlateAndOnlyThem) {
    for (bool used : {true, false}) {
        SCOPED_TRACE(used ? "profit booster used" : "not used");
        open(7); // the first level of restaurant 1 that offers the profit booster
        if (used) {
            ASSERT_TRUE(tap("Canvas/MissionPopup/Panel/Boosters/profitBoost/btn-use"));
        }
        ASSERT_TRUE(tap("Canvas/MissionPopup/Panel/StartLevel"));
        int unlocked = 0, locked = 0;
        eachPlate(world->findWithTag("Canvas"), [&](engine::Node* plate, TappableDish* dish) {
            engine::Node* mark = dish->ProfitBioImage.get();
            if (!mark) return;
            const bool inPlay = UnlockItem::isUnlocked(plate);
            (inPlay ? unlocked : locked) += 1;
            EXPECT_EQ(mark->activeSelf(), used && inPlay) << plate->name;
            EXPECT_FALSE(mark->getComponent<engine::Image>()->raycastTarget) << "it would take the plate's taps";
        });
        // Level 7 has some cups and portions in play and others still locked.
        EXPECT_GT(unlocked, 0);
        EXPECT_GT(locked, 0);
    }
}

TEST_F(LevelScene, EachBoughtInteriorItemShowsOnlyItsStoredLevel) {
    struct Case {
        int aquarium, tv, tables, plants;
    };
    const Case cases[] = {{0, 0, 0, 2}, {3, 1, 2, 0}, {3, 3, 3, 3}};
    for (const Case& c : cases) {
        const std::pair<const char*, int> items[] = {
            {"Aquarium", c.aquarium}, {"TV", c.tv}, {"Tables", c.tables}, {"Plants", c.plants}};
        open(1, [&] {
            for (const auto& [item, level] : items) engine::Prefs::SetInt(std::string(item) + "_1", level);
        });
        for (const auto& [item, level] : items) {
            for (int k = 0; k <= 3; ++k) {
                const std::string path = std::string("Canvas/RestaurantBGinGame/Restaurant1/") + item + "/level" +
                                         std::to_string(k);
                ASSERT_NE(world->find(path), nullptr) << path << " is not built";
                EXPECT_EQ(shown(path), k == level) << path;
            }
        }
    }
}

} // namespace

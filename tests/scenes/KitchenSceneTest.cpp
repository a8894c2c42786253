// The kitchens the restaurant scenes build: every object the kitchen table names is made where the
// player, the bot and the driver look for it, and handed to the layout under that name.
#include "FreshRun.h"
#include "level/kitchen/KitchenLayout.h"
#include "level/kitchen/UnlockItem.h"
#include "platform/Log.h"
#include "upgrades/KitchenItems.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using namespace KitchenLayout;

struct KitchenScene : ::testing::Test {
    std::unique_ptr<engine::World> world;

    void SetUp() override { ASSERT_TRUE(shippedContentLoaded()); }
    void TearDown() override { endRun(world); }

    /// Restaurant r's last level on a profile with every kitchen item at its highest level.
    void openLastLevelFullyUpgraded(int r) {
        freshRun(world, 1);
        for (const std::string& stem : KitchenItems::allStems())
            engine::Prefs::SetInt(stem + "Upgrade", kUnits);
        engine::Prefs::SetInt("currentRestaurant", r);
        engine::Prefs::SetInt("currentRestaurantLevel", 25);
        engine::Log::take();
        world->loadScene("Restaurant" + std::to_string(r));
        world->step(1.f / 60.f);
    }

    /// The kitchen's lines written since the last call: the scene's and the layout's.
    static std::vector<std::string> kitchenLines() {
        std::vector<std::string> out;
        for (const std::string& line : engine::Log::take())
            if (line.rfind("DishesStates:", 0) == 0 || line.rfind("KitchenScene:", 0) == 0)
                out.push_back(line);
        return out;
    }

    void expectShown(const std::string& path) const {
        engine::Node* n = world->find(path);
        ASSERT_NE(n, nullptr) << path << " is not built";
        EXPECT_TRUE(n->activeInHierarchy()) << path;
    }
    /// Units 1..3 of name under parent, all unlocked; shown unless they wait for a first batch.
    void expectUnits(const std::string& parent, const std::string& name, bool shown = true) const {
        for (int i = 1; i <= kUnits; ++i) {
            const std::string path = parent + "/" + name + std::to_string(i);
            engine::Node* n = world->find(path);
            ASSERT_NE(n, nullptr) << path << " is not built";
            EXPECT_TRUE(UnlockItem::isUnlocked(n)) << path;
            EXPECT_EQ(n->activeSelf(), shown) << path;
        }
    }
    void expectLockersGone(const std::string& parent, const std::string& name) const {
        for (int i = 1; i <= kUnits; ++i) {
            const std::string path = parent + "/" + name + std::to_string(i);
            engine::Node* n = world->find(path);
            ASSERT_NE(n, nullptr) << path << " is not built";
            EXPECT_FALSE(n->activeSelf()) << path;
        }
    }
};

TEST_F(KitchenScene, AtTheLastLevelWithEveryUpgradeEachRestaurantShowsItsWholeKitchenFromTheTable) {
    const std::string front = "Canvas/KitchenFront", back = "Canvas/KitchenBack";
    for (int r = 1; r <= 8; ++r) {
        SCOPED_TRACE("restaurant " + std::to_string(r));
        openLastLevelFullyUpgraded(r);
        const Kitchen& k = *KitchenLayout::of(r);

        expectShown(front + "/" + k.drinks.machine);
        expectUnits(front, k.drinks.cups);
        for (const PanRow& row : k.pans) {
            const std::string station = front + "/" + row.station;
            expectShown(station);
            expectUnits(station, row.pans);
            expectLockersGone(station, row.lockers);
            for (const Source& s : row.taps)
                expectShown(back + "/" + s.name);
        }
        for (const PortionStation& p : k.portions) {
            expectShown(front + "/" + p.station);
            expectUnits(front, p.units, p.readyFromLevel != kNever);
        }
        for (const Ingredient& in : k.ingredients)
            expectShown(back + "/" + in.name);
        expectShown(back + "/" + k.side.name);
        EXPECT_EQ(kitchenLines(), std::vector<std::string>{});
    }
}

} // namespace

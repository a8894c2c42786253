// Each restaurant is played, and decorated, in a hall of its own: restaurants that share a kitchen must
// not show one hall tinted, and the interior scene shows the hall the level is played in.
#include "FreshRun.h"
#include "platform/Image.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <set>
#include <string>

namespace {

struct HallPicture : ::testing::Test {
    std::unique_ptr<engine::World> world;

    void SetUp() override { ASSERT_TRUE(shippedContentLoaded()); }
    void TearDown() override { endRun(world); }

    /// The hall picture the scene shows for restaurant r, or null when the scene has none.
    const engine::Image* hallIn(int r, const std::string& scene, const std::string& path) {
        freshRun(world, 1);
        engine::Prefs::SetInt("currentRestaurant", r);
        engine::Prefs::SetInt("currentRestaurantLevel", 1);
        world->loadScene(scene);
        world->step(1.f / 60.f);
        engine::Node* n = world->find(path);
        return n ? n->getComponent<engine::Image>() : nullptr;
    }
};

TEST_F(HallPicture, EveryRestaurantShowsItsOwnUntintedHallInPlayAndInItsInterior) {
    struct Where {
        const char* what;
        std::string (*scene)(int);
        const char* path;
    };
    const Where places[] = {
        {"level", [](int r) { return "Restaurant" + std::to_string(r); }, "Canvas/Background"},
        {"interior", [](int) { return std::string("InteriorUpgrade"); }, "Canvas/RestaurantBG/Hall"},
    };
    for (const Where& w : places) {
        std::set<std::string> seen;
        for (int r = 1; r <= 8; ++r) {
            SCOPED_TRACE(std::string(w.what) + " of restaurant " + std::to_string(r));
            const engine::Image* hall = hallIn(r, w.scene(r), w.path);
            ASSERT_NE(hall, nullptr) << w.path << " is not built";
            EXPECT_EQ(hall->picture, "Restaurant/Hall" + std::to_string(r));
            EXPECT_TRUE(std::filesystem::is_regular_file(std::string(SIZZLEMOOR_SOURCE_DIR) + "/assets/" +
                                                         hall->picture + ".svg"))
                << hall->picture << " is not drawn";
            const engine::Color c = hall->color;
            EXPECT_TRUE(c.r == 1 && c.g == 1 && c.b == 1 && c.a == 1)
                << "tinted " << c.r << " " << c.g << " " << c.b << " " << c.a;
            seen.insert(hall->picture);
        }
        EXPECT_EQ(seen.size(), 8u) << "two restaurants share a hall in the " << w.what;
    }
}

} // namespace

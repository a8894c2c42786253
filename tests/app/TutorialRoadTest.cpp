// A first player's road through a tutorial level, by the driver alone: from a fresh profile the level
// shows its first step, the objects the hand points at are tapped in order, the scripted customers are
// served, the done flag is stored, and the level played again has no tutorial.
#include "app/Autoplay.h"
#include "app/GameApp.h"
#include "app/HeadlessDriver.h"
#include "data/GameSetting.h"
#include "level/customers/PlayerController.h"
#include "level/kitchen/CookingTimer.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <memory>
#include <sstream>
#include <vector>

using nlohmann::json;

namespace {

struct TutorialRoad : ::testing::Test {
    std::unique_ptr<GameApp> game;
    std::ostringstream out;
    std::unique_ptr<HeadlessDriver> driver;

    /// A new run of the game on a fresh profile, at level 1 of restaurant.
    void boot(int restaurant) {
        driver.reset();
        game.reset();
        game = std::make_unique<GameApp>();
        GameApp& app = *game;
        CommandLine cl;
        cl.headless = true;
        cl.seed = 5;
        std::string error;
        ASSERT_TRUE(app.boot(cl, true, error)) << error;
        driver = std::make_unique<HeadlessDriver>(app, out);
        ok("pref set int currentRestaurant " + std::to_string(restaurant));
        ok("pref set int currentRestaurantLevel 1");
    }
    json ok(const std::string& command) {
        json answer = json::parse(driver->execute(command));
        EXPECT_TRUE(answer["ok"].get<bool>()) << command << " -> " << answer.dump();
        return answer;
    }
    json tutorial() { return ok("state")["tutorial"]; }

    /// Taps what the hand points at, once it can take the tap (food when its clock is full), until the
    /// tutorial ends; the orders of the customers who came meanwhile, in the order they came.
    std::vector<std::string> followTheHand(std::vector<int>& steps) {
        std::vector<std::string> orders;
        std::vector<const PlayerController*> seen;
        for (int frame = 0; frame < 60 * 120; ++frame) {
            for (engine::Node* n : game->world().findAllWithTag("Player"))
                if (auto* pc = n->getComponent<PlayerController>();
                    pc && pc->isOrder && !pc->randomDish.empty() &&
                    std::find(seen.begin(), seen.end(), pc) == seen.end()) {
                    seen.push_back(pc);
                    orders.push_back(pc->randomDish.front()->DishName);
                }
            json t = tutorial();
            if (!t["isTutorial"].get<bool>()) return orders;
            const int step = t["CurrentStep"].get<int>();
            if (steps.empty() || steps.back() != step) steps.push_back(step);
            const std::string target = t["target"].get<std::string>();
            engine::Node* n = target.empty() ? nullptr : game->world().find(target);
            engine::Node* clock = n ? n->childByName("Clock") : nullptr;
            auto* timer = clock && clock->activeInHierarchy() ? clock->getComponent<CookingTimer>() : nullptr;
            if (n && (!timer || timer->isDone) && frame % 30 == 0)
                ok("tap " + target);
            else
                ok("frames 1");
        }
        ADD_FAILURE() << "the tutorial did not end within two minutes";
        return orders;
    }
};

TEST_F(TutorialRoad, AFreshProfileIsTaughtTheFirstLevelOfItsKitchenAndWinsIt) {
    struct Case {
        int restaurant;
        std::vector<int> steps;
        std::vector<std::string> orders; ///< of the customers who came during the tutorial
    };
    const Case cases[] = {
        {1, {0, 1, 2, 3, 4, 5, 6}, {"burgerDish", "ColaDish"}},
        {4, {0, 1, 2, 3, 4, 5}, {"SquaredWafflesDish", "ShakeDish"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("restaurant " + std::to_string(c.restaurant));
        boot(c.restaurant);
        ok("scene Restaurant" + std::to_string(c.restaurant));
        const std::string flag = "TutRes" + std::to_string(c.restaurant) + "Level1";
        EXPECT_FALSE(tutorial()["isTutorial"].get<bool>()) << "not behind the mission popup";
        ok("tap Canvas/MissionPopup/Panel/StartLevel");
        ok("frames 1");
        json first = tutorial();
        EXPECT_TRUE(first["isTutorial"].get<bool>());
        EXPECT_EQ(first["CurrentStep"], 0);

        std::vector<int> steps;
        EXPECT_EQ(followTheHand(steps), c.orders);
        EXPECT_EQ(steps, c.steps);
        EXPECT_EQ(ok("pref get " + flag)["value"], 1);

        // The rest of the level as any level: the bot plays it to its end.
        AutoplayResult rest = autoplay(game->world(), 600);
        EXPECT_TRUE(rest.won) << rest.error;
        EXPECT_EQ(GS.customersServed, GS.CUS_NUM);

        ok("scene Restaurant" + std::to_string(c.restaurant));
        ok("tap Canvas/MissionPopup/Panel/StartLevel");
        ok("wait 5");
        EXPECT_FALSE(tutorial()["isTutorial"].get<bool>()) << "a replay has no tutorial";
        EXPECT_EQ(tutorial()["target"], "");
    }
}

TEST_F(TutorialRoad, AServeStepAfterTheLessonsCustomerWasServedOffItsRoadLetsTheNextOneIn) {
    boot(1);
    ok("scene Restaurant1");
    ok("tap Canvas/MissionPopup/Panel/StartLevel");
    ok("wait 2");
    // The grill instead of the buns the hand points at: a burger made and served outside the lesson.
    ok("tap Canvas/KitchenFront/BurgerGrill");
    ok("wait 10");
    ok("tap Canvas/KitchenFront/BurgerGrill/BurgerPans1/BurgerPatty");
    ok("wait 3");
    ok("tap @Player[0]");
    ok("wait 8");
    ASSERT_EQ(GS.customersServed, 1);
    EXPECT_EQ(tutorial()["CurrentStep"], 0);
    ok("tap Canvas/KitchenBack/BurgerPattyTap");
    ok("wait 10");
    ok("tap Canvas/KitchenFront/BurgerGrill/BurgerPans1/BurgerPatty");
    ok("wait 3");
    json serve = tutorial();
    EXPECT_EQ(serve["CurrentStep"], 2);
    EXPECT_NE(serve["target"], "") << "a customer to serve has come";
}

TEST_F(TutorialRoad, TheBotFollowsTheHandThroughATutorialLevelAndWinsIt) {
    // Lessons that let a second customer in, serve a side order, or run behind the mission popup.
    const std::pair<int, int> levels[] = {{1, 2}, {1, 5}, {2, 2}, {3, 2}, {4, 2}};
    for (auto [r, l] : levels) {
        SCOPED_TRACE("restaurant " + std::to_string(r) + " level " + std::to_string(l));
        boot(r);
        ok("pref set int currentRestaurantLevel " + std::to_string(l));
        ok("scene Restaurant" + std::to_string(r));
        json played = ok("autoplay 900");
        EXPECT_TRUE(played["won"].get<bool>()) << played.dump();
        EXPECT_EQ(ok("pref get TutRes" + std::to_string(r) + "Level" + std::to_string(l))["value"], 1);
    }
}

} // namespace

// A whole game, as a player plays it: from a fresh profile, through the map and every restaurant, with
// the bot cooking and the player's taps on the map. The player buys what the kitchen screen offers and
// he can afford whenever the map opens it, replays a lost level, and takes every popup the map shows.
// Each of the 200 levels must be won in order, each restaurant must open after the last level of the
// one before, and the wallet must always be what the purchases left.
#include "DriverRun.h"
#include "data/GameConstant.h"
#include "platform/Button.h"
#include "platform/World.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdio>
#include <map>
#include <sstream>

using nlohmann::json;

namespace {

struct Journey : DriverRun {
    bool shown(const std::string& path) {
        engine::Node* n = app.world().find(path);
        return n && n->activeInHierarchy();
    }
    int pref(const std::string& key) {
        json v = run("pref get " + key)["value"];
        return v.is_number() ? v.get<int>() : 0;
    }
    /// The shown buttons whose path has this part.
    std::vector<std::string> buttons(const std::string& part) {
        std::vector<std::string> found;
        for (engine::Button* b : app.world().findObjectsOfType<engine::Button>())
            if (b->node()->activeInHierarchy() && b->node()->path().find(part) != std::string::npos)
                found.push_back(b->node()->path());
        return found;
    }

    /// Buys, item after item, every kitchen upgrade the wallet allows; a refused purchase must leave
    /// the wallet as it was.
    int buyKitchen() {
        int bought = 0;
        for (const std::string& item : buttons("/BG/List/")) {
            for (int tries = 0; tries < 3; ++tries) {
                run("tap " + item);
                run("frames 5");
                std::vector<std::string> buy = buttons("/mainItems/Button");
                if (buy.empty()) break;
                const int coins = pref("GlobalCoins"), gems = pref("GlobalGems");
                const int level = pref("Current_Player_XP_LEVEL");
                run("tap " + buy.front());
                run("frames 5");
                int coinsAfter = pref("GlobalCoins"), gemsAfter = pref("GlobalGems");
                // The purchase's experience may raise the player's level, which the map pays at once.
                for (int l = std::max(1, level) + 1; l <= pref("Current_Player_XP_LEVEL"); ++l) {
                    coinsAfter -= l * GameConstant::XPCoinsLevelBonus;
                    gemsAfter -= l * GameConstant::XPGemsLevelBonus;
                }
                EXPECT_GE(coinsAfter, 0);
                EXPECT_GE(gemsAfter, 0);
                if (coinsAfter == coins && gemsAfter == gems) break;
                EXPECT_TRUE(coinsAfter < coins || gemsAfter < gems) << "a purchase only takes";
                ++bought;
            }
        }
        return bought;
    }
};

TEST_F(Journey, AFreshProfileIsPlayedThroughAllEightRestaurants) {
    run("scene Start");
    run("wait 6");
    ASSERT_EQ(run("state")["scene"], "Map");

    std::map<int, int> lastWon; // restaurant -> highest level won
    int plays = 0, losses = 0, kitchenBuys = 0, unlocks = 0, levelUps = 0;
    for (int step = 0; step < 6000 && lastWon[8] < 25; ++step) {
        const std::string scene = run("state")["scene"];
        if (scene.rfind("Restaurant", 0) == 0) {
            if (shown("Canvas/MissionPopup/Panel/StartLevel")) {
                json s = run("state");
                const int r = s["currentRestaurant"], l = s["currentLevel"];
                ASSERT_EQ(l, lastWon[r] + 1) << "restaurant " << r << ": the next level, in order";
                ASSERT_TRUE(r == 1 || lastWon[r - 1] == 25) << "restaurant " << r << " opened early";
                run("tap Canvas/MissionPopup/Panel/StartLevel");
                json a = run("autoplay 1800");
                ASSERT_TRUE(a["ended"].get<bool>()) << "restaurant " << r << " level " << l << ": " << a.dump();
                ++plays;
                if (a["won"].get<bool>()) lastWon[r] = l;
                else ++losses;
                ASSERT_LT(losses, 40) << "the bot should not lose this often";
                run("wait 8");
            } else if (shown("Canvas/RateUs/Panel/closePopup")) {
                run("tap Canvas/RateUs/Panel/closePopup"); // asked every fifth level, over the win screen
                run("frames 2");
            } else if (shown("Canvas/GameWin/Panel/GoNext")) {
                run("tap Canvas/GameWin/Panel/GoNext");
                run("wait 5");
            } else if (shown("Canvas/GameLose/Panel/Replay")) {
                run("lives 5"); // a player would wait for his lives to come back
                run("tap Canvas/GameLose/Panel/Replay");
                run("wait 3");
            } else {
                run("wait 1");
            }
            continue;
        }
        ASSERT_EQ(scene, "Map");
        if (shown("Canvas/KitchenUpgrades")) {
            kitchenBuys += buyKitchen();
            run("tap Canvas/KitchenUpgrades/BG/Close");
            run("frames 30");
        } else if (shown("Canvas/LevelUp/Panel/Collect")) {
            ++levelUps;
            run("tap Canvas/LevelUp/Panel/Collect");
            run("frames 5");
        } else if (shown("Canvas/UnlockRestaurantComplete/Panel/btnOpenRestaurant")) {
            ++unlocks;
            run("tap Canvas/UnlockRestaurantComplete/Panel/btnOpenRestaurant");
            run("wait 2");
        } else if (shown("Canvas/PrePlay/Panel/PlayBtn")) {
            run("tap Canvas/PrePlay/Panel/PlayBtn");
            run("until Canvas/MissionPopup/Panel/StartLevel");
        } else {
            run("tap Canvas/PlayBtn/Play");
            run("wait 1.5");
        }
    }
    std::printf("journey: %d plays, %d lost, %d kitchen units bought, %d level-ups, %d restaurants opened\n",
                plays, losses, kitchenBuys, levelUps, unlocks);
    for (int r = 1; r <= 8; ++r) EXPECT_EQ(lastWon[r], 25) << "restaurant " << r;
    EXPECT_EQ(unlocks, 7);
    EXPECT_EQ(pref("UnlockedRestaurant"), 8);
    EXPECT_GT(kitchenBuys, 20) << "the levels pay for the kitchen";
    EXPECT_GT(levelUps, 3) << "experience levels are announced and paid";
    EXPECT_GE(plays, 200);
}

} // namespace

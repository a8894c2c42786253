// The bot plays whole levels through the headless driver, as a player would: it wins the first level
// of every restaurant on a fresh profile, plays the same game from the same seed, and gives up with a
// clear answer, rather than playing on for ever, when the kitchen cannot build what is ordered.
#include "app/GameApp.h"
#include "app/HeadlessDriver.h"
#include "data/GameSetting.h"
#include "platform/World.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <sstream>

using nlohmann::json;

namespace {

/// A run of the game with a level loaded through the driver.
struct Game {
    GameApp app;
    std::ostringstream out;
    std::unique_ptr<HeadlessDriver> driver;

    void boot(int restaurant, int level, uint64_t seed) {
        CommandLine cl;
        cl.headless = true;
        cl.seed = seed;
        std::string error;
        ASSERT_TRUE(app.boot(cl, true, error)) << error;
        driver = std::make_unique<HeadlessDriver>(app, out);
        run("pref set int currentRestaurant " + std::to_string(restaurant));
        run("pref set int currentRestaurantLevel " + std::to_string(level));
        run("scene Restaurant" + std::to_string(restaurant));
    }
    json run(const std::string& command) { return json::parse(driver->execute(command)); }
};

struct BotLevel : ::testing::Test, Game {};

struct FirstLevel : BotLevel, ::testing::WithParamInterface<int> {};

TEST_P(FirstLevel, IsWonByTheBotOnAFreshProfile) {
    boot(GetParam(), 1, 3);
    json r = run("autoplay 900");
    ASSERT_TRUE(r["ok"].get<bool>()) << r.dump();
    EXPECT_TRUE(r["ended"].get<bool>()) << r.dump();
    EXPECT_TRUE(r["won"].get<bool>()) << r.dump();
    EXPECT_GE(r["stars"].get<int>(), 1);
    EXPECT_GT(r["customersServed"].get<int>(), 0);
    json state = run("state");
    EXPECT_EQ(r["coins"], state["Current_Coins"]);
    EXPECT_GE(r["coins"].get<int>(), state["STAR1"].get<int>());
    EXPECT_EQ(state["_gameState"], "isGameWin");
}

INSTANTIATE_TEST_SUITE_P(EveryRestaurant, FirstLevel, ::testing::Range(1, 9));

/// One level played from its start with the seed; the autoplay answer and the state after it.
std::pair<json, json> playOnce(int restaurant, int level, uint64_t seed) {
    Game game;
    game.boot(restaurant, level, seed);
    json answer = game.run("autoplay 900");
    return {answer, game.run("state")};
}

TEST(BotRun, PlaysTheSameGameFromTheSameSeed) {
    auto [first, firstState] = playOnce(2, 3, 42);
    ASSERT_TRUE(first["ok"].get<bool>()) << first.dump();
    auto [second, secondState] = playOnce(2, 3, 42);
    EXPECT_EQ(first.dump(), second.dump());
    EXPECT_EQ(firstState["dishesServed"], secondState["dishesServed"]);
    auto [other, otherState] = playOnce(2, 3, 43);
    EXPECT_NE(first.dump() + firstState.dump(), other.dump() + otherState.dump())
        << "another seed brings other customers";
}

TEST_F(BotLevel, StopsAtTheTimeLimitWithTheLevelUndecided) {
    boot(1, 2, 3);
    json r = run("autoplay 20");
    ASSERT_TRUE(r["ok"].get<bool>()) << r.dump();
    EXPECT_FALSE(r["ended"].get<bool>());
    EXPECT_FALSE(r["won"].get<bool>());
    EXPECT_EQ(r["stars"].get<int>(), 0);
    EXPECT_NEAR(r["seconds"].get<double>(), 20, 0.05);
}

TEST_F(BotLevel, RefusesTheExtraTimeOfferSoALossStaysALossWhateverTheWallet) {
    boot(1, 16, 3); // a timed level of 110 seconds
    GS.STAR1 = GS.STAR2 = GS.STAR3 = 100000;
    run("pref set int GlobalGems 500");
    json r = run("autoplay 300");
    ASSERT_TRUE(r["ok"].get<bool>()) << r.dump();
    EXPECT_TRUE(r["ended"].get<bool>());
    EXPECT_FALSE(r["won"].get<bool>());
    EXPECT_LT(r["seconds"].get<double>(), 112) << "decided when the clock ran out";
    json state = run("state");
    EXPECT_EQ(state["_gameState"], "isGameover");
    EXPECT_EQ(state["gameLoseType"], 2);
    EXPECT_TRUE(state["NoMoreChances"].get<bool>());
    EXPECT_EQ(run("pref get GlobalGems")["value"], 500);
}

// The first ten levels of the first restaurant keep every customer however long he waits. On this seed
// a customer's bar runs dry there; the bot took that for "too late to cook for" and stood idle until
// the time limit.
TEST_F(BotLevel, StillCooksForACustomerWhoseBarRanDryWhereNobodyLeaves) {
    boot(1, 10, 2);
    json r = run("autoplay 900");
    ASSERT_TRUE(r["ok"].get<bool>()) << r.dump();
    EXPECT_TRUE(r["won"].get<bool>()) << r.dump();
    EXPECT_EQ(r["customersServed"].get<int>(), 10) << r.dump();
}

TEST_F(BotLevel, GivesUpLoudlyOnAnOrderTheKitchenCannotBuild) {
    boot(1, 4, 5);
    // Every station and source of the front counter is gone: no burger, no drink can be made.
    engine::Node* front = app.world().find("Canvas/KitchenFront");
    ASSERT_NE(front, nullptr);
    front->setActive(false);
    json r = run("autoplay 900");
    EXPECT_FALSE(r["ok"].get<bool>());
    std::string error = r.value("error", "");
    EXPECT_NE(error.find("cannot build"), std::string::npos) << error;
    EXPECT_NE(error.find("table"), std::string::npos) << error;
    // It gave up at the first order it saw, not at the time limit.
    EXPECT_LT(run("state")["customersServed"].get<int>(), 1);
    EXPECT_LT(app.world().time().time, 120);
}

TEST_F(BotLevel, AutoplayNeedsALevel) {
    CommandLine cl;
    cl.headless = true;
    std::string error;
    ASSERT_TRUE(app.boot(cl, true, error)) << error;
    driver = std::make_unique<HeadlessDriver>(app, out);
    json r = run("autoplay 10");
    EXPECT_FALSE(r["ok"].get<bool>());
    EXPECT_NE(r.value("error", "").find("no level"), std::string::npos);
}

} // namespace

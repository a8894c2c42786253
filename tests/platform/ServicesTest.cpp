/*
 * Covers the social SDK wrapper offline and switched on for tests, then how the shared services
 * follow the preference store and the clock. Store and clock are static state, so the last test
 * installs its own before touching a service and passes null for both at the end.
 */
#include "platform/Services.h"

#include <gtest/gtest.h>

using namespace engine;

TEST(SocialSdk, OfflineItNeverInitialisesSkipsEventsAndCancelsLogins) {
    SocialSdk sdk;
    bool completed = false, shownCalled = false;
    sdk.Init([&] { completed = true; }, [&](bool) { shownCalled = true; });
    EXPECT_TRUE(completed);
    EXPECT_FALSE(shownCalled);
    EXPECT_FALSE(sdk.IsInitialized());
    sdk.ActivateApp();
    sdk.LogAppEvent("LevelWon", 3.0f, {{"level", "1"}});
    EXPECT_TRUE(sdk.sentEvents().empty());
    EXPECT_EQ(sdk.activations(), 0);
    // The optional tells "never called" from "called with false": it stays empty, and unequal to
    // both values, unless Login runs the callback before it returns.
    std::optional<bool> cancelled;
    sdk.Login([&](bool c) { cancelled = c; });
    EXPECT_EQ(cancelled, true);
    EXPECT_FALSE(sdk.IsLoggedIn());
}

TEST(SocialSdk, InitialisedForTestsRecordsEvents) {
    SocialSdk sdk;
    sdk.setInitializedForTests(true);
    sdk.ActivateApp();
    sdk.LogAppEvent("LevelWon", 3.0f, {{"level", "1"}});
    sdk.LogAppEvent("Opened", std::nullopt, {});
    ASSERT_EQ(sdk.sentEvents().size(), 2u);
    EXPECT_EQ(sdk.sentEvents()[0].name, "LevelWon");
    EXPECT_EQ(sdk.sentEvents()[0].value, 3.0f);
    EXPECT_EQ(sdk.sentEvents()[0].params.at("level"), "1");
    EXPECT_EQ(sdk.sentEvents()[1].value, std::nullopt);
    EXPECT_EQ(sdk.activations(), 1);
    std::optional<bool> cancelled;
    sdk.Login([&](bool c) { cancelled = c; });
    EXPECT_EQ(cancelled, false);
    sdk.setInitializedForTests(false);
    sdk.LogAppEvent("Skipped", std::nullopt, {});
    EXPECT_EQ(sdk.sentEvents().size(), 2u);
}

TEST(Services, SwappingTheStoreAndClockRebindsEveryService) {
    Prefs::setStore(ProfileStore::inMemory());
    auto manual = std::make_unique<ManualClock>(1000.0);
    // Ownership moves into reset below, so this raw pointer is the only handle left for advancing
    // the time. Don't use it once the clock is replaced.
    ManualClock* clock = manual.get();
    Services::reset(std::move(manual));
    EXPECT_EQ(Services::clock().now(), 1000.0);

    Services::lives().setLives(2);
    Services::notifications().schedule(60, "T", "x");
    Services::social().setInitializedForTests(true);
    EXPECT_EQ(Prefs::GetInt("Lives_Count"), 2);
    clock->advance(LivesService::lifeRecoverySeconds);
    EXPECT_EQ(Services::lives().lives(), 3) << "the services read the clock given to reset";

    // The fresh store holds no Lives_Count, so lives reads as 5, not the 3 reached above;
    // consumeLife later brings that 5 to 4.
    Prefs::setStore(ProfileStore::inMemory());
    EXPECT_EQ(Services::lives().lives(), 5) << "a swapped store is followed even before reset";
    EXPECT_TRUE(Services::notifications().scheduled().empty());
    EXPECT_TRUE(Services::social().IsInitialized()) << "the social SDK keeps its state until reset";

    Services::reset(nullptr);
    EXPECT_FALSE(Services::social().IsInitialized());
    EXPECT_GT(Services::clock().now(), 1.6e9) << "the system clock again";
    Services::lives().consumeLife();
    EXPECT_EQ(Prefs::GetInt("Lives_Count"), 4);
    Prefs::setStore(nullptr);
}

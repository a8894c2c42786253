/*
 * Checks how lives are spent, come back with time and become free for a while, by moving a manual
 * clock and reading the counts and the seconds left. The state sits in the profile store, so a
 * second service built on the same store carries on where the first one stopped. Reading a count
 * also settles the time that has passed, while `status` works out the same answers without
 * writing. Time that runs backwards must neither give lives nor lengthen a wait.
 */
#include "platform/LivesService.h"

#include <gtest/gtest.h>

using engine::LivesService;
using engine::ManualClock;
using engine::ProfileStore;

namespace {

constexpr double life = LivesService::lifeRecoverySeconds;

// The service is built from the store and the clock, so it must stay declared after them.
struct Lives : ::testing::Test {
    std::unique_ptr<ProfileStore> store = ProfileStore::inMemory();
    ManualClock clock;
    LivesService lives{*store, clock};
};

} // namespace

TEST_F(Lives, FreshProfileHasFullLives) {
    EXPECT_EQ(lives.lives(), 5);
    EXPECT_EQ(lives.maxLives(), 5);
    EXPECT_EQ(lives.secondsToNextLife(), 0);
    EXPECT_FALSE(lives.hasInfiniteLives());
}

TEST_F(Lives, OneLifeComesBackPerRecoveryPeriodUpToTheMaximum) {
    EXPECT_TRUE(lives.consumeLife());
    EXPECT_TRUE(lives.consumeLife());
    EXPECT_EQ(lives.lives(), 3);
    clock.advance(life - 1);
    EXPECT_EQ(lives.lives(), 3);
    EXPECT_DOUBLE_EQ(lives.secondsToNextLife(), 1);
    clock.advance(1);
    EXPECT_EQ(lives.lives(), 4);
    EXPECT_DOUBLE_EQ(lives.secondsToNextLife(), life) << "the next period starts where the last ended";
    // One life was lacking and ten periods pass: the count stops at 5 and the surplus is dropped,
    // so the next life spent starts a whole period.
    clock.advance(10 * life);
    EXPECT_EQ(lives.lives(), 5);
    EXPECT_EQ(lives.secondsToNextLife(), 0);
    EXPECT_TRUE(lives.consumeLife());
    EXPECT_DOUBLE_EQ(lives.secondsToNextLife(), life) << "time spent full does not count towards a life";
}

TEST_F(Lives, ConsumingWhileRecoveringKeepsTheRunningTimer) {
    lives.consumeLife();
    // The first life spent started the timer. Spending another after 600 s does not restart it, so
    // those 600 s still count.
    clock.advance(600);
    lives.consumeLife();
    EXPECT_DOUBLE_EQ(lives.secondsToNextLife(), life - 600);
}

TEST_F(Lives, NoLivesLeftRefusesAndChangesNothing) {
    lives.setLives(0);
    // The timer started when the count went to 0. The refused spend at 100 s must leave it
    // running, hence `life - 100`.
    clock.advance(100);
    EXPECT_FALSE(lives.consumeLife());
    EXPECT_EQ(lives.lives(), 0);
    EXPECT_DOUBLE_EQ(lives.secondsToNextLife(), life - 100);
    lives.refill();
    EXPECT_EQ(lives.lives(), 5);
    EXPECT_EQ(lives.secondsToNextLife(), 0);
}

TEST_F(Lives, SetLivesIsClamped) {
    lives.setLives(9);
    EXPECT_EQ(lives.lives(), 5);
    lives.setLives(-2);
    EXPECT_EQ(lives.lives(), 0);
}

TEST_F(Lives, InfiniteLivesMakeConsumingFreeUntilTheyRunOut) {
    lives.setLives(0);
    // The argument is in minutes, so 30 gives 1800 s. While the spell lasts the count reads as
    // full, though the stored one is 0.
    lives.giveInfiniteLives(30);
    EXPECT_TRUE(lives.hasInfiniteLives());
    EXPECT_EQ(lives.lives(), 5);
    EXPECT_TRUE(lives.consumeLife());
    EXPECT_DOUBLE_EQ(lives.infiniteSecondsLeft(), 1800);
    // 600 s of the first spell remain, and ten more minutes added to its end make 1200 s. Counting
    // from now would give 600.
    clock.advance(1200);
    lives.giveInfiniteLives(10);
    EXPECT_DOUBLE_EQ(lives.infiniteSecondsLeft(), 1200) << "extends the current spell from its end";
    clock.advance(1200);
    EXPECT_FALSE(lives.hasInfiniteLives());
    EXPECT_EQ(lives.lives(), 1) << "recovery ran on underneath: 2400 s is one life";
    clock.advance(3600);
    lives.giveInfiniteLives(10);
    EXPECT_DOUBLE_EQ(lives.infiniteSecondsLeft(), 600) << "an expired spell starts again from now";
}

TEST_F(Lives, ClockGoingBackwardsGrantsNothing) {
    lives.setLives(2);
    lives.giveInfiniteLives(30);
    clock.advance(1000);
    // These reads settle the service at 1000 s, so the clock set back a day afterwards has an
    // earlier reading to be compared with.
    double toNext = lives.secondsToNextLife();
    double infinite = lives.infiniteSecondsLeft();
    clock.advance(-86400);
    EXPECT_EQ(lives.lives(), 5);
    EXPECT_DOUBLE_EQ(lives.secondsToNextLife(), toNext);
    EXPECT_DOUBLE_EQ(lives.infiniteSecondsLeft(), infinite);
    // The 1000 s before the jump and `life - 1000` after it make one whole period, so the count
    // goes from 2 to 3.
    clock.advance(life - 1000);
    EXPECT_DOUBLE_EQ(lives.infiniteSecondsLeft(), 0);
    EXPECT_EQ(lives.lives(), 3) << "time counts on from the earlier clock reading";
}

TEST_F(Lives, StateIsKeptInTheProfileAcrossRestarts) {
    lives.setLives(1);
    lives.giveInfiniteLives(5);
    clock.advance(100);
    EXPECT_TRUE(store->hasKey("Lives_Count"));
    for (const std::string& key : store->keys())
        EXPECT_EQ(key.rfind("Lives_", 0), 0u) << key;

    clock.advance(life);
    LivesService restarted(*store, clock);
    EXPECT_EQ(restarted.lives(), 2) << "time passed while the game was closed counts";
    EXPECT_FALSE(restarted.hasInfiniteLives());

    // The earlier service settled one life with 100 s left over. Setting the clock back takes away
    // neither the life nor those 100 s.
    clock.advance(-5000);
    LivesService restartedEarlier(*store, clock);
    EXPECT_EQ(restartedEarlier.lives(), 2);
    EXPECT_DOUBLE_EQ(restartedEarlier.secondsToNextLife(), life - 100);
}

TEST_F(Lives, TheStatusForADisplayAgreesWithTheSettlingReadsAndWritesNothing) {
    lives.setLives(1);
    lives.giveInfiniteLives(1);
    // The steps add up to 30 s, 90 s, `life + 40` and `life + 140`: within the one-minute spell,
    // after it, then past the first life regained.
    for (double step : {30.0, 60.0, life - 50, 100.0}) {
        clock.advance(step);
        const std::vector<std::string> keys = store->keys();
        std::vector<std::string> before;
        for (const std::string& k : keys) before.push_back(store->getString(k) + "|" + std::to_string(store->getInt(k)));
        // Must come before the settling reads below, which could bring the store up to date and
        // hide a difference.
        const LivesService::Status s = lives.status();
        // The keys are listed afresh here, so a key added by `status` would show as well as a
        // changed value.
        std::vector<std::string> after;
        for (const std::string& k : store->keys()) after.push_back(store->getString(k) + "|" + std::to_string(store->getInt(k)));
        EXPECT_EQ(after, before) << "after " << step << " s";
        EXPECT_EQ(s.lives, lives.lives());
        EXPECT_EQ(s.infinite, lives.hasInfiniteLives());
        EXPECT_DOUBLE_EQ(s.infiniteLeft, lives.infiniteSecondsLeft());
        EXPECT_DOUBLE_EQ(s.toNextLife, lives.secondsToNextLife());
    }
}

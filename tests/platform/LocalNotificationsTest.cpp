/*
 * Checks that reminders are stored in the profile as one string and read back by a second object
 * on the same store. A reminder leaves the list once the clock reaches its time, and a stored text
 * that cannot be parsed counts as an empty list.
 */
#include "platform/LocalNotifications.h"

#include <gtest/gtest.h>

using engine::LocalNotifications;
using engine::ManualClock;
using engine::ProfileStore;

TEST(LocalNotifications, ScheduledRemindersAreKeptInTheProfileUntilDue) {
    auto store = ProfileStore::inMemory();
    ManualClock clock;
    LocalNotifications notes(*store, clock);
    // The quotes inside the text check that it is escaped when stored and comes back unchanged.
    notes.schedule(86400, "Sizzlemoor", "Chef, Get Your Daily Reward! \"Come back\"");
    notes.schedule(172800, "Sizzlemoor", "Second");
    EXPECT_EQ(store->typeOf("Notifications_Scheduled"), engine::PrefType::String);

    LocalNotifications reread(*store, clock);
    auto list = reread.scheduled();
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].title, "Sizzlemoor");
    EXPECT_EQ(list[0].text, "Chef, Get Your Daily Reward! \"Come back\"");
    EXPECT_DOUBLE_EQ(list[0].fireAt, clock.now() + 86400);
    EXPECT_DOUBLE_EQ(list[1].fireAt, clock.now() + 172800);

    // The clock now stands exactly at the first time, so the boundary counts as fired.
    clock.advance(86400);
    ASSERT_EQ(notes.scheduled().size(), 1u) << "a reminder at its time has fired";
    EXPECT_EQ(notes.scheduled()[0].text, "Second");

    notes.cancelAll();
    EXPECT_TRUE(notes.scheduled().empty());
    notes.schedule(10, "T", "after cancel");
    EXPECT_EQ(notes.scheduled().size(), 1u);
}

TEST(LocalNotifications, BrokenScheduleReadsAsEmpty) {
    auto store = ProfileStore::inMemory();
    ManualClock clock;
    store->setString("Notifications_Scheduled", "[{\"title\":");
    LocalNotifications notes(*store, clock);
    EXPECT_TRUE(notes.scheduled().empty());
    // Scheduling over the cut-off text must replace it, or new reminders would stay unreadable.
    notes.schedule(5, "T", "x");
    EXPECT_EQ(notes.scheduled().size(), 1u);
}

#pragma once
// The platform services the game calls, in one place.
//
// The lives, daily-rewards and notification services are bound to the current Prefs::store() and to clock(). They
// follow a store swapped with Prefs::setStore by themselves (an accessor notices the new store and
// rebuilds the service on it, dropping nothing, since their state is in the store). reset() puts in a new
// clock and starts every service afresh, including the social SDK's recorded events: tests and the
// headless driver call Prefs::setStore(...) then Services::reset(...).
//
// References answered here are borrowed for the current call only.
#include "platform/Clock.h"
#include "platform/DailyRewards.h"
#include "platform/LivesService.h"
#include "platform/LocalNotifications.h"
#include "platform/SocialSdk.h"

#include <memory>

namespace engine {

struct Services {
    /// The wall clock; a SystemClock until reset is given another.
    static WallClock& clock();
    static LivesService& lives();
    static DailyRewards& dailyRewards();
    static LocalNotifications& notifications();
    static SocialSdk& social();
    /// Uses clock (a SystemClock when null) and rebuilds every service on the current Prefs::store().
    static void reset(std::unique_ptr<WallClock> clock);
};

} // namespace engine

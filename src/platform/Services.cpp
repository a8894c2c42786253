/*
 * Holds one process-wide set of services. The accessors of the store-bound ones go through
 * bound(), which makes a service on first use, compares the addresses of the current store and
 * clock with those it was made with, and replaces it on a mismatch; a reference kept from an
 * earlier call may then dangle.
 */
#include "platform/Services.h"

namespace engine {

namespace {

struct Current {
    std::unique_ptr<WallClock> clock = std::make_unique<SystemClock>();
    std::unique_ptr<LivesService> lives;
    std::unique_ptr<DailyRewards> dailyRewards;
    std::unique_ptr<LocalNotifications> notifications;
    std::unique_ptr<SocialSdk> social = std::make_unique<SocialSdk>();
};

Current& current() {
    static Current c;
    return c;
}

/// Rebuilds a store-bound service when the store or the clock it was made with is no longer current.
template <typename Service> Service& bound(std::unique_ptr<Service>& service) {
    ProfileStore& store = Prefs::store();
    WallClock& clock = *current().clock;
    if (!service || &service->store() != &store || &service->clock() != &clock)
        service = std::make_unique<Service>(store, clock);
    return *service;
}

} // namespace

WallClock& Services::clock() {
    return *current().clock;
}

LivesService& Services::lives() {
    return bound(current().lives);
}

DailyRewards& Services::dailyRewards() {
    return bound(current().dailyRewards);
}

LocalNotifications& Services::notifications() {
    return bound(current().notifications);
}

SocialSdk& Services::social() {
    return *current().social;
}

void Services::reset(std::unique_ptr<WallClock> clock) {
    Current& c = current();
    // Dropped before the clock is replaced, so that none is left bound to a destroyed clock; the
    // next accessor call makes a new one.
    c.lives.reset();
    c.dailyRewards.reset();
    c.notifications.reset();
    c.social = std::make_unique<SocialSdk>();
    c.clock = clock ? std::move(clock) : std::make_unique<SystemClock>();
}

} // namespace engine

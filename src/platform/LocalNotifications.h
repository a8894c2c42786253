#pragma once
// Reminders scheduled to show after a delay. On a computer nothing is shown: the schedule is kept in
// the profile (key "Notifications_Scheduled", a JSON list) so that the driver and tests can read it.
// Like any other write, a change reaches the file at the next commit of the store.
#include "platform/Clock.h"
#include "platform/ProfileStore.h"

#include <string>
#include <vector>

namespace engine {

struct Notification {
    std::string title;
    std::string text;
    double fireAt = 0; ///< seconds since the epoch
};

class LocalNotifications {
public:
    LocalNotifications(ProfileStore& store, const WallClock& clock);

    void cancelAll();
    /// Schedules a reminder at clock now + delaySeconds; reminders already due are dropped.
    void schedule(double delaySeconds, const std::string& title, const std::string& text);
    /// The reminders not yet due, in the order they were scheduled.
    std::vector<Notification> scheduled() const;

    ProfileStore& store() const { return store_; }
    const WallClock& clock() const { return clock_; }

private:
    std::vector<Notification> load() const;

    ProfileStore& store_;
    const WallClock& clock_;
};

} // namespace engine

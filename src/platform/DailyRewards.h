#pragma once
// Daily prizes: one prize a calendar day (UTC), taken in turn from an authored list. Claiming on the next
// day moves the streak on to the next prize; a day missed starts the list again from its first prize, and
// the day after the last prize comes round to the first. The state lives in the profile under keys
// starting "DailyRewards_".
//
// Setting the clock back never opens a prize again: a claim is held to the latest time the service has
// seen, so the next prize waits for the day after that time.
#include "platform/Clock.h"
#include "platform/ProfileStore.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {

/// What one day pays. Amounts of 0 or less are not part of the prize.
struct DailyPrize {
    int reward = 0; ///< coins
    int gemReward = 0;
    int xpReward = 0;
    int noBurnReward = 0;
    int bioProfitReward = 0;
    int fastCookReward = 0;
    std::string picture;
};

class DailyRewards {
public:
    static constexpr double daySeconds = 86400;

    DailyRewards(ProfileStore& store, const WallClock& clock);

    /// Reads the prize list, a JSON array of objects with the DailyPrize field names. On failure keeps the
    /// old list and sets a one-line error naming the file, the entry and the field.
    static bool loadPrizes(const std::string& path, std::string& error);
    static const std::vector<DailyPrize>& prizes();
    /// Replaces the prize list (tests).
    static void setPrizes(std::vector<DailyPrize> list);

    /// The day (1-based, into prizes()) claimable now; 0 when today's prize was taken or there are none.
    int availableReward();
    /// The calendar's day for today: the claimable one, or the one taken today.
    int todayDay();
    /// How many days of the current run are taken; the calendar ticks days 1 to this.
    int claimedDays();
    /// Claims today's prize: records the claim, calls paid(day) to credit it, and commits both at once.
    /// 0 (nothing called, nothing stored) when no prize is claimable.
    int claim(const std::function<void(int day)>& paid);

    ProfileStore& store() const { return store_; }
    const WallClock& clock() const { return clock_; }

private:
    struct State {
        double now;
        double mark; ///< the time a claim is held to: the latest seen when it was made
        int streak;  ///< days taken in the current run
        bool everClaimed;
        bool claimable;
        int nextDay; ///< the day a claim now would take
    };
    State settle();

    ProfileStore& store_;
    const WallClock& clock_;
};

} // namespace engine

#pragma once
// Time-based lives: up to maxLives, one more every lifeRecoverySeconds of wall-clock time while below the
// maximum, and spells of infinite lives. The state lives in the profile under keys starting "Lives_" and
// is brought up to date on every call; mutations commit the store.
//
// Time is measured in steps between calls: a step where the clock went backwards counts as zero, so
// setting the clock back neither grants lives nor lengthens infinite lives.
#include "platform/Clock.h"
#include "platform/ProfileStore.h"

namespace engine {

class LivesService {
public:
    static constexpr int defaultMaxLives = 5;
    static constexpr double lifeRecoverySeconds = 30 * 60;

    LivesService(ProfileStore& store, const WallClock& clock);

    /// Lives the player may use now; the maximum while infinite lives last.
    int lives();
    int maxLives() const { return defaultMaxLives; }
    /// Takes one life. False and no change at 0 lives; with infinite lives a no-op answering true.
    bool consumeLife();
    /// Fills the lives to the maximum.
    void refill();
    /// Sets the lives, clamped to 0..maxLives (driver and tests).
    void setLives(int n);
    /// Infinite lives for minutes more, counted from now or from the end of the current spell if later.
    void giveInfiniteLives(int minutes);
    bool hasInfiniteLives();
    double infiniteSecondsLeft();
    /// Seconds until the next life comes back; 0 when the lives are full.
    double secondsToNextLife();

    /// The lives as they stand now, read without writing anything: for what only shows them.
    struct Status {
        int lives;
        bool infinite;
        double infiniteLeft;
        double toNextLife; ///< 0 when the lives are full
    };
    Status status() const;

    ProfileStore& store() const { return store_; }
    const WallClock& clock() const { return clock_; }

private:
    struct State {
        int count;
        double progress;     ///< seconds towards the next life
        double infiniteLeft; ///< seconds of infinite lives left
    };
    State settle();
    /// The stored state brought forward to now, not written.
    State advanced(double now) const;
    void save(const State& s, bool commit);

    ProfileStore& store_;
    const WallClock& clock_;
};

} // namespace engine

#pragma once
// Wall-clock time for the services that count real time (lives, reminders). Game code never reads the
// system clock itself; tests and the headless driver put a ManualClock in its place.

namespace engine {

class WallClock {
public:
    virtual ~WallClock() = default;
    /// Seconds since the Unix epoch.
    virtual double now() const = 0;
};

/// The computer's clock.
class SystemClock final : public WallClock {
public:
    double now() const override;
};

/// A clock that moves only when told to; it may also be moved backwards.
class ManualClock final : public WallClock {
public:
    /// A fixed starting point (2024-01-01 00:00 UTC) keeps scripted runs reproducible.
    static constexpr double defaultStart = 1704067200.0;

    explicit ManualClock(double start = defaultStart) : now_(start) {}
    double now() const override { return now_; }
    void set(double secondsSinceEpoch) { now_ = secondsSinceEpoch; }
    /// Moves the clock by seconds (negative moves it back).
    void advance(double seconds) { now_ += seconds; }

private:
    double now_;
};

} // namespace engine

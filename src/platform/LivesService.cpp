/*
 * Brings the stored lives up to date when they are asked for, instead of running a timer. advanced
 * computes the state at a given time from the profile without writing; settle stores that result
 * with the time it was taken at, and the methods that change lives edit it and save again with a
 * commit. status uses advanced alone, so it leaves the profile untouched. Lives recover and
 * infinite time runs down over the same elapsed step.
 */
#include "platform/LivesService.h"
#include "platform/StdCompat.h" // std::from_chars and std::to_chars of a double

#include <algorithm>

namespace engine {

namespace {

const char* const countKey = "Lives_Count";
const char* const progressKey = "Lives_Progress";
const char* const infiniteKey = "Lives_InfiniteLeft";
const char* const lastSeenKey = "Lives_LastSeen";

// Times are kept as decimal text: seconds since the epoch need more digits than a float holds, and the
// small steps added up between calls would drift in a float.
double readSeconds(const ProfileStore& store, const char* key, double fallback) {
    std::string text = store.getString(key);
    double t = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), t);
    // Text that is empty or not wholly a number gives the fallback.
    return ec == std::errc() && end == text.data() + text.size() ? t : fallback;
}

void writeSeconds(ProfileStore& store, const char* key, double t) {
    char buf[64];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, t);
    if (ec == std::errc()) store.setString(key, std::string(buf, end));
}

} // namespace

LivesService::LivesService(ProfileStore& store, const WallClock& clock) : store_(store), clock_(clock) {}

LivesService::Status LivesService::status() const {
    const State s = advanced(clock_.now());
    const bool infinite = s.infiniteLeft > 0;
    return {infinite ? maxLives() : s.count, infinite, s.infiniteLeft,
            s.count >= maxLives() ? 0 : lifeRecoverySeconds - s.progress};
}

LivesService::State LivesService::settle() {
    const double now = clock_.now();
    // Must come before the last-seen time is overwritten below; using one now for both leaves no
    // gap uncounted.
    State s = advanced(now);
    save(s, false);
    writeSeconds(store_, lastSeenKey, now);
    return s;
}

LivesService::State LivesService::advanced(double now) const {
    // With no last-seen time, or a clock moved back, the step is 0, so nothing is taken away.
    double step = std::max(0.0, now - readSeconds(store_, lastSeenKey, now));

    State s;
    s.count = std::clamp(store_.getInt(countKey, maxLives()), 0, maxLives());
    s.progress = std::max(0.0, readSeconds(store_, progressKey, 0));
    s.infiniteLeft = std::max(0.0, readSeconds(store_, infiniteKey, 0));

    s.infiniteLeft = std::max(0.0, s.infiniteLeft - step);
    if (s.count < maxLives()) {
        s.progress += step;
        // If recovery took 1800 s, progress 1000 plus a step of 3000 would gain 2 lives and carry
        // 400 s over.
        int gained = static_cast<int>(s.progress / lifeRecoverySeconds);
        s.count = std::min(maxLives(), s.count + gained);
        s.progress -= gained * lifeRecoverySeconds;
    }
    if (s.count >= maxLives()) s.progress = 0;
    return s;
}

void LivesService::save(const State& s, bool commit) {
    store_.setInt(countKey, s.count);
    writeSeconds(store_, progressKey, s.progress);
    writeSeconds(store_, infiniteKey, s.infiniteLeft);
    if (commit) store_.commit();
}

int LivesService::lives() {
    State s = settle();
    return s.infiniteLeft > 0 ? maxLives() : s.count;
}

bool LivesService::consumeLife() {
    State s = settle();
    // During infinite time the stored count is not touched.
    if (s.infiniteLeft > 0) return true;
    if (s.count <= 0) return false;
    if (s.count == maxLives()) s.progress = 0;
    --s.count;
    save(s, true);
    return true;
}

void LivesService::refill() {
    State s = settle();
    s.count = maxLives();
    s.progress = 0;
    save(s, true);
}

void LivesService::setLives(int n) {
    State s = settle();
    s.count = std::clamp(n, 0, maxLives());
    // Below the maximum, the time already waited towards the next life is kept.
    if (s.count == maxLives()) s.progress = 0;
    save(s, true);
}

void LivesService::giveInfiniteLives(int minutes) {
    State s = settle();
    // Extends what is left after settling: 30 s left plus 1 minute makes 90 s. Negative minutes
    // add nothing.
    s.infiniteLeft += std::max(0, minutes) * 60.0;
    save(s, true);
}

bool LivesService::hasInfiniteLives() {
    return settle().infiniteLeft > 0;
}

double LivesService::infiniteSecondsLeft() {
    return settle().infiniteLeft;
}

double LivesService::secondsToNextLife() {
    State s = settle();
    return s.count >= maxLives() ? 0 : lifeRecoverySeconds - s.progress;
}

} // namespace engine

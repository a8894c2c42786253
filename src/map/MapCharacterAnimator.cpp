/*
 * Keeps a map character in an idle loop and interrupts it at intervals with a one-shot action. The
 * first frame draws a delay for the idle and, if an action is configured, a first delay and a
 * period for the repeating call. Both animations share track 0, so each replaces the other.
 */
#include "map/MapCharacterAnimator.h"

#include "platform/Node.h"
#include "platform/SkeletonAnimation.h"

#include <algorithm>
#include <cmath>

namespace {
// Each character gets a different seed, hence a different schedule.
unsigned nextSeed() {
    static unsigned counter = 0;
    return ++counter;
}
} // namespace

float MapCharacterAnimator::draw(float low, float high) {
    return std::uniform_real_distribution<float>(low, high)(rng_);
}

void MapCharacterAnimator::start() {
    rng_.seed(nextSeed());
    if (!node()->getComponent<engine::SkeletonAnimation>()) return;
    // Characters placed together would otherwise breathe in step.
    idleDelay_ = std::min(draw(0.f, 1.f), std::nextafter(1.f, 0.f));
    invoke(idleDelay_, [this] { ResetIdle(); });
    if (switchAnimName.empty()) return;
    if (switchAnimFixedInterval > 0) {
        firstDelay_ = period_ = switchAnimFixedInterval;
    } else if (switchAnimMinInterval > 0 && switchAnimMaxInterval > 0) {
        float lo = std::min(switchAnimMinInterval, switchAnimMaxInterval);
        float hi = std::max(switchAnimMinInterval, switchAnimMaxInterval);
        // The bounds are sorted first, so swapped settings still work; nextafter lifts the open
        // upper end just enough for hi itself to be drawn.
        firstDelay_ = draw(lo, std::nextafter(hi, hi + 1));
        period_ = draw(lo, std::nextafter(hi, hi + 1));
    } else {
        return;
    }
    invokeRepeating(firstDelay_, period_, [this] { InvokeActionAnim(); });
}

void MapCharacterAnimator::InvokeActionAnim() {
    auto* skel = node()->getComponent<engine::SkeletonAnimation>();
    if (!skel) return;
    // Played once, not looped; its completion puts the idle loop back.
    if (engine::TrackEntry* e = skel->setAnimation(0, switchAnimName, false)) e->onComplete = [this] { ResetIdle(); };
}

void MapCharacterAnimator::ResetIdle() {
    if (auto* skel = node()->getComponent<engine::SkeletonAnimation>()) skel->setAnimation(0, idleAnimName, true);
}

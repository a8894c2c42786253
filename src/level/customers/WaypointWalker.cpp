/*
 * Drives a repeating cycle: arrive() plays a stop's animation and sets a timer for depart(), which
 * turns the character and leads, at once or after a leaving animation, to startWalking(); update()
 * then moves it until the stop is reached and arrive() runs again. waypointIndex carries the
 * cycle: it advances during the stop, and depart() reads it as the stop to walk to. isMoving lets
 * update() act during the walk alone.
 */
#include "level/customers/WaypointWalker.h"

#include "platform/SkeletonAnimation.h"
#include "platform/World.h"

engine::SkeletonAnimation* WaypointWalker::skeleton() const { return node()->getComponent<engine::SkeletonAnimation>(); }

engine::Vec3 WaypointWalker::position() const { return cooking_ ? node()->localPosition : node()->worldPosition(); }

void WaypointWalker::setPosition(engine::Vec3 p) {
    if (cooking_) node()->localPosition = p;
    else node()->setWorldPosition(p);
}

void WaypointWalker::start() {
    if (stopCount() == 0) return;
    waypointIndex = 0;
    engine::Vec3 first = stopAt(0).Waypoint;
    setPosition({first.x, first.y, position().z});
    arrive();
}

void WaypointWalker::arrive() {
    isMoving = false;
    const CharacterWaypoint& stop = stopAt(static_cast<size_t>(waypointIndex));
    float delay = stop.timeDelayForNextWaypoint;
    std::string after = stop.afterFirstAnimationFinishName;
    engine::SkeletonAnimation* s = skeleton();
    if (s && cooking_) s->setToSetupPose();
    engine::TrackEntry* entry = s ? s->setAnimation(0, stop.currentAnimationName, false) : nullptr;
    if (entry) {
        entry->onComplete = [this, after] {
            if (!after.empty()) loop(after);
            ++waypointIndex;
        };
    } else {
        // Without that animation the character still moves on along its route.
        ++waypointIndex;
    }
    // The wait counts from the arrival, not from the end of the animation just started.
    invoke(delay, [this] { depart(); });
}

void WaypointWalker::loop(const std::string& animation) {
    engine::SkeletonAnimation* s = skeleton();
    if (!s) return;
    s->clearTrack(0);
    if (cooking_) s->setEmptyAnimation(0, 0);
    s->setAnimation(0, animation, true);
    if (cooking_) s->setToSetupPose();
}

void WaypointWalker::depart() {
    if (waypointIndex >= static_cast<int>(stopCount())) waypointIndex = 0;
    const CharacterWaypoint& stop = stopAt(static_cast<size_t>(waypointIndex));
    // Facing: 0 degrees toward a stop on the right, 180 toward one on the left; inverse artwork swaps them.
    bool left = stop.Waypoint.x < position().x;
    engine::SkeletonAnimation* s = skeleton();
    // With the stop at x 2 and the character at x 5, left is true: normal artwork is flipped,
    // inverse artwork is not.
    if (s) s->setFlipX(left != isInverse);
    engine::TrackEntry* before =
        s && !stop.animationBeforeTransitionName.empty() ? s->setAnimation(0, stop.animationBeforeTransitionName, false) : nullptr;
    if (before) {
        before->onComplete = [this] { startWalking(); };
    } else {
        startWalking();
    }
}

void WaypointWalker::startWalking() {
    const CharacterWaypoint& stop = stopAt(static_cast<size_t>(waypointIndex));
    if (engine::SkeletonAnimation* s = skeleton()) {
        if (!stop.TransitioningAnimationName.empty()) {
            loop(stop.TransitioningAnimationName);
            s->setToSetupPose();
        } else {
            // No walking animation is named, so the track is emptied and the character moves
            // without one.
            s->clearTrack(0);
            if (cooking_) s->setToSetupPose();
        }
    }
    isMoving = true;
}

void WaypointWalker::update() {
    if (!isMoving || stopCount() == 0) return;
    engine::Vec3 here = position();
    engine::Vec3 to = stopAt(static_cast<size_t>(waypointIndex)).Waypoint;
    engine::Vec2 d{to.x - here.x, to.y - here.y};
    float step = moveSpeed * world().time().deltaTime;
    float dist = d.length();
    // A stop within this frame's step is snapped to, so the walker cannot overshoot it. This also
    // catches a distance of zero before the division below. At speed 2 and a 0.05 s frame the step
    // is 0.1; with 0.3 and 0.4 to go the distance is 0.5, and the move is 0.06 and 0.08.
    if (dist <= step) {
        setPosition({to.x, to.y, here.z});
        arrive();
        return;
    }
    setPosition({here.x + d.x / dist * step, here.y + d.y / dist * step, here.z});
}

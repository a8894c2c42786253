/*
 * Draws each state as an offset from the rest pose read in awake, so rounding never adds up from
 * frame to frame. Play returns to that pose before it switches; a pose given to the target after
 * awake is lost there.
 */
#include "platform/Animator.h"

#include "platform/World.h"

#include <cmath>

namespace engine {

Node* Animator::target() const {
    Node* v = visual.get();
    return v ? v : node();
}

void Animator::awake() {
    Node* t = target();
    basePos_ = t->localPosition;
    baseScale_ = t->localScale;
    baseRot_ = t->localRotation;
    haveBase_ = true;
}

void Animator::restore() {
    // Before awake there is no pose to return to, and the defaults would move the node to the
    // origin.
    if (!haveBase_) return;
    Node* t = target();
    t->localPosition = basePos_;
    t->localScale = baseScale_;
    t->localRotation = baseRot_;
}

void Animator::Play(const std::string& state) {
    restore();
    state_ = state;
    t_ = 0;
}

void Animator::update() {
    if (state_.empty()) return;
    t_ += unscaledTime ? world().time().unscaledDeltaTime : world().time().deltaTime;
    Node* n = target();
    float h = n->size.y > 0 ? n->size.y : 1;
    if (state_ == "WobbleEffect") {
        // The swing fades evenly to zero at half a second: at 0.25 its limit is 0.06.
        float k = t_ < 0.5f ? std::sin(t_ * 25.f) * 0.12f * (1 - t_ / 0.5f) : 0;
        n->localScale = {baseScale_.x * (1 + k), baseScale_.y * (1 - k)};
    } else if (state_ == "Idle") {
        float k = std::sin(t_ * 2.5f) * 0.015f;
        n->localScale = {baseScale_.x * (1 - k), baseScale_.y * (1 + k)};
    } else if (state_ == "Moving") {
        n->localPosition = {basePos_.x, basePos_.y + std::abs(std::sin(t_ * 9.f)) * h * 0.04f, basePos_.z};
        n->localRotation = baseRot_ + std::sin(t_ * 9.f) * 3.f;
    } else if (state_ == "Angry") {
        n->localRotation = baseRot_ + std::sin(t_ * 40.f) * 4.f;
    } else if (state_ == "Happy") {
        // Half a sine wave: a node 100 high peaks at 8 after 0.2 seconds.
        float hop = t_ < 0.4f ? std::sin(t_ / 0.4f * 3.14159f) * h * 0.08f : 0;
        n->localPosition = {basePos_.x, basePos_.y + hop, basePos_.z};
    }
}

} // namespace engine

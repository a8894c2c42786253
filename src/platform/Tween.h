#pragma once
// Tweens move or scale a node over time with an ease curve; each is bound to its node and dropped
// when the node dies. Built fluently: tweens.scale(node, {1, 1}, 0.3f).setEase(Ease::OutBack).realTime();
#include "platform/Math.h"
#include "platform/Object.h"

#include <functional>
#include <memory>
#include <vector>

namespace engine {

class Node;

enum class Ease {
    Linear, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutCubic, InQuart, OutQuart, InOutQuart,
    InSine, OutSine, InOutSine, InBack, OutBack, InOutBack, OutBounce, OutElastic
};

/// The eased share of the way at t in [0, 1]; t outside is clamped. ease(e, 0) = 0 and ease(e, 1) = 1.
float ease(Ease e, float t);

class Tween {
public:
    enum class Kind { MoveLocal, MoveWorld, Scale, Path, Value };

    Tween& setEase(Ease e) { ease_ = e; return *this; }
    Tween& setDelay(float seconds) { delay_ = seconds; return *this; }
    Tween& realTime(bool on = true) { realTime_ = on; return *this; }
    Tween& onComplete(std::function<void()> fn) { onComplete_ = std::move(fn); return *this; }
    Tween& onUpdate(std::function<void(float)> fn) { onUpdate_ = std::move(fn); return *this; }
    void cancel() { cancelled_ = true; }
    bool finished() const { return finished_ || cancelled_; }
    float duration() const { return duration_; }

private:
    friend class Tweens;
    Kind kind_ = Kind::Value;
    Handle<Node> target_;
    bool hasTarget_ = false;
    Vec3 from_, to_;
    bool fromSet_ = false;
    std::vector<Vec3> path_;
    std::vector<float> pathLengths_;
    float duration_ = 0, delay_ = 0, elapsed_ = 0;
    Ease ease_ = Ease::Linear;
    bool realTime_ = false, cancelled_ = false, finished_ = false;
    std::function<void()> onComplete_;
    std::function<void(float)> onUpdate_;
};

class Tweens {
public:
    Tween& moveLocal(Node* n, Vec3 to, float seconds);
    Tween& moveWorld(Node* n, Vec3 to, float seconds);
    Tween& scale(Node* n, Vec2 to, float seconds);
    /// Through world points at a constant speed in units per second.
    Tween& movePath(Node* n, const std::vector<Vec3>& points, float speed);
    /// A value from 0 to 1 handed to onUpdate, bound to n when given.
    Tween& value(float seconds, Node* n = nullptr);
    void cancelAll(Node* n);
    bool isTweening(Node* n) const;
    void advance(float scaledDt, float realDt);
    size_t count() const { return tweens_.size(); }

private:
    Tween& add(Tween::Kind k, Node* n, float seconds);
    std::vector<std::unique_ptr<Tween>> tweens_;
    std::vector<std::unique_ptr<Tween>> added_;
    bool advancing_ = false;
};

} // namespace engine

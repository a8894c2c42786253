#include "platform/Tween.h"

#include "platform/Node.h"

#include <algorithm>
#include <cmath>

namespace engine {

float ease(Ease e, float t) {
    t = std::clamp(t, 0.f, 1.f);
    constexpr float pi = 3.14159265f;
    constexpr float c1 = 1.70158f, c2 = c1 * 1.525f, c3 = c1 + 1;
    switch (e) {
    case Ease::Linear: return t;
    case Ease::InQuad: return t * t;
    case Ease::OutQuad: return 1 - (1 - t) * (1 - t);
    case Ease::InOutQuad: return t < 0.5f ? 2 * t * t : 1 - std::pow(-2 * t + 2, 2.f) / 2;
    case Ease::InCubic: return t * t * t;
    case Ease::OutCubic: return 1 - std::pow(1 - t, 3.f);
    case Ease::InOutCubic: return t < 0.5f ? 4 * t * t * t : 1 - std::pow(-2 * t + 2, 3.f) / 2;
    case Ease::InQuart: return t * t * t * t;
    case Ease::OutQuart: return 1 - std::pow(1 - t, 4.f);
    case Ease::InOutQuart: return t < 0.5f ? 8 * t * t * t * t : 1 - std::pow(-2 * t + 2, 4.f) / 2;
    case Ease::InSine: return 1 - std::cos(t * pi / 2);
    case Ease::OutSine: return std::sin(t * pi / 2);
    case Ease::InOutSine: return -(std::cos(pi * t) - 1) / 2;
    case Ease::InBack: return c3 * t * t * t - c1 * t * t;
    case Ease::OutBack: return 1 + c3 * std::pow(t - 1, 3.f) + c1 * std::pow(t - 1, 2.f);
    case Ease::InOutBack:
        return t < 0.5f ? (std::pow(2 * t, 2.f) * ((c2 + 1) * 2 * t - c2)) / 2
                        : (std::pow(2 * t - 2, 2.f) * ((c2 + 1) * (t * 2 - 2) + c2) + 2) / 2;
    case Ease::OutBounce: {
        constexpr float n1 = 7.5625f, d1 = 2.75f;
        if (t < 1 / d1) return n1 * t * t;
        if (t < 2 / d1) { t -= 1.5f / d1; return n1 * t * t + 0.75f; }
        if (t < 2.5f / d1) { t -= 2.25f / d1; return n1 * t * t + 0.9375f; }
        t -= 2.625f / d1;
        return n1 * t * t + 0.984375f;
    }
    case Ease::OutElastic:
        if (t == 0 || t == 1) return t;
        return std::pow(2.f, -10 * t) * std::sin((t * 10 - 0.75f) * (2 * pi / 3)) + 1;
    }
    return t;
}

Tween& Tweens::add(Tween::Kind k, Node* n, float seconds) {
    auto t = std::make_unique<Tween>();
    t->kind_ = k;
    t->target_ = n;
    t->hasTarget_ = n != nullptr;
    t->duration_ = std::max(0.f, seconds);
    Tween& ref = *t;
    (advancing_ ? added_ : tweens_).push_back(std::move(t));
    return ref;
}

Tween& Tweens::moveLocal(Node* n, Vec3 to, float seconds) {
    Tween& t = add(Tween::Kind::MoveLocal, n, seconds);
    t.to_ = to;
    return t;
}

Tween& Tweens::moveWorld(Node* n, Vec3 to, float seconds) {
    Tween& t = add(Tween::Kind::MoveWorld, n, seconds);
    t.to_ = to;
    return t;
}

Tween& Tweens::scale(Node* n, Vec2 to, float seconds) {
    Tween& t = add(Tween::Kind::Scale, n, seconds);
    t.to_ = {to.x, to.y, 0};
    return t;
}

Tween& Tweens::movePath(Node* n, const std::vector<Vec3>& points, float speed) {
    Tween& t = add(Tween::Kind::Path, n, 0);
    t.path_ = points;
    float total = 0;
    Vec3 prev = n ? n->worldPosition() : Vec3{};
    for (const Vec3& p : points) {
        total += (p - prev).length();
        t.pathLengths_.push_back(total);
        prev = p;
    }
    t.from_ = n ? n->worldPosition() : Vec3{};
    t.fromSet_ = true;
    t.duration_ = speed > 0 ? total / speed : 0;
    return t;
}

Tween& Tweens::value(float seconds, Node* n) { return add(Tween::Kind::Value, n, seconds); }

void Tweens::cancelAll(Node* n) {
    for (auto& t : tweens_)
        if (t->target_ == n) t->cancelled_ = true;
    for (auto& t : added_)
        if (t->target_ == n) t->cancelled_ = true;
}

bool Tweens::isTweening(Node* n) const {
    for (auto& t : tweens_)
        if (!t->finished() && t->target_ == n) return true;
    for (auto& t : added_)
        if (!t->finished() && t->target_ == n) return true;
    return false;
}

namespace {
Vec3 pathPoint(const Vec3& start, const std::vector<Vec3>& pts, const std::vector<float>& lengths, float dist) {
    Vec3 prev = start;
    float prevLen = 0;
    for (size_t i = 0; i < pts.size(); ++i) {
        if (dist <= lengths[i]) {
            float seg = lengths[i] - prevLen;
            return seg <= 0 ? pts[i] : lerp(prev, pts[i], (dist - prevLen) / seg);
        }
        prev = pts[i];
        prevLen = lengths[i];
    }
    return pts.empty() ? start : pts.back();
}
} // namespace

void Tweens::advance(float scaledDt, float realDt) {
    advancing_ = true;
    for (size_t i = 0; i < tweens_.size(); ++i) {
        Tween& t = *tweens_[i];
        if (t.finished()) continue;
        Node* n = t.target_.get();
        if (t.hasTarget_ && !n) {
            t.cancelled_ = true; // its node died
            continue;
        }
        float dt = t.realTime_ ? realDt : scaledDt;
        if (t.delay_ > 0) {
            t.delay_ -= dt;
            if (t.delay_ > 0) continue;
            dt = -t.delay_;
            t.delay_ = 0;
        }
        if (!t.fromSet_ && n) {
            switch (t.kind_) {
            case Tween::Kind::MoveLocal: t.from_ = n->localPosition; break;
            case Tween::Kind::MoveWorld: t.from_ = n->worldPosition(); break;
            case Tween::Kind::Scale: t.from_ = {n->localScale.x, n->localScale.y, 0}; break;
            default: break;
            }
            t.fromSet_ = true;
        }
        t.elapsed_ += dt;
        // Frame times do not sum exactly; a hair short of the end is the end.
        float raw = t.duration_ <= 0 || t.elapsed_ >= t.duration_ - 1e-4f ? 1.f : t.elapsed_ / t.duration_;
        float k = ease(t.ease_, raw);
        if (n) {
            switch (t.kind_) {
            case Tween::Kind::MoveLocal: n->localPosition = lerp(t.from_, t.to_, k); break;
            case Tween::Kind::MoveWorld: n->setWorldPosition(lerp(t.from_, t.to_, k)); break;
            case Tween::Kind::Scale: n->localScale = lerp(t.from_.xy(), t.to_.xy(), k); break;
            case Tween::Kind::Path: {
                float total = t.pathLengths_.empty() ? 0 : t.pathLengths_.back();
                n->setWorldPosition(pathPoint(t.from_, t.path_, t.pathLengths_, total * k));
                break;
            }
            case Tween::Kind::Value: break;
            }
        }
        if (t.onUpdate_) t.onUpdate_(k);
        if (raw >= 1.f && !t.cancelled_) {
            t.finished_ = true;
            if (t.onComplete_) {
                auto done = std::move(t.onComplete_); // the callback may add tweens; keep it off the vector
                done();
            }
        }
    }
    advancing_ = false;
    std::erase_if(tweens_, [](const std::unique_ptr<Tween>& t) { return t->finished(); });
    for (auto& t : added_) tweens_.push_back(std::move(t));
    added_.clear();
}

} // namespace engine

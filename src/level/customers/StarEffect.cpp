#include "level/customers/StarEffect.h"

#include "platform/World.h"

namespace {
constexpr float kSwing = 0.3f; ///< scene units the coin swings out sideways
} // namespace

void StarEffect::start() {
    engine::Node* flight = node()->parent();
    engine::Node* target = _target.get();
    if (!flight || !target) {
        // Nothing to fly to (the bar is gone): the flight ends where it began.
        (flight ? flight : node())->destroy();
        return;
    }
    engine::Tweens& tweens = world().tweens();
    const float t = time;
    engine::Handle<StarEffect> self(this);
    tweens.moveWorld(flight, target->worldPosition(), t).onComplete([self] {
        if (StarEffect* s = self.get()) s->scaleTopbar();
    });

    float side = target->worldPosition().x < node()->worldPosition().x ? -kSwing : kSwing;
    // The swing is in scene units; the coin's own units are its parent's (reference pixels on the canvas).
    float parentScale = flight->worldScale().x;
    float out = parentScale > 0 ? side / parentScale : side;
    engine::Vec3 rest = node()->localPosition;
    tweens.moveLocal(node(), {rest.x + out, rest.y, rest.z}, 0.25f * t).setEase(engine::Ease::OutQuart);
    tweens.moveLocal(node(), {0, rest.y, rest.z}, 0.75f * t)
        .setDelay(0.25f * t)
        .setEase(engine::Ease::InCubic);
}

void StarEffect::scaleTopbar() {
    if (engine::Node* flight = node()->parent()) flight->destroy();
    engine::Node* target = _target.get();
    if (!target) return;
    engine::Tweens& tweens = world().tweens();
    // The coin icon rests at scale one; a bounce still running from the coin before starts over from
    // where it is, so quick flights never grow the icon step by step.
    tweens.cancelAll(target);
    tweens.scale(target, {1.3f, 1.3f}, 0.3f);
    tweens.scale(target, {1, 1}, 0.3f).setDelay(0.5f);
}

void StarEffect::fly(engine::World& w, const std::string& effect, engine::Node* from, engine::Node* to) {
    if (!from) return;
    engine::Node* flight = w.instantiate(effect, w.findWithTag("Canvas"));
    if (!flight) return;
    engine::Vec3 at = from->worldPosition();
    flight->setWorldPosition({at.x, at.y, -100});
    flight->localScale = {1, 1};
    flight->setActive(true);
    if (!flight->children().empty())
        if (auto* star = flight->children().front()->getComponent<StarEffect>()) star->_target = to;
}

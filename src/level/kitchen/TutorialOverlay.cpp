/*
 * Places the hand, ring and bubble around a target. rectIn first brings the target into the step's
 * units, and the placing functions work on that centre and size, keeping the z of the node they
 * move.
 */
#include "level/kitchen/TutorialOverlay.h"

#include "platform/World.h"

#include <algorithm>
#include <cmath>

using engine::Node;
using engine::Vec2;

namespace tutorialOverlay {

bool shown(const Node* n) {
    return n && n->alive() && n->activeInHierarchy();
}

void rectIn(const Node* n, const Node* frame, Vec2& centre, Vec2& size) {
    const engine::Affine toFrame = frame->worldMatrix().inverse();
    centre = toFrame.apply(n->worldPosition().xy());
    const Vec2 s = n->worldScale(), f = frame->worldScale();
    // The floor keeps a frame scaled to zero from dividing by zero.
    size = {n->size.x * s.x / std::max(f.x, 1e-6f), n->size.y * s.y / std::max(f.y, 1e-6f)};
}

void keepOnTop(Node& controller) {
    Node* canvas = controller.world().findWithTag("Canvas");
    if (!canvas || canvas == &controller) return;
    if (controller.parent() != canvas) controller.setParent(canvas, false);
    const size_t last = canvas->children().size() - 1;
    if (controller.siblingIndex() != last) controller.setSiblingIndex(last);
}

float handBob(float seconds) {
    return 10 * std::sin(seconds * 6.f);
}

Vec2 fingertip(const Node& hand) {
    return {-hand.size.x * 0.22f, -hand.size.y * 0.48f};
}

Vec2 handCentreFor(const Node& hand, Vec2 tip) {
    const Vec2 offset = fingertip(hand);
    return {tip.x - offset.x, tip.y - offset.y};
}

void placeRing(Node& ring, Vec2 at, Vec2 size, const RingShape& shape, float seconds) {
    const float d = std::clamp(std::max(size.x, size.y) * shape.grow, shape.minDiameter, shape.maxDiameter);
    const float pulse = 1 + 0.05f * std::sin(seconds * 4.f);
    // With grow 1.15, limits 70 to 150 and ratio 0.6, a 100 by 40 target gets a ring 115 wide and
    // 69 high.
    ring.size = {d, d * std::clamp(size.y / std::max(size.x, 1.f), shape.minRatio, 1.f)};
    ring.localScale = {pulse, pulse};
    ring.localPosition = {at.x, at.y, ring.localPosition.z};
}

void placeBubble(Node& bubble, Vec2 at, Vec2 size, float lowestEdge) {
    const Vec2 b = bubble.size;
    float y = lowestEdge + b.y / 2;
    // A bubble 100 high with its edge at 200 would reach 300, past 270, so it goes 16 units below
    // the target.
    if (y + b.y / 2 > kBelowTopBar) y = at.y - size.y / 2 - 16 - b.y / 2;
    // The bounds stay in order only for bubbles up to 622 high, and below up to 1256 wide;
    // std::clamp needs that.
    y = std::clamp(y, -kHalfHeight + b.y / 2 + 8, kBelowTopBar - b.y / 2);
    const float x = std::clamp(at.x, -kHalfWidth + b.x / 2 + 12, kHalfWidth - b.x / 2 - 12);
    bubble.localPosition = {x, y, bubble.localPosition.z};
}

} // namespace tutorialOverlay

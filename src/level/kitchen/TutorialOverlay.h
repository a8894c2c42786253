#pragma once
// The geometry a tutorial step's overlay shares between the level and the screens outside it: where the
// pointing hand, the ring round the target and the hint bubble go, measured in the step's own units.
#include "platform/Node.h"

namespace tutorialOverlay {

/// Half the reference screen, and the top bar's lower edge: the bubble stays inside and below it.
constexpr float kHalfWidth = 640, kHalfHeight = 360, kBelowTopBar = 270;

/// How a ring hugs its target: its diameter is the target's larger side times grow, within
/// [minDiameter, maxDiameter], and it is flattened to the target's shape no further than minRatio.
struct RingShape {
    float grow, minDiameter, maxDiameter, minRatio;
};

bool shown(const engine::Node* n);
/// The centre and size of n in the local units of frame.
void rectIn(const engine::Node* n, const engine::Node* frame, engine::Vec2& centre, engine::Vec2& size);
/// Puts the controller's node last under the canvas, so that its overlay is drawn above every popup.
void keepOnTop(engine::Node& controller);

/// The hand's vertical bob, in units, after seconds of the step being up.
float handBob(float seconds);
/// The hand picture's centre that puts its fingertip on tip when it points down.
engine::Vec2 handCentreFor(const engine::Node& hand, engine::Vec2 tip);
/// The fingertip's offset from the hand picture's centre, pointing down.
engine::Vec2 fingertip(const engine::Node& hand);
/// Rings the target at centre at with its size, pulsing gently with the seconds the step has been up.
void placeRing(engine::Node& ring, engine::Vec2 at, engine::Vec2 size, const RingShape& shape, float seconds);
/// Sets the bubble with its lower edge at lowestEdge above the target, or below the target where it would
/// run into the top bar; kept inside the screen either way.
void placeBubble(engine::Node& bubble, engine::Vec2 at, engine::Vec2 size, float lowestEdge);

} // namespace tutorialOverlay

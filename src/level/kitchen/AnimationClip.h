#pragma once
// The kitchen's authored animations are the Animator state a scene set on a node; "restarting the
// clip" plays that state again from its beginning, "holding it still" pauses the Animator.
#include "platform/Node.h"

namespace AnimationClip {

/// Plays the node's Animator state again from the beginning (also after a hold); nothing without one.
void restart(engine::Node* node);
/// Holds the node's Animator still until the next restart.
void hold(engine::Node* node);

} // namespace AnimationClip

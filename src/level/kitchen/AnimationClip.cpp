/*
 * Restarting enables the Animator before playing its current state, because holding works by
 * disabling it; a node without one is ignored.
 */
#include "level/kitchen/AnimationClip.h"

#include "platform/Animator.h"

namespace AnimationClip {

void restart(engine::Node* node) {
    auto* a = node ? node->getComponent<engine::Animator>() : nullptr;
    if (!a) return;
    a->setEnabled(true);
    a->Play(a->currentState());
}

void hold(engine::Node* node) {
    if (auto* a = node ? node->getComponent<engine::Animator>() : nullptr) a->setEnabled(false);
}

} // namespace AnimationClip

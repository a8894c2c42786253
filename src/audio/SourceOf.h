#pragma once
#include "platform/AudioSource.h"

/// The node's sound source, added when it has none, so a player whose scene forgot its source still
/// plays instead of failing.
inline engine::AudioSource* sourceOf(engine::Node* node) {
    if (auto* s = node->getComponent<engine::AudioSource>()) return s;
    return node->addComponent<engine::AudioSource>();
}

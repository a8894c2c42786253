#pragma once
#include "platform/AudioSource.h"

/// The node's sound source, added when it has none, so a player whose scene forgot its source still
/// plays instead of failing.
inline engine::AudioSource* sourceOf(engine::Node* node) {
    if (auto* s = node->getComponent<engine::AudioSource>()) return s;
    return node->addComponent<engine::AudioSource>();
}

/// Starts the scene's music on the node's source (kept in held): clip looped at the stored music volume,
/// set before playing so a muted player never starts with a burst at full volume.
void playSceneMusic(engine::Handle<engine::AudioSource>& held, engine::Node* node, const char* clip);

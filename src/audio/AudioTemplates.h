#pragma once
#include "platform/World.h"

/// Registers "Game/SoundManager": a node with the sound manager, its shared source and its effect clips.
void registerAudioTemplates(engine::World& world);

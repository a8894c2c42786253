#pragma once
#include "platform/World.h"

/// Registers the cooking effects: "Game/burnSmoke" (smoke over food on a pan) and "Game/FireBall"
/// (the glow behind food that is ready).
void registerKitchenTemplates(engine::World& world);

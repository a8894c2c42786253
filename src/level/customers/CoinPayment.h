#pragma once
// Coins paid into the level: the flight of a coin to the top bar's counter, the counter's sparkle and
// the cash sound, and the credit of coins, tip and experience. Table piles and side orders pay this way.
#include "platform/Math.h"

namespace engine {
class Node;
class World;
} // namespace engine

namespace coinPayment {

/// The top bar, where coin flights land; the bar registers itself when it is enabled.
void setTopBar(engine::Node* bar);
engine::Node* topBar();

/// A coin flies from `from` (world) to the coin counter of bar (nullptr: the flight has no target); the
/// flight object is made under parent.
void fly(engine::World& world, engine::Node* parent, engine::Vec3 from, engine::Node* bar);
/// Credits coins (tip included) and tip to the level, and half the coins as experience.
void credit(int coins, int tip);

} // namespace coinPayment

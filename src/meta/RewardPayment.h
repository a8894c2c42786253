#pragma once
// Paying a reward together with the flag that says it was paid: both reach the profile in one commit, so
// a kill leaves the reward and its flag, or neither, and a restart never pays it twice.
#include <functional>

namespace engine {
class Node;
}

namespace rewards {

/// Adds coins and gems, runs alongside (which sets the reward's flag and whatever else it pays), then
/// commits once and tells the wallet's listeners.
void pay(int coins, int gems, const std::function<void()>& alongside);
/// The button click every handler starts with.
void click();
/// Dims a reward button's picture while its reward is spent (taken today, or once for good), else shows it
/// as drawn.
void showSpent(engine::Node* button, bool spent);

} // namespace rewards

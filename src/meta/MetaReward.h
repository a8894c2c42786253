#pragma once
// Paying a reward together with the flag that says it was paid: a kill leaves both or neither.
#include <functional>

namespace meta {

/// Credits coins, gems and experience and runs `earned` (which stores the reward's flag) before one commit.
void payReward(int coins, int gems, int experience, const std::function<void()>& earned);

} // namespace meta

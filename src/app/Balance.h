#pragma once
// The balance report: every level played headless by the bot from several seeds with three upgrade
// profiles (fresh, the upgrades a player would have bought by then, fully upgraded), as one table per
// restaurant.
#include "app/Autoplay.h"
#include "app/CommandLine.h"

#include <ostream>

enum class UpgradeProfile { Fresh, Expected, Full };

/// Units per kitchen station (1 to 3) and level of every interior item (0 to 3).
struct Upgrades {
    int kitchen = 1;
    int interior = 0;
};

/// What a profile holds on arriving at a level. Expected: a second unit per station from level 6 and a
/// third from level 15; interior items at 1 from level 6, 2 from level 12, 3 from level 19.
Upgrades upgradesFor(UpgradeProfile profile, int level);

/// One level, from its start, played by the bot in a run of its own.
struct LevelRun {
    AutoplayResult result;
    int star1 = 0, star2 = 0, star3 = 0, levelType = 0;
    double wallSeconds = 0; ///< real time the play took, loading excluded
};
LevelRun playLevel(const CommandLine& cl, int restaurant, int level, uint64_t seed, Upgrades upgrades);

/// Plays the report into report; returns 0 when the bot wins every level at least once with the
/// expected upgrades, 1 otherwise (the levels it never won are named on problems).
int runBalance(const CommandLine& cl, std::ostream& report, std::ostream& problems);

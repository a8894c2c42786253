#pragma once
// The balance report: every level played headless by the bot from several seeds with three upgrade
// profiles (fresh, the upgrades a player would have bought by then, fully upgraded), as one table per
// restaurant, and as charts in an HTML page.
#include "app/Autoplay.h"
#include "app/CommandLine.h"

#include <functional>
#include <ostream>
#include <string>
#include <vector>

enum class UpgradeProfile { Fresh, Expected, Full };
const char* profileName(UpgradeProfile profile);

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

/// One play of the report.
struct BalanceJob {
    int restaurant = 1, level = 1;
    UpgradeProfile profile = UpgradeProfile::Fresh;
    int seed = 1;
};
/// The plays cl asks for, in the report's order: restaurant, level, profile, seed.
std::vector<BalanceJob> balanceJobs(const CommandLine& cl);

/// The cores this process may run on (at least 1).
int availableCores();

using PlayJob = std::function<LevelRun(const BalanceJob&)>;
/// Plays every job into runs (in the jobs' order) with `workers` processes forked from this one; 1 plays
/// them here. False, with one line in error naming the play, when a worker crashed or quit before its end.
bool playJobs(const std::vector<BalanceJob>& jobs, int workers, const PlayJob& play, std::vector<LevelRun>& runs,
              std::string& error);

/// One line of a restaurant's table: a level with one profile, over the seeds.
struct BalanceRow {
    int restaurant = 1, level = 1, levelType = 0, star1 = 0, star2 = 0, star3 = 0;
    UpgradeProfile profile = UpgradeProfile::Fresh;
    int won = 0, seeds = 1;
    double stars = 0, coins = 0, lost = 0, burned = 0, seconds = 0; ///< means over the seeds
    std::string error; ///< why the bot gave up on one of the seeds
};

/// Plays the report into report (Markdown) and, when page is given, into page (one HTML page of charts);
/// returns 0 when the bot wins every level at least once with the expected upgrades, 1 otherwise (the
/// levels it never won are named on problems) or when a play could not be finished (nothing is written).
int runBalance(const CommandLine& cl, std::ostream& report, std::ostream& problems, std::ostream* page = nullptr);

/// Plays per second with every core against the cores times plays per second with one job, over the
/// same plays (the whole report from one seed: every restaurant, level and profile); every core is timed
/// three times and the median kept.
struct ParallelEfficiency {
    double value = 0;
    int cores = 1, plays = 0;
    double oneJobSeconds = 0, allCoresSeconds = 0;
    std::string error;
};
ParallelEfficiency balanceParallelEfficiency(const CommandLine& cl);

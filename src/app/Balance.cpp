#include "app/Balance.h"

#include "app/GameApp.h"
#include "data/GameSetting.h"
#include "platform/ProfileStore.h"
#include "scenes/Scenes.h"
#include "upgrades/KitchenItems.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <iomanip>
#include <sstream>
#include <vector>

namespace {

constexpr double kLevelSeconds = 1800;

const char* profileName(UpgradeProfile p) {
    switch (p) {
    case UpgradeProfile::Fresh: return "fresh";
    case UpgradeProfile::Expected: return "expected";
    case UpgradeProfile::Full: return "full";
    }
    return "";
}

void applyUpgrades(Upgrades u) {
    for (const std::string& stem : KitchenItems::allStems()) engine::Prefs::SetInt(stem + "Upgrade", u.kitchen);
    for (int r = 1; r <= 8; ++r)
        for (const char* item : {"Aquarium_", "Tables_", "TV_", "Plants_"})
            engine::Prefs::SetInt(item + std::to_string(r), u.interior);
}

std::string fixed(double v, int decimals) {
    std::ostringstream os;
    os << std::fixed << std::setprecision(decimals) << v;
    return os.str();
}

} // namespace

Upgrades upgradesFor(UpgradeProfile profile, int level) {
    switch (profile) {
    case UpgradeProfile::Fresh: return {1, 0};
    case UpgradeProfile::Full: return {3, 3};
    case UpgradeProfile::Expected: break;
    }
    return {level >= 15 ? 3 : level >= 6 ? 2 : 1, level >= 19 ? 3 : level >= 12 ? 2 : level >= 6 ? 1 : 0};
}

LevelRun playLevel(const CommandLine& cl, int restaurant, int level, uint64_t seed, Upgrades upgrades) {
    LevelRun run;
    CommandLine c;
    c.headless = true;
    c.seed = seed;
    c.contentDir = cl.contentDir;
    GameApp app;
    std::string error;
    if (!app.boot(c, true, error)) {
        run.result.error = error;
        return run;
    }
    engine::World& w = app.world();
    applyUpgrades(upgrades);
    engine::Prefs::SetInt("currentRestaurant", restaurant);
    engine::Prefs::SetInt("currentRestaurantLevel", level);
    scenes::ensurePersistentObjects(w);
    w.loadScene("Restaurant" + std::to_string(restaurant));
    w.step(1.f / 60.f);
    run.star1 = GS.STAR1;
    run.star2 = GS.STAR2;
    run.star3 = GS.STAR3;
    run.levelType = GS.levelType;
    auto t0 = std::chrono::steady_clock::now();
    run.result = autoplay(w, kLevelSeconds);
    run.wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    w.quit();
    return run;
}

int runBalance(const CommandLine& cl, std::ostream& report, std::ostream& problems) {
    const int first = cl.restaurant ? cl.restaurant : 1, last = cl.restaurant ? cl.restaurant : 8;
    const UpgradeProfile profiles[] = {UpgradeProfile::Fresh, UpgradeProfile::Expected, UpgradeProfile::Full};
    int status = 0;
    // Totals per profile for the summary under the tables.
    struct Totals {
        int levels = 0, levelsWon = 0, runsWon = 0;
        double stars = 0, lost = 0, burned = 0;
    } totals[3];
    report << "# Balance report\n\n"
           << "Every level played by the bot from " << cl.seeds << " seeds (1 to " << cl.seeds
           << ") with three upgrade profiles: fresh (kitchen units at 1, no interior), expected (the upgrades "
              "a player would have bought by then) and full (kitchen units at 3, interior at 3). Figures are "
              "means over the seeds; coins stand beside the level's three star targets.\n";
    for (int r = first; r <= last; ++r) {
        report << "\n## Restaurant " << r << "\n\n"
               << "| Level | Type | Targets | Profile | Won | Stars | Coins | Lost | Burned | Seconds |\n"
               << "|---:|---:|---|---|---:|---:|---:|---:|---:|---:|\n";
        for (int l = cl.level ? cl.level : 1; l <= (cl.level ? cl.level : 25); ++l) {
            for (UpgradeProfile p : profiles) {
                Totals& total = totals[static_cast<int>(p)];
                int won = 0;
                double stars = 0, coins = 0, lost = 0, burned = 0, seconds = 0;
                LevelRun any;
                std::string error;
                for (int s = 1; s <= cl.seeds; ++s) {
                    LevelRun run = playLevel(cl, r, l, static_cast<uint64_t>(s), upgradesFor(p, l));
                    any = run;
                    const AutoplayResult& a = run.result;
                    if (!a.error.empty()) error = a.error;
                    won += a.won;
                    stars += a.stars;
                    coins += a.coins;
                    lost += a.customersLeftUnserved;
                    burned += a.foodBurned;
                    seconds += a.seconds;
                }
                const double n = cl.seeds;
                ++total.levels;
                total.levelsWon += won > 0;
                total.runsWon += won;
                total.stars += stars / n;
                total.lost += lost / n;
                total.burned += burned / n;
                report << "| " << l << " | " << any.levelType << " | " << any.star1 << "/" << any.star2 << "/"
                       << any.star3 << " | " << profileName(p) << " | " << won << "/" << cl.seeds << " | "
                       << fixed(stars / n, 1) << " | " << fixed(coins / n, 0) << " | " << fixed(lost / n, 1)
                       << " | " << fixed(burned / n, 1) << " | " << fixed(seconds / n, 0) << " |\n";
                if (p == UpgradeProfile::Expected && won == 0) {
                    status = 1;
                    problems << "sizzlemoor: restaurant " << r << " level " << l
                             << " is never won by the bot with the expected upgrades"
                             << (error.empty() ? "" : " (" + error + ")") << "\n";
                }
            }
            report.flush();
        }
    }
    report << "\n## Summary\n\n"
           << "| Profile | Levels won at least once | Runs won | Stars | Lost | Burned |\n"
           << "|---|---:|---:|---:|---:|---:|\n";
    for (UpgradeProfile p : profiles) {
        const Totals& t = totals[static_cast<int>(p)];
        const double levels = std::max(1, t.levels);
        report << "| " << profileName(p) << " | " << t.levelsWon << "/" << t.levels << " | " << t.runsWon << "/"
               << t.levels * cl.seeds << " | " << fixed(t.stars / levels, 2) << " | " << fixed(t.lost / levels, 2)
               << " | " << fixed(t.burned / levels, 2) << " |\n";
    }
    report << "\nStars, lost and burned are means per level over the seeds.\n";
    return status;
}

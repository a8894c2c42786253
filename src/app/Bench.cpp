#include "app/Bench.h"

#include "app/Autoplay.h"
#include "app/Balance.h"
#include "app/GameApp.h"
#include "data/GameSetting.h"
#include "level/customers/PlayerController.h"
#include "level/kitchen/TappableCookedItem.h"
#include "level/kitchen/TappableItems.h"
#include "level/customers/mainCharacter.h"
#include "platform/ProfileStore.h"
#include "platform/sdl/SdlRenderer.h"
#include "scenes/Scenes.h"
#include "upgrades/KitchenItems.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;
constexpr float kFrame = 1.f / 60.f;

/// Runs of the game's start and of the bare window's each.
constexpr int kStartRuns = 7;

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

double secondsSince(Clock::time_point t) {
    return std::chrono::duration<double>(Clock::now() - t).count();
}

struct Figure {
    std::string name; ///< with its unit
    double value = 0;
    double target = 0;
    bool atMost = true; ///< the target is a ceiling; otherwise a floor
    std::string note;
    bool met() const { return atMost ? value <= target : value >= target; }
};

/// A full level played headless by the bot: game seconds per wall second. One play lasts a few tens of
/// milliseconds, where one stall of the machine would halve the figure, so the median of five plays of
/// the same game counts.
Figure simulationSpeed(const CommandLine& cl) {
    CommandLine c;
    c.contentDir = cl.contentDir;
    Figure f{"simulationSpeed_xRealTime", 0, 10000, false,
             "restaurant 2, level 12, expected upgrades, seed 1, median of 5 plays"};
    std::vector<double> speeds;
    double played = 0;
    for (int i = 0; i < 5; ++i) {
        LevelRun run = playLevel(c, 2, 12, 1, upgradesFor(UpgradeProfile::Expected, 12));
        speeds.push_back(run.wallSeconds > 0 ? run.result.seconds / run.wallSeconds : 0);
        played = run.result.seconds;
    }
    std::sort(speeds.begin(), speeds.end());
    f.value = speeds[speeds.size() / 2];
    f.note += ", " + std::to_string(static_cast<int>(played)) + " s of play each";
    return f;
}

/// A busy level: four customers seated and every station cooking; then frames of game update and
/// frames drawn by the software renderer.
void busyLevel(const CommandLine& cl, Figure& update, Figure& draw) {
    update = {"busyFrameUpdateP99_us", 0, 50, true, ""};
    draw = {"softwareFrame1280x720_ms", 0, 4, true, ""};
    CommandLine c;
    c.headless = true;
    c.seed = 1;
    c.contentDir = cl.contentDir;
    GameApp app;
    std::string error;
    if (!app.boot(c, true, error)) {
        update.note = draw.note = error;
        update.value = draw.value = 1e9;
        return;
    }
    engine::World& w = app.world();
    for (const std::string& stem : KitchenItems::allStems()) engine::Prefs::SetInt(stem + "Upgrade", 3);
    engine::Prefs::SetInt("currentRestaurant", 1);
    // Up to level 10 of the first restaurant customers never run out of patience: the tables stay full.
    engine::Prefs::SetInt("currentRestaurantLevel", 10);
    scenes::ensurePersistentObjects(w);
    w.loadScene("Restaurant1");
    w.step(kFrame);
    if (engine::Node* start = w.find("Canvas/MissionPopup/Panel/StartLevel")) w.tapNode(start);
    auto seated = [&] {
        int n = 0;
        for (engine::Node* p : w.findAllWithTag("Player"))
            if (auto* pc = p->getComponent<PlayerController>(); pc && pc->isOrder) ++n;
        return n;
    };
    for (int i = 0; i < 60 * 120 && seated() < 4; ++i) w.step(kFrame);
    // Every pan of every station gets food, and the fryer starts: the chef walks to each in turn.
    for (TappableItems* s : w.findObjectsOfType<TappableItems>()) {
        if (!s->node()->activeInHierarchy()) continue;
        if (s->Clock) {
            w.tapNode(s->node());
            continue;
        }
        if (s->ItemsToShow.empty() || !s->node()->find(s->ItemsToShow.front()->name)) continue;
        for (size_t k = 0; k < s->ItemsToShow.size(); ++k) w.tapNode(s->node());
    }
    mainCharacter* chef = mainCharacter::find();
    for (int i = 0; i < 60 * 30 && chef && chef->busy(); ++i) w.step(kFrame);
    int cooking = 0;
    for (TappableCookedItem* food : w.findObjectsOfType<TappableCookedItem>()) cooking += food->node()->activeInHierarchy();
    std::vector<double> us;
    for (int i = 0; i < 600; ++i) {
        auto t0 = Clock::now();
        w.step(kFrame);
        us.push_back(secondsSince(t0) * 1e6);
    }
    std::sort(us.begin(), us.end());
    update.value = us[us.size() * 99 / 100];
    update.note = "restaurant 1, level 10, " + std::to_string(seated()) + " customers, " + std::to_string(cooking) +
                  " pans cooking, 600 frames";

    auto renderer = engine::createSoftwareRenderer(1280, 720, app.paths().assets);
    for (int i = 0; i < 3; ++i) w.render(*renderer); // pictures are rasterised once, on first use
    std::vector<double> ms;
    for (int i = 0; i < 60; ++i) {
        w.step(kFrame);
        auto t0 = Clock::now();
        w.render(*renderer);
        ms.push_back(secondsSince(t0) * 1e3);
    }
    std::sort(ms.begin(), ms.end());
    draw.value = ms[ms.size() / 2];
    draw.note = "median of 60 frames of the same level";
    w.quit();
}

/// Starts program with args; its wall time to exit (with toFirstFrame: to the first frame it shows, which
/// it tells on a pipe), and its peak resident memory in kB.
bool spawnTimed(const std::string& program, std::vector<std::string> args, double& seconds, long& maxRssKb,
                std::string& error, bool toFirstFrame = false) {
    args.insert(args.begin(), program);
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) env.emplace_back(*e);
    // Without a display the window runs on SDL's offscreen driver, which still draws every frame.
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY") && !std::getenv("SDL_VIDEODRIVER"))
        env.emplace_back("SDL_VIDEODRIVER=offscreen");
    env.emplace_back("SDL_AUDIODRIVER=dummy");
    int pipeFds[2] = {-1, -1};
    if (toFirstFrame) {
        if (pipe(pipeFds) != 0) {
            error = "no pipe for the first frame";
            return false;
        }
        fcntl(pipeFds[0], F_SETFD, FD_CLOEXEC); // the child keeps only the end it writes to
        env.push_back("SIZZLEMOOR_FIRST_FRAME_FD=" + std::to_string(pipeFds[1]));
    }
    std::vector<char*> envp;
    for (std::string& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);
    auto t0 = Clock::now();
    pid_t pid = 0;
    const bool started = posix_spawn(&pid, program.c_str(), nullptr, nullptr, argv.data(), envp.data()) == 0;
    if (toFirstFrame) close(pipeFds[1]);
    if (!started) {
        if (toFirstFrame) close(pipeFds[0]);
        error = "cannot start " + program;
        return false;
    }
    double shownAfter = -1;
    if (toFirstFrame) {
        char shown = 0;
        if (read(pipeFds[0], &shown, 1) == 1) shownAfter = secondsSince(t0);
        close(pipeFds[0]);
    }
    int status = 0;
    rusage usage{};
    if (wait4(pid, &status, 0, &usage) < 0) {
        error = "lost the child process";
        return false;
    }
    seconds = toFirstFrame ? shownAfter : secondsSince(t0);
    maxRssKb = usage.ru_maxrss;
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        error = "the window run ended with status " + std::to_string(WIFEXITED(status) ? WEXITSTATUS(status) : -1);
        return false;
    }
    if (toFirstFrame && shownAfter < 0) {
        error = program + " never told of its first frame";
        return false;
    }
    return true;
}

} // namespace

int runBench(const CommandLine& cl, const std::string& program, std::ostream& out) {
    std::vector<Figure> figures;
    figures.push_back(simulationSpeed(cl));
    const ParallelEfficiency pe = balanceParallelEfficiency(cl);
    char peNote[160];
    std::snprintf(peNote, sizeof peNote, "%d balance plays: %.2f s with 1 job, %.2f s with %d (median of 3)",
                  pe.plays, pe.oneJobSeconds, pe.allCoresSeconds, pe.cores);
    figures.push_back({"balanceParallelEfficiency", pe.value, 0.75, false, pe.error.empty() ? peNote : pe.error});
    Figure update, draw;
    busyLevel(cl, update, draw);
    figures.push_back(update);
    figures.push_back(draw);

    namespace fs = std::filesystem;
    fs::path scratch = fs::temp_directory_path() / ("sizzlemoor-bench-" + std::to_string(getpid()));
    fs::create_directories(scratch);
    std::vector<std::string> content;
    if (!cl.contentDir.empty()) content = {"--content", cl.contentDir};

    // The game's start and the bare window's, taken in turns so that a busy spell of the machine weighs on
    // both alike; medians of several runs each.
    Figure first{"startToFirstFrame_ms", 0, 200, true, ""};
    Figure floor{"startToFirstFrameVsBareWindow", 0, 1.4, true, ""};
    const std::string bare = (fs::path(program).parent_path() / "sizzlemoor_bare_window").string();
    std::vector<double> game, window;
    double seconds = 0;
    long rss = 0;
    std::string error;
    std::vector<std::string> args = {"--frames", "1", "--profile", (scratch / "first.sqlite").string()};
    args.insert(args.end(), content.begin(), content.end());
    // A returning player's start: the first run, not counted, makes the profile and the pictures' cache.
    spawnTimed(program, args, seconds, rss, error, true);
    for (int i = 0; i < kStartRuns && error.empty(); ++i) {
        if (spawnTimed(program, args, seconds, rss, error, true)) game.push_back(seconds * 1e3);
        if (error.empty() && spawnTimed(bare, {}, seconds, rss, error, true)) window.push_back(seconds * 1e3);
    }
    if (error.empty()) {
        first.value = median(game);
        first.note =
            "process start to the start scene's first frame on screen, a returning player's profile, "
            "median of " +
            std::to_string(game.size()) + " runs";
        floor.value = first.value / median(window);
        char note[160];
        std::snprintf(note, sizeof note,
                      "the game's %.1f ms against %.1f ms of SDL's window alone, same renderer", first.value,
                      median(window));
        floor.note = note;
    } else {
        first.value = floor.value = 1e9;
        first.note = floor.note = error;
    }
    figures.push_back(first);
    figures.push_back(floor);

    Figure memory{"peakResidentWindow_MB", 0, 64, true, "the demo playing restaurant 1 in the window for 1200 frames"};
    args = {"--demo", "--frames", "1200"};
    args.insert(args.end(), content.begin(), content.end());
    if (spawnTimed(program, args, seconds, rss, error)) memory.value = rss / 1024.0;
    else {
        memory.value = 1e9;
        memory.note = error;
    }
    figures.push_back(memory);
    std::error_code ec;
    fs::remove_all(scratch, ec);

    bool allMet = true;
    for (const Figure& f : figures) allMet = allMet && f.met();
    if (cl.json) {
        nlohmann::ordered_json j;
        for (const Figure& f : figures) {
            j[f.name] = f.value;
            j[f.name + "_target"] = f.target;
            j[f.name + "_comparison"] = f.atMost ? "<=" : ">=";
            j[f.name + "_met"] = f.met();
        }
        j["allTargetsMet"] = allMet;
        out << j.dump() << "\n";
    } else {
        char line[256];
        std::snprintf(line, sizeof line, "%-30s %12s   %-12s %s\n", "figure", "measured", "target", "");
        out << line;
        for (const Figure& f : figures) {
            std::snprintf(line, sizeof line, "%-30s %12.2f   %s %-9g %s  %s\n", f.name.c_str(), f.value,
                          f.atMost ? "<=" : ">=", f.target, f.met() ? "met   " : "MISSED", f.note.c_str());
            out << line;
        }
    }
    return allMet ? 0 : 1;
}

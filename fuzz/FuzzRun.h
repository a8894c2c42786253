#pragma once
// What the fuzz targets share: a headless game for one input, with nothing left over from the input
// before it (the level state, the loading flag and the debug log are process-wide).
#include "app/GameApp.h"
#include "data/GameSetting.h"
#include "platform/Log.h"
#include "platform/ProfileStore.h"
#include "platform/Random.h"
#include "platform/Services.h"
#include "platform/World.h"
#include "profile/GlobalFunctions.h"
#include "scenes/Scenes.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <new>
#include <string>
#include <unistd.h>
#include <vector>

namespace fuzzrun {

/// A scratch folder of this process (several fuzzing processes share the temporary folder), removed
/// when the process ends normally; a fork-mode run starts hundreds of processes.
inline std::filesystem::path scratch(const std::string& what) {
    struct Removed {
        std::vector<std::filesystem::path> dirs;
        ~Removed() {
            std::error_code ec;
            for (const auto& d : dirs) std::filesystem::remove_all(d, ec);
        }
    };
    static Removed made;
    std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("sizzlemoor-fuzz-" + what + "-" + std::to_string(::getpid()));
    if (std::filesystem::create_directories(dir)) made.dirs.push_back(dir);
    return dir;
}

/// Boots a headless game on seed 1 and an in-memory profile; null when the content is refused.
inline std::unique_ptr<GameApp> boot(const std::string& contentDir, std::string& error) {
    GameSetting::reset();
    GlobalFunctions::isLoadingScene = false;
    engine::Log::clear();
    CommandLine cl;
    cl.headless = true;
    cl.seed = 1;
    cl.contentDir = contentDir;
    auto app = std::make_unique<GameApp>();
    if (!app->boot(cl, true, error)) return nullptr;
    return app;
}

/// Starts app's game again as a headless boot leaves it: a new world with every scene, a new in-memory
/// profile, services on a manual clock, seed 1. The content stays loaded, since loading it costs more
/// than the rest of a short input.
inline void freshRun(GameApp& app) {
    engine::World& world = app.world();
    // The app owns its world; a new one is built in the same place, so the app holds it.
    world.~World();
    GameSetting::reset();
    GlobalFunctions::isLoadingScene = false;
    engine::Log::clear();
    engine::Prefs::setStore(engine::ProfileStore::inMemory());
    engine::Services::reset(std::make_unique<engine::ManualClock>());
    engine::Random::seed(1);
    new (&world) engine::World();
    scenes::registerAll(world);
}

/// Ends the run: the world goes first, then the level state it left.
inline void end(std::unique_ptr<GameApp>& app) {
    app.reset();
    GameSetting::reset();
    GlobalFunctions::isLoadingScene = false;
}

/// A broken promise of the code under test: reported like a crash, so the fuzzer keeps the input.
[[noreturn]] inline void fault(const std::string& what) {
    std::fprintf(stderr, "fuzz: %s\n", what.c_str());
    std::abort();
}

} // namespace fuzzrun

#pragma once
// What the fuzz targets share: a fresh headless game for one input, with nothing left over from the
// input before it (the level state, the loading flag and the debug log are process-wide).
#include "app/GameApp.h"
#include "data/GameSetting.h"
#include "platform/Log.h"
#include "profile/GlobalFunctions.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

namespace fuzzrun {

/// A scratch folder of this process (several fuzzing processes share the temporary folder).
inline std::filesystem::path scratch(const std::string& what) {
    std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("sizzlemoor-fuzz-" + what + "-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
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

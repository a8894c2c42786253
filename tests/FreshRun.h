#pragma once
// A fresh run of the game for tests: the shipped content, loaded once per test program, an in-memory
// profile, services on a manual clock, the game settings reset and a world with every scene registered.
#include "data/Content.h"
#include "data/GameSetting.h"
#include "platform/ProfileStore.h"
#include "platform/Random.h"
#include "platform/Services.h"
#include "platform/World.h"
#include "profile/GlobalFunctions.h"
#include "scenes/Scenes.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

/// Loads the shipped content on the first call; a failure is reported once and answered on every call.
inline bool shippedContentLoaded() {
    static const bool loaded = [] {
        std::string error;
        bool ok = Content::load(std::string(SIZZLEMOOR_SOURCE_DIR) + "/content", error);
        if (!ok) ADD_FAILURE() << error;
        return ok;
    }();
    return loaded;
}

/// Replaces world with a new run on a new profile; the old world goes first, since a world restores the
/// one before it.
inline void freshRun(std::unique_ptr<engine::World>& world, uint64_t seed) {
    world.reset();
    engine::Prefs::setStore(engine::ProfileStore::inMemory());
    engine::Services::reset(std::make_unique<engine::ManualClock>());
    GameSetting::reset();
    GlobalFunctions::isLoadingScene = false;
    engine::Random::seed(seed);
    world = std::make_unique<engine::World>();
    scenes::registerAll(*world);
}

/// Ends a run at the close of a test: the world goes, and the level state and the loading flag it left
/// are reset so the next test starts clean.
inline void endRun(std::unique_ptr<engine::World>& world) {
    world.reset();
    GameSetting::reset();
    GlobalFunctions::isLoadingScene = false;
}

/// Whether path names a shown object of w.
inline bool isShown(const engine::World& w, const std::string& path) {
    engine::Node* n = w.find(path);
    return n && n->activeInHierarchy();
}

/// A player's tap on the shown object at path, then one frame; false (and nothing done) when it is not shown.
inline bool tapShown(engine::World& w, const std::string& path) {
    if (!isShown(w, path)) return false;
    w.tapNode(w.find(path));
    w.step(1.f / 60.f);
    return true;
}

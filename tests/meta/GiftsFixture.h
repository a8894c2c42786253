#pragma once
// The map of a fresh run on a manual wall clock, with adverts ready and the addresses opened and the
// debug log cleared: the stage of the map's rewards. A profile file can stand in for the in-memory one,
// and dropping it uncommitted is a killed game.
#include "FreshRun.h"

#include "platform/Adverts.h"
#include "platform/Log.h"
#include "platform/Text.h"
#include "platform/UrlOpener.h"

#include <filesystem>
#include <unistd.h>

struct GiftsFixture : ::testing::Test {
    std::unique_ptr<engine::World> world;
    std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("sizzlemoor-meta-" + std::to_string(::getpid()));

    void SetUp() override {
        ASSERT_TRUE(shippedContentLoaded());
        freshRun(world, 1);
        engine::Adverts::setReady("all", true);
        engine::UrlOpener::clearOpened();
        engine::Log::clear();
    }
    void TearDown() override {
        engine::Adverts::setReady("all", true);
        endRun(world);
        engine::Prefs::setStore(engine::ProfileStore::inMemory());
        std::filesystem::remove_all(dir);
    }

    engine::ManualClock& clock() { return dynamic_cast<engine::ManualClock&>(engine::Services::clock()); }

    /// The map, arrived at with level l of restaurant r to play next (on a profile already seeded by a
    /// first start, which would otherwise put the player back at the first level).
    void mapAt(int r, int l) {
        if (!engine::Prefs::HasKey("setInitialCoinsGems")) {
            world->loadScene("Map");
            frame();
        }
        engine::Prefs::SetInt("currentRestaurant", r);
        engine::Prefs::SetInt("currentRestaurantLevel", l);
        world->loadScene("Map");
        frame();
    }
    /// Levels 1..levels of restaurant r stored as won.
    static void won(int r, int levels) {
        for (int l = 1; l <= levels; ++l)
            engine::Prefs::SetIntArray("Restaurant" + std::to_string(r) + "_level_" + std::to_string(l),
                                       {1, 1, 1, 1, 1, 1, 1});
    }
    /// Moves the profile to a file (what was stored so far comes along).
    void useProfileFile() {
        std::filesystem::create_directories(dir);
        auto file = engine::ProfileStore::openFile((dir / "p.db").string(), nullptr);
        engine::ProfileStore& old = engine::Prefs::store();
        for (const std::string& k : old.keys()) {
            switch (*old.typeOf(k)) {
            case engine::PrefType::Int:
                file->setInt(k, old.getInt(k));
                break;
            case engine::PrefType::Float:
                file->setFloat(k, old.getFloat(k));
                break;
            case engine::PrefType::String:
                file->setString(k, old.getString(k));
                break;
            case engine::PrefType::IntArray:
                file->setIntArray(k, old.getIntArray(k));
                break;
            }
        }
        file->commit();
        engine::Prefs::setStore(std::move(file));
    }
    /// Drops the profile without a commit, as a kill would, and reads the file again.
    void killAndReopen() {
        engine::Prefs::setStore(nullptr);
        engine::Prefs::setStore(engine::ProfileStore::openFile((dir / "p.db").string(), nullptr));
    }

    bool tap(const std::string& path) { return tapShown(*world, path); }
    bool shown(const std::string& path) const { return isShown(*world, path); }
    std::string text(const std::string& path) const {
        engine::Node* n = world->find(path);
        auto* t = n ? n->getComponent<engine::Text>() : nullptr;
        return t ? t->text : "<no text at " + path + ">";
    }
    void frame() { world->step(1.f / 60.f); }
    void run(double seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5); ++i)
            frame();
    }
    static int coins() { return engine::Prefs::GetInt("GlobalCoins"); }
    static int gems() { return engine::Prefs::GetInt("GlobalGems"); }
};

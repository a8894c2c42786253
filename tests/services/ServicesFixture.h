#pragma once
// A fresh run on an in-memory profile with the persistent managers of the start scene, every advert
// source ready and the social SDK offline.
#include "data/Content.h"
#include "data/GameSetting.h"
#include "platform/Adverts.h"
#include "platform/Log.h"
#include "platform/ProfileStore.h"
#include "platform/Random.h"
#include "platform/Services.h"
#include "platform/World.h"
#include "profile/GlobalFunctions.h"
#include "scenes/Scenes.h"
#include "services/AdsManager.h"
#include "services/FireAnalyticsRestaurant.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

struct ServicesFixture : ::testing::Test {
    std::unique_ptr<engine::World> world;

    void SetUp() override {
        static const bool contentLoaded = [] {
            std::string error;
            bool ok = Content::load(std::string(SIZZLEMOOR_SOURCE_DIR) + "/content", error);
            if (!ok) ADD_FAILURE() << error;
            return ok;
        }();
        ASSERT_TRUE(contentLoaded);
        engine::Prefs::setStore(engine::ProfileStore::inMemory());
        engine::Services::reset(std::make_unique<engine::ManualClock>());
        GameSetting::resetForTests();
        GlobalFunctions::isLoadingScene = false;
        engine::Random::seed(1);
        engine::Adverts::setReady("all", true);
        AdsManager::clearShownAdverts();
        FireAnalyticsRestaurant::lastTutorialLogged = 0;
        world = std::make_unique<engine::World>();
        scenes::registerAll(*world);
        world->registerScene("Empty", [](engine::World&) {});
        engine::Log::clear();
    }
    void TearDown() override {
        world.reset();
        engine::Adverts::setReady("all", true);
        GameSetting::resetForTests();
        GlobalFunctions::isLoadingScene = false;
    }

    /// The managers of the start scene, past their first frame.
    AdsManager& ads() {
        scenes::ensurePersistentObjects(*world);
        frame();
        return *AdsManager::instance();
    }
    void frame() { world->step(1.f / 60.f); }
    void run(double seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5); ++i)
            frame();
    }
    bool shown(const std::string& path) const {
        engine::Node* n = world->find(path);
        return n && n->activeInHierarchy();
    }
    static int count(const std::string& line) {
        int n = 0;
        for (const std::string& l : engine::Log::all())
            if (l == line) ++n;
        return n;
    }
    static std::vector<std::string> eventNames() {
        std::vector<std::string> names;
        for (const engine::AppEvent& e : engine::Services::social().sentEvents())
            names.push_back(e.name);
        return names;
    }
};

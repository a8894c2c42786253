#pragma once
// A fresh run on an in-memory profile with the persistent managers of the start scene, every advert
// source ready and the social SDK offline.
#include "FreshRun.h"
#include "platform/Adverts.h"
#include "platform/Log.h"
#include "services/AdsManager.h"
#include "services/FireAnalyticsRestaurant.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

struct ServicesFixture : ::testing::Test {
    std::unique_ptr<engine::World> world;

    void SetUp() override {
        ASSERT_TRUE(shippedContentLoaded());
        freshRun(world, 1);
        engine::Adverts::setReady("all", true);
        AdsManager::clearShownAdverts();
        FireAnalyticsRestaurant::lastTutorialLogged = 0;
        world->registerScene("Empty", [](engine::World&) {});
        engine::Log::clear();
    }
    void TearDown() override {
        endRun(world);
        engine::Adverts::setReady("all", true);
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

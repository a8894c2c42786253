#pragma once
// The map on a profile file, as the game loads it, with taps and frames; reopen() (from the profile file
// fixture) drops the open store without committing, as a killed game would.
#include "profile/ProfileFixture.h"

#include "platform/Adverts.h"

struct MetaFixture : ProfileFileFixture {
    static constexpr float kFrame = 1.f / 60.f;

    void SetUp() override {
        ProfileFileFixture::SetUp();
        engine::Adverts::setReady("all", true);
    }
    void TearDown() override {
        engine::Adverts::setReady("all", true);
        ProfileFileFixture::TearDown();
    }

    void loadMap(engine::World& w) {
        loadContent();
        w.loadScene("Map");
        w.step(kFrame);
    }
    static void frames(engine::World& w, int n) {
        for (int i = 0; i < n; ++i)
            w.step(kFrame);
    }
    static bool shown(engine::World& w, const std::string& path) {
        engine::Node* n = w.find(path);
        return n && n->activeInHierarchy();
    }
    /// A player's tap on a shown object; false when it is not there to tap.
    static bool tap(engine::World& w, const std::string& path) {
        if (!shown(w, path)) return false;
        w.tapNode(w.find(path));
        w.step(kFrame);
        return true;
    }
    /// Runs frames until path is shown, at most seconds; answers whether it came.
    static bool until(engine::World& w, const std::string& path, float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
            if (shown(w, path)) return true;
            w.step(kFrame);
        }
        return shown(w, path);
    }
};

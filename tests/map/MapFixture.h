#pragma once
// The map scene as the game loads it, on an empty in-memory profile, with its top bar and canvas.
#include "profile/ProfileFixture.h"

#include "map/TopMenuMap.h"

struct MapFixture : ProfileFixture {
    static constexpr float kFrame = 1.f / 60.f;
    TopMenuMap* bar = nullptr;

    /// Loads the map and runs its first frame, in which the start-up object seeds a first profile.
    void loadMap() {
        loadContent();
        world.loadScene("Map");
        frames(1);
        canvas = world.findWithTag("Canvas");
        ASSERT_NE(canvas, nullptr);
        engine::Node* n = canvas->find("TopMenuMap");
        ASSERT_NE(n, nullptr);
        bar = n->getComponent<TopMenuMap>();
        ASSERT_NE(bar, nullptr);
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i)
            world.step(kFrame);
    }
    std::string barText(const std::string& path) const { return textAt(bar->node(), path); }
    /// Live copies of a popup or flight under the canvas.
    int shownCount(const std::string& name) const {
        int n = 0;
        for (const auto& c : canvas->children())
            n += c->alive() && c->name == name;
        return n;
    }
};

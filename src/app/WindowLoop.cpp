#include "app/WindowLoop.h"

#include "app/Bot.h"
#include "data/GameSetting.h"
#include "level/customers/RestaurantManager.h"
#include "platform/ProfileStore.h"
#include "scenes/Scenes.h"

#include "platform/Log.h"
#include "platform/sdl/SdlAudioOutput.h"
#include "platform/sdl/SdlClock.h"
#include "platform/sdl/SdlWindow.h"

#include <algorithm>
#include <cstdio>
#include <memory>

namespace {

/// The demo: the bot plays the levels of one restaurant in turn, each from its start.
struct Demo {
    Demo(engine::World& w, int r) : world(w), restaurant(r) {}
    engine::World& world;
    int restaurant;
    int level = 1;
    std::unique_ptr<Bot> bot;
    long long frame = 0;
    double decidedAt = -1;

    void startLevel() {
        engine::Prefs::SetInt("currentRestaurant", restaurant);
        engine::Prefs::SetInt("currentRestaurantLevel", level);
        scenes::ensurePersistentObjects(world);
        world.loadScene("Restaurant" + std::to_string(restaurant));
        bot = std::make_unique<Bot>(world);
        decidedAt = -1;
    }
    /// After each frame: the bot looks at the kitchen, and a decided level gives way to the next.
    void afterFrame() {
        if (!bot) return startLevel();
        if (++frame % 6 == 0) bot->think();
        RestaurantManager* m = RestaurantManager::instance.get();
        bool decided = !bot->failure().empty() || (m && m->endSequenceStarted());
        if (decided && decidedAt < 0) decidedAt = world.time().realTime;
        // The end banner and screen stay up a moment, as they would for a player.
        if (decidedAt >= 0 && world.time().realTime - decidedAt > 4) {
            if (!bot->failure().empty()) std::fprintf(stderr, "sizzlemoor: demo: %s\n", bot->failure().c_str());
            level = level % 25 + 1;
            startLevel();
        }
    }
};

} // namespace

bool windowPossible() {
    std::string reason;
    if (engine::displayAvailable(&reason)) return true;
    std::fprintf(stderr, "sizzlemoor: no display to open a window (%s); try 'sizzlemoor --headless' instead\n",
                 reason.c_str());
    return false;
}

int runWindow(GameApp& app, const CommandLine& cl) {
    if (!windowPossible()) return 1;
    engine::SdlWindow::Options options;
    options.width = cl.windowW;
    options.height = cl.windowH;
    options.fullscreen = cl.fullscreen;
    options.assetsDir = app.paths().assets;
    std::string error;
    auto window = engine::SdlWindow::open(options, &error);
    if (!window) {
        std::fprintf(stderr, "sizzlemoor: cannot open the window: %s\n", error.c_str());
        return 1;
    }
    engine::SdlAudioOutput audio(app.paths().assets);
    engine::World& world = app.world();
    world.setAudio(&audio);
    for (const std::string& n : app.notices()) std::fprintf(stderr, "sizzlemoor: %s\n", n.c_str());
    std::unique_ptr<Demo> demo;
    if (cl.demo) demo = std::make_unique<Demo>(world, cl.restaurant ? cl.restaurant : 1);
    else world.loadScene("Start");
    // The start card's pictures are rasterised while its first update runs (the profile's first saves).
    world.prepare(window->renderer());
    long long frames = 0;

    std::vector<engine::InputEvent> events;
    double last = engine::sdlSeconds();
    bool running = true;
    while (running) {
        events.clear();
        running = window->pollEvents(events);
        for (const engine::InputEvent& e : events) {
            if (e.kind == engine::InputEvent::Kind::PointerDown) world.queueTap({e.x, e.y});
            else if (e.kind == engine::InputEvent::Kind::Key && e.key == engine::Key::F11) window->toggleFullscreen();
        }
        double now = engine::sdlSeconds();
        // A long stall (window dragged, machine asleep) must not fast-forward the kitchen.
        float dt = std::min(0.1f, static_cast<float>(now - last));
        last = now;
        world.step(dt);
        world.render(window->renderer());
        if (demo) demo->afterFrame();
        if (cl.frames && ++frames >= cl.frames) running = false;
        double frameTarget = 1.0 / std::max(1, world.targetFrameRate);
        double spent = engine::sdlSeconds() - now;
        if (spent < frameTarget) engine::sdlSleep(frameTarget - spent);
    }
    world.quit();
    world.setAudio(nullptr);
    return 0;
}

#include "app/WindowLoop.h"

#include "platform/Log.h"
#include "platform/sdl/SdlAudioOutput.h"
#include "platform/sdl/SdlWindow.h"

#include <SDL.h>
#include <algorithm>
#include <cstdio>

int runWindow(GameApp& app, const CommandLine& cl) {
    std::string reason;
    if (!engine::displayAvailable(&reason)) {
        std::fprintf(stderr, "sizzlemoor: no display to open a window (%s); try 'sizzlemoor --headless' instead\n",
                     reason.c_str());
        return 1;
    }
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
    world.loadScene("Start");

    std::vector<engine::InputEvent> events;
    Uint64 last = SDL_GetPerformanceCounter();
    const double freq = static_cast<double>(SDL_GetPerformanceFrequency());
    bool running = true;
    while (running) {
        events.clear();
        running = window->pollEvents(events);
        for (const engine::InputEvent& e : events) {
            if (e.kind == engine::InputEvent::Kind::PointerDown) world.queueTap({e.x, e.y});
            else if (e.kind == engine::InputEvent::Kind::Key && e.key == engine::Key::F11) window->toggleFullscreen();
        }
        Uint64 now = SDL_GetPerformanceCounter();
        // A long stall (window dragged, machine asleep) must not fast-forward the kitchen.
        float dt = std::min(0.1f, static_cast<float>((now - last) / freq));
        last = now;
        world.step(dt);
        world.render(window->renderer());
        double frameTarget = 1.0 / std::max(1, world.targetFrameRate);
        double spent = (SDL_GetPerformanceCounter() - now) / freq;
        if (spent < frameTarget) SDL_Delay(static_cast<Uint32>((frameTarget - spent) * 1000));
    }
    world.quit();
    world.setAudio(nullptr);
    return 0;
}

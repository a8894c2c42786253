// The window on SDL: its events, counter and renderer as the frame loop's host, and the sound.
#include "app/WindowLoop.h"

#include "app/Recording.h"
#include "platform/Clock.h"

#include "platform/sdl/SdlAudioOutput.h"
#include "platform/sdl/SdlClock.h"
#include "platform/sdl/SdlRenderer.h"
#include "platform/sdl/SdlWindow.h"

#include <cstdio>

namespace {

class SdlHost final : public FrameHost {
public:
    explicit SdlHost(engine::SdlWindow& w) : window_(w) {}
    bool pollEvents(std::vector<engine::InputEvent>& events) override { return window_.pollEvents(events); }
    double seconds() override { return engine::sdlSeconds(); }
    double wallClock() override { return engine::SystemClock().now(); }
    void sleep(double s) override { engine::sdlSleep(s); }
    void present(engine::World& w) override { w.render(window_.renderer()); }
    void prepare(engine::World& w) override { w.prepare(window_.renderer()); }
    void toggleFullscreen() override { window_.toggleFullscreen(); }

private:
    engine::SdlWindow& window_;
};

} // namespace

bool windowPossible() {
    std::string reason;
    if (engine::displayAvailable(&reason)) return true;
    std::fprintf(stderr, "sizzlemoor: no display to open a window (%s); try 'sizzlemoor --headless' instead\n",
                 reason.c_str());
    return false;
}

int runWindow(GameApp& app, const CommandLine& cl, RecordingWriter* record) {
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
    for (const std::string& n : app.notices())
        std::fprintf(stderr, "sizzlemoor: %s\n", n.c_str());
    SdlHost host(*window);
    int status = runFrames(app, host, cl, record);
    if (record && !record->good())
        std::fprintf(stderr, "sizzlemoor: the recording '%s' could not be written whole\n",
                     record->path().c_str());
    world.setAudio(nullptr);
    return status;
}

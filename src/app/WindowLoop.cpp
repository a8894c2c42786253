#include "app/WindowLoop.h"

#include "app/Bot.h"
#include "app/HeadlessDriver.h"
#include "app/Recording.h"
#include "data/GameSetting.h"
#include "level/customers/RestaurantManager.h"
#include "platform/Clock.h"
#include "platform/ProfileStore.h"
#include "platform/Services.h"
#include "scenes/Scenes.h"

#include "platform/Log.h"
#include "platform/sdl/SdlAudioOutput.h"
#include "platform/sdl/SdlClock.h"
#include "platform/sdl/SdlWindow.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <sstream>
#include <unistd.h>

namespace {

constexpr int kPointsW = 1280, kPointsH = 720;
constexpr float kFrame = 1.f / 60.f;
constexpr double kFrameSeconds = 1.0 / 60;
/// Real time a recorded play catches up at most at once: a stall (window dragged, machine asleep) must
/// not fast-forward the kitchen.
constexpr double kMostCatchUp = 0.1;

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
            if (!bot->failure().empty())
                std::fprintf(stderr, "sizzlemoor: demo: %s\n", bot->failure().c_str());
            level = level % 25 + 1;
            startLevel();
        }
    }
};

std::string pointerCommand(const char* verb, engine::Vec2 p) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%s %.2f %.2f", verb, static_cast<double>(p.x), static_cast<double>(p.y));
    return buf;
}

/// The driver lines of the window's events: a press, and moves and the release while pressed (a move
/// of a mouse nobody presses reaches nothing and would swell a recording).
struct PointerLines {
    bool pressed = false;
    void add(const engine::World& w, const engine::InputEvent& e, std::vector<std::string>& out) {
        using Kind = engine::InputEvent::Kind;
        const engine::Vec2 at = windowPointOf(w, {e.x, e.y});
        if (e.kind == Kind::PointerDown) {
            pressed = true;
            out.push_back(pointerCommand("press", at));
        } else if (e.kind == Kind::PointerMove && pressed) {
            out.push_back(pointerCommand("move", at));
        } else if (e.kind == Kind::PointerUp && pressed) {
            pressed = false;
            out.push_back(pointerCommand("release", at));
        }
    }
};

/// The player's cache folder for pictures (under $XDG_CACHE_HOME), made if need be; empty if it cannot be.
std::string rasterCacheDir() {
    namespace fs = std::filesystem;
    const char* xdg = std::getenv("XDG_CACHE_HOME");
    const char* home = std::getenv("HOME");
    if (!(xdg && *xdg) && !(home && *home)) return {};
    const fs::path dir =
        (xdg && *xdg ? fs::path(xdg) : fs::path(home) / ".cache") / "Sizzlemoor" / "pictures";
    std::error_code ec;
    fs::create_directories(dir, ec);
    return ec ? std::string() : dir.string();
}

/// The benchmark times the start to the first frame by a byte on the pipe it names.
void tellFirstFrame() {
    const char* fd = std::getenv("SIZZLEMOOR_FIRST_FRAME_FD");
    if (!fd || !*fd) return;
    const int n = std::atoi(fd);
    const char shown = 1;
    if (write(n, &shown, 1) != 1)
        std::fprintf(stderr, "sizzlemoor: cannot tell the first frame to fd %d\n", n);
    close(n);
}

/// Moves the recorded play's wall clock to the computer's, in whole seconds, by a driver line.
void followWallClock(HeadlessDriver& driver, double wall) {
    double behind = wall - engine::Services::clock().now();
    if (std::abs(behind) < 1) return;
    driver.execute("clock " + std::to_string(static_cast<long long>(std::trunc(behind))));
}

class SdlHost final : public FrameHost {
public:
    SdlHost(engine::SdlWindow& w, std::function<bool()> afterFirst)
        : window_(w), afterFirst_(std::move(afterFirst)) {}
    bool pollEvents(std::vector<engine::InputEvent>& events) override { return window_.pollEvents(events); }
    double seconds() override { return engine::sdlSeconds(); }
    double wallClock() override { return engine::SystemClock().now(); }
    void sleep(double s) override { engine::sdlSleep(s); }
    void present(engine::World& w) override { w.render(window_.renderer()); }
    void prepare(engine::World& w) override { w.prepare(window_.renderer()); }
    bool afterFirstPresent() override {
        tellFirstFrame();
        return !afterFirst_ || afterFirst_();
    }
    void toggleFullscreen() override { window_.toggleFullscreen(); }

private:
    engine::SdlWindow& window_;
    std::function<bool()> afterFirst_;
};

} // namespace

engine::Vec2 windowPointOf(const engine::World& w, engine::Vec2 pixel) {
    if (w.outputWidth() == kPointsW && w.outputHeight() == kPointsH) return pixel;
    const engine::RectF from = w.viewport(w.outputWidth(), w.outputHeight()),
                        to = w.viewport(kPointsW, kPointsH);
    return {to.x + (pixel.x - from.x) * to.w / from.w, to.y + (pixel.y - from.y) * to.h / from.h};
}

engine::Vec2 outputPixelOf(const engine::World& w, engine::Vec2 point) {
    if (w.outputWidth() == kPointsW && w.outputHeight() == kPointsH) return point;
    const engine::RectF from = w.viewport(kPointsW, kPointsH),
                        to = w.viewport(w.outputWidth(), w.outputHeight());
    return {to.x + (point.x - from.x) * to.w / from.w, to.y + (point.y - from.y) * to.h / from.h};
}

void pointerInput(engine::World& w, engine::InputEvent::Kind kind, engine::Vec2 point) {
    if (kind == engine::InputEvent::Kind::PointerDown) w.queueTap(outputPixelOf(w, point));
}

int runFrames(GameApp& app, FrameHost& host, const CommandLine& cl, RecordingWriter* record) {
    engine::World& world = app.world();
    std::ostringstream unused;
    HeadlessDriver driver(app, unused);
    std::unique_ptr<Demo> demo;
    if (record) {
        // The play's wall clock moves only by recorded lines, so that the replay reads the same times.
        engine::Services::reset(std::make_unique<engine::ManualClock>());
        recordCommands(driver, *record);
        // Frames run at the driver's output size: taps land and layouts fit exactly as in the replay.
        world.setOutputSize(kPointsW, kPointsH);
        world.loadScene(kStartScene);
        followWallClock(driver, host.wallClock());
    } else if (cl.demo) {
        demo = std::make_unique<Demo>(world, cl.restaurant ? cl.restaurant : 1);
    } else {
        world.loadScene(kStartScene);
    }
    // The start card's pictures are rasterised while its first update runs (the profile's first saves).
    host.prepare(world);

    std::vector<engine::InputEvent> events;
    std::vector<std::string> inputs;
    PointerLines pointer;
    long long frames = 0;
    double last = host.seconds(), owed = 0;
    bool running = true, shown = false, failed = false;
    while (running) {
        events.clear();
        inputs.clear();
        running = host.pollEvents(events);
        for (const engine::InputEvent& e : events) {
            if (e.kind == engine::InputEvent::Kind::Key && e.key == engine::Key::F11)
                host.toggleFullscreen();
            else if (e.kind == engine::InputEvent::Kind::Key && e.key == engine::Key::Escape)
                inputs.push_back("back"); // a driver command, so that a recording replays it
            else
                pointer.add(world, e, inputs);
        }
        double now = host.seconds();
        double real = now - last;
        last = now;
        if (record) {
            world.setOutputSize(kPointsW, kPointsH);
            for (const std::string& line : inputs)
                driver.execute(line);
            owed = std::min(owed + real, kMostCatchUp);
            while (owed >= kFrameSeconds && running) {
                followWallClock(driver, host.wallClock());
                world.step(kFrame);
                owed -= kFrameSeconds;
                if (cl.frames && world.frameCount() >= cl.frames) running = false;
            }
        } else {
            for (const std::string& line : inputs)
                driver.execute(line);
            // A long stall (window dragged, machine asleep) must not fast-forward the kitchen.
            world.step(std::min(0.1f, static_cast<float>(real)));
            if (demo) demo->afterFrame();
            if (cl.frames && ++frames >= cl.frames) running = false;
        }
        if (world.quitRequested()) running = false;
        host.present(world);
        if (!shown) {
            shown = true;
            if (!host.afterFirstPresent()) running = false, failed = true;
        }
        double frameTarget = 1.0 / std::max(1, world.targetFrameRate);
        double spent = host.seconds() - now;
        if (spent < frameTarget) host.sleep(frameTarget - spent);
    }
    if (record) {
        record->end(world.frameCount(), driverDigest(driver));
    }
    world.quit();
    return failed || (record && !record->good()) ? 1 : 0;
}

bool windowPossible() {
    std::string reason;
    if (engine::displayAvailable(&reason)) return true;
    std::fprintf(stderr, "sizzlemoor: no display to open a window (%s); try 'sizzlemoor --headless' instead\n",
                 reason.c_str());
    return false;
}

std::unique_ptr<engine::SdlWindow> openWindow(const CommandLine& cl, const std::string& assetsDir,
                                              std::string& error) {
    engine::SdlWindow::Options options;
    options.width = cl.windowW;
    options.height = cl.windowH;
    options.fullscreen = cl.fullscreen;
    options.assetsDir = assetsDir;
    options.rasterCacheDir = rasterCacheDir();
    return engine::SdlWindow::open(options, &error);
}

int runWindow(GameApp& app, const CommandLine& cl, RecordingWriter* record,
              std::function<bool()> afterFirstFrame, std::unique_ptr<engine::SdlWindow> window) {
    if (!window) {
        if (!windowPossible()) return 1;
        std::string error;
        window = openWindow(cl, app.paths().assets, error);
        if (!window) {
            std::fprintf(stderr, "sizzlemoor: cannot open the window: %s\n", error.c_str());
            return 1;
        }
    }
    engine::SdlAudioOutput audio(app.paths().assets);
    engine::World& world = app.world();
    world.setAudio(&audio);
    for (const std::string& n : app.notices())
        std::fprintf(stderr, "sizzlemoor: %s\n", n.c_str());
    SdlHost host(*window, std::move(afterFirstFrame));
    int status = runFrames(app, host, cl, record);
    if (record && !record->good())
        std::fprintf(stderr, "sizzlemoor: the recording '%s' could not be written whole\n",
                     record->path().c_str());
    world.setAudio(nullptr);
    return status;
}

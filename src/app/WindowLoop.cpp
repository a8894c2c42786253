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

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <sstream>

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

/// Moves the recorded play's wall clock to the computer's, in whole seconds, by a driver line.
void followWallClock(HeadlessDriver& driver, double wall) {
    double behind = wall - engine::Services::clock().now();
    if (std::abs(behind) < 1) return;
    driver.execute("clock " + std::to_string(static_cast<long long>(std::trunc(behind))));
}

} // namespace

const engine::RectF kWindowPoints{0, 0, kPointsW, kPointsH};

engine::Vec2 windowPointOf(const engine::World& w, engine::Vec2 pixel) {
    if (w.outputWidth() == kPointsW && w.outputHeight() == kPointsH) return pixel;
    // A 1280x720 window is 16:9, so the camera fills it whole, whatever it fits on this output.
    const engine::RectF from = w.viewport(w.outputWidth(), w.outputHeight()), to = kWindowPoints;
    return {to.x + (pixel.x - from.x) * to.w / from.w, to.y + (pixel.y - from.y) * to.h / from.h};
}

engine::Vec2 outputPixelOf(const engine::World& w, engine::Vec2 point) {
    if (w.outputWidth() == kPointsW && w.outputHeight() == kPointsH) return point;
    const engine::RectF from = kWindowPoints, to = w.viewport(w.outputWidth(), w.outputHeight());
    return {to.x + (point.x - from.x) * to.w / from.w, to.y + (point.y - from.y) * to.h / from.h};
}

void pointerInput(engine::World& w, engine::InputEvent::Kind kind, engine::Vec2 point) {
    if (kind == engine::InputEvent::Kind::PointerDown) w.queueTap(outputPixelOf(w, point));
}

struct FrameLoop::State {
    std::ostringstream unused;
    std::unique_ptr<Demo> demo;
    std::vector<engine::InputEvent> events;
    std::vector<std::string> inputs;
    PointerLines pointer;
    long long frames = 0;
    double last = 0, owed = 0, frameStart = 0;
    bool running = true;
};

FrameLoop::FrameLoop(GameApp& app, FrameHost& host, const CommandLine& cl, RecordingWriter* record)
    : app_(app), host_(host), cl_(cl), record_(record), state_(std::make_unique<State>()),
      driver_(std::make_unique<HeadlessDriver>(app, state_->unused)) {
    engine::World& world = app.world();
    HeadlessDriver& driver = *driver_;
    if (record) {
        // The play's wall clock moves only by recorded lines, so that the replay reads the same times.
        engine::Services::reset(std::make_unique<engine::ManualClock>());
        recordCommands(driver, *record);
        // Frames run at the driver's output size: taps land and layouts fit exactly as in the replay.
        world.setOutputSize(kPointsW, kPointsH);
        world.loadScene(kStartScene);
        followWallClock(driver, host.wallClock());
    } else if (cl.demo) {
        state_->demo = std::make_unique<Demo>(world, cl.restaurant ? cl.restaurant : 1);
    } else {
        world.loadScene(kStartScene);
    }
    // The start card's pictures are rasterised while its first update runs (the profile's first saves).
    host.prepare(world);
    state_->last = host.seconds();
}

FrameLoop::~FrameLoop() = default;

bool FrameLoop::step() {
    State& st = *state_;
    if (!st.running) return false;
    engine::World& world = app_.world();
    HeadlessDriver& driver = *driver_;
    FrameHost& host = host_;
    RecordingWriter* record = record_;
    const CommandLine& cl = cl_;
    st.events.clear();
    st.inputs.clear();
    bool running = host.pollEvents(st.events);
    for (const engine::InputEvent& e : st.events) {
        if (e.kind == engine::InputEvent::Kind::Key && e.key == engine::Key::F11)
            host.toggleFullscreen();
        else if (e.kind == engine::InputEvent::Kind::Key && e.key == engine::Key::Escape)
            st.inputs.push_back("back"); // a driver command, so that a recording replays it
        else
            st.pointer.add(world, e, st.inputs);
    }
    double now = host.seconds();
    double real = now - st.last;
    st.last = now;
    st.frameStart = now;
    if (record) {
        world.setOutputSize(kPointsW, kPointsH);
        for (const std::string& line : st.inputs)
            driver.execute(line);
        st.owed = std::min(st.owed + real, kMostCatchUp);
        while (st.owed >= kFrameSeconds && running) {
            followWallClock(driver, host.wallClock());
            world.step(kFrame);
            st.owed -= kFrameSeconds;
            if (cl.frames && world.frameCount() >= cl.frames) running = false;
        }
    } else {
        for (const std::string& line : st.inputs)
            driver.execute(line);
        // A long stall (window dragged, machine asleep) must not fast-forward the kitchen.
        world.step(std::min(0.1f, static_cast<float>(real)));
        if (st.demo) st.demo->afterFrame();
        if (cl.frames && ++st.frames >= cl.frames) running = false;
    }
    if (world.quitRequested()) running = false;
    host.present(world);
    st.running = running;
    return running;
}

void FrameLoop::pace() {
    double frameTarget = 1.0 / std::max(1, app_.world().targetFrameRate);
    double spent = host_.seconds() - state_->frameStart;
    if (spent < frameTarget) host_.sleep(frameTarget - spent);
}

int FrameLoop::finish() {
    engine::World& world = app_.world();
    if (record_) {
        record_->end(world.frameCount(), driverDigest(*driver_));
    }
    world.quit();
    return record_ && !record_->good() ? 1 : 0;
}

int runFrames(GameApp& app, FrameHost& host, const CommandLine& cl, RecordingWriter* record) {
    FrameLoop loop(app, host, cl, record);
    while (loop.step())
        loop.pace();
    return loop.finish();
}

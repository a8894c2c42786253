// The window on SDL: its events, counter and renderer as the frame loop's host, and the sound.
#include "app/WindowLoop.h"

#include "app/Recording.h"
#include "platform/Clock.h"
#include "platform/ProfileStore.h"
#include "platform/sdl/SdlAudioOutput.h"
#include "platform/sdl/SdlClock.h"
#include "platform/sdl/SdlRenderer.h"
#include "platform/sdl/SdlWindow.h"
#include "platform/sdl/SvgRaster.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <unistd.h>

namespace {

/// Room for what a window draws in many plays (one demo level at 1280x720 kept 27 MB); beyond it the
/// least recently used rasters go.
constexpr std::uintmax_t kRasterCacheBytes = 128u << 20;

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

class SdlHost final : public FrameHost {
public:
    SdlHost(engine::SdlWindow& w, engine::SdlAudioOutput& audio, std::function<bool()> afterFirst)
        : window_(w), audio_(audio), afterFirst_(std::move(afterFirst)) {}
    bool pollEvents(std::vector<engine::InputEvent>& events) override { return window_.pollEvents(events); }
    double seconds() override { return engine::sdlSeconds(); }
    double wallClock() override { return engine::SystemClock().now(); }
    void sleep(double s) override { engine::sdlSleep(s); }
    void present(engine::World& w) override { w.render(window_.renderer()); }
    void prepare(engine::World& w) override { w.prepare(window_.renderer()); }
    bool afterFirstPresent() override {
        tellFirstFrame();
        // What the first frame asked of the disk and of the sound card waited for it to be shown:
        // committing the profile waits for the disk, and the sound's libraries and device take as long
        // as the rest of the start. The sounds asked for so far start now.
        engine::Prefs::releaseSaves();
        audio_.openDevice();
        // Once the player sees the game: reading the cache folder need not delay the first frame.
        if (const std::string cache = rasterCacheDir(); !cache.empty())
            engine::pruneRasterCache(cache, kRasterCacheBytes);
        return !afterFirst_ || afterFirst_();
    }
    void toggleFullscreen() override { window_.toggleFullscreen(); }

private:
    engine::SdlWindow& window_;
    engine::SdlAudioOutput& audio_;
    std::function<bool()> afterFirst_;
};

} // namespace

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

int runWindow(GameApp& app, const CommandLine& cl, RecordingWriter* record, std::function<bool()> afterFirstFrame,
              std::unique_ptr<engine::SdlWindow> window) {
    if (!window) {
        if (!windowPossible()) return 1;
        std::string error;
        window = openWindow(cl, app.paths().assets, error);
        if (!window) {
            std::fprintf(stderr, "sizzlemoor: cannot open the window: %s\n", error.c_str());
            return 1;
        }
    }
    engine::SdlAudioOutput audio(app.paths().assets, engine::SdlAudioOutput::Opening::Later);
    engine::World& world = app.world();
    world.setAudio(&audio);
    for (const std::string& n : app.notices())
        std::fprintf(stderr, "sizzlemoor: %s\n", n.c_str());
    SdlHost host(*window, audio, std::move(afterFirstFrame));
    engine::Prefs::holdSaves();
    int status = runFrames(app, host, cl, record);
    engine::Prefs::releaseSaves();
    if (record && !record->good())
        std::fprintf(stderr, "sizzlemoor: the recording '%s' could not be written whole\n",
                     record->path().c_str());
    world.setAudio(nullptr);
    return status;
}

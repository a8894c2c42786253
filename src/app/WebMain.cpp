// The game in a browser page: the same boot and frame loop as the window, over the page's canvas,
// audio and events, one loop step per animation frame. The page's script drives it through the
// headless driver's commands (window.sizzlemoor.command).
#include "app/GameApp.h"
#include "app/HeadlessDriver.h"
#include "app/WindowLoop.h"
#include "platform/Clock.h"
#include "platform/ProfileStore.h"
#include "platform/UrlOpener.h"
#include "platform/web/WebAudioOutput.h"
#include "platform/web/WebPage.h"
#include "platform/web/WebProfileStorage.h"
#include "platform/web/WebRenderer.h"
#include "profile/PlayerNotices.h"

#include <cstdio>
#include <filesystem>
#include <memory>

namespace {

// Where the build's preloaded file system puts the content; the pictures and sounds stay files of
// the page, which the browser fetches itself (the module keeps only their list).
constexpr const char* kContentDir = "/game/content";
constexpr const char* kAssetsDir = "/game/assets";
// The profile's folder; whatever keeps it across visits is mounted there before the game starts.
constexpr const char* kProfilePath = "/profile/profile.sqlite";
/// The first frame waits this long at most for the start card's pictures, so that it shows whole.
constexpr double kFirstFrameWait = 3;
constexpr int kPreloadPerFrame = 4;

class PageHost final : public FrameHost {
public:
    explicit PageHost(engine::WebRenderer& r) : renderer_(r) {}
    bool pollEvents(std::vector<engine::InputEvent>& events) override {
        renderer_.followPage();
        engine::InputEvent e;
        while (engine::nextPageEvent(e))
            events.push_back(e);
        return true;
    }
    double seconds() override { return engine::pageSeconds(); }
    double wallClock() override { return engine::SystemClock().now(); }
    void sleep(double) override {} // the browser paces the animation frames
    void present(engine::World& w) override { w.render(renderer_); }
    void prepare(engine::World& w) override { w.prepare(renderer_); }
    void toggleFullscreen() override { engine::togglePageFullscreen(); }

private:
    engine::WebRenderer& renderer_;
};

/// Everything the frames use: it outlives main, whose stack the page's loop unwinds.
struct PageGame {
    CommandLine cl;
    GameApp app;
    std::unique_ptr<engine::WebRenderer> renderer;
    std::unique_ptr<engine::WebAudioOutput> audio;
    std::unique_ptr<PageHost> host;
    std::unique_ptr<FrameLoop> loop;
    bool shown = false;
    bool preloading = true;
    double startedAt = 0;

    void frame() {
        // The map shows them, as it shows the profile store's own.
        for (const std::string& problem : web::takeProfileStorageProblems()) PlayerNotices::add(problem);
        if (!shown && engine::WebRenderer::picturesLoading() > 0 &&
            engine::pageSeconds() - startedAt < kFirstFrameWait)
            return;
        const bool running = loop->step();
        if (!shown) {
            shown = true;
            engine::firstPageFrameDrawn();
        } else if (preloading) {
            // After the first frame, a few files a frame: the other screens' pictures, then the sounds.
            preloading = renderer->preloadMore(kPreloadPerFrame) || audio->preloadMore(kPreloadPerFrame);
        }
        if (!running) {
            engine::stopPageFrames();
            loop->finish();
            engine::Prefs::store().commit();
            engine::closePage();
        }
    }
};

} // namespace

// The page hands its address's query over as options ("?demo&restaurant=2" is --demo --restaurant 2).
int main(int argc, char** argv) {
    auto* game = new PageGame; // never freed: the page's frames use it until the tab closes
    std::string error;
    if (!parseCommandLine(argc, argv, game->cl, error)) {
        std::fprintf(stderr, "sizzlemoor: %s\n", error.c_str());
        return 2;
    }
    std::error_code ec;
    std::filesystem::create_directories(kAssetsDir, ec);
    game->cl.contentDir = kContentDir;
    // The bot's demo plays on a profile of its own, in memory, as in the window.
    if (!game->cl.demo) {
        game->cl.profilePath = kProfilePath;
        web::keepProfileInBrowser();
    }
    if (!game->app.boot(game->cl, false, error)) {
        std::fprintf(stderr, "sizzlemoor: %s\n", error.c_str());
        return 1;
    }
    // Links (the support mail, the privacy policy) open in the browser rather than a desktop program.
    engine::UrlOpener::setLauncher(engine::openPageAddress);
    for (const std::string& n : game->app.notices())
        std::fprintf(stderr, "sizzlemoor: %s\n", n.c_str());
    game->renderer = std::make_unique<engine::WebRenderer>(game->app.paths().assets);
    game->audio = std::make_unique<engine::WebAudioOutput>(game->app.paths().assets);
    game->app.world().setAudio(game->audio.get());
    game->host = std::make_unique<PageHost>(*game->renderer);
    game->startedAt = engine::pageSeconds();
    game->loop = std::make_unique<FrameLoop>(game->app, *game->host, game->cl, nullptr);
    engine::setPageCommandHandler([game](const std::string& line) { return game->loop->driver().execute(line); });
    engine::runPageFrames([game] { game->frame(); });
    return 0;
}

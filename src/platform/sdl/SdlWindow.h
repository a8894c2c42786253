#pragma once
// The game window: owns its renderer and turns SDL events into InputEvents in output pixels.
#include "platform/InputEvent.h"
#include "platform/sdl/SdlRenderer.h"

#include <memory>
#include <string>
#include <vector>

struct SDL_Window;

namespace engine {

/// True when SDL's video subsystem can start (a display is there); else false with a one-line reason. The
/// subsystem stays started for the window opened next.
bool displayAvailable(std::string* reason);

class SdlWindow {
public:
    struct Options {
        int width = 1280, height = 720; ///< window size in screen points
        bool fullscreen = false;        ///< fullscreen on the desktop's resolution
        std::string assetsDir = "assets";
        std::string fontsDir; ///< searched before the system DejaVu folder
        std::string rasterCacheDir; ///< where SVG rasters are kept between starts; empty: nowhere
    };

    /// Opens the window "Sizzlemoor"; null with a one-line reason when it cannot.
    static std::unique_ptr<SdlWindow> open(const Options& options, std::string* error);
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    SdlRenderer& renderer() { return *renderer_; }
    /// Appends the pending events; false once the player asked to quit (a Quit event is appended too).
    bool pollEvents(std::vector<InputEvent>& events);
    void toggleFullscreen();
    bool isFullscreen() const;
    int width() const; ///< output pixels (more than the window size on high-DPI screens)
    int height() const;

private:
    SdlWindow(SDL_Window* window, std::unique_ptr<SdlRenderer> renderer);
    /// Output pixels per window point.
    void pixelScale(float& sx, float& sy) const;

    SDL_Window* window_;
    std::unique_ptr<SdlRenderer> renderer_;
};

} // namespace engine

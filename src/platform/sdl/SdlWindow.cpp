/*
 * Opens an SDL window with its renderer and drains SDL's event queue into InputEvents measured in
 * output pixels. displayAvailable may start the video subsystem early and leave that start in
 * videoHeld; open then takes it over instead of starting video again, and the window's destructor
 * gives it back. pollEvents brings mouse positions, which SDL reports in window points, and finger
 * positions, which are fractions, to the same pixel units, using the renderer's output size.
 */
#include "platform/sdl/SdlWindow.h"

#include <SDL.h>

namespace engine {
namespace {

Key keyOf(SDL_Keycode k) {
    switch (k) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK: // a phone's back key does what Esc does
        return Key::Escape;
    case SDLK_F11:
        return Key::F11;
    case SDLK_SPACE:
        return Key::Space;
    default:
        return Key::Other;
    }
}

InputEvent pointer(InputEvent::Kind kind, float x, float y) {
    InputEvent e;
    e.kind = kind;
    e.x = x;
    e.y = y;
    return e;
}

// The video subsystem that displayAvailable started, handed to the next window: starting it a second time
// costs X11 tens of milliseconds more than the first.
bool videoHeld = false;

} // namespace

// Leaves exactly one start of the video subsystem held on success, however often it is called; on
// failure none is held.
bool displayAvailable(std::string* reason) {
    if (videoHeld) return true;
#if defined(__linux__) && !defined(__EMSCRIPTEN__)
    // No X11 or Wayland display named and no driver asked for: say so before SDL probes (and prints).
    if (!SDL_getenv("DISPLAY") && !SDL_getenv("WAYLAND_DISPLAY") && !SDL_getenv("SDL_VIDEODRIVER")) {
        if (reason) *reason = "neither DISPLAY nor WAYLAND_DISPLAY is set";
        return false;
    }
#endif
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        if (reason) *reason = std::string("no display: ") + SDL_GetError();
        return false;
    }
    // Without a display SDL may fall back to a driver that draws nowhere: the game would run unseen. Such
    // a driver counts only when it was asked for by name (SDL_VIDEODRIVER).
    const char* driver = SDL_GetCurrentVideoDriver();
    // The driver name can be null, which std::string must not be built from.
    const std::string name = driver ? driver : "";
    if ((name == "offscreen" || name == "dummy" || name == "evdev") && !SDL_getenv("SDL_VIDEODRIVER")) {
        // Gives back the start made just above, so videoHeld stays false and a later open begins
        // afresh.
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        if (reason) *reason = "only SDL's " + name + " video driver started, which draws nowhere";
        return false;
    }
    videoHeld = true;
    return true;
}

std::unique_ptr<SdlWindow> SdlWindow::open(const Options& options, std::string* error) {
    // The held start now belongs to this window. Clearing the flag makes a second window take its
    // own, so each SDL_QuitSubSystem matches one start.
    if (videoHeld) {
        videoHeld = false;
    } else if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        if (error) *error = std::string("no display: ") + SDL_GetError();
        return nullptr;
    }
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    SDL_Window* window = SDL_CreateWindow("Sizzlemoor", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          options.width, options.height, flags);
    if (!window) {
        if (error) *error = std::string("cannot open the window: ") + SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    auto renderer =
        createWindowRenderer(window, options.assetsDir, error, options.fontsDir, options.rasterCacheDir);
    // createWindowRenderer has already put its reason in error, so only the window and the video
    // start are undone, in reverse order.
    if (!renderer) {
        SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    // The constructor is private, so std::make_unique could not call it.
    return std::unique_ptr<SdlWindow>(new SdlWindow(window, std::move(renderer)));
}

SdlWindow::SdlWindow(SDL_Window* window, std::unique_ptr<SdlRenderer> renderer)
    : window_(window), renderer_(std::move(renderer)) {}

SdlWindow::~SdlWindow() {
    // Members are destroyed only after this body, so without the reset the renderer would outlive
    // the window it draws into.
    renderer_.reset();
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

int SdlWindow::width() const {
    return renderer_->width();
}
int SdlWindow::height() const {
    return renderer_->height();
}

void SdlWindow::pixelScale(float& sx, float& sy) const {
    int ww = 0, wh = 0;
    SDL_GetWindowSize(window_, &ww, &wh);
    // With 2560 output pixels across a 1280-point window sx is 2, and a click at 100 lands on
    // pixel 200. A window size of 0 gives 1 instead of a division by zero.
    sx = ww > 0 ? float(width()) / ww : 1;
    sy = wh > 0 ? float(height()) / wh : 1;
}

bool SdlWindow::pollEvents(std::vector<InputEvent>& events) {
    bool open = true;
    float sx = 1, sy = 1;
    pixelScale(sx, sy);
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
        case SDL_QUIT:
            // The loop goes on after a quit, so events queued behind it are still appended.
            events.push_back(InputEvent{});
            open = false;
            break;
        // A touch also arrives as a synthetic mouse event; only the finger event counts.
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
                events.push_back(pointer(e.type == SDL_MOUSEBUTTONDOWN ? InputEvent::Kind::PointerDown
                                                                       : InputEvent::Kind::PointerUp,
                                         e.button.x * sx, e.button.y * sy));
            break;
        case SDL_MOUSEMOTION:
            if (e.motion.which != SDL_TOUCH_MOUSEID)
                events.push_back(pointer(InputEvent::Kind::PointerMove, e.motion.x * sx, e.motion.y * sy));
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERUP:
        case SDL_FINGERMOTION: {
            // A finger at 0.5 on a 2560-pixel output gives x 1280; multiplying by sx as well would
            // scale it twice.
            const InputEvent::Kind kind = e.type == SDL_FINGERDOWN ? InputEvent::Kind::PointerDown
                                          : e.type == SDL_FINGERUP ? InputEvent::Kind::PointerUp
                                                                   : InputEvent::Kind::PointerMove;
            // Finger positions are fractions of the window.
            events.push_back(pointer(kind, e.tfinger.x * width(), e.tfinger.y * height()));
            break;
        }
        case SDL_WINDOWEVENT:
            // SDL sends this event for size changes made by the program as well as by the user,
            // unlike SDL_WINDOWEVENT_RESIZED.
            if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                InputEvent r;
                r.kind = InputEvent::Kind::Resized;
                r.width = width();
                r.height = height();
                events.push_back(r);
                // Mouse events later in the same queue are scaled for the new size.
                pixelScale(sx, sy);
            }
            break;
        case SDL_KEYDOWN:
            // Auto-repeat is dropped, so a held key gives one event.
            if (!e.key.repeat) {
                InputEvent k;
                k.kind = InputEvent::Kind::Key;
                k.key = keyOf(e.key.keysym.sym);
                events.push_back(k);
            }
            break;
        default:
            break;
        }
    }
    return open;
}

bool SdlWindow::isFullscreen() const {
    // The desktop flag contains the bit of SDL_WINDOW_FULLSCREEN, so the whole mask is compared; a
    // plain non-zero test would also accept exclusive fullscreen.
    return (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) == SDL_WINDOW_FULLSCREEN_DESKTOP;
}

void SdlWindow::toggleFullscreen() {
    SDL_SetWindowFullscreen(window_, isFullscreen() ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

} // namespace engine

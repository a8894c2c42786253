/*
 * Picks and opens the window's renderer in two stages. A cheap guess from the video driver, the
 * hint and the device nodes decides whether an accelerated renderer is tried at all. If one opens,
 * its GL_RENDERER string is checked, since a device node does not prove that GL runs on the GPU. A
 * failure at either stage ends at the software renderer.
 */
#include "platform/sdl/RendererChoice.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>
#include <filesystem>

namespace engine {

RendererKind firstRendererChoice(std::string_view videoDriver, bool forced, bool gpuDevice) {
    if (forced) return RendererKind::Accelerated;
    // The offscreen driver shows nothing: its accelerated renderer is always the CPU emulation.
    if (videoDriver == "offscreen" || videoDriver == "dummy") return RendererKind::Software;
    return gpuDevice ? RendererKind::Accelerated : RendererKind::Software;
}

bool isCpuRasteriser(std::string_view glRenderer) {
    std::string lower(glRenderer);
    // The list below is in lower case, so "LLVMpipe" must be lowered to match. The unsigned char
    // parameter keeps bytes above 127 valid for tolower.
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    for (const char* cpu : {"llvmpipe", "softpipe", "swrast", "software rasterizer", "swiftshader"})
        if (lower.find(cpu) != std::string::npos) return true;
    return false;
}

bool gpuDevicePresent(const std::string& devDir) {
    namespace fs = std::filesystem;
    // With an error code, a missing or unreadable folder counts as no device instead of throwing.
    std::error_code ec;
    for (const char* node : {"nvidiactl", "dxg"})
        if (fs::exists(fs::path(devDir) / node, ec)) return true;
    for (fs::directory_iterator it(fs::path(devDir) / "dri", ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        // Matches names such as card0 and renderD128.
        if (name.starts_with("card") || name.starts_with("renderD")) return true;
    }
    return false;
}

namespace {

// A GL renderer's context is current once it is made, so its GL_RENDERER can be asked.
bool cpuEmulatedGl(SDL_Renderer* r) {
    SDL_RendererInfo info{};
    // The prefix also covers "opengles2"; other backends are not asked and count as not emulated.
    if (SDL_GetRendererInfo(r, &info) != 0 || !info.name ||
        !std::string_view(info.name).starts_with("opengl"))
        return false;
    using GetString = const unsigned char* (*)(unsigned);
    constexpr unsigned glRenderer = 0x1F01;
    auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const unsigned char* name = getString ? getString(glRenderer) : nullptr;
    return name && isCpuRasteriser(reinterpret_cast<const char*>(name));
}

} // namespace

SDL_Renderer* openChosenRenderer(SDL_Window* window) {
    SDL_Renderer* r = nullptr;
    const char* driver = SDL_GetCurrentVideoDriver();
    const bool forced = SDL_GetHint(SDL_HINT_RENDER_DRIVER) != nullptr;
    if (firstRendererChoice(driver ? driver : "", forced, gpuDevicePresent()) == RendererKind::Accelerated) {
        // Vsync is preferred; the second try drops it for drivers that refuse it.
        const Uint32 tries[] = {SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC,
                                SDL_RENDERER_ACCELERATED};
        for (Uint32 flags : tries)
            if ((r = SDL_CreateRenderer(window, -1, flags))) break;
        // A forced driver is kept even when it is emulated.
        if (r && !forced && cpuEmulatedGl(r)) {
            SDL_DestroyRenderer(r);
            r = nullptr;
        }
    }
    if (!r) {
        // Otherwise SDL would present the software frame through a hidden GL renderer of its own.
        SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_DEFAULT);
        // The hint above has the lowest priority, so a value from the environment wins over it.
        r = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    }
    return r;
}

} // namespace engine

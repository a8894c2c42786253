#include "platform/sdl/RendererChoice.h"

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
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    for (const char* cpu : {"llvmpipe", "softpipe", "swrast", "software rasterizer", "swiftshader"})
        if (lower.find(cpu) != std::string::npos) return true;
    return false;
}

bool gpuDevicePresent(const std::string& devDir) {
    namespace fs = std::filesystem;
    std::error_code ec;
    for (const char* node : {"nvidiactl", "dxg"})
        if (fs::exists(fs::path(devDir) / node, ec)) return true;
    for (fs::directory_iterator it(fs::path(devDir) / "dri", ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (name.starts_with("card") || name.starts_with("renderD")) return true;
    }
    return false;
}

} // namespace engine

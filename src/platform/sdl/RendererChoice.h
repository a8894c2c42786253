#pragma once
// Which of SDL's renderers the window asks for. GL emulated on the CPU (Mesa's llvmpipe, softpipe,
// swrast) draws nothing faster than SDL's own software renderer, yet costs an LLVM start-up of a tenth
// of a second and tens of megabytes: the accelerated renderer is only worth it on a real GPU.
#include <string>
#include <string_view>

struct SDL_Renderer;
struct SDL_Window;

namespace engine {

enum class RendererKind { Accelerated, Software };

/// The renderer to try first. videoDriver is SDL's current video driver; forced is true when the player
/// named a render driver (SDL_RENDER_DRIVER), which is then left to SDL.
RendererKind firstRendererChoice(std::string_view videoDriver, bool forced, bool gpuDevice);

/// Whether a GL_RENDERER string names a rasteriser that runs on the CPU.
bool isCpuRasteriser(std::string_view glRenderer);

/// Whether devDir holds a GPU device node (a DRM card or render node, an NVIDIA or WSL device): without
/// one, GL can only be emulated on the CPU.
bool gpuDevicePresent(const std::string& devDir = "/dev");

/// The window's renderer by the choice above: the accelerated one when it is worth it, else SDL's own
/// software renderer drawing into the window's surface. Null when SDL can make neither.
SDL_Renderer* openChosenRenderer(SDL_Window* window);

} // namespace engine

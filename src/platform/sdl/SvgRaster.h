#pragma once
// SVG pictures rasterised stretched to the rectangle they are drawn in. A large picture is cut into bands
// of rows rasterised side by side: on one core a full-screen backdrop takes a good part of the start-up.
#include <string>

struct SDL_Surface;

namespace engine {

class WorkerPool;

/// The SVG with its root sized to w×(y1-y0) and told to stretch, so that it shows rows [y0, y1) of the
/// picture stretched to w×h (SDL_image alone would keep the aspect ratio). Empty when rows are asked of
/// an SVG whose content coordinates are unknown (no readable viewBox, width or height).
std::string stretchedSvg(const std::string& svg, int w, int h, int y0, int y1);

struct SvgRaster {
    /// ARGB8888 and exactly w×h (one pixel more would be drawn through SDL's much slower scaling blit);
    /// owned by the caller; null on failure.
    SDL_Surface* surface = nullptr;
    bool opaque = false; ///< no pixel is even slightly transparent
    std::string error;   ///< why there is no surface
};

/// Rasterises svg stretched to w×h, in as many bands as the picture is worth and the pool has threads.
SvgRaster rasteriseSvg(const std::string& svg, int w, int h, WorkerPool& pool);

} // namespace engine

#pragma once
// SVG pictures rasterised stretched to the rectangle they are drawn in. A large picture is cut into bands
// of rows rasterised side by side: on one core a full-screen backdrop takes a good part of the start-up.
#include "platform/WorkerPool.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct SDL_Surface;

namespace engine {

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

/// A raster of svg stretched to w×h, made in as many bands as the picture is worth and the pool has
/// threads. The bands start on the pool's helpers at once; take() waits for them, lending its thread.
/// With a cacheDir the raster is kept there, named by the SVG's bytes, its size and the rasteriser's
/// version, and read back instead of made again: a window's next start shows its pictures sooner.
class SvgRasterJob {
public:
    SvgRasterJob(std::shared_ptr<const std::string> svg, int w, int h, WorkerPool& pool,
                 std::string cacheDir = {});
    /// Waits for a raster that was not taken, and frees it.
    ~SvgRasterJob();
    SvgRasterJob(const SvgRasterJob&) = delete;
    SvgRasterJob& operator=(const SvgRasterJob&) = delete;

    /// The raster, once: the surface is the caller's.
    SvgRaster take();
    /// The raster lent instead: the surface stays the job's and lives as long as it. A raster read back
    /// from the cache is then the cache file itself, mapped, never copied.
    SvgRaster lend();

private:
    /// Waits for the bands and writes a new raster to the cache; the surface stays the job's.
    SvgRaster finish();
    struct Band;
    static void rasteriseBand(const std::string& svg, SDL_Surface* into, Band& b);
    bool readCached(int w, int h);
    void writeCached(bool opaque) const;
    std::shared_ptr<const std::string> svg_;
    std::string cacheFile_; ///< empty: no cache
    int cachedOpaque_ = -1; ///< 0 or 1 when the raster came from the cache
    void* mapped_ = nullptr; ///< the cache file under surface_'s pixels, when it came from there
    std::size_t mappedBytes_ = 0;
    bool written_ = false;  ///< the raster made is in the cache
    WorkerPool& pool_;
    SDL_Surface* surface_ = nullptr;
    std::string error_;
    std::vector<Band> bands_;
    std::shared_ptr<WorkerPool::Batch> batch_;
};

/// A raster cache name's hash starts at the seed and takes in what makes the raster's pixels (FNV-1a).
/// Changing either changes every name, and the cache of every player is made again.
inline constexpr uint64_t kRasterNameSeed = 1469598103934665603ull;
void mixRasterName(uint64_t& hash, const void* data, std::size_t n);

/// Keeps an ARGB8888 raster of any origin as the file at path, in the raster cache's format (a name ending
/// in .raster is pruned with the pictures'); written aside and renamed. False when it cannot be.
bool keepRaster(const std::string& path, const SDL_Surface* s, bool opaque);
/// The raster kept at path, as a new ARGB8888 surface the caller owns; null when there is none or it is
/// not whole. Reading it marks it used.
SDL_Surface* readKeptRaster(const std::string& path);

/// Keeps the raster cache in dir under maxBytes: when its rasters weigh more, the least recently used go
/// until they weigh at most three quarters of it (a window size changed often would fill the disk
/// otherwise). Other files are left alone; what cannot be read or removed is skipped.
void pruneRasterCache(const std::string& dir, std::uintmax_t maxBytes);

/// Rasterises svg stretched to w×h now, the calling thread working alongside the pool's helpers.
SvgRaster rasteriseSvg(const std::string& svg, int w, int h, WorkerPool& pool, std::string cacheDir = {});

} // namespace engine

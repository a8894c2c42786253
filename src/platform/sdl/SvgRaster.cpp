#include "platform/sdl/SvgRaster.h"

#include "platform/WorkerPool.h"
#include "platform/sdl/ImageLibrary.h"

#include <SDL.h>
#include <SDL_image.h>

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <cstdlib>
#include <cstring>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {
namespace {

// Below this a band costs more in parsing the SVG again than it saves in rasterising.
constexpr long minBandPixels = 64 * 1024;

std::string number(double v) {
    char text[32];
    std::snprintf(text, sizeof text, "%.9g", v);
    return text;
}

// The four numbers of a viewBox ("0 0 100 50" or "0,0,100,50").
bool parseViewBox(const std::string& value, double box[4]) {
    const char* p = value.c_str();
    for (int i = 0; i < 4; ++i) {
        while (*p == ' ' || *p == ',' || *p == '\t' || *p == '\n' || *p == '\r')
            ++p;
        char* end = nullptr;
        box[i] = std::strtod(p, &end);
        if (end == p) return false;
        p = end;
    }
    return box[2] > 0 && box[3] > 0;
}

bool space(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

bool quote(char c) {
    return c == '"' || c == '\'';
}

/// One attribute written ` name = "value"` (either quote, spaces around the sign), found by hand: a
/// compiled std::regex cost the first picture of the game a noticeable share of its start.
struct Attribute {
    std::size_t begin = std::string::npos, end = 0; ///< from the space before the name to past the quote
    std::string_view value;
    bool found() const { return begin != std::string::npos; }
};

Attribute findAttribute(std::string_view s, std::string_view name, std::size_t from = 0) {
    for (std::size_t i = from; i + 1 + name.size() <= s.size(); ++i) {
        if (!space(s[i]) || s.compare(i + 1, name.size(), name) != 0) continue;
        std::size_t p = i + 1 + name.size();
        while (p < s.size() && space(s[p]))
            ++p;
        if (p >= s.size() || s[p] != '=') continue;
        ++p;
        while (p < s.size() && space(s[p]))
            ++p;
        if (p >= s.size() || !quote(s[p])) continue;
        const std::size_t v = ++p;
        while (p < s.size() && !quote(s[p]))
            ++p;
        if (p >= s.size()) continue;
        return {i, p + 1, s.substr(v, p - v)};
    }
    return {};
}

/// s without every occurrence of the attribute.
std::string withoutAttribute(const std::string& s, std::string_view name) {
    std::string out;
    std::size_t at = 0;
    for (Attribute a = findAttribute(s, name); a.found(); a = findAttribute(s, name, at)) {
        out.append(s, at, a.begin - at);
        at = a.end;
    }
    out.append(s, at, std::string::npos);
    return out;
}

/// Where the root element's name ends ("<svg" followed by a space or '>'), or npos.
std::size_t rootNameEnd(const std::string& svg) {
    for (std::size_t i = svg.find("<svg"); i != std::string::npos; i = svg.find("<svg", i + 1))
        if (i + 4 < svg.size() && (space(svg[i + 4]) || svg[i + 4] == '>')) return i + 4;
    return std::string::npos;
}

} // namespace

struct SvgRasterJob::Band {
    int y0, y1;
    bool opaque = false;
    std::string error; ///< empty when the band was drawn
};

// Rows [b.y0, b.y1) of the picture stretched to into's size, written into the same rows of into.
void SvgRasterJob::rasteriseBand(const std::string& svg, SDL_Surface* into, Band& b) {
    const int w = into->w, h = into->h, rows = b.y1 - b.y0;
    const std::string sized = stretchedSvg(svg, w, h, b.y0, b.y1);
    std::string missing;
    const ImageCalls* image = imageLibrary(&missing);
    if (!image) {
        b.error = missing;
        return;
    }
    SDL_RWops* rw = SDL_RWFromConstMem(sized.data(), int(sized.size()));
    SDL_Surface* s = rw ? image->loadSizedSvg(rw, w, rows) : nullptr;
    if (rw) SDL_RWclose(rw);
    if (!s) {
        b.error = IMG_GetError();
        return;
    }
    // SDL_image rounds a scaled size up: only the pixels asked for are taken, the rest stays clear.
    const int copyRows = std::min(rows, s->h), copyCols = std::min(w, s->w);
    Uint8* first = static_cast<Uint8*>(into->pixels) + std::size_t(b.y0) * into->pitch;
    const bool converted = SDL_ConvertPixels(copyCols, copyRows, s->format->format, s->pixels, s->pitch,
                                             into->format->format, first, into->pitch) == 0;
    SDL_FreeSurface(s);
    if (!converted) {
        b.error = SDL_GetError();
        return;
    }
    b.opaque = copyRows == rows && copyCols == w;
    for (int y = 0; y < rows && b.opaque; ++y) {
        const auto* row = reinterpret_cast<const Uint32*>(first + std::size_t(y) * into->pitch);
        b.opaque = std::all_of(row, row + w, [](Uint32 p) { return (p >> 24) == 0xff; });
    }
}

std::string stretchedSvg(const std::string& svg, int w, int h, int y0, int y1) {
    const bool whole = y0 == 0 && y1 == h;
    const std::size_t begin = rootNameEnd(svg);
    if (begin == std::string::npos) return whole ? svg : std::string();
    const std::size_t end = svg.find('>', begin);
    if (end == std::string::npos) return whole ? svg : std::string();
    std::string attributes = svg.substr(begin, end - begin);

    double box[4] = {0, 0, 0, 0};
    bool boxed = false; ///< box holds the content coordinates, to be written as the new viewBox
    Attribute ow, oh;
    if (Attribute vb = findAttribute(attributes, "viewBox"); vb.found()) {
        // A whole picture keeps its viewBox as written; a band shows a slice of it.
        if (!whole) {
            if (!parseViewBox(std::string(vb.value), box)) return {};
            attributes = withoutAttribute(attributes, "viewBox");
            boxed = true;
        }
    } else if ((ow = findAttribute(attributes, "width")).found() &&
               (oh = findAttribute(attributes, "height")).found()) {
        // Without a viewBox the content is in units of the original width and height, which are replaced.
        box[2] = std::strtod(std::string(ow.value).c_str(), nullptr);
        box[3] = std::strtod(std::string(oh.value).c_str(), nullptr);
        if (!whole && (box[2] <= 0 || box[3] <= 0)) return {};
        boxed = true;
    } else if (!whole) {
        return {};
    }
    std::string viewBox;
    if (boxed) {
        const double top = box[1] + box[3] * y0 / h, rows = box[3] * (y1 - y0) / h;
        viewBox = " viewBox=\"" + number(box[0]) + " " + number(top) + " " + number(box[2]) + " " +
                  number(rows) + "\"";
    }
    for (std::string_view attr : {"width", "height", "preserveAspectRatio"})
        attributes = withoutAttribute(attributes, attr);
    return svg.substr(0, begin) + " width=\"" + std::to_string(w) + "\" height=\"" + std::to_string(y1 - y0) +
           "\" preserveAspectRatio=\"none\"" + viewBox + attributes + svg.substr(end);
}

void mixRasterName(uint64_t& hash, const void* data, std::size_t n) {
    for (std::size_t i = 0; i < n; ++i) {
        hash ^= static_cast<const unsigned char*>(data)[i];
        hash *= 1099511628211ull;
    }
}

namespace {

constexpr char kCacheMagic[8] = {'S', 'Z', 'R', 'A', 'S', 'T', '1', '\n'};

std::string cacheName(const std::string& svg, int w, int h, const std::string& dir) {
    const SDL_version image = rasteriserVersion(dir);
    uint64_t hash = kRasterNameSeed;
    mixRasterName(hash, svg.data(), svg.size());
    const int tail[] = {w, h, image.major, image.minor, image.patch};
    mixRasterName(hash, tail, sizeof tail);
    char name[64];
    std::snprintf(name, sizeof name, "%016llx-%dx%d.raster", static_cast<unsigned long long>(hash), w, h);
    return name;
}

} // namespace

namespace {

constexpr std::size_t kHeaderBytes = sizeof kCacheMagic + 2 * sizeof(int32_t) + 1;

/// A raster file mapped whole, its header checked.
struct MappedRaster {
    void* map = nullptr; ///< null when the file is missing, short, foreign or of another size
    std::size_t bytes = 0;
    int w = 0, h = 0;
    bool opaque = false;
    unsigned char* pixels() const { return static_cast<unsigned char*>(map) + kHeaderBytes; }
};

/// Maps the raster at path, of w x h pixels, or with w and h at 0 of the size its header gives. Mapped,
/// not read: a raster the renderer only copies into its texture then costs no memory of its own, which
/// on a full-screen picture is most of the time its reading takes.
MappedRaster mapRaster(const std::string& path, int w, int h) {
    MappedRaster r;
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return r;
    struct stat st {};
    if (::fstat(fd, &st) == 0 && std::size_t(st.st_size) >= kHeaderBytes) {
        const std::size_t bytes = std::size_t(st.st_size);
        void* map = ::mmap(nullptr, bytes, PROT_READ, MAP_PRIVATE | MAP_POPULATE, fd, 0);
        if (map != MAP_FAILED) {
            const auto* at = static_cast<const unsigned char*>(map);
            int32_t size[2] = {0, 0};
            std::memcpy(size, at + sizeof kCacheMagic, sizeof size);
            const bool fits = w > 0 ? size[0] == w && size[1] == h
                                    : size[0] > 0 && size[1] > 0 && size[0] <= 16384 && size[1] <= 16384;
            if (std::equal(kCacheMagic, kCacheMagic + sizeof kCacheMagic, at) && fits &&
                bytes == kHeaderBytes + std::size_t(size[0]) * 4 * std::size_t(size[1])) {
                r = {map, bytes, size[0], size[1], at[kHeaderBytes - 1] != 0};
            } else {
                ::munmap(map, bytes);
            }
        }
    }
    ::close(fd);
    return r;
}

/// Marks a raster used, so that pruning keeps the pictures a player's window really draws.
void markUsed(const std::string& path) {
    std::error_code ec;
    std::filesystem::last_write_time(path, std::filesystem::file_time_type::clock::now(), ec);
}

SDL_Surface* surfaceOver(const MappedRaster& r) {
    return SDL_CreateRGBSurfaceWithFormatFrom(r.pixels(), r.w, r.h, 32, r.w * 4, SDL_PIXELFORMAT_ARGB8888);
}

} // namespace

bool SvgRasterJob::readCached(int w, int h) {
    // A short or foreign file is made again, and written anew.
    const MappedRaster r = mapRaster(cacheFile_, w, h);
    if (!r.map) return false;
    if (!(surface_ = surfaceOver(r))) {
        ::munmap(r.map, r.bytes);
        return false;
    }
    mapped_ = r.map;
    mappedBytes_ = r.bytes;
    cachedOpaque_ = r.opaque ? 1 : 0;
    markUsed(cacheFile_);
    return true;
}

void SvgRasterJob::writeCached(bool opaque) const {
    keepRaster(cacheFile_, surface_, opaque);
}

bool keepRaster(const std::string& path, const SDL_Surface* s, bool opaque) {
    if (!s || s->format->format != SDL_PIXELFORMAT_ARGB8888) return false;
    // Written aside and renamed, so that another start never reads half a raster.
    const std::string aside = path + "." + std::to_string(reinterpret_cast<std::uintptr_t>(s)) + ".part";
    std::FILE* f = std::fopen(aside.c_str(), "wb");
    if (!f) return false;
    const int32_t size[2] = {s->w, s->h};
    const unsigned char o = opaque ? 1 : 0;
    bool ok = std::fwrite(kCacheMagic, 1, sizeof kCacheMagic, f) == sizeof kCacheMagic &&
              std::fwrite(size, sizeof size, 1, f) == 1 && std::fwrite(&o, 1, 1, f) == 1;
    const std::size_t row = std::size_t(s->w) * 4;
    for (int y = 0; ok && y < s->h; ++y)
        ok = std::fwrite(static_cast<const Uint8*>(s->pixels) + std::size_t(y) * s->pitch, 1, row, f) == row;
    ok = std::fclose(f) == 0 && ok;
    if (!ok || std::rename(aside.c_str(), path.c_str()) != 0) {
        std::remove(aside.c_str());
        return false;
    }
    return true;
}

SDL_Surface* readKeptRaster(const std::string& path) {
    const MappedRaster r = mapRaster(path, 0, 0);
    if (!r.map) return nullptr;
    SDL_Surface* over = surfaceOver(r);
    SDL_Surface* s = over ? SDL_DuplicateSurface(over) : nullptr;
    if (over) SDL_FreeSurface(over);
    ::munmap(r.map, r.bytes);
    if (s) markUsed(path);
    return s;
}

SvgRasterJob::SvgRasterJob(std::shared_ptr<const std::string> svg, int w, int h, WorkerPool& pool,
                           std::string cacheDir)
    : svg_(std::move(svg)), pool_(pool) {
    if (!cacheDir.empty() && w > 0 && h > 0) {
        cacheFile_ = cacheDir + "/" + cacheName(*svg_, w, h, cacheDir);
        if (readCached(w, h)) return;
    }
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface_) {
        error_ = SDL_GetError();
        return;
    }
    long bands = std::clamp(long(w) * h / minBandPixels, 1L, long(pool.threads()));
    bands = std::min<long>(bands, h);
    if (bands > 1 && stretchedSvg(*svg_, w, h, 0, 1).empty()) bands = 1;
    for (long i = 0; i < bands; ++i)
        bands_.push_back(Band{int(h * i / bands), int(h * (i + 1) / bands), false, {}});
    batch_ =
        pool_.start(int(bands), [this](int i) { rasteriseBand(*svg_, surface_, bands_[std::size_t(i)]); });
}

SvgRasterJob::~SvgRasterJob() {
    if (batch_) pool_.finish(*batch_);
    if (surface_) SDL_FreeSurface(surface_);
    if (mapped_) ::munmap(mapped_, mappedBytes_);
}

SvgRaster SvgRasterJob::lend() {
    SvgRaster out = finish();
    if (out.error.empty()) out.surface = surface_;
    return out;
}

SvgRaster SvgRasterJob::take() {
    SvgRaster out = finish();
    if (out.error.empty() && mapped_) {
        // The caller keeps it beyond the job, and the mapping goes with the job.
        out.surface = SDL_DuplicateSurface(surface_);
        if (!out.surface) {
            out.error = SDL_GetError();
            out.opaque = false;
        }
        return out;
    }
    if (out.error.empty())
        out.surface = std::exchange(surface_, nullptr);
    return out;
}

SvgRaster SvgRasterJob::finish() {
    SvgRaster out;
    if (batch_) {
        pool_.finish(*batch_);
        batch_.reset();
    }
    out.error = error_;
    out.opaque = surface_ != nullptr;
    for (const Band& b : bands_) {
        if (!b.error.empty() && out.error.empty()) out.error = b.error;
        out.opaque = out.opaque && b.opaque;
    }
    if (cachedOpaque_ >= 0)
        out.opaque = cachedOpaque_ == 1;
    else if (out.error.empty() && surface_ && !cacheFile_.empty() && !written_) {
        writeCached(out.opaque);
        written_ = true;
    }
    if (!out.error.empty()) out.opaque = false;
    return out;
}

void pruneRasterCache(const std::string& dir, std::uintmax_t maxBytes) {
    namespace fs = std::filesystem;
    struct Kept {
        fs::path path;
        fs::file_time_type used;
        std::uintmax_t bytes;
    };
    std::vector<Kept> rasters;
    std::uintmax_t total = 0;
    std::error_code ec;
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        if (it->path().extension() != ".raster" || !it->is_regular_file(ec)) continue;
        const std::uintmax_t bytes = it->file_size(ec);
        const fs::file_time_type used = it->last_write_time(ec);
        if (ec) {
            ec.clear();
            continue;
        }
        rasters.push_back({it->path(), used, bytes});
        total += bytes;
    }
    if (total <= maxBytes) return;
    std::sort(rasters.begin(), rasters.end(), [](const Kept& a, const Kept& b) { return a.used < b.used; });
    const std::uintmax_t goal = maxBytes / 4 * 3;
    for (const Kept& k : rasters) {
        if (total <= goal) break;
        if (fs::remove(k.path, ec)) total -= k.bytes;
    }
}

SvgRaster rasteriseSvg(const std::string& svg, int w, int h, WorkerPool& pool, std::string cacheDir) {
    return SvgRasterJob(std::make_shared<const std::string>(svg), w, h, pool, std::move(cacheDir)).take();
}

} // namespace engine

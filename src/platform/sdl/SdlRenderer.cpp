#include "platform/sdl/SdlRenderer.h"

#include "platform/TextMeasure.h"
#include "platform/WorkerPool.h"
#include "platform/sdl/ImageLibrary.h"
#include "platform/sdl/RendererChoice.h"
#include "platform/sdl/SvgRaster.h"
#include "platform/sdl/TextureCache.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <limits>
#include <map>
#include <numbers>
#include <string_view>
#include <tuple>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace engine {
namespace {

/// The code point at s[i], moving i past it; a broken sequence reads as one replacement character.
Uint32 nextCodePoint(const std::string& s, std::size_t& i) {
    const auto b = static_cast<unsigned char>(s[i++]);
    const int more = b >= 0xf0 ? 3 : b >= 0xe0 ? 2 : b >= 0xc0 ? 1 : 0;
    Uint32 c = more == 3 ? b & 0x07 : more == 2 ? b & 0x0f : more == 1 ? b & 0x1f : b;
    for (int k = 0; k < more; ++k) {
        if (i >= s.size() || (static_cast<unsigned char>(s[i]) & 0xc0) != 0x80) return 0xfffd;
        c = (c << 6) | (static_cast<unsigned char>(s[i++]) & 0x3f);
    }
    return c;
}

constexpr const char* systemFontsDir = "/usr/share/fonts/truetype/dejavu";
constexpr std::size_t maxPictureTextures = 256, maxPictureBytes = std::size_t(128) << 20;
constexpr std::size_t maxTextTextures = 512, maxTextBytes = std::size_t(32) << 20;
// Threads besides the drawing one that share a large picture's rasterising; more would mostly parse again.
constexpr unsigned maxRasterHelpers = 3;
// Text sizes animated by a tween would otherwise open a font per frame and keep them all.
constexpr std::size_t maxFonts = 48;
constexpr float pi = std::numbers::pi_v<float>;
// The user data of a picture texture without a single translucent pixel.
char opaqueMark;

Uint8 channel(float v) {
    return Uint8(std::lround(std::clamp(v, 0.f, 1.f) * 255));
}

// Rounding both edges keeps neighbouring pictures seamless and the size equal to the raster size.
SDL_Rect pixelRect(const RectF& r) {
    int x0 = int(std::lround(r.x)), y0 = int(std::lround(r.y));
    int x1 = int(std::lround(r.x + r.w)), y1 = int(std::lround(r.y + r.h));
    return {x0, y0, x1 - x0, y1 - y0};
}

// In one read of the file's size: a font file is most of a megabyte, far too much to take a character at
// a time.
bool readFile(const std::string& path, std::string& out) {
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return false;
    bool ok = std::fseek(f, 0, SEEK_END) == 0;
    const long size = ok ? std::ftell(f) : -1;
    ok = size >= 0 && std::fseek(f, 0, SEEK_SET) == 0;
    if (ok) {
        out.resize(std::size_t(size));
        ok = std::fread(out.data(), 1, out.size(), f) == out.size() && std::fgetc(f) == EOF;
    }
    std::fclose(f);
    return ok;
}

bool isFile(const std::string& path) {
    std::error_code ec;
    return std::filesystem::is_regular_file(path, ec);
}

// The visible part of a radial fill as a fan, in pixels from the top-left of a w×h box: the centre, then
// points on the border from 12 o'clock, clockwise (or mirrored), with every corner passed on the way.
std::vector<SDL_FPoint> radialFan(float w, float h, float amount, bool counterClockwise) {
    const float hw = w / 2, hh = h / 2, end = amount * 2 * pi, side = counterClockwise ? -1.f : 1.f;
    auto border = [&](float angle) {
        const float dx = side * std::sin(angle), dy = -std::cos(angle);
        const float inf = std::numeric_limits<float>::infinity();
        const float t = std::min(std::abs(dx) > 1e-6f ? hw / std::abs(dx) : inf,
                                 std::abs(dy) > 1e-6f ? hh / std::abs(dy) : inf);
        return SDL_FPoint{hw + dx * t, hh + dy * t};
    };
    const float corner = std::atan2(hw, hh);
    std::vector<SDL_FPoint> fan{{hw, hh}, border(0)};
    for (float c : {corner, pi - corner, pi + corner, 2 * pi - corner})
        if (c < end) fan.push_back(border(c));
    fan.push_back(border(end));
    return fan;
}

// Pictures are kept in the frame's own format so that blending takes SDL's fast path instead of
// swizzling every pixel.
SDL_Surface* toFrameFormat(SDL_Surface* s) {
    if (s->format->format == SDL_PIXELFORMAT_ARGB8888) return s;
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(s);
    return converted;
}

bool allOpaque(SDL_Surface* s) {
    if (SDL_MUSTLOCK(s)) return false;
    for (int y = 0; y < s->h; ++y) {
        const auto* row =
            reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch);
        for (int x = 0; x < s->w; ++x)
            if ((row[x] >> 24) != 0xff) return false;
    }
    return true;
}

} // namespace

struct SdlRenderer::Impl {
    // Measures with the very fonts that draw, so a wrap or a layout check sees the drawn size.
    struct FontMeasure final : TextMeasure {
        Impl* owner = nullptr;
        TextExtent measure(const std::string& utf8, float sizePx, bool bold) const override {
            const int size = std::max(1, int(std::lround(sizePx)));
            TTF_Font* f = owner->font(bold, size, 0);
            if (!f) return EstimatedTextMeasure::instance().measure(utf8, sizePx, bold);
            int widest = 0, lines = 0;
            std::size_t from = 0;
            while (true) {
                const std::size_t to = utf8.find('\n', from);
                const std::string line = utf8.substr(from, to == std::string::npos ? std::string::npos : to - from);
                int w = 0, h = 0;
                if (!line.empty() && TTF_SizeUTF8(f, line.c_str(), &w, &h) == 0) widest = std::max(widest, w);
                ++lines;
                if (to == std::string::npos) break;
                from = to + 1;
            }
            int top = 0, bottom = 0; // above and below the baseline, over every glyph
            for (std::size_t i = 0; i < utf8.size();) {
                const Uint32 c = nextCodePoint(utf8, i);
                int minx, maxx, miny, maxy, advance;
                if (c == '\n' || TTF_GlyphMetrics32(f, c, &minx, &maxx, &miny, &maxy, &advance) != 0) continue;
                top = std::max(top, maxy);
                bottom = std::min(bottom, miny);
            }
            const int ascent = TTF_FontAscent(f), skip = TTF_FontLineSkip(f);
            return {float(widest), float((lines - 1) * skip + TTF_FontHeight(f)), float(ascent - top),
                    float((lines - 1) * skip + ascent - bottom)};
        }
    } measure;
    SDL_Renderer* renderer = nullptr;
    SDL_Surface* surface = nullptr; ///< software: the frame itself
    SDL_Texture* frame = nullptr;   ///< window: the frame drawn off-screen, kept for saveFrame
    /// Software on a window: the frame is drawn straight into the window's surface, which keeps it.
    bool inWindowSurface = false;
    bool frameFinished = false;
    std::string assetsDir, fontsDir;
    TextureCache pictures{maxPictureTextures, maxPictureBytes};
    TextureCache texts{maxTextTextures, maxTextBytes};
    mutable std::unordered_map<std::string, std::string> files; ///< picture path → file, "" when none
    /// File contents, parsed again per size; shared with the rasters being made.
    std::unordered_map<std::string, std::shared_ptr<const std::string>> svgSources;
    std::unordered_set<std::string> reported;
    std::map<std::tuple<bool, int, int>, TTF_Font*> fonts; ///< (bold, size, outline)
    /// Font files read whole, once: each size is a face of its own, and reading one through a file
    /// costs hundreds of small seeks and reads.
    std::unordered_map<std::string, std::string> fontFiles;
    bool ttfReady = false;
    int rasterised = 0, standIns = 0;
    struct Raster {
        std::string key;
        int w, h;
    };
    std::unordered_map<std::string, Raster> lastRaster;             ///< per SVG picture path
    std::unordered_set<std::string> askedThisFrame, askedLastFrame; ///< SVG raster keys not cached
    WorkerPool workers{WorkerPool::helpersForThisMachine(maxRasterHelpers)};
    struct Pending {
        std::unique_ptr<SvgRasterJob> job;
        std::string path;
        int w, h;
    };
    std::unordered_map<std::string, Pending> pending; ///< rasters started by prepare, by key
    std::string rasterCacheDir;                       ///< empty: every start rasterises its pictures anew
    /// The first frame's texts are kept in the raster cache and read back from it: they are what a start
    /// waits for. Later ones (counters, clocks) change too often to be worth a file each.
    bool keepingTexts = true;

    Impl(SDL_Renderer* r, SDL_Surface* s, std::string assets, std::string fontDir)
        : renderer(r), surface(s), assetsDir(std::move(assets)), fontsDir(std::move(fontDir)) {
        measure.owner = this;
        ttfReady = TTF_Init() == 0;
        if (!ttfReady) report("ttf", std::string("text cannot be drawn: ") + TTF_GetError());
    }

    ~Impl() {
        pending.clear();
        // Textures belong to the renderer and must go before it.
        pictures.clear();
        texts.clear();
        if (frame) SDL_DestroyTexture(frame);
        closeFonts();
        SDL_DestroyRenderer(renderer);
        if (surface) SDL_FreeSurface(surface);
        if (ttfReady) TTF_Quit();
    }

    void report(const std::string& key, const std::string& line) {
        if (reported.insert(key).second) std::fprintf(stderr, "%s\n", line.c_str());
    }

    const std::string& fileFor(const std::string& picture) const {
        if (auto it = files.find(picture); it != files.end()) return it->second;
        const std::string base = assetsDir + "/" + picture;
        std::string file;
        for (const char* ext : {".svg", ".png"})
            if (isFile(base + ext)) {
                file = base + ext;
                break;
            }
        return files.emplace(picture, std::move(file)).first->second;
    }

    std::string rasterKey(const std::string& path, bool svg, int w, int h) const {
        return svg ? path + '|' + std::to_string(w) + 'x' + std::to_string(h) : path;
    }

    std::shared_ptr<const std::string> svgSource(const std::string& path, const std::string& file) {
        auto src = svgSources.find(path);
        if (src == svgSources.end()) {
            std::string bytes;
            if (!readFile(file, bytes)) return nullptr;
            src = svgSources.emplace(path, std::make_shared<const std::string>(std::move(bytes))).first;
        }
        return src->second;
    }

    // Starts rasterising an SVG picture that is not cached, for a draw to come.
    void prepare(const std::string& path, int w, int h) {
        const std::string& file = fileFor(path);
        if (!file.ends_with(".svg")) return;
        const std::string key = rasterKey(path, true, w, h);
        if (pending.contains(key) || pictures.find(key)) return;
        if (std::shared_ptr<const std::string> source = svgSource(path, file))
            pending.emplace(
                key, Pending{std::make_unique<SvgRasterJob>(std::move(source), w, h, workers, rasterCacheDir),
                             path, w, h});
    }

    SDL_Texture* picture(const std::string& path, int w, int h) {
        const std::string& file = fileFor(path);
        if (file.empty()) {
            report("picture|" + path,
                   "missing picture \"" + path + "\": no " + assetsDir + "/" + path + ".svg or .png");
            return nullptr;
        }
        const bool svg = file.ends_with(".svg");
        const std::string key = rasterKey(path, svg, w, h);
        if (SDL_Texture* t = pictures.find(key)) return t;
        if (auto it = pending.find(key); it != pending.end()) {
            // Lent, not taken: the texture is a copy, and a raster from the cache need not be copied twice.
            SvgRaster raster = it->second.job->lend();
            SDL_Texture* t = upload(path, file, key, raster, w, h, true);
            pending.erase(it);
            return t;
        }
        if (svg) {
            const bool settled = askedLastFrame.contains(key);
            askedThisFrame.insert(key);
            if (!settled)
                if (SDL_Texture* t = standIn(path, w, h)) return t;
        }

        SvgRaster raster;
        if (svg) {
            if (std::shared_ptr<const std::string> source = svgSource(path, file))
                raster = rasteriseSvg(*source, w, h, workers, rasterCacheDir);
            else
                raster.error = "cannot read the file";
        } else {
            std::string missing;
            const ImageCalls* image = imageLibrary(&missing);
            raster.surface = image ? image->load(file.c_str()) : nullptr;
            if (raster.surface) raster.surface = toFrameFormat(raster.surface);
            if (raster.surface)
                raster.opaque = allOpaque(raster.surface);
            else
                raster.error = image ? IMG_GetError() : missing;
        }
        return upload(path, file, key, raster, w, h);
    }

    // The raster as a cached texture; a picture that cannot be made is reported and treated as missing.
    /// A lent raster stays its job's; any other is freed here.
    SDL_Texture* upload(const std::string& path, const std::string& file, const std::string& key,
                        SvgRaster& raster, int w, int h, bool lent = false) {
        SDL_Surface* s = raster.surface;
        SDL_Texture* t = s ? SDL_CreateTextureFromSurface(renderer, s) : nullptr;
        if (!t) {
            report("picture|" + path,
                   "cannot read picture " + file + ": " + (s ? SDL_GetError() : raster.error));
            files[path].clear();
            if (s && !lent) SDL_FreeSurface(s);
            return nullptr;
        }
        SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
        if (raster.opaque) SDL_SetTextureUserData(t, &opaqueMark);
        pictures.insert(key, t, std::size_t(s->w) * s->h * 4);
        if (!lent) SDL_FreeSurface(s);
        ++rasterised;
        if (file.ends_with(".svg")) lastRaster[path] = {key, w, h};
        return t;
    }

    // Rasters prepared but not drawn this frame are kept like drawn ones, so none waits on for ever.
    void keepPrepared() {
        while (!pending.empty()) {
            auto it = pending.begin();
            const Pending& p = it->second;
            SvgRaster raster = p.job->lend();
            upload(p.path, fileFor(p.path), it->first, raster, p.w, p.h, true);
            pending.erase(it);
        }
    }

    // Rasterising an SVG takes milliseconds, too long to redo every frame for a picture whose size is
    // animated. While the size moves, the picture's last raster is scaled instead if it is near enough in
    // size; the exact size is rasterised once the same size is asked for on two frames in a row.
    SDL_Texture* standIn(const std::string& path, int w, int h) {
        auto it = lastRaster.find(path);
        if (it == lastRaster.end()) return nullptr;
        const Raster& r = it->second;
        const bool near = r.w >= 0.7f * w && r.h >= 0.7f * h && r.w <= 2 * w && r.h <= 2 * h;
        if (!near) return nullptr;
        SDL_Texture* t = pictures.find(r.key);
        if (t) ++standIns;
        return t;
    }

    std::string fontFile(const char* name) const {
        if (!fontsDir.empty() && isFile(fontsDir + "/" + name)) return fontsDir + "/" + name;
        const std::string system = std::string(systemFontsDir) + "/" + name;
        return isFile(system) ? system : std::string();
    }

    void closeFonts() {
        for (auto& [key, f] : fonts)
            if (f) TTF_CloseFont(f);
        fonts.clear();
    }

    static const char* fontName(bool bold) { return bold ? "DejaVuSans-Bold.ttf" : "DejaVuSans.ttf"; }

    TTF_Font* font(bool bold, int size, int outline) {
        const auto key = std::make_tuple(bold, size, outline);
        if (auto it = fonts.find(key); it != fonts.end()) return it->second;
        if (!ttfReady) return nullptr;
        const char* name = fontName(bold);
        const std::string file = fontFile(name);
        if (file.empty()) {
            report(std::string("font|") + name, std::string("no font ") + name + " in " +
                                                    (fontsDir.empty() ? "" : fontsDir + " or ") +
                                                    systemFontsDir);
            return nullptr;
        }
        if (fonts.size() >= maxFonts) closeFonts();
        auto bytes = fontFiles.find(file);
        if (bytes == fontFiles.end()) {
            std::string read;
            if (!readFile(file, read) || read.empty()) {
                report("font|" + file, "cannot open font " + file + ": cannot read the file");
                return nullptr;
            }
            bytes = fontFiles.emplace(file, std::move(read)).first;
        }
        SDL_RWops* rw = SDL_RWFromConstMem(bytes->second.data(), int(bytes->second.size()));
        TTF_Font* f = rw ? TTF_OpenFontRW(rw, 1, size) : nullptr;
        if (!f) {
            report("font|" + file, "cannot open font " + file + ": " + TTF_GetError());
            return nullptr;
        }
        if (outline > 0) TTF_SetFontOutline(f, outline);
        fonts[key] = f;
        return f;
    }

    // Rendered in white so that colour and alpha come from texture modulation: a fading or recoloured
    // text keeps its cached texture.
    // A text's raster kept between starts, like a picture's, is named by what makes its pixels: the
    // words, the face and its file, the size, the outline, the alignment and the libraries that draw.
    std::string keptTextFile(const TextDraw& d, int size, int outline) const {
        if (rasterCacheDir.empty() || !ttfReady || !keepingTexts) return {};
        const std::string file = fontFile(fontName(d.bold));
        struct stat st {};
        if (file.empty() || ::stat(file.c_str(), &st) != 0) return {};
        uint64_t hash = kRasterNameSeed;
        mixRasterName(hash, d.text.data(), d.text.size());
        mixRasterName(hash, file.data(), file.size());
        int ft[3] = {0, 0, 0}, hb[3] = {0, 0, 0};
        TTF_GetFreeTypeVersion(&ft[0], &ft[1], &ft[2]);
        TTF_GetHarfBuzzVersion(&hb[0], &hb[1], &hb[2]);
        const SDL_version* ttf = TTF_Linked_Version();
        const long long tail[] = {static_cast<long long>(st.st_size),
                                  static_cast<long long>(st.st_mtim.tv_sec),
                                  static_cast<long long>(st.st_mtim.tv_nsec),
                                  size, outline, int(d.align), d.bold,
                                  ttf ? ttf->major : 0, ttf ? ttf->minor : 0, ttf ? ttf->patch : 0,
                                  ft[0], ft[1], ft[2], hb[0], hb[1], hb[2]};
        mixRasterName(hash, tail, sizeof tail);
        char name[40];
        std::snprintf(name, sizeof name, "text-%016llx.raster", static_cast<unsigned long long>(hash));
        return rasterCacheDir + "/" + name;
    }

    SDL_Texture* text(const TextDraw& d, int size, int outline) {
        const std::string key = std::to_string(size) + (d.bold ? 'b' : 'r') + std::to_string(outline) +
                                char('0' + int(d.align)) + '|' + d.text;
        if (SDL_Texture* t = texts.find(key)) return t;
        // A text a start has drawn before is read back: the first frame then opens no font at all.
        const std::string kept = keptTextFile(d, size, outline);
        SDL_Surface* s = kept.empty() ? nullptr : readKeptRaster(kept);
        if (!s) {
            TTF_Font* f = font(d.bold, size, outline);
            if (!f) return nullptr;
            const SDL_Color white{255, 255, 255, 255};
            if (d.text.find('\n') != std::string::npos) {
                TTF_SetFontWrappedAlign(f, d.align == TextAlign::Left    ? TTF_WRAPPED_ALIGN_LEFT
                                           : d.align == TextAlign::Right ? TTF_WRAPPED_ALIGN_RIGHT
                                                                         : TTF_WRAPPED_ALIGN_CENTER);
                s = TTF_RenderUTF8_Blended_Wrapped(f, d.text.c_str(), white, 0);
            } else {
                s = TTF_RenderUTF8_Blended(f, d.text.c_str(), white);
            }
            if (s && !kept.empty()) keepRaster(kept, s, false);
        }
        SDL_Texture* t = s ? SDL_CreateTextureFromSurface(renderer, s) : nullptr;
        if (!t) {
            report("text|" + d.text, "cannot draw text \"" + d.text + "\": " + TTF_GetError());
            if (s) SDL_FreeSurface(s);
            return nullptr;
        }
        SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
        texts.insert(key, t, std::size_t(s->w) * s->h * 4);
        SDL_FreeSurface(s);
        return t;
    }

    void drawRadial(SDL_Texture* t, const PictureDraw& d, const SDL_Rect& dst) {
        const float w = float(dst.w), h = float(dst.h);
        const std::vector<SDL_FPoint> fan = radialFan(w, h, std::min(d.fillAmount, 1.f), d.fillFromEnd);
        const float a = d.rotationDeg * pi / 180, c = std::cos(a), s = std::sin(a);
        const float cx = dst.x + w / 2, cy = dst.y + h / 2;
        const SDL_Color tint{channel(d.tint.r), channel(d.tint.g), channel(d.tint.b), channel(d.tint.a)};
        std::vector<SDL_Vertex> vertices;
        vertices.reserve(fan.size());
        for (const SDL_FPoint& p : fan) {
            const float x = p.x - w / 2, y = p.y - h / 2;
            // SDL refuses the whole fan for a coordinate a rounding error outside 0..1.
            const float u = std::clamp(p.x / w, 0.f, 1.f), v = std::clamp(p.y / h, 0.f, 1.f);
            vertices.push_back({{cx + x * c - y * s, cy + x * s + y * c}, tint, {d.flipX ? 1 - u : u, v}});
        }
        SDL_SetTextureColorMod(t, 255, 255, 255);
        SDL_SetTextureAlphaMod(t, 255);
        SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
        std::vector<int> indices;
        for (int i = 1; i + 1 < int(fan.size()); ++i)
            indices.insert(indices.end(), {0, i, i + 1});
        SDL_RenderGeometry(renderer, t, vertices.data(), int(vertices.size()), indices.data(),
                           int(indices.size()));
    }

    // Horizontal and vertical fills clip the picture in its own space; a flip mirrors the result with it.
    void drawClipped(SDL_Texture* t, const PictureDraw& d, const SDL_Rect& dst) {
        int tw = 0, th = 0;
        SDL_QueryTexture(t, nullptr, nullptr, &tw, &th);
        const float amount = std::min(d.fillAmount, 1.f);
        SDL_Rect src{0, 0, tw, th}, part = dst;
        if (d.fill == FillMethod::Horizontal) {
            src.w = int(std::lround(tw * amount));
            part.w = int(std::lround(dst.w * amount));
            if (d.fillFromEnd) {
                src.x = tw - src.w;
                part.x = dst.x + dst.w - part.w;
            }
            if (d.flipX) part.x = dst.x + (dst.x + dst.w - (part.x + part.w));
        } else if (d.fill == FillMethod::Vertical) {
            src.h = int(std::lround(th * amount));
            part.h = int(std::lround(dst.h * amount));
            if (!d.fillFromEnd) {
                src.y = th - src.h;
                part.y = dst.y + dst.h - part.h;
            }
        }
        if (src.w <= 0 || src.h <= 0 || part.w <= 0 || part.h <= 0) return;
        // The rotation stays around the centre of the whole picture.
        const SDL_Point centre{dst.x + dst.w / 2 - part.x, dst.y + dst.h / 2 - part.y};
        SDL_RenderCopyEx(renderer, t, &src, &part, d.rotationDeg, &centre,
                         d.flipX ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
    }
};

SdlRenderer::SdlRenderer(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
SdlRenderer::~SdlRenderer() = default;

int SdlRenderer::width() const {
    if (impl_->surface) return impl_->surface->w;
    int w = 0;
    SDL_GetRendererOutputSize(impl_->renderer, &w, nullptr);
    return w;
}

int SdlRenderer::height() const {
    if (impl_->surface) return impl_->surface->h;
    int h = 0;
    SDL_GetRendererOutputSize(impl_->renderer, nullptr, &h);
    return h;
}

void SdlRenderer::beginFrame(Color clear) {
    Impl& m = *impl_;
    m.frameFinished = false;
    m.askedLastFrame.swap(m.askedThisFrame);
    m.askedThisFrame.clear();
    if (!m.surface && !m.inWindowSurface) {
        SDL_SetRenderTarget(m.renderer, nullptr);
        int w = 0, h = 0, fw = 0, fh = 0;
        SDL_GetRendererOutputSize(m.renderer, &w, &h);
        if (m.frame) SDL_QueryTexture(m.frame, nullptr, nullptr, &fw, &fh);
        if (m.frame && (fw != w || fh != h)) {
            SDL_DestroyTexture(m.frame);
            m.frame = nullptr;
        }
        if (!m.frame && w > 0 && h > 0)
            m.frame = SDL_CreateTexture(m.renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
        if (m.frame) SDL_SetRenderTarget(m.renderer, m.frame);
    }
    SDL_RenderSetClipRect(m.renderer, nullptr);
    SDL_SetRenderDrawColor(m.renderer, channel(clear.r), channel(clear.g), channel(clear.b),
                           channel(clear.a));
    SDL_RenderClear(m.renderer);
}

void SdlRenderer::clipTo(const RectF& r) {
    const SDL_Rect clip = pixelRect(r);
    SDL_RenderSetClipRect(impl_->renderer, &clip);
}

void SdlRenderer::drawPicture(const PictureDraw& d) {
    Impl& m = *impl_;
    if (d.tint.a <= 0 || (d.fill != FillMethod::None && d.fillAmount <= 0)) return;
    const SDL_Rect dst = pixelRect(d.dst);
    if (dst.w <= 0 || dst.h <= 0) return;
    SDL_Texture* t = m.picture(d.picture, dst.w, dst.h);
    if (!t) {
        SDL_SetRenderDrawBlendMode(m.renderer, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(m.renderer, 255, 0, 255, 255);
        SDL_RenderFillRect(m.renderer, &dst);
        return;
    }
    if (d.fill == FillMethod::Radial360 && d.fillAmount < 1) {
        m.drawRadial(t, d, dst);
        return;
    }
    SDL_SetTextureColorMod(t, channel(d.tint.r), channel(d.tint.g), channel(d.tint.b));
    SDL_SetTextureAlphaMod(t, channel(d.tint.a));
    // An opaque picture drawn upright and unfaded covers what is below: copying it skips the blending
    // that a full-screen background would otherwise pay for every pixel.
    const bool cover = SDL_GetTextureUserData(t) == &opaqueMark && channel(d.tint.a) == 255 &&
                       d.fill == FillMethod::None && d.rotationDeg == 0 && !d.flipX;
    SDL_SetTextureBlendMode(t, cover ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    if (d.fill == FillMethod::Horizontal || d.fill == FillMethod::Vertical) {
        m.drawClipped(t, d, dst);
    } else if (d.rotationDeg == 0 && !d.flipX) {
        SDL_RenderCopy(m.renderer, t, nullptr, &dst);
    } else {
        SDL_RenderCopyEx(m.renderer, t, nullptr, &dst, d.rotationDeg, nullptr,
                         d.flipX ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
    }
}

void SdlRenderer::prepare(const PictureDraw& d) {
    if (d.tint.a <= 0 || (d.fill != FillMethod::None && d.fillAmount <= 0)) return;
    const SDL_Rect dst = pixelRect(d.dst);
    if (dst.w > 0 && dst.h > 0) impl_->prepare(d.picture, dst.w, dst.h);
}

void SdlRenderer::drawRect(const RectF& r, Color c) {
    const SDL_Rect rect = pixelRect(r);
    if (c.a <= 0 || rect.w <= 0 || rect.h <= 0) return;
    SDL_SetRenderDrawBlendMode(impl_->renderer, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(impl_->renderer, channel(c.r), channel(c.g), channel(c.b), channel(c.a));
    SDL_RenderFillRect(impl_->renderer, &rect);
}

void SdlRenderer::drawText(const TextDraw& d) {
    Impl& m = *impl_;
    if (d.text.empty()) return;
    const int size = std::max(1, int(std::lround(d.sizePx)));
    const int outline = d.outline.a > 0 ? int(std::lround(d.outlinePx)) : 0;
    if (d.color.a <= 0 && outline <= 0) return;
    SDL_Texture* fill = m.text(d, size, 0);
    if (!fill) return;
    int w = 0, h = 0;
    SDL_QueryTexture(fill, nullptr, nullptr, &w, &h);
    const float x = d.align == TextAlign::Left    ? d.box.x
                    : d.align == TextAlign::Right ? d.box.x + d.box.w - w
                                                  : d.box.x + (d.box.w - w) / 2;
    const SDL_Rect at{int(std::lround(x)), int(std::lround(d.box.y + (d.box.h - h) / 2)), w, h};
    if (outline > 0)
        if (SDL_Texture* o = m.text(d, size, outline)) {
            int ow = 0, oh = 0;
            SDL_QueryTexture(o, nullptr, nullptr, &ow, &oh);
            const SDL_Rect around{at.x - outline, at.y - outline, ow, oh};
            SDL_SetTextureColorMod(o, channel(d.outline.r), channel(d.outline.g), channel(d.outline.b));
            SDL_SetTextureAlphaMod(o, channel(d.outline.a));
            SDL_RenderCopy(m.renderer, o, nullptr, &around);
        }
    if (d.color.a > 0) {
        SDL_SetTextureColorMod(fill, channel(d.color.r), channel(d.color.g), channel(d.color.b));
        SDL_SetTextureAlphaMod(fill, channel(d.color.a));
        SDL_RenderCopy(m.renderer, fill, nullptr, &at);
    }
}

void SdlRenderer::endFrame() {
    Impl& m = *impl_;
    SDL_RenderSetClipRect(m.renderer, nullptr);
    if (m.surface) {
        SDL_RenderFlush(m.renderer);
    } else {
        if (m.frame) {
            SDL_SetRenderTarget(m.renderer, nullptr);
            SDL_RenderCopy(m.renderer, m.frame, nullptr, nullptr);
        }
        SDL_RenderPresent(m.renderer);
    }
    m.frameFinished = true;
    m.keepingTexts = false;
    m.keepPrepared();
}

bool SdlRenderer::saveFrame(const std::string& pngPath, std::string* error) {
    Impl& m = *impl_;
    auto fail = [&](const std::string& why) {
        if (error) *error = why;
        return false;
    };
    if (!m.frameFinished) return fail("no finished frame to save");
    SDL_Surface* shot = m.surface;
    if (!shot) {
        if (!m.frame && !m.inWindowSurface) return fail("this window's renderer cannot keep frames");
        int w = 0, h = 0;
        if (m.frame)
            SDL_QueryTexture(m.frame, nullptr, nullptr, &w, &h);
        else
            SDL_GetRendererOutputSize(m.renderer, &w, &h);
        shot = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
        if (!shot) return fail(std::string("cannot copy the frame: ") + SDL_GetError());
        SDL_SetRenderTarget(m.renderer, m.frame);
        const bool read = SDL_RenderReadPixels(m.renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, shot->pixels,
                                               shot->pitch) == 0;
        SDL_SetRenderTarget(m.renderer, nullptr);
        if (!read) {
            SDL_FreeSurface(shot);
            return fail(std::string("cannot read the frame: ") + SDL_GetError());
        }
    }
    // Our own stream, so that a write that fails only when the buffer is flushed (a full disk) is seen.
    std::FILE* file = std::fopen(pngPath.c_str(), "wb");
    if (!file) {
        const int err = errno;
        if (shot != m.surface) SDL_FreeSurface(shot);
        return fail("cannot write " + pngPath + ": " + std::strerror(err));
    }
    SDL_RWops* out = SDL_RWFromFP(file, SDL_FALSE);
    std::string missing;
    const ImageCalls* image = imageLibrary(&missing);
    const bool encoded = out && image && image->savePng(shot, out, 1) == 0;
    const std::string encodeError = encoded ? "" : image ? IMG_GetError() : missing;
    errno = 0;
    bool written = std::fflush(file) == 0 && !std::ferror(file);
    int err = written ? 0 : errno;
    if (std::fclose(file) != 0 && written) {
        written = false;
        err = errno;
    }
    if (shot != m.surface) SDL_FreeSurface(shot);
    if (!encoded) return fail("cannot write " + pngPath + ": " + encodeError);
    if (!written) return fail("cannot write " + pngPath + ": " + std::strerror(err ? err : EIO));
    return true;
}

const TextMeasure* SdlRenderer::textMeasure() const { return &impl_->measure; }

bool SdlRenderer::hasPicture(const std::string& picture) const {
    return !impl_->fileFor(picture).empty();
}

SdlRenderer::Stats SdlRenderer::stats() const {
    return {impl_->rasterised, impl_->standIns, impl_->pictures.size() + impl_->texts.size(),
            impl_->pictures.bytes() + impl_->texts.bytes()};
}

std::unique_ptr<SdlRenderer> createWindowRenderer(SDL_Window* window, const std::string& assetsDir,
                                                  std::string* error, const std::string& fontsDir,
                                                  const std::string& rasterCacheDir) {
    SDL_Renderer* r = window ? openChosenRenderer(window) : nullptr;
    if (!r) {
        if (error)
            *error = std::string("no renderer for the window: ") + (window ? SDL_GetError() : "no window");
        return nullptr;
    }
    auto impl = std::make_unique<SdlRenderer::Impl>(r, nullptr, assetsDir, fontsDir);
    impl->rasterCacheDir = rasterCacheDir;
    // An off-screen frame would only cost a full-screen copy per frame: a software renderer draws into
    // memory the window keeps, where a GPU's back buffer is undefined once presented.
    SDL_RendererInfo info{};
    impl->inWindowSurface = SDL_GetRendererInfo(r, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
    return std::make_unique<SdlRenderer>(std::move(impl));
}

std::unique_ptr<SdlRenderer> createSoftwareRenderer(int w, int h, const std::string& assetsDir,
                                                    const std::string& fontsDir) {
    SDL_Surface* s =
        SDL_CreateRGBSurfaceWithFormat(0, std::max(w, 1), std::max(h, 1), 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* r = s ? SDL_CreateSoftwareRenderer(s) : nullptr;
    if (!r) {
        std::fprintf(stderr, "cannot make a %dx%d software renderer: %s\n", w, h, SDL_GetError());
        if (s) SDL_FreeSurface(s);
        return nullptr;
    }
    return std::make_unique<SdlRenderer>(std::make_unique<SdlRenderer::Impl>(r, s, assetsDir, fontsDir));
}

} // namespace engine

// Pictures rasterised in bands of rows shared by threads must be the picture rasterised whole, and a
// raster kept between starts must be the raster made.
#include "platform/sdl/SvgRaster.h"

#include "platform/WorkerPool.h"

#include <SDL.h>

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

using namespace engine;

namespace {

// Gradients, edges at fractions of a pixel, a stroke and a curve: what a band could shift or cut. No long
// slanted edge: nanosvg steps those in fixed point, so the whole raster drifts a fraction of a pixel
// along one that a band, starting afresh, does not.
constexpr const char* body = R"svg(
  <defs><linearGradient id="sky" x1="0%" y1="0%" x2="0%" y2="100%"><stop offset="0" stop-color="#ffe2b8"/>
  <stop offset="1" stop-color="#3a3a46"/></linearGradient>
  <radialGradient id="glow" cx="50%" cy="50%" r="50%"><stop offset="0" stop-color="#fff6e0"/>
  <stop offset="1" stop-color="#fff6e0" stop-opacity="0"/></radialGradient></defs>
  <rect x="0" y="0" width="200" height="100" fill="url(#sky)"/>
  <ellipse cx="100" cy="50" rx="70" ry="40" fill="url(#glow)"/>
  <circle cx="40" cy="33.3" r="21" fill="#e5584b" stroke="#2e2e38" stroke-width="3"/>
  <rect x="120" y="20" width="40" height="55" fill="#ffd23a"/>
  <path d="M10 90 C 60 40, 140 140, 190 60" fill="none" stroke="#1b6b3a" stroke-width="4"/>
</svg>)svg";

std::string picture(const std::string& root) {
    return root + body;
}

struct Surface {
    SDL_Surface* s;
    explicit Surface(SDL_Surface* surface) : s(surface) {}
    ~Surface() {
        if (s) SDL_FreeSurface(s);
    }
    Uint32 at(int x, int y) const { return static_cast<const Uint32*>(s->pixels)[y * s->pitch / 4 + x]; }
};

// The largest difference of any channel at any pixel, and where.
int largestDifference(const Surface& a, const Surface& b, int& wx, int& wy) {
    int worst = 0;
    for (int y = 0; y < a.s->h; ++y)
        for (int x = 0; x < a.s->w; ++x)
            for (int shift : {0, 8, 16, 24}) {
                const int d = std::abs(int((a.at(x, y) >> shift) & 0xff) - int((b.at(x, y) >> shift) & 0xff));
                if (d > worst) {
                    worst = d;
                    wx = x;
                    wy = y;
                }
            }
    return worst;
}

/// An empty folder of this test run's own under the temporary folder.
std::filesystem::path emptyFolder(const std::string& name) {
    namespace fs = std::filesystem;
    const fs::path dir = fs::temp_directory_path() / ("sizzlemoor-" + name + "-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    return dir;
}

} // namespace

TEST(SvgRaster, ABandedRasterIsTheWholeRasterForEveryRootForm) {
    WorkerPool alone(0);
    struct Case {
        const char* root;
        int w, h;
    };
    const Case cases[] = {
        {R"(<svg xmlns="http://www.w3.org/2000/svg" width="200" height="100" viewBox="0 0 200 100">)", 800,
         400},
        // Content coordinates that do not start at the origin, and a picture stretched to another shape.
        {R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="-20 10.5 240 80">)", 640, 499},
        {R"(<svg xmlns='http://www.w3.org/2000/svg' viewBox='0,0,200,100' preserveAspectRatio='xMidYMid'>)",
         700, 700},
        // Without a viewBox the width and height give the content coordinates.
        {R"(<svg xmlns="http://www.w3.org/2000/svg" width="200px" height="100px">)", 1000, 333},
    };
    for (const Case& c : cases)
        for (unsigned helpers : {1u, 3u, 6u}) {
            SCOPED_TRACE(c.root);
            SCOPED_TRACE(helpers);
            WorkerPool shared(helpers);
            const std::string svg = picture(c.root);
            SvgRaster whole = rasteriseSvg(svg, c.w, c.h, alone),
                      banded = rasteriseSvg(svg, c.w, c.h, shared);
            Surface a(whole.surface), b(banded.surface);
            ASSERT_TRUE(a.s) << whole.error;
            ASSERT_TRUE(b.s) << banded.error;
            ASSERT_EQ(b.s->w, c.w);
            ASSERT_EQ(b.s->h, c.h);
            EXPECT_EQ(b.s->format->format, SDL_PIXELFORMAT_ARGB8888);
            int x = 0, y = 0;
            // Equal but for rounding along antialiased edges (a few levels); a band a row off differs by
            // most of a pixel's coverage, over 170 levels, somewhere along every edge it crosses.
            EXPECT_LE(largestDifference(a, b, x, y), 24) << "at " << x << "," << y;
            EXPECT_EQ(whole.opaque, banded.opaque);
        }
}

TEST(SvgRaster, TheRootsSizeIsReadHoweverItsAttributesAreSpelled) {
    struct Case {
        const char* root;
        const char* expected; ///< what follows the new size in the band's root
    };
    const Case cases[] = {
        {R"(<svg width='200' height = "100">)", R"( viewBox="0 50 200 25")"},
        {"<svg\twidth=\"200\"\nheight=\"100\" preserveAspectRatio=\"xMidYMid\">",
         R"( viewBox="0 50 200 25")"},
        // stroke-width is no width, and a viewBox wins over the size.
        {R"(<svg stroke-width="3" width="50" height="50" viewBox = '0 0 200 100'>)",
         R"( viewBox="0 50 200 25" stroke-width="3")"},
    };
    for (const Case& c : cases) {
        const std::string band =
            stretchedSvg(std::string(c.root) + "<rect width=\"9\" height=\"9\"/></svg>", 400, 300, 150, 225);
        EXPECT_EQ(band.substr(0, band.find('>') + 1),
                  std::string(R"(<svg width="400" height="75" preserveAspectRatio="none")") + c.expected +
                      ">")
            << c.root;
        EXPECT_NE(band.find(R"(<rect width="9" height="9"/>)"), std::string::npos)
            << "only the root is resized";
    }
    EXPECT_EQ(stretchedSvg("<svgx width=\"1\" height=\"1\"></svgx>", 400, 300, 0, 150), "") << "no svg root";
}

namespace {

/// The rasters kept in a cache folder, without the note of the rasteriser's version beside them.
std::vector<std::filesystem::path> rastersIn(const std::filesystem::path& dir) {
    std::vector<std::filesystem::path> out;
    for (const auto& e : std::filesystem::directory_iterator(dir))
        if (e.path().extension() == ".raster") out.push_back(e.path());
    return out;
}

} // namespace

TEST(SvgRaster, AKeptRasterIsReadBackAsMadeAndABrokenOneIsMadeAgain) {
    namespace fs = std::filesystem;
    const fs::path dir = emptyFolder("rasters");
    const std::string svg = picture(R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 200 100">)");
    WorkerPool pool(2);
    SvgRaster made = rasteriseSvg(svg, 300, 200, pool, dir.string());
    Surface first(made.surface);
    ASSERT_TRUE(first.s) << made.error;
    std::vector<fs::path> kept = rastersIn(dir);
    ASSERT_EQ(kept.size(), 1u);

    auto same = [&](const char* what) {
        SvgRaster again = rasteriseSvg(svg, 300, 200, pool, dir.string());
        Surface s(again.surface);
        ASSERT_TRUE(s.s) << what << ": " << again.error;
        int x = 0, y = 0;
        EXPECT_EQ(largestDifference(first, s, x, y), 0) << what << " at " << x << "," << y;
        EXPECT_EQ(again.opaque, made.opaque) << what;
    };
    same("read back");
    {
        // What the file holds is what the next start shows: its first pixel, marked, comes back marked.
        std::fstream f(kept[0], std::ios::in | std::ios::out | std::ios::binary);
        f.seekp(8 + 8 + 1);
        const uint32_t mark = 0xff123456;
        f.write(reinterpret_cast<const char*>(&mark), sizeof mark);
    }
    {
        Surface marked(rasteriseSvg(svg, 300, 200, pool, dir.string()).surface);
        ASSERT_TRUE(marked.s);
        EXPECT_EQ(*static_cast<const uint32_t*>(marked.s->pixels), 0xff123456u);
    }
    // Cut short, as by a start killed while writing: made again and written whole.
    fs::resize_file(kept[0], fs::file_size(kept[0]) / 2);
    same("after a short file");
    EXPECT_EQ(fs::file_size(kept[0]), std::uintmax_t(8 + 8 + 1 + 300 * 200 * 4));
    // Another size of the same picture is another raster.
    Surface other(rasteriseSvg(svg, 150, 100, pool, dir.string()).surface);
    ASSERT_TRUE(other.s);
    EXPECT_EQ(other.s->w, 150);
    EXPECT_EQ(rastersIn(dir).size(), 2u);
    fs::remove_all(dir);
}

TEST(SvgRaster, ALentRasterIsTheKeptFileItselfAndATakenOneTheCallersCopy) {
    namespace fs = std::filesystem;
    const fs::path dir = emptyFolder("lent");
    const auto svg = std::make_shared<const std::string>(
        picture(R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 200 100">)"));
    WorkerPool pool(2);
    Surface made(rasteriseSvg(*svg, 120, 80, pool, dir.string()).surface);
    ASSERT_TRUE(made.s);
    ASSERT_EQ(rastersIn(dir).size(), 1u);
    const fs::path kept = rastersIn(dir).front();
    {
        std::fstream f(kept, std::ios::in | std::ios::out | std::ios::binary);
        f.seekp(8 + 8 + 1 + 4 * (120 * 5 + 7)); // pixel (7, 5)
        const uint32_t mark = 0xff654321;
        f.write(reinterpret_cast<const char*>(&mark), sizeof mark);
    }
    {
        SvgRasterJob job(svg, 120, 80, pool, dir.string());
        SvgRaster lent = job.lend();
        ASSERT_TRUE(lent.surface) << lent.error;
        EXPECT_EQ(lent.surface->w, 120);
        const auto* pixels = static_cast<const uint32_t*>(lent.surface->pixels);
        EXPECT_EQ(pixels[lent.surface->pitch / 4 * 5 + 7], 0xff654321u);
        // Taken after all, it is the caller's own copy, which the job's end leaves alone.
        SvgRaster taken = job.take();
        ASSERT_TRUE(taken.surface);
        Surface own(taken.surface);
        EXPECT_NE(own.s, lent.surface);
        EXPECT_EQ(own.at(7, 5), 0xff654321u);
        EXPECT_EQ(own.at(0, 0), made.at(0, 0));
    }
    // A kept file with bytes after its raster is not this raster: made again, and written as made.
    { std::ofstream(kept, std::ios::app | std::ios::binary) << "tail"; }
    Surface again(rasteriseSvg(*svg, 120, 80, pool, dir.string()).surface);
    ASSERT_TRUE(again.s);
    int x = 0, y = 0;
    EXPECT_EQ(largestDifference(made, again, x, y), 0) << x << "," << y;
    EXPECT_EQ(fs::file_size(kept), std::uintmax_t(8 + 8 + 1 + 120 * 80 * 4));
    fs::remove_all(dir);
}

TEST(SvgRaster, ABandShowsItsRowsOfTheStretchedPicture) {
    const std::string svg = picture(R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 10 200 100">)");
    const std::string band = stretchedSvg(svg, 400, 300, 150, 225);
    EXPECT_NE(band.find(R"(width="400" height="75" preserveAspectRatio="none" viewBox="0 60 200 25")"),
              std::string::npos)
        << band.substr(0, 160);
    EXPECT_EQ(band.find("viewBox=\"0 10 200 100\""), std::string::npos);
    // A picture whose content coordinates are unknown can only be drawn whole.
    const std::string unsized = picture(R"(<svg xmlns="http://www.w3.org/2000/svg">)");
    EXPECT_EQ(stretchedSvg(unsized, 400, 300, 0, 150), "");
    EXPECT_NE(stretchedSvg(unsized, 400, 300, 0, 300), "");
    WorkerPool shared(3);
    SvgRaster r = rasteriseSvg(unsized, 800, 600, shared);
    Surface s(r.surface);
    ASSERT_TRUE(s.s) << r.error;
    EXPECT_EQ(s.s->w, 800);
    EXPECT_EQ(s.s->h, 600);
}

TEST(SvgRaster, OpaqueOnlyWhenNoBandHasATranslucentPixel) {
    WorkerPool shared(3);
    auto square = [](const char* height) {
        return std::string(
                   R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 100 100"><rect width="100" height=")") +
               height + R"(" fill="#123456"/></svg>)";
    };
    // The last rows left clear fall in the last band only.
    for (const char* height : {"100", "99"}) {
        SCOPED_TRACE(height);
        SvgRaster r = rasteriseSvg(square(height), 600, 600, shared);
        Surface s(r.surface);
        ASSERT_TRUE(s.s) << r.error;
        EXPECT_EQ(r.opaque, std::string(height) == "100");
    }
    // Rounded up by SDL_image to 301 columns, the raster still has exactly the columns asked for.
    SvgRaster odd = rasteriseSvg(square("100"), 300, 601, shared);
    Surface s(odd.surface);
    ASSERT_TRUE(s.s) << odd.error;
    EXPECT_EQ(s.s->w, 300);
    EXPECT_EQ(s.s->h, 601);
    EXPECT_TRUE(odd.opaque);
}

TEST(SvgRaster, SomethingThatIsNoSvgGivesAReasonAndNoSurface) {
    WorkerPool shared(3);
    SvgRaster r = rasteriseSvg("this is not a picture", 800, 600, shared);
    EXPECT_EQ(r.surface, nullptr);
    EXPECT_FALSE(r.error.empty());
}

TEST(SvgRaster, APrunedCacheKeepsItsMostRecentlyUsedRastersUnderItsLimit) {
    namespace fs = std::filesystem;
    const fs::path dir = emptyFolder("prune");
    const std::string svg = picture(R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 200 100">)");
    WorkerPool pool(2);
    // Four rasters of 40,017 bytes each, made oldest first; then the oldest is read back, which makes
    // it the most recently used.
    const auto now = fs::file_time_type::clock::now();
    std::vector<fs::path> made;
    for (int i = 0; i < 4; ++i) {
        Surface s(rasteriseSvg(svg, 100, 100 + i, pool, dir.string()).surface);
        ASSERT_TRUE(s.s);
        for (const fs::path& p : rastersIn(dir))
            if (std::find(made.begin(), made.end(), p) == made.end()) made.push_back(p);
        fs::last_write_time(made.back(), now - std::chrono::hours(10 - i));
    }
    ASSERT_EQ(made.size(), 4u);
    Surface again(rasteriseSvg(svg, 100, 100, pool, dir.string()).surface);
    ASSERT_TRUE(again.s);
    std::ofstream(dir / "notes.txt") << "not a raster";

    std::uintmax_t all = 0;
    for (const fs::path& p : made) all += fs::file_size(p);
    pruneRasterCache(dir.string(), all); // at the limit: nothing goes
    for (const fs::path& p : made) EXPECT_TRUE(fs::exists(p)) << p;

    // Over a limit of three rasters: down to three quarters of it, the least recently used first.
    pruneRasterCache(dir.string(), fs::file_size(made[1]) * 3);
    EXPECT_TRUE(fs::exists(made[0])) << "read back, so used last";
    EXPECT_FALSE(fs::exists(made[1]));
    EXPECT_FALSE(fs::exists(made[2]));
    EXPECT_TRUE(fs::exists(made[3]));
    EXPECT_TRUE(fs::exists(dir / "notes.txt")) << "only rasters are pruned";
    fs::remove_all(dir);
}

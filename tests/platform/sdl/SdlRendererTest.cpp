/*
 * Draws frames with the software renderer, saves them as PNG, loads them back and compares pixels,
 * so drawing and saving are checked together. The fixture gives each test a renderer of 200 by 100
 * pixels and an asset folder of its own. A picture with two coloured halves shows where it lands
 * and how it is turned or cut, and a white one shows tint and coverage. The renderer's stats tell
 * when a raster is made, reused or stood in for by a scaled one. A frame has to be finished before
 * there is one to save.
 */
#include "platform/sdl/SdlRenderer.h"

#include "platform/TextMeasure.h"

#include <SDL.h>
#include <SDL_image.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace fs = std::filesystem;
using namespace engine;

namespace {

struct Rgb {
    int r, g, b;
    bool operator==(const Rgb&) const = default;
};

// Lets a failed comparison print the colour instead of raw bytes.
std::ostream& operator<<(std::ostream& os, const Rgb& c) {
    return os << "rgb(" << c.r << "," << c.g << "," << c.b << ")";
}

// A 100×100 picture: red left half, blue right half, drawn from a viewBox so that any size is sharp.
constexpr const char* halvesSvg = R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100"
  viewBox="0 0 100 100"><rect x="0" y="0" width="50" height="100" fill="#ff0000"/>
  <rect x="50" y="0" width="50" height="100" fill="#0000ff"/></svg>)";

// White shows a tint unchanged, as multiplying by 1 leaves the tint's own colour.
constexpr const char* whiteSvg = R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10"
  viewBox="0 0 10 10"><rect width="10" height="10" fill="#ffffff"/></svg>)";

const Color black{0, 0, 0, 1};

class SoftwareRendererTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id and the test's name together keep tests that run side by side out of each
        // other's folders.
        dir = fs::temp_directory_path() / ("sizzlemoor_sdl_" + std::to_string(::getpid()) + "_" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(dir / "assets/Game");
        std::ofstream(dir / "assets/Game/Halves.svg") << halvesSvg;
        std::ofstream(dir / "assets/Game/White.svg") << whiteSvg;
        // The pictures are on disk before the renderer is made, and the frame size fixed here is
        // what the pixel positions in the tests rely on.
        renderer = createSoftwareRenderer(200, 100, (dir / "assets").string());
        ASSERT_TRUE(renderer);
    }
    void TearDown() override {
        renderer.reset();
        fs::remove_all(dir);
    }

    // Saves the finished frame and loads it back, as a screenshot would be read.
    void snapshot() {
        std::string error;
        const std::string png = (dir / "frame.png").string();
        ASSERT_TRUE(renderer->saveFrame(png, &error)) << error;
        if (shot) SDL_FreeSurface(shot);
        SDL_Surface* loaded = IMG_Load(png.c_str());
        ASSERT_NE(loaded, nullptr) << IMG_GetError();
        // Whatever layout the PNG loads in, the copy has 4 bytes a pixel, which at and litPixels
        // count on when they index the pixels as Uint32.
        shot = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_FreeSurface(loaded);
        ASSERT_NE(shot, nullptr);
    }
    Rgb at(int x, int y) const {
        // The pitch is the length of a row in bytes, padding included, so dividing by 4 gives
        // pixels. With a pitch of 800, the point (25, 50) is element 50 * 200 + 25 = 10025. The
        // point must lie inside the frame, as nothing checks it.
        const Uint32 p = static_cast<const Uint32*>(shot->pixels)[y * shot->pitch / 4 + x];
        Uint8 r, g, b;
        SDL_GetRGB(p, shot->format, &r, &g, &b);
        return {r, g, b};
    }
    // One whole frame with a single picture on black, so a pixel the picture leaves alone reads as
    // none.
    void drawOnly(const PictureDraw& d) {
        renderer->beginFrame(black);
        renderer->drawPicture(d);
        renderer->endFrame();
        snapshot();
    }

    fs::path dir;
    std::unique_ptr<SdlRenderer> renderer;
    SDL_Surface* shot = nullptr;

public:
    ~SoftwareRendererTest() override {
        if (shot) SDL_FreeSurface(shot);
    }
};

const Rgb red{255, 0, 0}, blue{0, 0, 255}, none{0, 0, 0}, white{255, 255, 255};

TEST_F(SoftwareRendererTest, AnSvgIsRasterisedToTheDrawnRectangleAndSavedAsPng) {
    PictureDraw d;
    d.picture = "Game/Halves";
    d.dst = {20, 10, 160, 80}; // stretched: 2:1 from a square picture
    drawOnly(d);
    // The picture covers x from 20 to 180 and y from 10 to 90, with its colours meeting at x =
    // 100. The points sit a few pixels off those edges, where smoothing cannot blur the result.
    EXPECT_EQ(at(25, 50), red);
    EXPECT_EQ(at(95, 15), red);
    EXPECT_EQ(at(105, 85), blue);
    EXPECT_EQ(at(175, 50), blue);
    EXPECT_EQ(at(10, 50), none);
    EXPECT_EQ(at(190, 50), none);
    EXPECT_EQ(at(100, 5), none);
    EXPECT_EQ(at(100, 95), none);
    EXPECT_EQ(shot->w, 200);
    EXPECT_EQ(shot->h, 100);
}

TEST_F(SoftwareRendererTest, SvgsOfEveryRootFormStretchToTheRectangle) {
    // The roots differ in what they say about size: width and height without a viewBox, a viewBox
    // with a request to keep its proportions, and a size of 2:1 around a square viewBox. All must
    // fill the 200 by 60 rectangle.
    const char* roots[] = {
        R"(<svg width="100" height="100" xmlns="http://www.w3.org/2000/svg">)",
        R"(<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 100 100' preserveAspectRatio='xMidYMid meet'>)",
        R"(<?xml version="1.0"?><svg xmlns="http://www.w3.org/2000/svg" width="50px" height="25px"
           viewBox="0 0 100 100">)",
    };
    for (const char* root : roots) {
        SCOPED_TRACE(root);
        std::ofstream(dir / "assets/Game/Root.svg")
            << root << R"(<rect x="0" y="0" width="50" height="100" fill="#ff0000" stroke-width="0"/>)"
            << R"(<rect x="50" y="0" width="50" height="100" fill="#0000ff"/></svg>)";
        // The file is rewritten under the same name, so a new renderer is needed: the previous one
        // could still hold the raster of the root before.
        auto fresh = createSoftwareRenderer(200, 100, (dir / "assets").string());
        renderer.swap(fresh);
        PictureDraw d;
        d.picture = "Game/Root";
        d.dst = {0, 20, 200, 60};
        drawOnly(d);
        EXPECT_EQ(at(2, 22), red);
        EXPECT_EQ(at(98, 77), red);
        EXPECT_EQ(at(102, 22), blue);
        EXPECT_EQ(at(197, 77), blue);
        EXPECT_EQ(at(100, 10), none);
        EXPECT_EQ(at(100, 90), none);
    }
}

TEST_F(SoftwareRendererTest, APreparedPictureIsMadeAheadAndDrawnFromThatRasterOnce) {
    PictureDraw d;
    d.picture = "Game/Halves";
    d.dst = {20, 10, 160, 80};
    renderer->prepare(d);
    // Preparing alone does not raise the count; it goes up once the picture has been drawn.
    EXPECT_EQ(renderer->stats().rasterised, 0) << "made on the helpers, kept once drawn";
    drawOnly(d);
    EXPECT_EQ(at(25, 50), red);
    EXPECT_EQ(at(175, 50), blue);
    EXPECT_EQ(at(10, 50), none);
    EXPECT_EQ(renderer->stats().rasterised, 1);
    // Preparing and drawing again at the same size must find the raster already there.
    renderer->prepare(d);
    drawOnly(d);
    EXPECT_EQ(renderer->stats().rasterised, 1) << "a picture already made is not made again";
}

TEST_F(SoftwareRendererTest, APreparedPictureLeftUndrawnIsKeptForALaterFrame) {
    PictureDraw d;
    d.picture = "Game/Halves";
    d.dst = {0, 0, 200, 100};
    renderer->prepare(d);
    PictureDraw missing = d;
    missing.picture = "Game/NoSuchPicture";
    ::testing::internal::CaptureStderr();
    renderer->prepare(missing);
    renderer->beginFrame(black);
    renderer->endFrame();
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "") << "only a draw reports a missing picture";
    // The frame drew nothing, yet the prepared raster has been taken in and counted. The draw
    // below then uses it, and the count stays at 1.
    EXPECT_EQ(renderer->stats().rasterised, 1);
    drawOnly(d);
    EXPECT_EQ(renderer->stats().rasterised, 1);
    EXPECT_EQ(at(50, 50), red);
    EXPECT_EQ(at(150, 50), blue);
}

TEST_F(SoftwareRendererTest, TintMultipliesColoursAndAlphaZeroDrawsNothing) {
    PictureDraw d;
    d.picture = "Game/White";
    d.dst = {0, 0, 200, 100};
    d.tint = {0, 1, 0, 1};
    drawOnly(d);
    EXPECT_EQ(at(100, 50), (Rgb{0, 255, 0}));

    d.tint = {1, 1, 1, 0.5f};
    drawOnly(d);
    // White at half alpha over black gives 255 * 0.5 = 127.5, and the margin of 2 allows for
    // rounding.
    EXPECT_NEAR(at(100, 50).r, 128, 2);

    d.tint = {1, 1, 1, 0};
    drawOnly(d);
    EXPECT_EQ(at(100, 50), none);
    EXPECT_EQ(at(0, 0), none);
}

TEST_F(SoftwareRendererTest, FlipAndRotationTurnThePicture) {
    PictureDraw d;
    d.picture = "Game/Halves";
    // A square in the middle of the frame covers the same pixels after a quarter turn, so only the
    // colours change places.
    d.dst = {50, 0, 100, 100};
    d.flipX = true;
    drawOnly(d);
    EXPECT_EQ(at(60, 50), blue);
    EXPECT_EQ(at(140, 50), red);

    d.flipX = false;
    d.rotationDeg = 90; // clockwise: the left half goes to the top
    drawOnly(d);
    EXPECT_EQ(at(100, 10), red);
    EXPECT_EQ(at(100, 90), blue);
}

// One way of filling a picture by half, with a point to look at on either side of the cut.
struct LinearFillCase {
    FillMethod fill;
    bool fromEnd;
    bool flipX;
    int shownX, shownY, emptyX, emptyY; // a point inside the shown part and one in the empty part
};

TEST_F(SoftwareRendererTest, LinearFillsShowTheirShareFromTheRightSide) {
    const LinearFillCase cases[] = {
        {FillMethod::Horizontal, false, false, 25, 50, 75, 50},
        {FillMethod::Horizontal, true, false, 75, 50, 25, 50},
        {FillMethod::Horizontal, false, true, 75, 50, 25, 50},
        {FillMethod::Vertical, false, false, 50, 75, 50, 25}, // from the bottom
        {FillMethod::Vertical, true, false, 50, 25, 50, 75},
    };
    for (const LinearFillCase& c : cases) {
        // Packs the case into one number for the failure message: the last digit is flipX, the
        // tens digit is fromEnd and the hundreds are the fill method.
        SCOPED_TRACE(int(c.fill) * 100 + c.fromEnd * 10 + c.flipX);
        PictureDraw d;
        d.picture = "Game/White";
        d.dst = {0, 0, 100, 100};
        d.fill = c.fill;
        // Half of a 100 pixel square puts the cut at 50, so the points at 25 and 75 are well clear
        // of it.
        d.fillAmount = 0.5f;
        d.fillFromEnd = c.fromEnd;
        d.flipX = c.flipX;
        drawOnly(d);
        EXPECT_EQ(at(c.shownX, c.shownY), white);
        EXPECT_EQ(at(c.emptyX, c.emptyY), none);
    }
}

TEST_F(SoftwareRendererTest, HorizontalFillOfHalfLeavesTheRightHalfOfThePictureEmpty) {
    PictureDraw d;
    d.picture = "Game/Halves";
    d.dst = {0, 0, 200, 100};
    d.fill = FillMethod::Horizontal;
    // The fill cuts the picture and does not squeeze it: the red half keeps its 100 pixels, where
    // a squeezed picture would already be blue at x = 95.
    d.fillAmount = 0.5f;
    drawOnly(d);
    EXPECT_EQ(at(5, 50), red);
    EXPECT_EQ(at(95, 50), red);
    EXPECT_EQ(at(105, 50), none);
    EXPECT_EQ(at(195, 50), none);
}

TEST_F(SoftwareRendererTest, RadialFillOfAQuarterColoursTheUpperRightQuadrantOnly) {
    PictureDraw d;
    d.picture = "Game/White";
    d.dst = {50, 0, 100, 100};
    d.fill = FillMethod::Radial360;
    // A quarter is 90 degrees clockwise from the top around the centre (100, 50), so it covers x
    // from 100 to 150 and y from 0 to 50.
    d.fillAmount = 0.25f;
    drawOnly(d);
    EXPECT_EQ(at(125, 25), white);
    EXPECT_EQ(at(145, 5), white);
    EXPECT_EQ(at(105, 45), white);
    EXPECT_EQ(at(75, 25), none);  // upper left
    EXPECT_EQ(at(125, 75), none); // lower right
    EXPECT_EQ(at(75, 75), none);

    d.fillFromEnd = true; // counter-clockwise: the upper left instead
    drawOnly(d);
    EXPECT_EQ(at(75, 25), white);
    EXPECT_EQ(at(125, 25), none);

    d.fillFromEnd = false;
    // 0.625 of 360 is 225 degrees. The point (80, 95) lies at about 204 degrees and is filled;
    // (55, 60) lies at about 257 and is not.
    d.fillAmount = 0.625f; // past half: the right half and the lower left up to 7:30
    drawOnly(d);
    EXPECT_EQ(at(125, 75), white);
    EXPECT_EQ(at(80, 95), white);
    EXPECT_EQ(at(55, 60), none);
    EXPECT_EQ(at(75, 25), none);
}

TEST_F(SoftwareRendererTest, RectanglesBlendOverThePicture) {
    renderer->beginFrame(black);
    renderer->drawRect({0, 0, 100, 100}, {1, 1, 1, 1});
    renderer->drawRect({0, 0, 50, 100}, {0, 0, 1, 0.5f});
    renderer->endFrame();
    snapshot();
    EXPECT_EQ(at(75, 50), white);
    const Rgb mixed = at(25, 50);
    // Half blue over white leaves red at 255 * 0.5 = 127.5, while blue is full in both layers and
    // stays at 255.
    EXPECT_NEAR(mixed.r, 127, 2);
    EXPECT_EQ(mixed.b, 255);
    EXPECT_EQ(at(150, 50), none);
}

// Counts the pixels that are not pure black and reports the leftmost and rightmost column they
// reach. One such pixel outside the box makes the result -1, which fails the callers' minimum
// counts. With nothing lit it returns 0, with minX at the surface's width and maxX at -1.
int litPixels(SDL_Surface* s, const SDL_Rect& box, int& minX, int& maxX) {
    int lit = 0;
    minX = s->w, maxX = -1;
    for (int y = 0; y < s->h; ++y)
        for (int x = 0; x < s->w; ++x) {
            Uint8 r, g, b;
            SDL_GetRGB(static_cast<const Uint32*>(s->pixels)[y * s->pitch / 4 + x], s->format, &r, &g, &b);
            if (r + g + b == 0) continue;
            const SDL_Point p{x, y};
            // SDL leaves the right and bottom edges out of a rectangle: a box from x = 10 with
            // width 180 ends at pixel 189.
            if (!SDL_PointInRect(&p, &box)) return -1;
            ++lit;
            minX = std::min(minX, x);
            maxX = std::max(maxX, x);
        }
    return lit;
}

TEST_F(SoftwareRendererTest, TextIsDrawnInsideItsBoxWithItsAlignment) {
    TextDraw t;
    t.text = "Grill 12";
    t.box = {10, 20, 180, 60};
    t.sizePx = 24;
    t.color = {1, 1, 0, 1};
    for (const char* text : {"Grill 12", "Crème ✓", "Two\nlines"}) {
        SCOPED_TRACE(text);
        t.text = text;
        // Starts below any column, so the left-aligned text passes; each later alignment must then
        // begin further right than the one before.
        int lastMin = -1;
        for (TextAlign align : {TextAlign::Left, TextAlign::Center, TextAlign::Right}) {
            t.align = align;
            renderer->beginFrame(black);
            renderer->drawText(t);
            renderer->endFrame();
            snapshot();
            int minX = 0, maxX = 0;
            EXPECT_GT(litPixels(shot, {10, 20, 180, 60}, minX, maxX), 50)
                << "text outside its box or missing";
            EXPECT_GT(minX, lastMin) << "alignment moves the text right";
            lastMin = minX;
            if (align == TextAlign::Left) {
                // The box runs from x = 10 to 190, so left and right aligned text must come within
                // about ten pixels of its own side.
                EXPECT_LT(minX, 20);
            }
            if (align == TextAlign::Right) {
                EXPECT_GT(maxX, 180);
            }
        }
    }
}

// The layout check and the wrapping trust this measure: the text drawn must fill what it measures, no more.
TEST_F(SoftwareRendererTest, TheMeasureOfATextIsTheSizeItIsDrawnAt) {
    const TextMeasure* m = renderer->textMeasure();
    ASSERT_NE(m, nullptr);
    TextDraw t;
    t.box = {0, 0, 200, 100};
    t.sizePx = 20;
    t.align = TextAlign::Left;
    for (const char* text : {"WWWW", "iiii", "Crème 12", "Two\nlines"}) {
        SCOPED_TRACE(text);
        t.text = text;
        const TextExtent e = m->measure(text, t.sizePx, t.bold);
        renderer->beginFrame(black);
        renderer->drawText(t);
        renderer->endFrame();
        snapshot();
        // The text is centred vertically in the 100 pixel box: a measured height of 26 would put
        // its top at (100 - 26) / 2 = 37.
        const int top = int(std::lround((100 - e.h) / 2));
        int minX = 0, maxX = 0;
        EXPECT_GT(litPixels(shot, {0, top, int(std::ceil(e.w)), int(std::ceil(e.h))}, minX, maxX), 20)
            << "drawn outside its measured " << e.w << "x" << e.h;
        // The box above catches a measure that is too small; this catches one that is too large,
        // with three pixels allowed for the space beside the last letter.
        EXPECT_GE(maxX + 3, e.w) << "measured wider than drawn";
    }
    // Four wide letters against four narrow ones: a measure that only counted characters would
    // give both the same width.
    EXPECT_GT(m->measure("WWWW", 20, true).w, 2 * m->measure("iiii", 20, true).w);
}

TEST_F(SoftwareRendererTest, OutlineIsDrawnBeneathTheText) {
    TextDraw t;
    t.text = "O";
    t.box = {0, 0, 200, 100};
    t.sizePx = 60;
    // A fill with alpha 0 must not hide the outline, which has a colour and alpha of its own.
    t.color = {0, 0, 0, 0}; // only the outline shows
    t.outline = {0, 1, 0, 1};
    t.outlinePx = 3;
    renderer->beginFrame(black);
    renderer->drawText(t);
    renderer->endFrame();
    snapshot();
    int minX = 0, maxX = 0;
    EXPECT_GT(litPixels(shot, {0, 0, 200, 100}, minX, maxX), 50);

    t.color = {1, 0, 0, 1};
    renderer->beginFrame(black);
    renderer->drawText(t);
    renderer->endFrame();
    snapshot();
    // These flags hide the colour constant red inside this test, which is why the colours below
    // are written out.
    bool red = false, green = false;
    // The row at y = 50 crosses both sides of the O, so it meets the fill as well as the outline.
    // If the outline were drawn last, it could cover the fill.
    for (int x = 0; x < 200; ++x) {
        red |= at(x, 50) == Rgb{255, 0, 0};
        green |= at(x, 50) == Rgb{0, 255, 0};
    }
    EXPECT_TRUE(red && green) << "fill on top of a visible outline";
}

TEST_F(SoftwareRendererTest, AMissingPictureIsReportedAndDrawnAsAMagentaBlock) {
    EXPECT_TRUE(renderer->hasPicture("Game/Halves"));
    EXPECT_FALSE(renderer->hasPicture("Game/NoSuchPicture"));
    PictureDraw d;
    d.picture = "Game/NoSuchPicture";
    d.dst = {10, 10, 50, 50};
    ::testing::internal::CaptureStderr();
    drawOnly(d);
    // The second frame draws the block again but must not report the picture again.
    drawOnly(d);
    const std::string log = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(at(30, 30), (Rgb{255, 0, 255}));
    EXPECT_EQ(at(100, 80), none);
    EXPECT_NE(log.find("Game/NoSuchPicture"), std::string::npos);
    EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 1) << log;
}

TEST_F(SoftwareRendererTest, ABrokenSvgCountsAsMissing) {
    std::ofstream(dir / "assets/Game/Broken.svg") << "this is not a picture";
    PictureDraw d;
    d.picture = "Game/Broken";
    d.dst = {10, 10, 50, 50};
    ::testing::internal::CaptureStderr();
    drawOnly(d);
    const std::string log = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(at(30, 30), (Rgb{255, 0, 255}));
    // Asked after the draw, when the file has already failed to load: being on disk is not enough
    // to count as a picture.
    EXPECT_FALSE(renderer->hasPicture("Game/Broken"));
    EXPECT_NE(log.find("Broken.svg"), std::string::npos);
}

TEST_F(SoftwareRendererTest, SavingBeforeAnyFrameOrIntoAMissingFolderFailsWithAReason) {
    std::string error;
    EXPECT_FALSE(renderer->saveFrame((dir / "early.png").string(), &error));
    EXPECT_FALSE(error.empty());
    renderer->beginFrame(black);
    // An empty frame is enough to save, so the next failure can only come from the folder.
    renderer->endFrame();
    error.clear();
    EXPECT_FALSE(renderer->saveFrame((dir / "no/such/folder/x.png").string(), &error));
    EXPECT_NE(error.find("no/such/folder"), std::string::npos) << error;
}

TEST_F(SoftwareRendererTest, PicturesAreRasterisedOncePerSizeAndTheCacheStaysBounded) {
    PictureDraw d;
    d.picture = "Game/Halves";
    d.dst = {0, 0, 40, 40};
    // The same size in three frames needs one raster, made in the first.
    for (int frame = 0; frame < 3; ++frame) {
        renderer->beginFrame(black);
        renderer->drawPicture(d);
        renderer->endFrame();
    }
    EXPECT_EQ(renderer->stats().rasterised, 1);
    // Three hundred sizes on screen at once, for two frames so that each is rasterised.
    for (int frame = 0; frame < 2; ++frame) {
        renderer->beginFrame(black);
        // More sizes than the 256 textures allowed, so some must be given up. At 4 bytes a pixel
        // all 300 squares come to about 36 million bytes, well under the 128 MiB limit, so it is
        // the number of textures that is put to the test here.
        for (int size = 1; size <= 300; ++size) {
            d.dst = {0, 0, float(size), float(size)};
            renderer->drawPicture(d);
        }
        renderer->endFrame();
    }
    const SdlRenderer::Stats after = renderer->stats();
    EXPECT_GE(after.rasterised, 300);
    EXPECT_LE(after.textures, 256u);
    EXPECT_LE(after.textureBytes, std::size_t(128) << 20);
    // The rectangle is still the 300 pixel one drawn last, which must have outlived the older
    // sizes.
    renderer->beginFrame(black);
    renderer->drawPicture(d);
    renderer->endFrame();
    EXPECT_EQ(renderer->stats().rasterised, after.rasterised) << "the latest size stays cached";
}

TEST_F(SoftwareRendererTest, AGrowingPictureScalesItsLastRasterUntilItsSizeSettles) {
    PictureDraw d;
    d.picture = "Game/Halves";
    for (int frame = 0; frame <= 50; ++frame) { // a scale tween from 100 to 200 pixels
        const float size = 100 + 2.f * frame;
        d.dst = {0, 0, size, size / 2};
        renderer->beginFrame(black);
        renderer->drawPicture(d);
        renderer->endFrame();
    }
    const SdlRenderer::Stats moving = renderer->stats();
    EXPECT_LE(moving.rasterised, 4);
    EXPECT_GE(moving.standIns, 45);
    // Reads the last frame of the tween, where the picture covers the whole 200 by 100 frame.
    snapshot();
    EXPECT_EQ(at(5, 50), red) << "the stand-in fills the rectangle";
    EXPECT_EQ(at(195, 50), blue);

    // The same size for a second frame running counts as settled, so exactly one raster is added,
    // and the frame after that reuses it.
    renderer->beginFrame(black);
    renderer->drawPicture(d);
    renderer->endFrame();
    EXPECT_EQ(renderer->stats().rasterised, moving.rasterised + 1) << "settled: rasterised at its size";
    renderer->beginFrame(black);
    renderer->drawPicture(d);
    renderer->endFrame();
    EXPECT_EQ(renderer->stats().rasterised, moving.rasterised + 1);
}

} // namespace

/*
 * Opens real SDL windows and judges them by what comes out: frames saved as PNG and decoded again,
 * raster files left in a cache folder, and input events translated from SDL's queue. Drawing goes
 * through the window's renderer, between beginFrame and endFrame, and the frame is saved only
 * after that. The driver name, the display variables and the event queue belong to the whole
 * process, so the code puts the variables back and drains the queue before counting. Temporary
 * names carry the process id, so test processes running side by side do not share files.
 */
#include "platform/sdl/SdlWindow.h"

#include <SDL.h>
#include <SDL_image.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>
#include <unistd.h>

using namespace engine;

namespace {

// SDL's dummy video driver gives a real window and event queue with no display, so the window path
// runs headless.
class WindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The old value is copied before setenv replaces it, since the pointer from getenv need
        // not survive that change.
        if (const char* old = std::getenv("SDL_VIDEODRIVER")) oldDriver = old;
        ::setenv("SDL_VIDEODRIVER", "dummy", 1);
    }
    void TearDown() override {
        // An empty string stands for "was not set", so a driver variable that was set but empty
        // comes back unset.
        if (oldDriver.empty())
            ::unsetenv("SDL_VIDEODRIVER");
        else
            ::setenv("SDL_VIDEODRIVER", oldDriver.c_str(), 1);
    }
    std::string oldDriver;
};

// Replaces the fixture's driver name with one SDL cannot find. Both the probe and the opening must
// then fail by return value, false and null; TearDown puts the variable back.
TEST_F(WindowTest, NoDisplayIsReportedWithAReason) {
    ::setenv("SDL_VIDEODRIVER", "no_such_video_driver", 1);
    std::string reason;
    EXPECT_FALSE(displayAvailable(&reason));
    EXPECT_FALSE(reason.empty());
    EXPECT_EQ(SdlWindow::open({}, &reason), nullptr);
}

TEST_F(WindowTest, WithoutADisplayNoDriverThatDrawsNowhereCountsAsOne) {
    // Neither display named: said before SDL probes. A display named but absent: SDL may fall back to its
    // offscreen driver, which must not pass for a window either. Only a driver asked for by name does.
    std::string display = std::getenv("DISPLAY") ? std::getenv("DISPLAY") : "";
    // Both display values are held as strings because the variables are removed next and have to
    // be restored at the end of the test.
    std::string wayland = std::getenv("WAYLAND_DISPLAY") ? std::getenv("WAYLAND_DISPLAY") : "";
    ::unsetenv("SDL_VIDEODRIVER");
    ::unsetenv("WAYLAND_DISPLAY");
    ::unsetenv("DISPLAY");
    std::string reason;
    EXPECT_FALSE(displayAvailable(&reason));
    EXPECT_NE(reason.find("DISPLAY"), std::string::npos) << reason;
    ::setenv("DISPLAY", ":4711", 1);
    // Emptied so that the second check for a reason cannot pass on the text left by the first
    // call.
    reason.clear();
    EXPECT_FALSE(displayAvailable(&reason));
    EXPECT_FALSE(reason.empty());
    // The checks above are EXPECT and not ASSERT, so a failed one still reaches these lines and
    // later tests get their display back.
    if (display.empty()) ::unsetenv("DISPLAY");
    else ::setenv("DISPLAY", display.c_str(), 1);
    if (!wayland.empty()) ::setenv("WAYLAND_DISPLAY", wayland.c_str(), 1);
}

// Paints the left half of a black 320x180 window green, columns 0 to 159, then samples one pixel
// in each half: x = 10 must be green and x = 300 must not.
TEST_F(WindowTest, TheWindowKeepsItsLastFrameForAScreenshot) {
    std::string error;
    ASSERT_TRUE(displayAvailable(&error)) << error;
    auto window = SdlWindow::open({320, 180, false, "assets", "", ""}, &error);
    ASSERT_TRUE(window) << error;
    EXPECT_EQ(window->width(), 320);
    EXPECT_EQ(window->height(), 180);

    SdlRenderer& r = window->renderer();
    r.beginFrame({0, 0, 0, 1});
    r.drawRect({0, 0, 160, 180}, {0, 1, 0, 1});
    r.endFrame();
    const std::string png = (std::filesystem::temp_directory_path() /
                             ("sizzlemoor_window_" + std::to_string(::getpid()) + ".png"))
                                .string();
    ASSERT_TRUE(r.saveFrame(png, &error)) << error;
    SDL_Surface* shot = IMG_Load(png.c_str());
    ASSERT_NE(shot, nullptr);
    // One known format of four bytes a pixel, whatever the PNG decoded to, lets the lambda below
    // read pixels as Uint32.
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(shot, SDL_PIXELFORMAT_ARGB8888, 0);
    auto green = [&](int x, int y) {
        Uint8 r8, g8, b8;
        // The pitch is in bytes, so a quarter of it is the row length in pixels. With a pitch of
        // 1280, pixel (10, 90) is at index 90 * 320 + 10 = 28810.
        SDL_GetRGB(static_cast<Uint32*>(argb->pixels)[y * argb->pitch / 4 + x], argb->format, &r8, &g8, &b8);
        return r8 == 0 && g8 == 255 && b8 == 0;
    };
    EXPECT_EQ(argb->w, 320);
    EXPECT_TRUE(green(10, 90));
    EXPECT_FALSE(green(300, 90));
    SDL_FreeSurface(argb);
    SDL_FreeSurface(shot);
    std::filesystem::remove(png);
}

// Lit pixels of the window's frame, through the screenshot a player would take.
int litPixelsOfFrame(SdlRenderer& r) {
    const std::string png = (std::filesystem::temp_directory_path() /
                             ("sizzlemoor_text_" + std::to_string(::getpid()) + ".png"))
                                .string();
    std::string error;
    // No count can be -1, so a failed save fails the callers' lower bounds as well as their exact
    // comparisons.
    if (!r.saveFrame(png, &error)) return -1;
    SDL_Surface* shot = IMG_Load(png.c_str());
    // A null surface skips the counting loop, and SDL_FreeSurface accepts null, so the cleanup
    // below needs no branches.
    SDL_Surface* argb = shot ? SDL_ConvertSurfaceFormat(shot, SDL_PIXELFORMAT_ARGB8888, 0) : nullptr;
    int lit = 0;
    // The mask drops alpha: opaque black, 0xff000000, counts as unlit, while yellow, 0xffffff00,
    // counts as one.
    for (int y = 0; argb && y < argb->h; ++y)
        for (int x = 0; x < argb->w; ++x)
            lit += (static_cast<Uint32*>(argb->pixels)[y * argb->pitch / 4 + x] & 0xffffff) != 0;
    SDL_FreeSurface(argb);
    SDL_FreeSurface(shot);
    std::filesystem::remove(png);
    return lit;
}

// Follows the number of files in the folder through the steps: 2 after the first words, still 2
// when they are drawn again, 4 after other words and 5 after a window that draws two frames.
TEST_F(WindowTest, ATextDrawnOnceIsReadBackFromThePictureCacheByItsWords) {
    namespace fs = std::filesystem;
    const fs::path cache = fs::temp_directory_path() / ("sizzlemoor_texts_" + std::to_string(::getpid()));
    fs::remove_all(cache);
    fs::create_directories(cache);
    std::string error;
    auto draw = [&](const std::string& words) {
        // A new window for each call, so a raster met again can only come from the folder and not
        // from the memory of the window before.
        auto window = SdlWindow::open({320, 180, false, "assets", "", cache.string()}, &error);
        if (!window) return -1;
        TextDraw t;
        t.text = words;
        t.box = {10, 20, 300, 80};
        t.sizePx = 40;
        t.color = {1, 1, 0, 1};
        t.outline = {0.5f, 0.2f, 0, 1};
        t.outlinePx = 3;
        window->renderer().beginFrame({0, 0, 0, 1});
        window->renderer().drawText(t);
        window->renderer().endFrame();
        return litPixelsOfFrame(window->renderer());
    };
    auto kept = [&] {
        std::vector<fs::path> files;
        for (const auto& e : fs::directory_iterator(cache)) files.push_back(e.path());
        return files;
    };
    const int drawn = draw("SIZZLE");
    ASSERT_GT(drawn, 200) << error;
    const std::vector<fs::path> files = kept();
    ASSERT_EQ(files.size(), 2u) << "the text and its outline";
    for (const fs::path& f : files) EXPECT_EQ(f.extension(), ".raster") << "pruned with the pictures";
    EXPECT_EQ(draw("SIZZLE"), drawn) << "read back, it draws the same";
    // What the files hold is what the next start shows: cleared, the words draw as nothing.
    for (const fs::path& f : files) {
        // Cutting the file to 17 bytes and growing it back leaves those bytes and the length as
        // they were, while the rest reads as zeros. The file still passes for a whole raster, with
        // blank pixels.
        const auto bytes = fs::file_size(f);
        fs::resize_file(f, 8 + 8 + 1);
        fs::resize_file(f, bytes);
    }
    // This is what proves the reading: words rasterised afresh would light over 200 pixels again,
    // and the equal count above could not tell the two apart.
    EXPECT_EQ(draw("SIZZLE"), 0);
    EXPECT_GT(draw("SIZZLES"), 200) << "other words are another raster";
    EXPECT_EQ(kept().size(), 4u);
    {
        // Only a window's first frame keeps its texts: a counter or a clock would leave a file a change.
        auto window = SdlWindow::open({320, 180, false, "assets", "", cache.string()}, &error);
        ASSERT_TRUE(window) << error;
        // Neither text has an outline, so the first frame adds one file and the second none: 4 + 1
        // = 5.
        for (const char* words : {"first", "second"}) {
            TextDraw t;
            t.text = words;
            t.box = {10, 20, 300, 80};
            t.sizePx = 40;
            t.color = {1, 1, 0, 1};
            window->renderer().beginFrame({0, 0, 0, 1});
            window->renderer().drawText(t);
            window->renderer().endFrame();
        }
        EXPECT_GT(litPixelsOfFrame(window->renderer()), 100) << "the later text is drawn all the same";
    }
    EXPECT_EQ(kept().size(), 5u);
    fs::remove_all(cache);
}

// Builds a left-button event with its other fields zero. The which value names the device, and
// that is how a mouse event made from a touch is told from a real one.
SDL_Event mouseButton(Uint32 type, int x, int y, Uint32 which) {
    SDL_Event e{};
    e.type = type;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.which = which;
    e.button.x = x;
    e.button.y = y;
    return e;
}

TEST_F(WindowTest, MouseAndFingersBecomePointerEventsAndATouchCountsOnce) {
    std::string error;
    auto window = SdlWindow::open({400, 200, false, "assets", "", ""}, &error);
    ASSERT_TRUE(window) << error;
    std::vector<InputEvent> drained;
    // Opening a window can queue events of its own; they are taken out here so that the exact
    // count below covers only what the test pushes.
    window->pollEvents(drained);

    SDL_Event finger{};
    finger.type = SDL_FINGERDOWN;
    // SDL gives finger positions as fractions of the window: 0.25 of 400 and 0.5 of 200 both come
    // to pixel 100.
    finger.tfinger.x = 0.25f;
    finger.tfinger.y = 0.5f;
    SDL_PushEvent(&finger);
    // The mouse press SDL would derive from the same touch, at the same spot. Passing it on as
    // well would turn one tap into two presses.
    SDL_Event synthetic = mouseButton(SDL_MOUSEBUTTONDOWN, 100, 100, SDL_TOUCH_MOUSEID);
    SDL_PushEvent(&synthetic);
    SDL_Event click = mouseButton(SDL_MOUSEBUTTONUP, 300, 50, 0);
    SDL_PushEvent(&click);
    SDL_Event right = mouseButton(SDL_MOUSEBUTTONDOWN, 10, 10, 0);
    right.button.button = SDL_BUTTON_RIGHT;
    SDL_PushEvent(&right);
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.sym = SDLK_F11;
    SDL_PushEvent(&key);

    std::vector<InputEvent> events;
    EXPECT_TRUE(window->pollEvents(events));
    // Five events go in and three come out: the finger, the left release and the key. The
    // synthetic press and the right button are dropped.
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[0].kind, InputEvent::Kind::PointerDown);
    EXPECT_FLOAT_EQ(events[0].x, 100);
    EXPECT_FLOAT_EQ(events[0].y, 100);
    EXPECT_EQ(events[1].kind, InputEvent::Kind::PointerUp);
    EXPECT_FLOAT_EQ(events[1].x, 300);
    EXPECT_FLOAT_EQ(events[1].y, 50);
    EXPECT_EQ(events[2].kind, InputEvent::Kind::Key);
    EXPECT_EQ(events[2].key, Key::F11);

    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    events.clear();
    // A quit is told twice, by the false result that ends a main loop and by an event in the list.
    EXPECT_FALSE(window->pollEvents(events));
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].kind, InputEvent::Kind::Quit);
}

} // namespace

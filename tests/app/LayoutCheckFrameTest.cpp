// A panel's frame is no room for a text: the layout check measures a text on a framed picture against the
// field inside the frame, and any other picture against its whole rectangle.
#include "DriverRun.h"
#include "app/LayoutCheck.h"
#include "platform/sdl/SdlRenderer.h"
#include "scenes/SceneKit.h"
#include "services/HouseAdvert.h"

#include <gtest/gtest.h>

#include <set>

namespace {

using LayoutCheckFrame = DriverRun;

TEST_F(LayoutCheckFrame, FindsATextOnAPanelsFrameButNotOnAPlainPicture) {
    auto fonts = engine::createSoftwareRenderer(8, 8, app.paths().assets);
    engine::World& w = app.world();
    w.registerScene("FrameFaults", [](engine::World& world) {
        engine::Node* canvas = kit::canvas(world);
        // A 400 wide panel's frame is some 14 px on the left and 16 on the right.
        engine::Node* panel = kit::panel(canvas, "Panel", "", {400, 300});
        panel->localPosition = {200, 0, 0};
        kit::text(panel, "Inside", "OK", {0, 0}, {200, 40}, 24, kit::kBrown, {0, 0, 0, 0});
        kit::text(panel, "OnFrame", "9", {190, 0}, {20, 30}, 20, kit::kBrown, {0, 0, 0, 0});
        // A slot is a plain picture: the same figure at its edge stays on it.
        engine::Node* slot = kit::image(canvas, "Slot", "UI/Slot", {-300, 0}, {200, 150})->node();
        kit::text(slot, "AtEdge", "9", {90, 0}, {20, 30}, 20, kit::kBrown, {0, 0, 0, 0});
    });
    w.loadScene("FrameFaults");
    w.step(1.0 / 60);
    std::set<std::string> keys;
    for (auto [width, height] : {std::pair{1280, 720}, {2340, 1080}})
        for (const layout::Finding& f : layout::check(w, width, height, *fonts->textMeasure())) keys.insert(f.key());
    EXPECT_EQ(keys, std::set<std::string>{"leaves-panel Canvas/Panel/OnFrame | Canvas/Panel"});
}

// A title belongs on the ribbon's red face: one running onto the folded tails is found, though it stays
// inside the ribbon's picture.
TEST_F(LayoutCheckFrame, FindsATitleOnTheRibbonsTailsButNotOnItsFace) {
    auto fonts = engine::createSoftwareRenderer(8, 8, app.paths().assets);
    const engine::TextMeasure& m = *fonts->textMeasure();
    engine::World& w = app.world();
    // A 400 wide panel's ribbon is 320 wide, its face the middle 240.
    const std::string longTitle = "TAILS TITLE", shortTitle = "FACE";
    w.registerScene("RibbonFaults", [longTitle, shortTitle](engine::World& world) {
        engine::Node* canvas = kit::canvas(world);
        kit::panel(canvas, "Long", longTitle, {400, 300})->localPosition = {-300, 0, 0};
        // The same ribbon and title box bare on the canvas, with a title that fits its face.
        kit::image(canvas, "Ribbon", "UI/Ribbon", {300, 0}, {320, 320.f * 120 / 560});
        kit::text(canvas, "Short", shortTitle, {300, 6}, {240, 60}, 38, kit::kCream, kit::kBrown);
    });
    w.loadScene("RibbonFaults");
    w.step(1.0 / 60);
    // At 1280x720 a reference pixel is an output pixel: the long title, outline included, is wider than
    // the face and narrower than the whole picture, the short one narrower than the face.
    const float outline = 2 * 38 * 0.08f;
    ASSERT_GT(m.measure(longTitle, 38, true).w + outline, 250);
    ASSERT_LT(m.measure(longTitle, 38, true).w + outline, 310);
    ASSERT_LT(m.measure(shortTitle, 38, true).w + outline, 230);
    std::set<std::string> keys;
    for (auto [width, height] : {std::pair{1280, 720}, {1024, 768}})
        for (const layout::Finding& f : layout::check(w, width, height, m)) keys.insert(f.key());
    EXPECT_EQ(keys, std::set<std::string>{"leaves-panel Canvas/Long/Title | Canvas/Long/Ribbon"});
}

// The last chance lost shows an advert, which outlives its scene: the screen after it must not be checked
// (or drawn for the gallery) under that advert.
TEST_F(LayoutCheckFrame, AScreenShowsNoAdvertLeftByTheScreenBefore) {
    engine::World& w = app.world();
    auto adverts = [&] {
        std::vector<HouseAdvert*> found;
        for (engine::Node* r : w.roots()) r->getComponentsInChildren<HouseAdvert>(found);
        return found.size();
    };
    const std::vector<layout::Screen> all = layout::screens(w);
    auto named = [&](const std::string& name) {
        for (const layout::Screen& s : all)
            if (s.name == name) return s;
        ADD_FAILURE() << "no screen " << name;
        return all.front();
    };
    layout::show(w, named("Restaurant1 lost level 25"));
    ASSERT_GT(adverts(), 0u) << "the fixture needs the advert the lost level shows";
    layout::show(w, named("Map"));
    EXPECT_EQ(adverts(), 0u);
}

} // namespace

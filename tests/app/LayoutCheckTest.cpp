// Every screen of the game, in every language and in three window shapes, laid out without a text leaving
// its panel, a text running into a picture beside it, a button under another button or two popups at once.
// Texts are measured with the fonts the window draws them with.
#include "DriverRun.h"
#include "app/GameApp.h"
#include "app/LayoutCheck.h"
#include "meta/SettingsLanguage.h"
#include "platform/sdl/SdlRenderer.h"
#include "scenes/SceneKit.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace {

/// What the check still finds on the shipped screens, each with why it is left for now. The list only
/// shrinks: a finding that is gone must leave it, and any finding not on it fails the test.
/// An entry is "SCREEN: KIND PATH | OTHER", then why it shows.
const std::map<std::string, std::string> kKnownFindings = {};

/// The shapes a player's window takes: the reference, an old 4:3 monitor, a 19.5:9 phone.
const std::pair<int, int> kShapes[] = {{1280, 720}, {1024, 768}, {2340, 1080}};
const char* const kLanguages[] = {"English", "French", "Spanish"};

struct LayoutCheckTest : DriverRun {
    std::unique_ptr<engine::SdlRenderer> fonts;

    void SetUp() override {
        DriverRun::SetUp();
        fonts = engine::createSoftwareRenderer(8, 8, app.paths().assets);
    }
    void TearDown() override { LeanLocPrefab::switchTo("English"); }
    const engine::TextMeasure& measure() const { return *fonts->textMeasure(); }
};

TEST_F(LayoutCheckTest, EveryScreenInEveryLanguageAndShapeShowsNoFindingButTheKnownOnes) {
    // key → where it shows ("French 1024x768: right 12px")
    std::map<std::string, std::vector<std::string>> found;
    for (const char* language : kLanguages) {
        ASSERT_TRUE(LeanLocPrefab::switchTo(language));
        for (const layout::Screen& s : layout::screens(app.world())) {
            layout::show(app.world(), s);
            for (auto [w, h] : kShapes)
                for (const layout::Finding& f : layout::check(app.world(), w, h, measure()))
                    found[s.name + ": " + f.key()].push_back(std::string(language) + " " + std::to_string(w) + "x" +
                                                              std::to_string(h) + (f.detail.empty() ? "" : ": ") +
                                                              f.detail);
        }
    }
    for (const auto& [key, where] : found)
        if (!kKnownFindings.count(key)) {
            std::string at;
            for (size_t i = 0; i < where.size() && i < 4; ++i) at += "\n    " + where[i];
            ADD_FAILURE() << "new layout finding: " << key << at << (where.size() > 4 ? "\n    ..." : "");
        }
    for (const auto& [key, why] : kKnownFindings)
        EXPECT_TRUE(found.count(key)) << "fixed, so it leaves the known list: " << key << " (" << why << ")";
}

/// Presses that still leave one popup on another, "SCREEN: pressing PATH | POPUPS", with why. Like the list
/// above, it only shrinks.
const std::map<std::string, std::string> kKnownStacks = {};

// Every button a player can reach on a screen, pressed once: what it opens replaces the popup it came
// from, never stacks on it.
TEST_F(LayoutCheckTest, NoButtonLeavesTwoPopupsShown) {
    std::set<std::string> found;
    for (const layout::Screen& s : layout::screens(app.world())) {
        layout::show(app.world(), s);
        for (const std::string& path : layout::reachableButtons(app.world())) {
            layout::show(app.world(), s);
            engine::Node* b = app.world().find(path);
            if (!b || !b->activeInHierarchy()) continue;
            app.world().tapNode(b);
            for (int i = 0; i < 90; ++i) app.world().step(1.0 / 60);
            std::vector<std::string> popups = layout::shownPopups(app.world());
            if (popups.size() < 2) continue;
            std::string key = s.name + ": pressing " + path + " |";
            for (const std::string& p : popups) key += " " + p;
            found.insert(key);
            EXPECT_TRUE(kKnownStacks.count(key)) << "popups on each other: " << key;
        }
    }
    for (const auto& [key, why] : kKnownStacks)
        EXPECT_TRUE(found.count(key)) << "fixed, so it leaves the known list: " << key << " (" << why << ")";
}

// The check on a small screen of its own, each fault put in on purpose: it must name each one.
TEST_F(LayoutCheckTest, TheCheckNamesEachKindOfFaultWithItsPath) {
    engine::World& w = app.world();
    w.registerScene("LayoutFaults", [](engine::World& world) {
        engine::Node* canvas = kit::canvas(world);
        engine::Node* panel = kit::panel(canvas, "Panel", "", {400, 300});
        kit::text(panel, "Fits", "OK", {0, 80}, {200, 50}, 30);
        kit::text(panel, "Wide", "A label far too long for its little panel", {0, 0}, {380, 50}, 30);
        kit::image(panel, "Icon", "UI/Coin", {-150, -80}, {60, 60});
        kit::text(panel, "Price", "1234567", {-100, -80}, {120, 50}, 30);
        kit::button(panel, "Under", "UI/ButtonGreen", {100, -100}, {120, 60}, "", [] {});
        kit::button(panel, "Over", "UI/Close", {140, -100}, {72, 72}, "", [] {});
        kit::panel(canvas, "First", "ONE", {400, 200})->localPosition = {400, 200, 0};
        kit::panel(canvas, "Second", "TWO", {400, 200})->localPosition = {420, 180, 0};
    });
    w.loadScene("LayoutFaults");
    w.step(1.0 / 60);
    std::set<std::string> keys;
    for (const layout::Finding& f : layout::check(w, 1280, 720, measure())) keys.insert(f.key());
    const std::set<std::string> expected = {
        "leaves-panel Canvas/Panel/Wide | Canvas/Panel",
        "overlaps-picture Canvas/Panel/Price | Canvas/Panel/Icon",
        "tap-covered Canvas/Panel/Under | Canvas/Panel/Over",
        "popups-stacked Canvas/Second | Canvas/First",
    };
    EXPECT_EQ(keys, expected);
}

} // namespace

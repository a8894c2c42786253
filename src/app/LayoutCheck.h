#pragma once
// Every screen of the game (each scene, each popup template, the level's end screens) built as a player
// reaches it, and what is wrong with its layout: a text whose drawn extent leaves its panel or runs into a
// sibling's picture, a tappable object covered by another one, two popups shown at once. Texts are
// measured with the fonts the window draws them with. The gallery renders the same screens to PNGs.
#include "app/GameApp.h"
#include "platform/Renderer.h"
#include "platform/TextMeasure.h"

#include <functional>
#include <string>
#include <vector>

namespace layout {

struct Screen {
    std::string name;                                  ///< "Map", "Map+Game/Settings", "Restaurant1 win level 25"
    std::function<void(engine::World&)> show;          ///< builds it from whatever was shown before
};

/// Every screen, in the order of a player's first hour; the popups are the templates world registers.
std::vector<Screen> screens(const engine::World& world);

/// Brings the screen up in the world as a player would see it once its animations have settled, from a
/// fresh profile and the random numbers seeded the same each time: a screen looks the same whatever came
/// before it.
void show(engine::World& w, const Screen& s);

struct Finding {
    std::string kind;   ///< "leaves-panel", "overlaps-picture", "tap-covered", "popups-stacked", "off-screen"
    std::string path;   ///< the object at fault
    std::string other;  ///< the panel, picture, covering object or second popup
    std::string detail; ///< by how much, in output pixels
    /// The key a list of known findings names: kind, path and other.
    std::string key() const { return kind + " " + path + " | " + other; }
};

/// The layout faults of what the world shows now, in a window of w×h pixels.
std::vector<Finding> check(engine::World& world, int w, int h, const engine::TextMeasure& measure);

/// The popups shown now: the shown objects that carry a popup's ribbon or its own close button.
std::vector<std::string> shownPopups(engine::World& world);

/// The objects a tap at their centre reaches, by path: the buttons a player can press now.
std::vector<std::string> reachableButtons(engine::World& world);

/// Shows every screen and writes it as dir/NN-name.png with dir/index.html; false with a reason.
bool writeGallery(GameApp& app, const std::string& dir, int w, int h, std::string& error);

} // namespace layout
